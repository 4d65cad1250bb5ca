#pragma once

// Arithmetic on four 0xAARRGGBB pixels at a time, in the compiler's portable vector types. Red and blue, and alpha and
// green, are worked on as pairs of 16-bit lanes.

#include <cstdint>
#include <cstring>

namespace engine {

using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));  // as weights: 0..256, two for each pixel
using Channels = std::uint8_t __attribute__((vector_size(16)));

constexpr int kPixelsAtOnce = 4;
constexpr std::uint16_t kFullWeight = 256;

inline Pixels splat(std::uint32_t pixel) { return Pixels{} + pixel; }

inline Pixels load(const std::uint32_t* from) {
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

inline void store(std::uint32_t* to, Pixels pixels) { std::memcpy(to, &pixels, sizeof pixels); }

inline Lanes redAndBlue(Pixels pixels) { return Lanes(pixels) & 0xFF; }
inline Lanes alphaAndGreen(Pixels pixels) { return Lanes(pixels) >> 8; }

// Puts together lanes that are 256 times their value.
inline Pixels joined(Lanes redBlue, Lanes alphaGreen) { return Pixels(redBlue >> 8 | (alphaGreen & 0xFF00)); }

// From one number of 0..256 for each pixel.
inline Lanes weights(Pixels numbers) { return Lanes(numbers | numbers << 16); }
inline Lanes alphaWeights(Pixels pixels) { return weights((pixels >> 24) + (pixels >> 31)); }

inline Pixels scaled(Pixels pixels, Lanes by) { return joined(redAndBlue(pixels) * by, alphaAndGreen(pixels) * by); }

inline Pixels mixed(Pixels first, Pixels second, Lanes ofSecond) {
    const Lanes ofFirst = kFullWeight - ofSecond;
    return joined(redAndBlue(first) * ofFirst + redAndBlue(second) * ofSecond,
                  alphaAndGreen(first) * ofFirst + alphaAndGreen(second) * ofSecond);
}

// Stops at 255.
inline Pixels added(Pixels first, Pixels second) {
    const Channels sum = Channels(first) + Channels(second);
    return Pixels(sum | Channels(sum < Channels(first)));
}

inline Pixels laidOver(Pixels top, Pixels bottom) { return top + scaled(bottom, kFullWeight - alphaWeights(top)); }

}  // namespace engine
