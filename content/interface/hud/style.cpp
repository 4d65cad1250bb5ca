/*
 * Paints the tiles, pills and cards that the HUD's pictures are built from, stacking each from
 * back to front: glow, body, inner light, then a bright rim. The square and the round icon differ
 * only in the path they hand to neonTile; both then let inscribeIcon add glyph and label on top.
 * Nothing is kept between calls, and all drawing goes to the canvas passed in.
 */
#include "interface/hud/style.h"

namespace content {
namespace {

// A long label narrows to the tile, so that it does not hang over the glow.
void inscribeIcon(Canvas& canvas, Rect rect, Glyph icon, std::string_view label, Color color) {
    const double side = rect.shorterSide();
    // The glyph may be null, which leaves a tile with a label only. Without a label the glyph
    // moves down from 0.42 to 0.48 of the height.
    if (icon) glyph(canvas, icon, rect.at(0.5, label.empty() ? 0.48 : 0.42), side * 0.6);
    if (label.empty()) return;
    // Labels never go below 15: a side of 74 would give 14, while 104 gives nearly 20.
    const double size = std::max(15.0, side * 0.19);
    text(canvas, label, {rect.center().x, rect.bottom() - size * 0.5 - 5},
         {.size = size, .outline = color.darker(0.82), .outlineWidth = 3.4, .maxWidth = rect.w - 2 * kGlowMargin - 8});
}

// Takes 6 pixels off each side and shifts up by one, so a 74 pixel icon has a 62 pixel tile with 5
// pixels above and 7 below.
Rect tileOf(Rect rect) { return rect.inset(kGlowMargin + 2).moved(0, -1); }

}  // namespace

void neonTile(Canvas& canvas, const Path& shape, Color color) {
    const Rect box = shape.bounds();
    canvas.glow(shape, color.alpha(0.85), kGlowMargin, 1.5);
    canvas.outlined(shape,
                    radial(box.at(0.5, 0.62), box.shorterSide() * 0.7,
                           {{0, color.lighter(0.3)}, {0.5, color.darker(0.2)}, {1, color.darker(0.68)}}),
                    kInk, 1.8);
    canvas.innerGlow(shape, color.lighter(0.15), box.shorterSide() / 10);
    gloss(canvas, shape.scaled(0.9, box.center()), 0.2);
    // Separate factors for width and height keep the rim 1.25 pixels inside the shape on each
    // side, even when it is long and flat. The shape must be more than 2.5 pixels in both
    // directions, or a factor drops to zero or below.
    canvas.stroke(shape.scaled(1 - 2.5 / box.w, 1 - 2.5 / box.h, box.center()),
                  downward(color.lighter(0.9), color.lighter(0.35)), 2.2);
}

void hudIcon(Canvas& canvas, Rect rect, Glyph icon, std::string_view label, Color color) {
    neonTile(canvas, rounded(tileOf(rect), rect.shorterSide() * 0.24), color);
    inscribeIcon(canvas, rect, icon, label, color);
}

Canvas hudIconPicture(int side, Glyph icon, std::string_view label, Color color) {
    Canvas canvas(side, side);
    hudIcon(canvas, canvas.bounds(), icon, label, color);
    return canvas;
}

void roundHudIcon(Canvas& canvas, Rect rect, Glyph icon, std::string_view label, Color color) {
    neonTile(canvas, pill(tileOf(rect)), color);
    inscribeIcon(canvas, rect, icon, label, color);
}

void glassPill(Canvas& canvas, Rect rect, Color color) {
    const Path shape = pill(rect.inset(1.5));
    canvas.outlined(shape, downward(kMidnight.alpha(0.94), kNight.alpha(0.94)), kInk, 1.5);
    canvas.innerGlow(shape, color.alpha(0.55), rect.h / 5);
    gloss(canvas, pill(rect.inset(4)), 0.1);
    canvas.stroke(pill(rect.inset(2.3)), downward(color.lighter(0.65), color), 1.6);
}

void photoCard(Canvas& canvas, Rect card, Rect photo, Color color) {
    const Path shape = rounded(card, 18);
    canvas.glow(shape, color.alpha(0.85), kGlowMargin + 2, 1);
    canvas.outlined(shape, across(color.lighter(0.2), kCyan), kInk, 2);
    canvas.outlined(rounded(card.inset(4), 14), downward(kPaper, kCream), color.darker(0.5), 1);
    {
        // The scope ends the erasing at the closing brace. Without it the gold frame below would
        // erase as well. The hole is 2 pixels smaller than the photo on each side, and the frame
        // is drawn afterwards around its edge.
        const auto erasing = canvas.scope();
        canvas.blend(Blend::Erase);
        canvas.fill(rounded(photo.inset(2), 8), kWhite);
    }
    photoFrame(canvas, photo.inset(-5), kGold);
}

}  // namespace content
