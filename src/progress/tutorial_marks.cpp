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
constexpr int kBubbleEnd = 44;  // the width of each of its round ends
constexpr int kHandDistance = 70;
constexpr int kCoupleStep = 3;

struct Side {
    Point bubble;
    int hand;        // of imgTutoInfo
    Point handFrom;  // the direction in which the hand lies
};

// By HintSide.
constexpr Side kSides[] = {
    {{-235, 120}, 2, {-1, 1}},   {{235, 120}, 3, {1, 1}},  {{235, -120}, 0, {1, -1}},
    {{-235, -120}, 1, {-1, -1}}, {{-305, 0}, 1, {-1, -1}}, {{305, 0}, 0, {1, -1}},
};

constexpr int kBeatPerPercent = 3;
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

List<RisingHeart, 10> risingHearts;

bool marksShown() { return xTuto.active && !isPopupOpen(); }

// Of several marks with one text, only the first that is in view shows it.
bool showsBubble(const Hint& hint, std::span<const Hint> all) {
    const auto first = std::ranges::find_if(
        all, [&](const Hint& other) { return isInView(other) && other.text.view() == hint.text.view(); });
    return hasBubble(hint) && (first == all.end() || &*first == &hint);
}

// As wide as its text needs, and moved as far as it takes to be in view with what it explains.
XTOUCH bubbleArea(const Hint& hint) {
    const int halfWidth = std::min(getLabelWidth(hint.text.view(), kTextSize) / 2 + kBubbleEnd, imgBubble.width / 2);
    const int halfHeight = imgBubble.height / 2;
    Point offset = kSides[toInt(hint.side)].bubble;
    if (offset.y == 0) offset.x = (offset.x < 0 ? -1 : 1) * std::max(std::abs(offset.x), halfWidth + kHandDistance);
    Point middle{hint.at.x + offset.x, hint.at.y + offset.y};
    if (isInView(hint)) {
        middle = {std::clamp(middle.x, halfWidth, lcdW - halfWidth),
                  std::clamp(middle.y, halfHeight, lcdH - halfHeight)};
    }
    return XTOUCH::centered(middle.x, middle.y, 2 * halfWidth, 2 * halfHeight);
}

void drawBubble(const Hint& hint) {
    const XTOUCH area = bubbleArea(hint);
    const auto [x, y] = area.center();
    const int half = area.w / 2;
    drawImg(whole(imgBubble).part(0, 0, half, area.h), x, y, Anchor::Right);
    drawImg(whole(imgBubble).part(imgBubble.width - half, 0, half, area.h), x, y, Anchor::Left);
}

void drawText(const Hint& hint) {
    const auto [x, y] = bubbleArea(hint).center();
    gDrawString(x, y, hint.text.view(), Anchor::Center, kTextSize, kTextColor);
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
    }
    for (const Hint& hint : xTutoShow.hints) {
        if (!showsBubble(hint, xTutoShow.hints)) continue;
        drawBubble(hint);
        drawText(hint);
    }
}

// Bubbles lie over every hand, which bobs out from under its own, so that no hand hides a word.
void drawTutoKey() {
    if (!marksShown()) return;
    for (const Hint& target : xTutoKey) {
        if (xTuto.dimTicks > 0) drawImg(imgGlow, target.at.x, target.at.y);
        drawHand(target);
    }
    for (const Hint& target : xTutoKey) {
        if (!showsBubble(target, xTutoKey)) continue;
        drawBubble(target);
        drawText(target);
    }
}

int tutoBounce() {
    constexpr std::array kBounce{0, 0, 1, 3, 6, 14, 40, 46, 49, 50, 50, 50, 49, 47, 45, 41, 35, 25, 11, 2, 0};
    return kBounce[prcCnt % kBounce.size()];
}

void drawTutoLove(Point at, int frame) {
    drawScaled(imgCoupleHeart, at.x, at.y, kHeartBeat[frame % kHeartBeat.size()] / kBeatPerPercent);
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
