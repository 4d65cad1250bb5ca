// The top left corner of the HUD, and the notices. The profile panels are laid out in screen positions.
#include "interface/hud/style.h"

namespace content {
namespace {

// Spans 32 to 134 across and 22 to 124 down, in screen positions.
constexpr Rect kPhoto = Rect::around({83, 73}, 102, 102);
// Short enough to leave room for a full row of icons to its right.
constexpr Rect kExpBar = Rect::around({231, 72}, 164, 10);
// Gives both the place of the track in the panel and the size of the separate fill frame.
constexpr Rect kIntimacyBar = Rect::around({240, 90}, 188, 18);

// Puts the given screen position in the middle of the canvas. The shift stays in force after the
// return, so callers go on drawing in screen positions. The card runs from 60 to the given right
// edge.
void drawPanelBase(Canvas& canvas, Point center, double right, Color color) {
    canvas.translate(canvas.center() - center);
    photoCard(canvas, {60, 22, right - 60, 106}, kPhoto, color);
    badge(canvas, {118, 106}, 19, kWhite.mixed(kLavender, 0.4));  // for the gender
}

void drawOwnPanel(Canvas& canvas) {
    drawPanelBase(canvas, {193, 78}, 328, kPink);
    // The level plate and the widened bar both end at 80, so joined into one path they get a
    // single outline without a line between them.
    const Path levelPlate = rounded({143, 30, 40, 50}, 9) + rounded(kExpBar.inset(-3), 8);
    canvas.outlined(levelPlate, downward(kDusk, kNight), kInk, 1.2);
    canvas.fill(pill(kExpBar), kMidnight);
    text(canvas, "Lv", {162, 40}, {.size = 14, .paint = kLavender});
    glassPill(canvas, {150, 91, 172, 29}, kViolet);
}

void drawOwnersPanel(Canvas& canvas) {
    drawPanelBase(canvas, {195, 78}, 348, kViolet);
    gaugeTrack(canvas, kIntimacyBar.inset(-3));
}

// Only the bar's size counts here, not its position, because the fill is a picture of its own.
void gaugeFrame(int id, Rect bar, Color color) {
    frame(id, bar.w, bar.h, [&](Canvas& canvas) { gaugeFill(canvas, canvas.bounds(), color); });
}

// Three medals, four gems and the crown.
void drawFameGrade(Canvas& cell, int grade) {
    // Indexed by grade, 0 to 7, which matches the eight cells of both grids in makeProfile.
    constexpr std::array kColors{kBronze, kSilver, kGold, kRed, kGreen, kBlue, kCyan.lighter(0.6), kGold};
    const Glyph shape = grade < 3 ? fameGlyph : grade < 7 ? popGlyph : crownGlyph;
    cell.translate(cell.center());
    // The drawing is laid out for a cell of 40 pixels. At 120 the scale is 3, and the 36 pixel
    // shape becomes 108 wide.
    cell.scale(cell.width() / 40.0);
    glyph(cell, shape, {}, 36, kColors[grade]);
    if (grade < 3) cell.outlined(star({}, 11, 5.5, 5, 1), shaded(kColors[grade]), kInk, 1.2);
    if (grade >= 3) sparkle(cell, {11, -10}, 7);
}

void drawLastLogin(Canvas& canvas) {
    const Rect area = canvas.bounds().inset(2);
    canvas.outlined(rounded(area, 12), shaded(kViolet), kInk, 1.5);
    // The white field covers 29 to 65, which leaves the violet strip above it for the caption at
    // about 16.
    canvas.fill(rounded(area.inset(3).bottomPart(36), 9), downward(kWhite, kPaper));
    caption(canvas, "최근 접속", area.at(0.5, 0.21), 15, kViolet.darker(0.6));
}

void drawVisitorCard(Canvas& canvas) {
    canvas.translate(canvas.center());
    // The photo is centred at -87 and starts at -123, so it juts out 23 pixels to the left of the
    // card.
    photoCard(canvas, {-100, -42, 232, 74}, Rect::around({-87, -4}, 72, 72), kMint);
    sticker(canvas, popperGlyph, {120, -34}, 34);
}

// It fades out towards both ends.
void drawBanner(Canvas& canvas) {
    // Clear at both ends and in full colour from a tenth to nine tenths of the width. The band and
    // its two edge lines share it, so they fade together.
    const auto fading = [](Color color) {
        return across({{0, color.alpha(0)}, {0.1, color}, {0.9, color}, {1, color.alpha(0)}});
    };
    const Rect band = canvas.bounds().inset(0, 2);
    canvas.fill(rectangle(band), fading(kMidnight.alpha(0.93)));
    canvas.fill(rectangle(band.topPart(2)), fading(kPink));
    canvas.fill(rectangle(band.bottomPart(2)), fading(kCyan));
}

void makeProfile() {
    frame(4102, 360, 124, drawOwnPanel);
    gaugeFrame(4103, kExpBar, kLime);
    frame(4105, 348, 124, drawOwnersPanel);
    gaugeFrame(4106, kIntimacyBar, kPink);
    savePicture("famelvicon.png", grid(1, 8, 40, 40, drawFameGrade));
    saveFrame(8201, grid(8, 1, 120, 120, drawFameGrade));

    saveFrame(0, hudIconPicture(88, addFriendGlyph, "친구추가", kGreen));
    picture("logintime.png", 164, 70, drawLastLogin);
    picture("inworldmapinfo.png", 280, 108, drawVisitorCard);
    frame(4107, 900, 52, drawBanner);
}

const Job kJob(makeProfile);

}  // namespace
}  // namespace content
