// What is laid over the club's floor, walls and visitors.
#include "kit/kit.h"

namespace content {
namespace {

constexpr Color kFree = rgb(0x3CF08C);
constexpr Color kBlocked = rgb(0xFF3B55);

void drawMark(Canvas& canvas, const std::vector<Point>& corners, Color color) {
    const Path shape = polygon(corners, 4);
    canvas.fill(shape, color.alpha(0.5));
    canvas.innerGlow(shape, color, 8);
    canvas.stroke(shape, color.lighter(0.55), 2);
}

// The game puts a mark's middle 4 pixels above the middle of its tile.
void drawTileMark(Canvas& canvas, Color color) {
    canvas.translate(canvas.center() + Point{0, 4});
    drawMark(canvas, {{0, -22.5}, {45, 0}, {0, 22.5}, {-45, 0}}, color);
}

// One position of a wall that falls towards the right.
void drawWallMark(Canvas& canvas, Color color) {
    const double right = canvas.width() - 2;
    const double bottom = canvas.height() - 2;
    const double fall = (right - 2) / 2;
    drawMark(canvas, {{2, 2}, {right, 2 + fall}, {right, bottom}, {2, bottom - fall}}, color);
}

// The photo lies 7 pixels above the frame's middle, and the tip points at its owner.
void drawPhotoFrame(Canvas& canvas, Color color, bool away) {
    const Point middle = canvas.center() - Point{0, 7};
    const Rect rim = Rect::around(middle, 82, 82);
    if (away) {
        canvas.fill(rounded(rim.inset(3), 8), kMidnight.alpha(0.6));
        caption(canvas, "zZ", middle, 28, kInk);
    }
    canvas.translate(middle);
    canvas.outlined(polygon({{-10, 38}, {10, 38}, {0, 53}}, 2), color.darker(0.15), kInk, 1.5);
    canvas.outlined(rounded(Rect::around({0, 0}, 82, 82), 11) - rounded(Rect::around({0, 0}, 70, 70), 6), shaded(color),
                    kInk, 1.5);
}

// From the lowest party grade to the highest.
void drawPartyGrade(Canvas& cell, int grade) {
    constexpr std::array<Glyph, 4> kShapes{cloverGlyph, medalGlyph, starGlyph, trophyGlyph};
    constexpr std::array kColors{kLime, kMint, kBronze, kSilver, kCyan, kViolet, kPink, kGold};
    sticker(cell, kShapes[grade / 2], cell.center(), cell.width(), kColors[grade]);
}

void makeFloorMarks() {
    picture("partytimeui0.png", 48, 48,
            [](Canvas& canvas) { glyph(canvas, crownGlyph, canvas.center(), 40, {}, -30); });
    savePicture("partyrankgradeicon0.chs", grid(1, 8, 80, 80, drawPartyGrade));
    savePicture("partyrankgradeicon1.chs", grid(1, 8, 40, 40, drawPartyGrade));
    frame(4016, 96, 56, [](Canvas& canvas) { drawTileMark(canvas, kBlocked); });
    frame(4017, 96, 56, [](Canvas& canvas) { drawTileMark(canvas, kFree); });
    frame(4018, 48, 260, [](Canvas& canvas) { drawWallMark(canvas, kBlocked); });
    frame(4019, 48, 260, [](Canvas& canvas) { drawWallMark(canvas, kFree); });
    frame(4048, 88, 100, [](Canvas& canvas) { drawPhotoFrame(canvas, kCyan, false); });
    frame(4049, 88, 100, [](Canvas& canvas) { drawPhotoFrame(canvas, kPink, false); });
    frame(4050, 88, 100, [](Canvas& canvas) { drawPhotoFrame(canvas, kGrey, true); });
}

const Job kJob(makeFloorMarks);

}  // namespace
}  // namespace content
