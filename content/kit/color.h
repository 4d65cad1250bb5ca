#pragma once

#include <cstdint>

namespace content {

// Channels from 0 to 1, not premultiplied.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Color alpha(double factor) const { return {r, g, b, a * factor}; }

    constexpr Color mixed(Color other, double amount) const {
        const auto mix = [amount](double from, double to) { return from + (to - from) * amount; };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }

    constexpr Color lighter(double amount) const { return mixed({1, 1, 1, a}, amount); }

    // Towards a deep violet rather than black, which keeps shades from looking muddy.
    constexpr Color darker(double amount) const { return mixed({0.09, 0.02, 0.18, a}, amount); }
};

constexpr Color rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
constexpr Color rgb(std::uint32_t hex) { return rgb(hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF); }

}  // namespace content
