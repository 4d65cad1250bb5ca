/*
 * Places digit strips, badges and cut-out pictures around a given point, and derives the pose of a
 * sliding strip from a tick count. Nothing is remembered between calls: the refresh button updates
 * the cooldown and touch area that its caller passes in. Numbers are laid out by numberWidth,
 * which relies on all digits of a strip being equally wide.
 */
#include "club/hud/widgets.h"

#include "runtime/names.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "runtime/text_format.h"

namespace {

constexpr int kPercentFrame = 43;
constexpr int kCountBadgeFrame = 4061;
constexpr int kNoticeBadgeFrame = 4083;
constexpr int kMenuItemsFrame = 4095;

constexpr int kTicksPerSecond = 30;
constexpr int kRefreshTouchSize = 100;

constexpr std::array kSlideIn{-296, -294, -290, -281, -263, -147, -32, -14, -5, -1, 0};
constexpr std::array kSlideOut{0, -1, -5, -14, -32, -148, -263, -281, -290, -294, -296};
constexpr int kSlideOutTick = 140;
constexpr int kTextShownAfter = 11;
constexpr int kTextGoneAt = 139;

}  // namespace

int numberWidth(int digits, int value) { return std::max(getNumLen(value), 1) * digitWidth(digits); }

void drawFraction(int digits, int x, int y, int value, int total, int gap) {
    drawNumPacker(digits, x - gap, y, value, 0, Anchor::Right);
    drawPacker(slashOf(digits), x, y);
    drawNumPacker(digits, x + gap, y, total, 0, Anchor::Left);
}

void drawPercent(int x, int y, int percent) {
    // Number and sign meet at this x, which centres the pair if the sign is as wide as a digit.
    // With 10-pixel digits, 56 gives (20 - 10) / 2 = 5, so the pair spans x - 15 to x + 15.
    const int end = x + (numberWidth(kSmallDigits, percent) - digitWidth(kSmallDigits)) / 2;
    drawNumPacker(kSmallDigits, end, y, percent, 0, Anchor::Right);
    drawPacker(kPercentFrame, end, y, Anchor::Left);
}

void drawFromBottom(const Cutout& picture, int x, int y, int height) {
    height = std::min(height, picture.h);
    if (height > 0)
        drawImg(picture.part(0, picture.h - height, picture.w, height), x, y + picture.h / 2, Anchor::Bottom);
}

Cutout menuItemFace(MenuItem item) {
    // The strip holds the items in reverse order, so item 0 is in the last column.
    return atlasFrame(kMenuItemsFrame).column(kMenuItems - 1 - toInt(item), kMenuItems);
}

void drawFameGradeIcon(int x, int y, int fame) {
    drawImg(whole(imgFameLvIcon).row(getFameGrade(fame), kFameGrades), x, y);
}

void drawNoticeBadge(int x, int y, Notice notice) {
    drawImg(atlasFrame(kNoticeBadgeFrame).row(toInt(notice), 2), x, y);
}

void drawCountBadge(int x, int y, int count) {
    drawPacker(kCountBadgeFrame, x, y);
    drawNumPacker(kSmallDigits, x, y, count, 0, Anchor::Center);
}

void drawRefreshButton(XTOUCH& touch, int& cooldown, const RefreshFaces& faces, int x, int y) {
    cooldown = std::max(cooldown - xGame.ticks, 0);
    drawImg(faces.button, x, y);
    if (cooldown > 0) {
        // The shade sinks as the wait runs out: at 45 of 90 ticks its lower half is left.
        drawFromBottom(faces.shade, x, y, faces.shade.h * cooldown / kRefreshCooldown);
        // Adding 1 keeps the last second from reading 0: 89 ticks show 3, and 29 show 1.
        drawNum(faces.digits, x + 3, y - 5, cooldown / kTicksPerSecond + 1, 0, Anchor::Center);
    }
    touch = XTOUCH::centered(x, y, kRefreshTouchSize, kRefreshTouchSize);
}

SlidePose slidePoseAt(int tick) {
    const int offset = tick < kSlideOutTick ? curveAt(kSlideIn, tick) : curveAt(kSlideOut, tick - kSlideOutTick);
    // The text fades in from tick 11 to 21 and out from 129 to 139, just before the strip leaves
    // at 140. At tick 16 it has 5 tenths, an alpha of 127.
    const int tenths = std::clamp(std::min(tick - kTextShownAfter, kTextGoneAt - tick), 0, 10);
    return {offset, 255 * tenths / 10};
}
