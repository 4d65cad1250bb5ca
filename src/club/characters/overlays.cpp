/*
 * Draws what floats above a character: speech, emoticons, the box of a wish, the burst, steam and
 * stars of a mood, and a round gauge. Setters such as setSpeak, setEmoticon and makeStar fill
 * small records; the draw functions show them and also move their counters on, so an effect ages
 * and ends only by being drawn. Balloon and boxes open through the shared drawPoppingIn. The gauge
 * keeps no record: its caller passes the position.
 */
#include "club/characters/overlays.h"

#include "club/characters/stances.h"
#include "club/world_map.h"
#include "runtime/pictures.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "social/party.h"

namespace {

constexpr std::array<PopInPose, kPopInSteps - 1> kPopIn{{{{0, 0}, -18, {7, 82}},
                                                         {{4, -31}, -5, {14, 165}},
                                                         {{19, -25}, 8, {45, 148}},
                                                         {{14, -11}, 3, {103, 116}},
                                                         {{8, 1}, -2, {134, 99}},
                                                         {{10, -7}, 1, {117, 99}}}};
constexpr PopInPose kAtRest{{11, -2}};

constexpr int kLineTicks = 40;
constexpr int kPartySpeechPercent = 31;  // less one for each member inside, not for those at the door
constexpr int kBalloonFrame = 4087;
constexpr int kBalloonTextFrom = 4;  // ticks
constexpr int kBalloonTextSize = 20;
constexpr int kBalloonTextRise = 17;
constexpr int kUnwrapped = 999;

constexpr int kFirstEmoticonFrame = 4020;
constexpr std::array kEmoticonPercent{0, 20, 63, 111, 109, 106, 104, 103, 101, 100};
constexpr int kEmoticonRisesAfter = 15;  // ticks
constexpr std::array kEmoticonRise{0, 9, 15, 19, 21, 23, 25, 26, 26, 27};
constexpr int kEmoticonTicks = 27;
constexpr int kEmoticonFade = 51;  // alpha in each of its last ticks

constexpr int kBurstFrame = 4054;
constexpr int kBurstRise = 50;
// Percent by tick of the effect; drawBurst enlarges it by half, so the peak of 324 at tick 5 is
// drawn at 486.
constexpr std::array kBurstSize{0,   33,  114, 210, 290, 324, 323, 321, 316, 310, 307, 305, 303, 302, 301,
                                301, 300, 300, 300, 300, 300, 299, 297, 295, 291, 287, 282, 276, 270, 263,
                                256, 248, 240, 231, 222, 213, 204, 194, 184, 174, 164, 153, 143, 132, 122,
                                111, 100, 89,  79,  68,  58,  48,  38,  29,  21,  13,  6,   2,   0};
constexpr int kJoyTicks = 60;
constexpr int kSulkTicks = 90;
constexpr int kSulkRise = 150;
constexpr int kScribbleFrame = 4057;
constexpr int kScribbleFrom = 30;  // ticks
constexpr int kStarFrameBase = 4037;

struct PuffStep {
    int percent;  // of full opacity
    Point offset;
};

// A puff of steam beside a sulking head; it rises twice.
struct Puff {
    int frame;
    int firstTick;
    int x;
    std::span<const PuffStep> steps;
};

// Both puffs begin and end at 0 percent, so the jump back for the second round is not seen.
constexpr PuffStep kLeftPuff[] = {{0, {0, 0}},      {60, {-4, -4}},   {67, {-6, -6}},   {75, {-8, -8}},
                                  {82, {-9, -9}},   {90, {-9, -9}},   {80, {-10, -10}}, {70, {-11, -11}},
                                  {60, {-11, -11}}, {50, {-11, -11}}, {40, {-12, -12}}, {30, {-12, -12}},
                                  {20, {-12, -12}}, {10, {-12, -12}}, {0, {-12, -12}}};
constexpr PuffStep kRightPuff[] = {{0, {0, 0}},   {45, {1, -2}}, {90, {2, -3}}, {90, {3, -4}}, {90, {3, -4}},
                                   {90, {4, -5}}, {90, {4, -5}}, {81, {4, -5}}, {73, {4, -6}}, {65, {5, -6}},
                                   {57, {5, -6}}, {49, {5, -6}}, {40, {5, -6}}, {32, {5, -6}}, {24, {5, -6}},
                                   {16, {5, -7}}, {8, {5, -7}},  {0, {5, -7}}};
constexpr Puff kPuffs[] = {{4055, 5, -30, kLeftPuff}, {4056, 9, 40, kRightPuff}};

constexpr int kGaugeDiscFrame = 4088;
constexpr int kGaugeSweepFrame = 4089;
constexpr std::array kGaugeIconFrames{4090, 4091, 4092};
constexpr int kGaugeRimFrame = 4093;
constexpr int kGaugeDegreesPerTick = 30;
constexpr std::array kGaugeOpening{0, 52, 97, 115, 120, 119, 113, 107, 104, 102, 101, 100};
constexpr int kGaugeClosesFrom = 35;
constexpr std::array kGaugeClosing{105, 110, 107, 105, 102, 100, 102, 107, 113, 117,
                                   121, 123, 125, 124, 122, 117, 110, 100, 75,  34};

void drawBurst(XSHOPNPC& guest, Point at) {
    const int percent = curveAt(kBurstSize, guest.moodFxTicks) * 3 / 2;
    if (!guest.moodFxUp) return drawScaled(imgFriendLinkEff, at.x, at.y - kBurstRise, percent);
    makeStar(guest);
    ScopedBlend blend;
    drawScaled(atlasFrame(kBurstFrame), at.x, at.y - kBurstRise, percent);
}

void drawSulk(Point at, int ticks) {
    for (const Puff& puff : kPuffs) {
        const int age = ticks - puff.firstTick;
        // Two rounds: the left puff has 15 steps and starts at tick 5, so it runs from tick 5 to
        // 34 and begins again at 20.
        if (age < 0 || age >= 2 * countOf(puff.steps)) continue;
        const PuffStep& step = puff.steps[age % countOf(puff.steps)];
        ScopedAlpha alpha(step.percent * 255 / 100);
        drawPacker(puff.frame, at.x + puff.x + step.offset.x, at.y + step.offset.y);
    }
    if (ticks >= kScribbleFrom) drawPacker(kScribbleFrame, at.x + ranDom(-1, 1), at.y + ranDom(-1, 1));
}

}  // namespace

// Step 1 is the first row; steps outside the table, kPopInSteps among them, give the pose at rest.
const PopInPose& popInPose(int step) { return inRange(step - 1, kPopIn) ? kPopIn[step - 1] : kAtRest; }

void drawPoppingIn(int frame, Point at, int step) {
    // Needed because popInPose answers 0 with the pose at rest, and a closed box would be drawn
    // open.
    if (step < 1) return;
    const PopInPose& pose = popInPose(step);
    ScopedRotation rotation(pose.degrees);
    ScopedScaleXY scale(pose.percent.x, pose.percent.y);
    drawPacker(frame, at.x + pose.offset.x, at.y + pose.offset.y);
}

void setSpeak(XSPEAK& speak, std::string_view text, int ticks) {
    // A text that begins with '0' counts as no line at all, like an empty one.
    if (text.empty() || text.front() == '0' || !onScreen(Screen::Floor)) return;
    const int chance =
        xWorldMap.inParty ? kPartySpeechPercent - xPartyTime.presentCount : tuning(Tuning::SpeechPercent);
    // With 20 members inside a party the chance is 11 in 100, and from 31 on nobody speaks. A hit
    // replaces the whole record, so a line still showing is cut off and ticks starts again at 0.
    if (ranDom(0, 99) < chance) speak = {.shown = true, .duration = ticks, .text = text};
}

void say(XSHOPNPC& npc, std::string_view text, int tries) {
    // Every try draws anew: at a chance of 10 in 100, three tries bring about 27.
    for (int i = 0; i < tries; ++i) setSpeak(npc.speak, text, kLineTicks);
}

void drawSpeak(XSPEAK& speak, Point at) {
    if (!speak.shown) return;
    // Takes effect after this draw: the call that clears it still draws the balloon one last time.
    speak.shown = ++speak.ticks <= speak.duration;

    ScopedZoom unzoomed(1.0f);
    const TextLines lines = wrapText(speak.text, kUnwrapped);
    // ticks is already 1 in the first draw, so the balloon opens at step 2.
    drawPoppingIn(kBalloonFrame, at, speak.ticks + 1);
    if (speak.ticks < kBalloonTextFrom) return;

    const Point offset = popInPose(speak.ticks + 1).offset;
    // Centres the block: three lines of 20 start 20 higher than a single one.
    int y = at.y + offset.y - kBalloonTextRise - kBalloonTextSize * (lines.size() - 1) / 2;
    for (const auto& line : lines) {
        gDrawString(at.x + offset.x, y, line, Anchor::Center, kBalloonTextSize, kBlack);
        y += kBalloonTextSize;
    }
}

void setEmoticon(XEMOTICON& emoticon, int type) {
    if (type != kNone) emoticon = {.shown = true, .type = type};
}

void drawEmoticon(XEMOTICON& emoticon, Point at) {
    if (!emoticon.shown) return;
    const int age = emoticon.ticks++;
    emoticon.shown = emoticon.ticks < kEmoticonTicks;

    // Comes to 255 at age 22 and falls by 51 a draw, to 51 at age 26, the last one drawn.
    ScopedAlpha alpha((kEmoticonTicks - age) * kEmoticonFade);
    drawScaled(atlasFrame(kFirstEmoticonFrame + emoticon.type), at.x,
               at.y - curveAt(kEmoticonRise, age - kEmoticonRisesAfter), curveAt(kEmoticonPercent, age));
}

void drawMoodEventBox(XSHOPNPC& guest, Point at) {
    guest.moodBoxTicks = isWish(guest.state) ? std::min(guest.moodBoxTicks + xGame.ticks, kPopInSteps) : 0;
    // WantsSong gives picture 5, the one DropKind::DjBooth has in the drag box. Without a wish the
    // step is 0, and nothing is drawn.
    drawPoppingIn(kFirstWishFrame + toInt(guest.state) - toInt(NpcState::WantsChair), at, guest.moodBoxTicks);
}

void drawMoodEventResult(XSHOPNPC& guest, Point at, bool burst) {
    if (!guest.moodFxOn) return;
    // This branch leaves the time alone: the effect ages and ends only in calls without burst.
    if (burst) return drawBurst(guest, at);

    if (!guest.moodFxUp) drawSulk({at.x, at.y - kSulkRise}, guest.moodFxTicks);
    guest.moodFxOn = guest.moodFxTicks <= (guest.moodFxUp ? kJoyTicks : kSulkTicks);
    guest.moodFxTicks += xGame.ticks;
}

void makeStar(XSHOPNPC& guest) {
    if (guest.stars.full()) return;
    // drawStar divides by life, so its lower bound must stay above 0.
    guest.stars.add({.variant = ranDom(5, 9),
                     .offset = {ranDom(-50, 50), ranDom(-150, 50)},
                     .percent = ranDom(20, 100),
                     .life = ranDom(10, 30)});
}

void drawStar(XSHOPNPC& guest, Point at) {
    ScopedBlend blend;
    for (int i = guest.stars.size() - 1; i >= 0; --i) {
        MoodStar& star = guest.stars[i];
        // Shrinks evenly: 100 percent with a life of 20 is down to 75 at age 5.
        const int percent = star.percent * (star.life - star.age) / star.life;
        if (percent < 1) {
            guest.stars.remove(i);
            continue;
        }
        drawScaled(atlasFrame(kStarFrameBase + star.variant), at.x + star.offset.x, at.y + star.offset.y, percent);
        star.age += xGame.ticks;
    }
}

void drawStartGage(Point at, int type, int position) {
    // Closing begins at 35 and has 20 entries, so from position 55 nothing is drawn.
    const int closing = position - kGaugeClosesFrom;
    if (closing >= countOf(kGaugeClosing)) return;
    ScopedScale scale(closing >= 0 ? kGaugeClosing[closing] : curveAt(kGaugeOpening, position));

    drawPacker(kGaugeDiscFrame, at.x, at.y);
    {
        // Only the sweep turns, once round in 12 positions; the block ends the rotation before the
        // icon is drawn.
        ScopedRotation rotation(kGaugeDegreesPerTick * position % 360);
        drawPacker(kGaugeSweepFrame, at.x, at.y);
    }
    if (inRange(type, kGaugeIconFrames)) drawPacker(kGaugeIconFrames[type], at.x, at.y);
    drawPacker(kGaugeRimFrame, at.x, at.y);
}
