#pragma once

#include <string_view>

#include "kit/canvas.h"
#include "kit/palette.h"

namespace content {

// Plain is the face in which the game prints its own texts.
enum class Font { Plain, Heavy, Pen };
enum class Align { Left, Center, Right };

struct TextStyle {
    double size = 28;  // as the game's text sizes
    Paint paint = kWhite;
    Color outline = kClear;
    double outlineWidth = 0;  // 0: in proportion to the size
    Align align = Align::Center;
    double maxWidth = 0;  // a longer text is set smaller; 0: no limit
    Font font = Font::Heavy;
};

// The outlines of one line, with its vertical middle at `at`. A character that the font lacks is an error.
Path textPath(std::string_view text, Point at, double size, Align align = Align::Center, Font font = Font::Heavy);
double textWidth(std::string_view text, double size, Font font = Font::Heavy);

// Lines parted by '\n', centred on `at` vertically.
void text(Canvas& canvas, std::string_view lines, Point at, const TextStyle& style);

// White with a dark outline: reads on anything.
void caption(Canvas& canvas, std::string_view lines, Point at, double size, Color outline = kInk, double maxWidth = 0);

// Thick, glossy display letters for banners and results. They reach a quarter of `size` beyond the plain text.
void headline(Canvas& canvas, std::string_view words, Point at, double size, Color color = kGold);

// Letters of lit glass tube, for dark backdrops. The glow reaches a third of `size` beyond them.
void neonText(Canvas& canvas, std::string_view words, Point at, double size, Color color = kPink);

}  // namespace content
