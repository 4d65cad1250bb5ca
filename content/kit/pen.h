#pragma once

#include <optional>
#include <string_view>

#include "kit/canvas.h"
#include "kit/palette.h"

namespace content {

// Draws the pieces of a glyph in the house style, in a box from -50 to 50. Keep shapes within 46, for the outline.
class Pen {
public:
    Pen(Canvas& target, std::optional<Color> tint, double outline) : canvas(target), tint_(tint), outline_(outline) {}

    // The glyph's main colour: the one that the caller asked for, or else `usual`.
    Color tint(Color usual) const { return tint_.value_or(usual); }

    void solid(const Path& path, Color color);               // outlined and shaded
    void tube(const Path& path, Color color, double width);  // an outlined thick line
    void flat(const Path& path, const Paint& paint) { canvas.fill(path, paint); }
    void flatWithin(const Path& area, const Path& path, const Paint& paint);
    void line(const Path& path, Color color = kInk, double width = 4) { canvas.stroke(path, color, width); }
    void shine(Point at, double length = 10, double degrees = -40);
    void write(std::string_view text, Point at, double size, Color color);

    // Another glyph as a part of this one.
    void part(void (*other)(Pen&), Point center, double size, std::optional<Color> tint = {}, double degrees = 0);

    Canvas& canvas;

private:
    std::optional<Color> tint_;
    double outline_;
};

// Any such function is a glyph; kit/glyphs.h has the shared ones.
using Glyph = void (*)(Pen&);

// Draws a glyph into a square of `size` pixels, with another main colour if `tint` is given.
void glyph(Canvas& canvas, Glyph shape, Point center, double size, std::optional<Color> tint = {}, double degrees = 0);

// A glyph with a white rim and a shadow, which stands out on any backdrop; all of it stays within `size`.
void sticker(Canvas& canvas, Glyph shape, Point center, double size, std::optional<Color> tint = {});

// A glyph in grey, for what is switched off.
void dimGlyph(Canvas& canvas, Glyph shape, Point center, double size);

// A canvas that the glyph fills.
Canvas glyphPicture(Glyph shape, int size, std::optional<Color> tint = {});

}  // namespace content
