/*
 * Turns UTF-8 text into vector outlines with FreeType and paints them in several styles. setLine
 * builds one line at size 1 with its baseline at the origin; textPath aligns, scales and places
 * it, and textWidth uses only its width. The painting functions work on these paths and layer
 * strokes and fills from back to front. Fonts are opened on first use and kept for each thread, so
 * nothing here needs a lock.
 */
#include "kit/lettering.h"

#include <ft2build.h>

#include <stdexcept>

#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "base/containers.h"
#include "base/text.h"

namespace content {
namespace {

// Indexed by the Font enum, so the order must stay Plain, Heavy, Pen.
constexpr std::array kFontFiles = {"NanumBarunGothicBold.ttf", "NanumSquareRoundEB.ttf", "NanumPen.ttf"};
constexpr double kMiddleAboveBaseline = 0.35;  // of the size
constexpr double kLineSpacing = 1.25;

// FreeType's objects cannot be shared between threads, so each thread has its own.
class Fonts {
public:
    Fonts() { FT_Init_FreeType(&library_); }
    // This also frees the faces that were opened from the library.
    ~Fonts() { FT_Done_FreeType(library_); }

    FT_Face face(Font font) {
        // A reference into the cache, so FT_New_Face stores the opened face there and the next
        // call returns it at once.
        FT_Face& face = faces_[base::toInt(font)];
        if (face) return face;
        const std::string file = std::string(FONT_FOLDER "/") + kFontFiles[base::toInt(font)];
        if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read " + file);
        return face;
    }

private:
    FT_Library library_ = nullptr;
    std::array<FT_Face, kFontFiles.size()> faces_{};
};

// One line of size 1 that starts on the baseline at the origin.
struct Line {
    // FreeType's y grows upwards and the canvas's downwards, hence the minus. With unit 0.001 and
    // width 0.6, the point (500, 700) lands at (1.1, -0.7).
    Point place(const FT_Vector* point) const { return {width + point->x * unit, -point->y * unit}; }

    Path path;
    double width = 0;
    double unit = 0;
};

void appendOutline(Line& line, FT_Outline& outline) {
    static constexpr FT_Outline_Funcs kCallbacks = {
        .move_to =
            [](const FT_Vector* to, void* user) {
                Line& target = *static_cast<Line*>(user);
                // FreeType reports no end of a contour, so each one is marked as closed when it
                // begins. Returning 0 lets the decomposition go on.
                target.path.moveTo(target.place(to)).close();
                return 0;
            },
        .line_to =
            [](const FT_Vector* to, void* user) {
                Line& target = *static_cast<Line*>(user);
                target.path.lineTo(target.place(to));
                return 0;
            },
        .conic_to =
            [](const FT_Vector* control, const FT_Vector* to, void* user) {
                Line& target = *static_cast<Line*>(user);
                target.path.quadTo(target.place(control), target.place(to));
                return 0;
            },
        .cubic_to =
            [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
                Line& target = *static_cast<Line*>(user);
                target.path.curveTo(target.place(first), target.place(second), target.place(to));
                return 0;
            },
    };
    FT_Outline_Decompose(&outline, &kCallbacks, &line);
}

Line setLine(std::string_view text, Font font) {
    thread_local Fonts fonts;
    const FT_Face face = fonts.face(font);
    Line line{.unit = 1.0 / face->units_per_EM};
    while (!text.empty()) {
        const char32_t character = base::utf8Next(text);
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Index 0 means that the font lacks the character. FT_LOAD_NO_SCALE keeps the outline in
        // font units, which line.unit converts to size 1.
        const bool loaded = index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0;
        // A glyph without contours would leave an unnoticed gap, so it counts as missing, except
        // for the plain space.
        if (!loaded || (face->glyph->outline.n_contours == 0 && character != ' ')) {
            throw std::runtime_error(base::format("the font has no U+%04X", static_cast<unsigned>(character)));
        }
        appendOutline(line, face->glyph->outline);
        // Only after the outline is added, because place() uses the width so far as the start of
        // the glyph. Kerning is not applied.
        line.width += face->glyph->advance.x * line.unit;
    }
    return line;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
        lines.push_back(text.substr(0, end));
    }
    // What follows the last line break is a row too, even when empty: "a\n" gives "a" and "". So
    // there is at least one row. The views point into the caller's text.
    lines.push_back(text);
    return lines;
}

}  // namespace

Path textPath(std::string_view text, Point at, double size, Align align, Font font) {
    const Line line = setLine(text, font);
    const double before = line.width * base::toInt(align) / 2;
    return line.path.moved({-before, kMiddleAboveBaseline}).scaled(size).moved(at);
}

double textWidth(std::string_view text, double size, Font font) { return setLine(text, font).width * size; }

void text(Canvas& canvas, std::string_view lines, Point at, const TextStyle& style) {
    const std::vector<std::string_view> rows = splitLines(lines);
    double size = style.size;
    for (const std::string_view row : rows) {
        // The widest row decides the size of all. With a limit of 100, a row 5 wide at size 1
        // brings the size down to 20. An empty row divides by zero, which gives infinity and
        // leaves the size alone.
        if (style.maxWidth > 0) size = std::min(size, style.maxWidth / textWidth(row, 1, style.font));
    }
    const double outlineWidth = style.outlineWidth > 0 ? style.outlineWidth : 1 + size / 14;
    // Moves the first row up by half the height of the block: three rows of size 20 are 25 apart,
    // so it starts 25 above the centre.
    at.y -= size * kLineSpacing * (rows.size() - 1) / 2;
    for (const std::string_view row : rows) {
        const Path path = textPath(row, at, size, style.align, style.font);
        // A lowered copy of the outline, painted first, makes the edge heavier below the letters.
        if (style.outline.a > 0) canvas.stroke(path.moved({0, size / 24}), style.outline, 2 * outlineWidth);
        canvas.outlined(path, style.paint, style.outline, outlineWidth);
        at.y += size * kLineSpacing;
    }
}

void caption(Canvas& canvas, std::string_view lines, Point at, double size, Color outline, double maxWidth) {
    text(canvas, lines, at, {.size = size, .outline = outline, .maxWidth = maxWidth});
}

void headline(Canvas& canvas, std::string_view words, Point at, double size, Color color) {
    // Slanting around at.y keeps the middle of the letters in place.
    const Path path = textPath(words, at, size).slanted(0.1, at.y);
    const Path foot = path.moved({0, size * 0.06});
    // Both white strokes come before both dark layers; otherwise the white around the letters
    // would cover the dark foot below them.
    canvas.stroke(foot, kWhite, size * 0.32);
    canvas.stroke(path, kWhite, size * 0.32);
    canvas.outlined(foot, color.darker(0.75), color.darker(0.75), size * 0.11);
    canvas.outlined(path, color.darker(0.75), color.darker(0.75), size * 0.11);
    // The stops at 0.48 and 0.52 nearly touch, so the colour changes abruptly at mid-height like a
    // reflection.
    const Paint face =
        downward({{0, color.lighter(0.9)}, {0.48, color.lighter(0.35)}, {0.52, color}, {1, color.lighter(0.15)}});
    canvas.stroke(path, face, size * 0.04);
    canvas.fill(path, face);
}

void neonText(Canvas& canvas, std::string_view words, Point at, double size, Color color) {
    const Path path = textPath(words, at, size);
    // The glow goes underneath, so that the pale letters stay crisp on top of it.
    canvas.glow(path, color, size * 0.28, size * 0.06);
    canvas.outlined(path, color.lighter(0.88), color, size * 0.03);
}

}  // namespace content
