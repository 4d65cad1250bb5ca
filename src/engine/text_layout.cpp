/*
 * Turns text into glyphs with a pen position each. The text is split into paragraphs at line
 * breaks, each paragraph is wrapped into lines, and the lines are then aligned within the widest.
 * Lines are views into the paragraphs, which must be complete before wrapping starts and stay
 * unchanged after it. `step` gives the distance between two letters for measuring, wrapping and
 * placing alike, so the three agree.
 */
#include "engine/text_layout.h"

#include <span>

#include "base/utf8.h"

namespace engine {
namespace {

using Glyphs = std::span<Glyph* const>;

bool hasInk(const Glyph& glyph) { return glyph.inkRight > glyph.inkLeft; }

// From the pen of `glyph` to that of `next`. Tightening takes only the room that the two can spare, and leaves spaces
// be.
int step(const Glyph& glyph, const Glyph& next, const TextStyle& style) {
    // The outline widens the letters, so it counts against tightening: a kerning of -2 with an
    // outline of 2 is none at all.
    const int kerning = style.kerning + style.outline;
    if (kerning >= 0) return glyph.advance + kerning;
    if (!hasInk(glyph) || !hasInk(next)) return glyph.advance;
    // With advance 20, kerning -5, ink up to 18 and the next ink from 1, the step is 18 rather
    // than 15: the next ink starts at 19. The outer min keeps overhanging ink from widening the
    // step beyond the advance.
    return std::min(glyph.advance, std::max(glyph.advance + kerning, glyph.inkRight - next.inkLeft + 1));
}

int widthOf(Glyphs line, const TextStyle& style) {
    if (line.empty()) return 0;
    int width = line.back()->advance + 2 * style.outline;
    for (std::size_t i = 1; i < line.size(); ++i) width += step(*line[i - 1], *line[i], style);
    return width;
}

// How many glyphs, at least one, fit the style's width.
std::size_t fitting(Glyphs glyphs, const TextStyle& style) {
    // Adds up the same parts as `widthOf`, so a line that fits here is no wider there. With no
    // wrap width, everything fits.
    int pen = 2 * style.outline;
    for (std::size_t i = 1; i < glyphs.size() && style.wrapWidth > 0; ++i) {
        pen += step(*glyphs[i - 1], *glyphs[i], style);
        if (pen + glyphs[i]->advance > style.wrapWidth) return i;
    }
    return glyphs.size();
}

void wrap(Glyphs paragraph, const TextStyle& style, std::vector<Glyphs>& lines) {
    for (std::size_t count = fitting(paragraph, style); count < paragraph.size(); count = fitting(paragraph, style)) {
        // `count` is the first glyph that does not fit, and the search starts on it, so a space
        // just past the edge ends the line. In "ab cd" with 4 fitting, it goes back to index 2:
        // "ab", then "cd". The space itself is dropped. A space at index 0 is passed over, as it
        // would leave an empty line.
        std::size_t space = count;
        while (space > 0 && paragraph[space]->code != U' ') --space;
        lines.push_back(paragraph.first(space > 0 ? space : count));
        paragraph = paragraph.subspan(space > 0 ? space + 1 : count);
    }
    // Also reached by an empty paragraph, so a blank line keeps its height.
    lines.push_back(paragraph);
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, FontFace& face) {
    if (text.empty()) return {};
    std::vector<std::vector<Glyph*>> paragraphs(1);
    while (!text.empty()) {
        const char32_t code = base::utf8Next(text);
        if (code != U'\n') {
            // The layout will hold these pointers, so it is good only while the face keeps its
            // glyphs in place.
            paragraphs.back().push_back(&face.glyph(code));
        } else if (!text.empty()) {
            paragraphs.emplace_back();
        }
    }
    std::vector<Glyphs> lines;
    for (const auto& paragraph : paragraphs) wrap(paragraph, style, lines);

    // The height starts with the outline above the first line. With an outline of 2 and two lines
    // of 30, the lines are at 2 and 32, and the height ends at 64.
    TextLayout layout{style.wrapWidth, style.outline};
    // A single glyph wider than the wrap width still gets a line, so the layout may become wider
    // than asked. The alignment below needs the final width.
    for (const Glyphs line : lines) layout.width = std::max(layout.width, widthOf(line, style));
    for (const Glyphs line : lines) {
        const int spare = layout.width - widthOf(line, style);
        int pen = style.outline + (style.align == TextAlign::Left     ? 0
                                   : style.align == TextAlign::Center ? spare / 2
                                                                      : spare);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) pen += step(*line[i - 1], *line[i], style);
            layout.glyphs.push_back({line[i], pen, layout.height});
        }
        layout.height += face.metrics().lineHeight;
    }
    layout.height += style.outline;
    return layout;
}

}  // namespace engine
