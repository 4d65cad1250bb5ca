// The two pages of a party's result that play by themselves: the banner and the lucky draw.

#include "club/effects/outcome_banner.h"
#include "club/effects/particles.h"
#include "club/effects/rays.h"
#include "club/world_map.h"
#include "runtime/sound.h"
#include "runtime/text.h"
#include "server/player.h"
#include "social/party.h"
#include "social/party_rank.h"
#include "social/party_result.h"

namespace {

constexpr int kLuckyWindowFrame = 6000;
constexpr int kNumberBoxFrame = 6001;
constexpr int kTitleFrame = 6008;
constexpr int kFailureMarkFrame = 6009;
constexpr int kSuccessMarkFrame = 6010;

constexpr int kSkippableFromTick = 21;
constexpr int kFirstFireworkTick = 80;
constexpr int kTicksBetweenFireworks = 30;
constexpr std::array<Point, 3> kFireworks{{{cx, cy - 140}, {cx + 125, cy + 90}, {cx - 125, cy + 90}}};

constexpr Point kNumberAt{cx, cy - 20};
constexpr Point kJackpotAt{cx, cy - 30};
// One entry per tick: the box shoots up to 134, then settles at 100. The 40 entries end just as
// the numbers start at kRollTick.
constexpr std::array kNumberBoxScale{0,   26,  92,  117, 128, 133, 134, 134, 134, 134, 133, 132, 130, 127,
                                     123, 120, 117, 115, 113, 111, 110, 109, 108, 107, 106, 105, 105, 104,
                                     103, 103, 103, 102, 102, 102, 101, 101, 101, 101, 101, 100};
constexpr int kRollTick = 40;
constexpr int kSlowRollTick = 190;
// Ticks after kSlowRollTick at which the number changes, with growing gaps. They have to ascend,
// since the last one stops the roll: 190 + 94 = 284, one tick before the reveal.
constexpr std::array kRollSteps{2, 4, 6, 8, 11, 14, 17, 22, 28, 40, 64, 94};
constexpr int kRevealTick = 285;
constexpr std::array kPulseScale{100, 108, 112, 115, 118, 120, 122, 123, 125, 126, 127, 128, 129, 130, 130,
                                 131, 132, 132, 133, 133, 133, 134, 134, 134, 134, 135, 135, 135, 135, 135};
constexpr int kLastLuckyTick = 330;

// Also the tick to which a skipping touch jumps.
int lastBannerTick() { return partySucceeded() ? 250 : 200; }

void celebrate(int tick) {
    if (tick >= 42 && tick <= 198 && tick % 2 == 0) makeColorPaper(true);
    const int sinceFirst = tick - kFirstFireworkTick;
    // Bursts come at ticks 80, 110, 140 and so on, going round the three points: at 170, 90 / 30 =
    // 3 and 3 % 3 = 0, the first again. Without the test for a negative value, tick 50 would pass
    // too, as -30 % 30 is 0, and give a negative index.
    if (sinceFirst >= 0 && sinceFirst % kTicksBetweenFireworks == 0) {
        makeFire3(kFireworks[sinceFirst / kTicksBetweenFireworks % kFireworks.size()], 50);
    }
}

void prcBanner() {
    if (xPartyResult.tick == 0) playSnd(partySucceeded() ? Sound::PartySuccess : Sound::PartyFailure);
    if (partySucceeded()) celebrate(xPartyResult.tick);
    // Counted up last, so tick 0 is really played and its sound starts once.
    if (++xPartyResult.tick > lastBannerTick()) hasLuckyDraw() ? initLucky() : initPartyResult();
}

// The numbers are fixed when the page opens, so the tick test keeps a win from showing before the
// reveal.
bool jackpot() { return xPartyResult.tick >= kRevealTick && xPartyTime.myNumber == xPartyTime.drawnNumber; }

void prcLucky() {
    if (xPartyResult.tick == 0) playSnd(Sound::LuckyDraw);
    // For a winner this fires at ticks 290, 300, 310, 320 and 330.
    if (jackpot() && xPartyResult.tick % 10 == 0) makeFire(kJackpotAt, 20);
    if (++xPartyResult.tick > kLastLuckyTick) initPartyResult();
}

// A new number in every frame, then more and more slowly, and at last the drawn one.
void rollNumber() {
    const int step = xPartyResult.tick - kSlowRollTick;
    // Keeps the step of the previous frame, because a frame may cover several ticks or none. A
    // change is due when a listed step lies after the old value and up to the new one: from 10 to
    // 12 passes 11 and rolls once, while from 12 to 12 leaves the number alone.
    const int before = std::exchange(xPartyResult.rollStep, step);
    if (step >= kRollSteps.back()) {
        xPartyResult.shownNumber = xPartyTime.drawnNumber;
    } else if (step < 0 || std::ranges::any_of(kRollSteps, [&](int at) { return before < at && at <= step; })) {
        xPartyResult.shownNumber = ranDom(0, 99);
    }
}

void drawNumberBox(int tick) {
    const Cutout box = atlasFrame(kNumberBoxFrame);
    drawScaled(box, kNumberAt.x, kNumberAt.y, curveAt(kNumberBoxScale, tick));
    if (const int pulse = tick - kRevealTick; inRange(pulse, kPulseScale)) {
        // A second box grows and fades over the first. Multiplying before dividing keeps the fade
        // gradual: at pulse 15 of 30 the alpha is 255 - 127 = 128. It ends with this block, so the
        // number below is drawn in full.
        ScopedAlpha fade(255 - 255 * pulse / countOf(kPulseScale));
        drawScaled(box, kNumberAt.x, kNumberAt.y, kPulseScale[pulse]);
    }
    if (tick < kRollTick) return;
    rollNumber();
    gDrawString(kNumberAt.x, kNumberAt.y, std::to_string(xPartyResult.shownNumber), Anchor::Center, 100, kWhite);
}

void runPage(PartyResultPage page, void (*prc)()) {
    // Catches up one call per game tick, but stops once prc has turned the page. Otherwise the
    // leftover ticks would run the banner's step on the lucky draw's fresh counter.
    for (int tick = 0; tick < xGame.ticks && xPartyResult.page == page; ++tick) prc();
}

}  // namespace

void drawPartyResultStart() {
    const int tick = xPartyResult.tick;
    drawBannerBackdrop(partySucceeded(), tick);
    drawDroppingTitle(atlasFrame(kTitleFrame), cy - 140, tick);
    if (partySucceeded()) {
        drawDroopingMark(atlasFrame(kSuccessMarkFrame), tick);
    } else {
        drawPoppingMark(atlasFrame(kFailureMarkFrame), tick);
    }
    // The banner's time stands still while connecting, and with it the opening sound and the turn
    // to the next page.
    if (!xWorldMap.connecting) runPage(PartyResultPage::Banner, prcBanner);
}

void keyPartyResultStart() {
    // Jumps to the last tick instead of turning the page, so that prcBanner leaves by its usual
    // way and still chooses between lucky draw and lists.
    if (isPress() && xPartyResult.tick >= kSkippableFromTick) xPartyResult.tick = lastBannerTick();
}

void initLucky() {
    initCalmRays();
    xPartyResult.page = PartyResultPage::LuckyDraw;
    xPartyResult.tick = 0;
    xPartyResult.shownNumber = 0;
    xPartyResult.rollStep = 0;

    // The server has drawn a member, not a number. Even against odd, nobody else's can match.
    const bool won = xPartyTime.luckyWinnerKey == xPlayer.userKey;
    // Chosen once and stored, so they hold for the whole page. A winner gets the same number
    // twice; anybody else might see 34 against 35.
    xPartyTime.myNumber = won ? ranDom(1, 99) : 2 * ranDom(1, 49);
    xPartyTime.drawnNumber = won ? xPartyTime.myNumber : 2 * ranDom(0, 49) + 1;
}

void drawLucky() {
    drawPopupBg();
    drawPacker(kLuckyWindowFrame, cx, cy);
    if (jackpot()) drawRays(kJackpotAt);
    drawNumberBox(xPartyResult.tick);
    gDrawString(cx + 80, cy + 148, format("%s님의 행운번호", xPlayer.nickname.c_str()), Anchor::Right, 25,
                kPartyNoteColor);
    gDrawString(cx + 142, cy + 148, std::to_string(xPartyTime.myNumber), Anchor::Center, 40, kWhite);
    // Comes last because it may turn the page: this frame is drawn wholly from the tick it began
    // with.
    runPage(PartyResultPage::LuckyDraw, prcLucky);
}
