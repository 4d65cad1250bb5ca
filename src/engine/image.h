#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// A decoded picture.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB with the colours multiplied by alpha, row by row from the top

    static Image filled(int width, int height, Color color = {0, 0, 0, 0});

    // From the bytes of a PNG, JPEG or other common picture file.
    static std::optional<Image> decode(std::string_view bytes);
    // What a PNG's header claims; nothing for a file that does not begin as one.
    static std::optional<PixelSize> pngSize(std::string_view bytes);
    // Whether the file begins as a PNG that claims at most `largestSide` pixels a side. Asked before decoding, so
    // that a small file cannot have a huge picture made for it.
    static bool isSmallPng(std::string_view bytes, int largestSide);
    std::string encodePng() const;

    // The part `source`, smoothly resampled to a new size.
    Image scaled(Rect source, int newWidth, int newHeight) const;

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }

    // Transparent outside the picture.
    Color at(int x, int y) const;
};

}  // namespace engine
