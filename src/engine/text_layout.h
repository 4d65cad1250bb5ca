#pragma once

#include <string_view>
#include <vector>

#include "engine/font_face.h"

namespace engine {

struct PlacedGlyph {
    Glyph* glyph;
    int x;  // the pen
    int y;  // the top of the line
};

struct TextLayout {
    int width = 0;  // with the outline
    int height = 0;
    std::vector<PlacedGlyph> glyphs;
};

// Breaks lines at '\n' and, to keep within the style's width, at the last space or else between two letters.
TextLayout layOutText(std::string_view text, const TextStyle& style, FontFace& face);

}  // namespace engine
