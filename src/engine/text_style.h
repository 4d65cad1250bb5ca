#pragma once

#include "engine/geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int size = 24;      // design pixels
    int kerning = 0;    // added between letters; a negative value never makes them touch
    int wrapWidth = 0;  // other than 0: the text is this wide, and longer lines wrap
    TextAlign align = TextAlign::Left;
    bool bold = false;
    int outline = 0;  // width in pixels
    Color outlineColor{0, 0, 0};
};

}  // namespace engine
