// The bubbles, glows and hands of a lesson, and the hearts of its couple.

#include "club/world_map.h"
#include "progress/tutorial.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/text.h"

namespace {

const XIMG& imgBubble = imgTutoInfo[4];
const XIMG& imgGlow = imgTutoInfo[5];
const XIMG& imgCoupleHeart = imgTutoInfo[6];

constexpr int kTextSize = 25;
constexpr Color kTextColor{124, 118, 82};
constexpr int kHandDistance = 70;
constexpr int kCoupleStep = 3;

struct Side {
    Point bubble;    // its middle, from the point that it explains
    int hand;        // of imgTutoInfo
    Point handFrom;  // the direction in which the hand lies
};

// By HintSide.
constexpr Side kSides[] = {
    {{-235, 120}, 2, {-1, 1}},   {{235, 120}, 3, {1, 1}},  {{235, -120}, 0, {1, -1}},
    {{-235, -120}, 1, {-1, -1}}, {{-305, 0}, 1, {-1, -1}}, {{305, 0}, 0, {1, -1}},
};

constexpr int kPercentsPerBeat = 2;  // each step of the beat is two percent
constexpr std::array kHeartBeat{337, 329, 322, 314, 307, 300, 294, 289, 284, 281, 280,
                                281, 285, 292, 300, 308, 316, 324, 331, 335, 337};

constexpr int kRisingHeartFrame = 4020;
constexpr int kRisingHeartPeriod = 20;  // ticks
constexpr int kRisingHeartLife = 56;
constexpr int kRisingHeartFade = 12;

struct RisingHeart {
    Point offset;
    int born = 0;  // by prcCnt
};

base::Record<List<RisingHeart, 10>> risingHearts;

bool marksShown() { return xTuto.active && !isPopupOpen(); }

// A side's place, unless the bubble or its text would run off the screen there: an instruction must be read whole, and
// while a lesson holds the touches the player cannot pan to it. Then it lies just inside the edge.
Point bubbleMiddle(const Hint& hint) {
    const Point offset = kSides[toInt(hint.side)].bubble;
    const int halfWidth = std::min(std::max(imgBubble.width, getLabelWidth(hint.text.view(), kTextSize)) / 2, cx);
    const int halfHeight = std::clamp(imgBubble.height / 2, 0, cy);
    return {std::clamp(hint.at.x + offset.x, halfWidth, lcdW - halfWidth),
            std::clamp(hint.at.y + offset.y, halfHeight, lcdH - halfHeight)};
}

void drawBubble(const Hint& hint) {
    if (!hasBubble(hint)) return;
    const Point middle = bubbleMiddle(hint);
    drawImg(imgBubble, middle.x, middle.y);
    gDrawString(middle.x, middle.y, hint.text.view(), Anchor::Center, kTextSize, kTextColor);
}

void drawHand(const Hint& target) {
    const Side& side = kSides[toInt(target.side)];
    const int distance = kHandDistance - tutoBounce();
    drawImg(imgTutoInfo[side.hand], target.at.x + side.handFrom.x * distance, target.at.y + side.handFrom.y * distance);
}

}  // namespace

void addTutoShow(Point at, std::string_view text, HintSide side) { xTutoShow.hints.add({at, side, text}); }

void addTutoKey(Point at, std::string_view text, HintSide side) { xTutoKey.add({at, side, text}); }

void drawTutoShow() {
    if (!marksShown() || xTutoShow.hints.empty()) return;
    xTutoShow.framesShown += xGame.ticks;
    for (const Hint& hint : xTutoShow.hints) {
        if (xTuto.step != kCoupleStep) drawImg(imgGlow, hint.at.x, hint.at.y);
        drawBubble(hint);
    }
}

void drawTutoKey() {
    if (!marksShown()) return;
    for (const Hint& target : xTutoKey) {
        if (xTuto.dimTicks > 0) drawImg(imgGlow, target.at.x, target.at.y);
        drawBubble(target);
        drawHand(target);
    }
}

int tutoBounce() {
    constexpr std::array kBounce{0, 0, 1, 3, 6, 14, 40, 46, 49, 50, 50, 50, 49, 47, 45, 41, 35, 25, 11, 2, 0};
    return kBounce[prcCnt % kBounce.size()];
}

void drawTutoLove(Point at, int frame) {
    drawScaled(imgCoupleHeart, at.x, at.y, kHeartBeat[frame % kHeartBeat.size()] * kPercentsPerBeat);
}

void drawTutoLoveHeart(Point at) {
    while (!risingHearts.empty() && prcCnt - risingHearts[0].born >= kRisingHeartLife) risingHearts.remove(0);
    if (risingHearts.empty() || prcCnt - risingHearts.back().born >= kRisingHeartPeriod) {
        risingHearts.add({{ranDom(-50, 50), ranDom(-25, 25)}, prcCnt});
    }
    for (const auto& [offset, born] : risingHearts) {
        const int age = prcCnt - born;
        const int percent = std::min({age, kRisingHeartLife - age, kRisingHeartFade}) * 100 / kRisingHeartFade;
        drawScaled(atlasFrame(kRisingHeartFrame), at.x + offset.x, at.y + offset.y - age, percent);
    }
}
