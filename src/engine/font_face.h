#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/fonts.h"

struct _TTF_Font;

namespace engine {

// How much of each pixel is inked, 0..255.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

struct Glyph {
    char32_t code = 0;
    int advance = 0;
    int inkLeft = 0;  // from the pen
    int inkRight = 0;
    std::optional<Coverage> coverage;
};

// One size and weight of a TrueType font. A font that cannot be opened has only empty glyphs.
class FontFace {
public:
    FontFace(const std::string& path, int size, bool bold);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    const FontMetrics& metrics() const { return metrics_; }
    Glyph& glyph(char32_t code);

    // Its top is the line's, and its left edge is at the pen or, if that is further left, where the ink starts.
    const Coverage& coverage(Glyph& glyph);

private:
    _TTF_Font* font_ = nullptr;
    FontMetrics metrics_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
