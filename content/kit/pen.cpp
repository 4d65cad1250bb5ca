/*
 * Draws glyphs on a canvas. glyph() starts a pen and hands over to Pen::part, which moves, turns
 * and scales the canvas so that a glyph function can draw in its fixed box at any size. sticker
 * and dimGlyph first get the glyph on a canvas of its own, then work on that picture before they
 * place it.
 */
#include "kit/pen.h"

#include "kit/lettering.h"

namespace content {
namespace {

constexpr double kBox = 100;

// In the glyph's units. Large glyphs would look heavy if the outline grew with them.
double outlineFor(double size) { return std::clamp(4.2 - size / 110, 1.8, 4.0); }

}  // namespace

void Pen::solid(const Path& path, Color color) {
    // The darker fill goes first. A lighter copy, shifted up and to the left inside the clip, then
    // leaves a dark strip along the lower right.
    canvas.outlined(path, color.darker(0.2), kInk, outline_);
    const auto inside = canvas.scope();
    canvas.clip(path);
    const double depth = std::min(4.5, path.bounds().shorterSide() / 7);
    canvas.fill(path.moved({-depth / 2, -depth}), downward(color.lighter(0.38), color));
}

void Pen::tube(const Path& path, Color color, double width) {
    canvas.stroke(path, kInk, width + 2 * outline_);
    canvas.stroke(path, linear({0, -45}, {0, 45}, {{0, color.lighter(0.35)}, {1, color.darker(0.08)}}), width);
}

void Pen::flatWithin(const Path& area, const Path& path, const Paint& paint) {
    const auto inside = canvas.scope();
    canvas.clip(area);
    canvas.fill(path, paint);
}

void Pen::shine(Point at, double length, double degrees) {
    canvas.fill(ellipse(at, length, length * 0.45).rotated(degrees, at), kWhite.alpha(0.85));
}

void Pen::write(std::string_view text, Point at, double size, Color color) {
    canvas.outlined(textPath(text, at, size), color, color, size / 60);
}

void Pen::part(Glyph other, Point center, double size, std::optional<Color> tint, double degrees) {
    const auto placed = canvas.scope();
    canvas.translate(center);
    canvas.rotate(degrees);
    canvas.scale(size / kBox);
    // The root makes small parts keep a stronger outline: at size 25 it doubles in the part's
    // units, which the scale of 0.25 turns into half the parent's.
    Pen pen(canvas, tint, outline_ * std::sqrt(kBox / size));
    other(pen);
}

void glyph(Canvas& canvas, Glyph shape, Point center, double size, std::optional<Color> tint, double degrees) {
    // part() multiplies by the inverse root, so the glyph ends up with exactly outlineFor(size).
    Pen(canvas, {}, outlineFor(size) * std::sqrt(size / kBox)).part(shape, center, size, tint, degrees);
}

void sticker(Canvas& canvas, Glyph shape, Point center, double size, std::optional<Color> tint) {
    const double rim = 1.2 + size / 60;
    const int side = 2 * std::ceil(size / 2);
    Canvas drawn(side, side);
    // Sits half a rim high, as the shadow falls a rim lower.
    glyph(drawn, shape, drawn.center() - Point{0, rim / 2}, size - 4 * rim, tint);
    Canvas shade = drawn.silhouette(kMidnight.alpha(0.5), rim);
    shade.blur(rim);
    canvas.drawCentered(shade, center + Point{0, rim});
    canvas.drawCentered(drawn.silhouette(kWhite, rim), center);
    canvas.drawCentered(drawn, center);
}

void dimGlyph(Canvas& canvas, Glyph shape, Point center, double size) {
    Canvas drawn = glyphPicture(shape, std::lround(size));
    drawn.desaturate();
    canvas.drawCentered(drawn, center, 1, 0.6);
}

Canvas glyphPicture(Glyph shape, int size, std::optional<Color> tint) {
    Canvas canvas(size, size);
    glyph(canvas, shape, canvas.center(), size, tint);
    return canvas;
}

}  // namespace content
