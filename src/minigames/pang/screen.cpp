// A round as it is drawn, from the back to the front.

#include "club/world_map.h"
#include "minigames/pang.h"
#include "minigames/pang/banners.h"
#include "minigames/pang/chain.h"
#include "minigames/pang/effects.h"
#include "minigames/pang/look.h"
#include "minigames/pang/pictures.h"
#include "minigames/pang/round.h"
#include "minigames/pang/score.h"
#include "minigames/pang/stage.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/sound.h"
#include "runtime/text.h"
#include "runtime/text_format.h"

namespace {

// These names follow the order of the members they bind to, so a change of that order would swap
// pictures without an error. Being references, they also see pictures that are loaded later.
const auto& [imgBackground, imgBoard, imgWarning, imgStageFront, imgStageLight] = imgPang_BG;
const auto& [imgPauseButton, imgPausePanel] = imgPangPause;
const auto& [imgAutoOff, imgAutoOn, imgAutoRing] = imgPangAuto;

constexpr int kSharedDancesFrame = 3000;
constexpr int kFirstLinkFrame = 3008;  // it points to the upper left
constexpr int kTimeDigitsFrame = 3018;
constexpr int kRingFrame = 3020;
constexpr int kScoreFrame = 3023;
constexpr int kClockFrame = 3026;
constexpr int kTimeBarFrame = 3027;

constexpr int kWarningSeconds = 10;
constexpr int kBeepTicks = 30;

constexpr Point kTimeBarAt{140, lcdH - 40};
constexpr Point kTimeDigitsAt{55, lcdH - 42};
constexpr Point kAutoButtonAt{75, 145};

// True from 9 seconds down, and still true on the result panel, where 0 are left.
bool timeRunsOut() { return xPang.secondsLeft < kWarningSeconds; }

void drawStageLights() {
    constexpr std::pair<int, bool> kLights[] = {{-475, true}, {-275, true}, {-325, false}, {-175, false}};
    ScopedBlend additive;
    for (const auto& [dx, mirrored] : kLights) {
        ScopedFlip flip(mirrored);
        drawScaled(imgStageLight, cx + dx, cy - 40, 350);
    }
}

void drawScore() {
    drawPacker(kScoreFrame, 210, 55);
    // Leaves out the friends' bonus, which comes in with withFriends() on the result panel.
    gDrawString(370, 55, setCommaNum(xPang.score.total()), Anchor::Right, 46, kTextBrown);
    addTutoShowAt({kPangScoreStep}, {290, 55}, "획득된 점수가 표시되는 영역입니다.", HintSide::LowerRight);
}

void drawTimeBar() {
    const auto [x, y] = kTimeBarAt;
    const Cutout bar = atlasFrame(kTimeBarFrame);
    drawImg(bar.upper(), x, y, Anchor::Left);
    // Filled by the share of time left: 5 of 20 seconds leave a quarter. startingSeconds includes
    // the character's extra seconds, so the bar starts full.
    drawImg(bar.lower().filled(xPang.secondsLeft, xPang.startingSeconds), x, y, Anchor::Left);
    drawPacker(kClockFrame, x, y);
    addTutoShowAt({kPangTimeStep}, kTimeBarAt, "주어진 시간동안 최대한 많은\n점수를 획득해보세요",
                  HintSide::UpperRight);
}

void drawSeconds(PangLook look) {
    drawLookNumber(kTimeDigitsFrame, kTimeDigitsAt, xPang.secondsLeft, -6, Anchor::Center, look);
}

// One step indexes all three tables, so they must be equally long. At tick 17, which is step 3,
// the digits and their echo are both at 120 percent; from there the echo grows and fades while the
// digits shrink back.
void drawLastSeconds() {
    constexpr std::array kEchoAlphas{0, 0, 0, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
    constexpr std::array kEchoScales{120, 120, 120, 120, 133, 138, 142, 145, 147, 148, 149, 150, 150, 150};
    constexpr std::array kScales{100, 105, 115, 120, 119, 118, 116, 113, 110, 107, 104, 102, 101, 100};
    const int step = xPang.warningTicks % countOf(kScales);
    drawSeconds({kEchoScales[step], kEchoAlphas[step]});
    drawSeconds({kScales[step]});

    const bool beeps = xPang.state == PangState::Playing || xPang.state == PangState::Refilling;
    // Counted tick by tick so that a frame of several ticks can't jump over a beep. The count also
    // drives the pulse, so it runs on in states that don't beep.
    for (int tick = 0; tick < xGame.ticks; ++tick) {
        if (++xPang.warningTicks % kBeepTicks == 0 && beeps) playSnd(Sound::TimeWarning);
    }
}

void drawAutoButton() {
    drawButton(xPangButtons.autoPlay, xPang.autoPlay ? imgAutoOn : imgAutoOff, kAutoButtonAt.x, kAutoButtonAt.y);
    if (!xPang.autoPlay) return;
    ScopedBlend additive;
    drawLook(imgAutoRing, kAutoButtonAt, {.rotation = prcCnt * 3 % 360});
}

void markLessonChain() {
    if (!inPangChainLesson()) return;
    std::string_view text = atTutoStep(kFirstChainStep)
                                ? "3개 이상 연결되어 있는 같은\n색상의 블록을 드래그 해서\n점수를 획득할 수 있습니다."
                                : "같은 색상이 3개 이상 연결되어\n있는 블록을 드래그 해보세요.";
    for (const PangCell cell : xPangBoard.hint) {
        // The first cell takes the text; the exchange leaves kNoHint for the others.
        addTutoKey(pangCellCenter(cell), std::exchange(text, kNoHint), HintSide::UpperLeft);
    }
}

// A block shivers when it joins the chain.
Point shivered(const PangLink& link) {
    // The tables may differ in length, as each is read on its own. At 3 ticks the offset is (0,
    // 4).
    constexpr std::array kShiverX{0, 1, 1, 0, -1, -2, 0, 1, 0, -1, 1, 0};
    constexpr std::array kShiverY{0, -2, 1, 4, 1, -2, -1, 1, 1, 0};
    const Point center = pangCellCenter(link.cell);
    return {center.x + curveAt(kShiverX, link.ticks), center.y + curveAt(kShiverY, link.ticks)};
}

void drawBlocks() {
    const auto& links = xPangChain.links;
    for (const PangCell cell : playablePangCells()) {
        const PangBlock& block = pangBlock(cell);
        const PangLink* link = std::ranges::find(links, cell, &PangLink::cell);
        const Point at = link == links.end() ? pangCellCenter(cell) : shivered(*link);
        if (block.color != kNone) drawPangBlock({at.x, at.y + block.drop}, block.color);
    }
    for (int column = 0; column < kPangColumns; ++column) {
        const int color = xPangBoard.columns[column].spawner.color;
        if (color != kNone) drawPangBlock(pangSpawnerPosition(column), color);
    }
}

// Advances the links' ticks, which is why it runs after drawBlocks(): both then place a block and
// its ring with the same shiver.
void drawChain() {
    constexpr int kDirections = 6;
    auto& links = xPangChain.links;
    ScopedBlend additive;
    for (int i = 0; i < links.size(); ++i) {
        if (const PangLink* next = elementAt(links, i + 1)) {
            const Point center = pangCellCenter(links[i].cell);
            const int direction = pangLinkDirection(links[i].cell, next->cell);
            // Direction 5 wraps to the first frame, the one to the upper left; direction 0 takes
            // the second.
            drawPacker(kFirstLinkFrame + (direction + 1) % kDirections, center.x, center.y);
        }
        const Point at = shivered(links[i]);
        drawPacker(kRingFrame, at.x, at.y);
        links[i].ticks += xGame.ticks;
    }
}

void drawSharedDances() {
    drawPacker(kSharedDancesFrame, cx + 300, 30);
    for (int color = 0; color < kPangColors; ++color) {
        // Each colour keeps its own place, so colours that aren't shared leave gaps: colour 2 is
        // at cx + 427.
        if (isCoupleColor(color)) drawScaled(pangColorHeart(color), cx + 355 + 36 * color, 30, 50);
    }
}

void drawPausePanel() {
    drawPopupBg();
    drawImg(imgPausePanel, cx, cy);
    xPangButtons.resume = XTOUCH::centered(cx, cy, 200, 100);
}

}  // namespace

// Besides drawing, this moves animations on, sets the buttons' areas and may play an automatic
// step, so it should run once a frame.
void drawPang() {
    drawImg(imgBackground, 0, 0, Anchor::TopLeft);
    drawPangAudience();
    drawImg(imgStageFront, 0, 0, Anchor::TopLeft);
    drawImg(imgBoard, kPangBoardCenter.x, kPangBoardCenter.y);
    drawStageLights();
    drawPangCoupleEff();
    drawPangDancers();
    // In a cycle of 20 ticks the alpha falls from 100 to 0 over the first ten and is below 0 for
    // the last nine.
    if (timeRunsOut()) drawLook(imgWarning, kPangBoardCenter, {.alpha = 100 - 10 * (xPang.warningTicks % 20)});

    drawScore();
    drawTimeBar();
    timeRunsOut() ? drawLastSeconds() : drawSeconds({});
    drawAutoButton();
    // Comes before the blocks and the chain so that an automatic press shows in the same frame. A
    // release may change xPang.state, which the switch below then reads.
    playPangAutomatically();

    markLessonChain();
    // The blocks are hidden in a pause, so stopping the clock gives no time to look for chains.
    if (xPang.state != PangState::Paused) drawBlocks();
    drawChain();
    if (isCouplePang()) drawSharedDances();
    drawPangPlayers();

    drawPangHeartEff();
    drawPangEff();
    drawPangScoreEff();
    drawPangCombo();
    drawPangCoupleBonus();
    drawButton(xPangButtons.pause, imgPauseButton, lcdW - 45, 45);

    switch (xPang.state) {
        case PangState::StartBanner: drawPangStart(xPang.stateTicks); break;
        case PangState::Paused: drawPausePanel(); break;
        case PangState::TimeOver: drawPangTimeOver(xPang.stateTicks); break;
        case PangState::Result: drawPangResult(); break;
        default: break;
    }
}
