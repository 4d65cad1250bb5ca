// The celebrations of a level and of a fame grade, and the level event's list.
#include "base/text.h"
#include "interface/bonuses/posters.h"

namespace content {
namespace {

// The origin is the picture's middle, not the panel's. The panel reaches down to 330, which with
// 12 pixels to spare makes half of the 684 in makeLevelPictures, and the space above it stays
// empty.
void drawLevelUp(Canvas& canvas) {
    bandedPanel(canvas, {-340, -210, 680, 540}, 84, kGold);
    headline(canvas, "LEVEL", {-200, -168}, 54);
    headline(canvas, "UP!", {180, -168}, 54, kPink);
    // The cards stand at -200, 0 and 200, with 20 pixels between them.
    for (int reward = -1; reward <= 1; ++reward) card(canvas, Rect::around({200 * reward, -54}, 180, 108), kGold);
    text(canvas, "새로 열렸어요", {0, 25}, {.size = 22, .paint = kBrown});
    // The two lines stop at 84 on either side of the middle to leave room for the words.
    divider(canvas, {-300, 25}, {-84, 25});
    divider(canvas, {84, 25}, {300, 25});
    well(canvas, {-304, 46, 608, 180});
}

// The game prints the level on it.
void drawLevelEmblem(Canvas& canvas) {
    // The widest part, with a radius of 115; the picture of 232 has just one pixel more on each
    // side.
    halo(canvas, {}, 115, kGold.alpha(0.8));
    canvas.outlined(star({}, 100, 82, 14, 4), shaded(kGold), kInk, 3);
    canvas.outlined(circle({}, 70), downward(kViolet, kNight), kWhite, 4);
    gloss(canvas, circle({}, 68), 0.2);
    caption(canvas, "Lv", {0, -48}, 22);
    sparkle(canvas, {74, -70}, 18);
}

void drawFameUp(Canvas& canvas) {
    bandedPanel(canvas, {-300, -220, 600, 450}, 84, kGold);
    rays(canvas, {0, -30}, 104, kGold);
    halo(canvas, {0, -30}, 90, kYellow);
    glyph(canvas, popperGlyph, {-190, -20}, 96);
    // Mirrors everything drawn from here on, so the same popper at the same place appears on the
    // right. It must stay last, or later words would come out reversed.
    canvas.scale(-1, 1);
    glyph(canvas, popperGlyph, {-190, -20}, 96);
}

void drawLevelEvent(Canvas& canvas) {
    panel(canvas, {-530, -326, 1060, 652}, "레벨 달성 보상", kOrange, 82);
    closeButton(canvas, {486, -285});
    nightPanel(canvas, {-504, -218, 264, 516}, kOrange, 18, 1);
    rays(canvas, {-372, 90}, 130, kOrange.alpha(0.6));
    headline(canvas, "레벨 업!", {-372, -160}, 48);
    presenter(canvas, 41, "victory", {-372, 236}, 1.9);
    // The list's empty ground; its rows are a separate picture, 708 wide to fit the 732 of this
    // well.
    well(canvas, {-226, -218, 732, 516});
}

// The game prints the level up to x = -222, then the reward in white.
void drawLevelEventRow(Canvas& canvas) {
    nightPanel(canvas, Rect::around({}, 708, 92), kViolet, 18, 1);
    // This plate ends at -204, so the printed level stays on it and the reward falls on the dark
    // panel, where white can be read.
    canvas.fill(rounded({-340, -32, 136, 64}, 14), kPaper);
    text(canvas, "Lv.", {-300, 0}, {.size = 28, .paint = kViolet});
}

void makeLevelPictures() {
    centeredPicture("lvup0.chs", 704, 684, drawLevelUp);
    centeredPicture("lvup1.chs", 149, 168, [](Canvas& canvas) { card(canvas, Rect::around({}, 141, 160)); });
    centeredPicture("lvup2.chs", 232, 232, drawLevelEmblem);
    saveFrame(8200, digitStrip(56, 78, kYellow));

    centeredPicture("fameup0.png", 624, 484, drawFameUp);
    screenPicture("eventlvup0.chs", kOrange, drawLevelEvent);
    centeredPicture("eventlvup1.chs", 716, 98, drawLevelEventRow);
}

const Job kJob(makeLevelPictures);

}  // namespace
}  // namespace content
