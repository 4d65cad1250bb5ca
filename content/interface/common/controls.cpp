// Buttons, marks and the spinner, which screens of every kind draw.
#include "kit/kit.h"

namespace content {
namespace {

struct TwoStateButton {
    int frame;
    int width;
    int height;  // of one state
    Color color;
};

constexpr std::array<TwoStateButton, 6> kButtons{{
    {3, 166, 64, kConfirmColor},
    {4, 166, 64, kCancelColor},
    {7, 110, 56, kActionColor},   // completes a song request
    {8, 110, 56, kConfirmColor},  // requests a song
    {9, 400, 80, kActionColor},   // registers the character
    {24, 316, 80, kActionColor},  // draws again
}};

// The upper state is the track of a free draw's gauge.
void drawPriceButton(Canvas& cell, int state) {
    if (state == 0) {
        darkWell(cell, cell.bounds().inset(2, 4), 16);
    } else {
        button(cell, cell.bounds().inset(0, 1), kViolet.darker(0.1));
    }
}

void drawSpinnerRing(Canvas& canvas) {
    constexpr int kDots = 12;
    const Point middle = canvas.center();
    canvas.fill(circle(middle, 62), radial(middle, 62, {{0.85, kMidnight.alpha(0.6)}, {1, kMidnight.alpha(0)}}));
    for (int i = 0; i < kDots; ++i) {
        const double lead = (i + 1.0) / kDots;
        const Path dot = circle(middle + polar(45, 360.0 * i / kDots), 2.5 + 4.5 * lead);
        const Color color = kCyan.mixed(kPink, lead);
        canvas.glow(dot, color.alpha(lead), 6, 1);
        canvas.fill(dot, color.lighter(0.55 * lead));
    }
}

// The game prints the level that opens the menu under the padlock.
void drawMenuLock(Canvas& canvas) {
    veil(canvas, canvas.bounds().inset(4), 24);
    glyph(canvas, lockGlyph, canvas.center() - Point{0, 8}, 50);
}

void makeControls() {
    saveFrame(1, grid(1, 2, 216, 58, drawPriceButton));
    for (const auto& [id, width, height, color] : kButtons) saveFrame(id, twoStateButton(width, height, color));
    saveFrame(26, glyphPicture(mirrorBallGlyph, 66));
    frame(27, 124, 124, drawSpinnerRing);
    frame(36, 34, 34, [](Canvas& canvas) { badge(canvas, canvas.center(), 17, kRed, "N"); });
    frame(48, 68, 38, [](Canvas& canvas) { tag(canvas, canvas.bounds(), kViolet.darker(0.15)); });  // "x12"

    picture("clr.png", 72, 72, [](Canvas& canvas) { closeButton(canvas, canvas.center(), 34); });
    picture("partyopen_select.png", 54, 54, [](Canvas& canvas) { sticker(canvas, checkGlyph, canvas.center(), 54); });
    picture("menulock0.png", 100, 100, drawMenuLock);
    picture("skillslot.png", 52, 52, [](Canvas& canvas) { well(canvas, canvas.bounds(), 12); });
}

const Job kJob(makeControls);

}  // namespace
}  // namespace content
