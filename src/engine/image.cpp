/*
 * Decodes, encodes, resizes and reads pictures held as 32-bit pixels with alpha in the top byte
 * and colours multiplied by it. `filled` and `decode` multiply on the way in, while `at` and
 * `encodePng` divide on the way out through `straight`. `scaled` works on the multiplied values,
 * so that transparent pixels add no colour to their neighbours.
 */
#include "engine/image.h"

#include <SDL_image.h>

#include <array>
#include <cmath>

#include "base/big_endian.h"
#include "engine/handle.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

std::uint32_t pack(Color color) {
    // Channels must lie within 0 to 255, or they spill into the next one. The cast keeps an alpha
    // of 128 or more from overflowing a signed int.
    return static_cast<std::uint32_t>(color.a) << 24 | color.r << 16 | color.g << 8 | color.b;
}

Color unpack(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

std::uint32_t premultiplied(Color color) {
    const auto channel = [&](int value) { return (value * color.a + 127) / 255; };
    return pack({channel(color.r), channel(color.g), channel(color.b), color.a});
}

Color straight(std::uint32_t pixel) {
    const Color color = unpack(pixel);
    // Avoids dividing by zero, and leaves opaque pixels exact.
    if (color.a == 0 || color.a == 255) return color;
    // Rounding loses a little: 200 at alpha 128 is stored as 100 and comes back as 25564 / 128 =
    // 199. The limit catches a channel greater than its alpha.
    const auto channel = [&](int value) { return std::min(255, (value * 255 + color.a / 2) / color.a); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// Resamples the columns from `start` to `start + length` with a tent filter, and turns the result over its diagonal,
// so that a second call does the rows.
Image resampleAndTranspose(const Image& image, float start, float length, int newLength) {
    Image result = Image::filled(image.height, newLength);
    const float step = length / static_cast<float>(newLength);
    // When shrinking, the tent widens to take in all the pixels; when enlarging, it stays at 1,
    // which is linear interpolation.
    const float reach = std::max(step, 1.0F);
    for (int column = 0; column < newLength; ++column) {
        // Shrinking 4 columns to 2 gives a step of 2, and column 0 centres on 0.5. It reads x from
        // -1 to 2 with weights 0.25, 0.75, 0.75 and 0.25, where -1 is clamped to the edge pixel.
        const float center = start + (static_cast<float>(column) + 0.5F) * step - 0.5F;
        for (int y = 0; y < image.height; ++y) {
            std::array<float, 4> sums{};
            float total = 0;
            for (int x = static_cast<int>(std::ceil(center - reach)); static_cast<float>(x) < center + reach; ++x) {
                const float weight = 1 - std::abs(static_cast<float>(x) - center) / reach;
                const std::uint32_t pixel = image.row(y)[std::clamp(x, 0, image.width - 1)];
                for (int i = 0; i < 4; ++i) sums[i] += weight * static_cast<float>(pixel >> 8 * i & 0xFF);
                total += weight;
            }
            // Dividing by `total` brings the weights to a sum of 1. The channels are or-ed in, so
            // the pixel has to start at zero.
            for (int i = 0; i < 4; ++i)
                result.row(column)[y] |= static_cast<std::uint32_t>(sums[i] / total + 0.5F) << 8 * i;
        }
    }
    return result;
}

}  // namespace

Image Image::filled(int width, int height, Color color) {
    // The cast makes the product a `size_t`, which an int could overflow.
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, premultiplied(color))};
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    const Surface argb(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!argb || argb->w == 0 || argb->h == 0) return std::nullopt;

    Image image = filled(argb->w, argb->h);
    for (int y = 0; y < image.height; ++y) {
        // Rows are found by `pitch`, which is in bytes and may exceed four times the width.
        const auto* from =
            static_cast<const std::uint32_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch / 4;
        std::transform(from, from + image.width, image.row(y),
                       [](std::uint32_t pixel) { return pixel >> 24 == 255 ? pixel : premultiplied(unpack(pixel)); });
    }
    return image;
}

std::optional<PixelSize> Image::pngSize(std::string_view bytes) {
    // The length is given because the literal holds zero bytes, at which it would otherwise end.
    constexpr std::string_view kStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    if (!bytes.starts_with(kStart)) return std::nullopt;
    base::BigEndianReader header(bytes.substr(kStart.size()));
    // Braces fix the order of the two reads, width first. Input that ends too early shows in `ok`.
    const PixelSize size{header.int32(), header.int32()};
    return header.ok() ? std::optional(size) : std::nullopt;
}

bool Image::isSmallPng(std::string_view bytes, int largestSide) {
    const auto size = pngSize(bytes);
    const auto fits = [&](int side) { return side > 0 && side <= largestSide; };
    return size && fits(size->width) && fits(size->height);
}

std::string Image::encodePng() const {
    std::vector<std::uint32_t> plain(pixels.size());
    std::transform(pixels.begin(), pixels.end(), plain.begin(),
                   [](std::uint32_t pixel) { return pack(straight(pixel)); });
    // The surface borrows the pixels of `plain`, which therefore has to outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));

    std::string bytes(plain.size() * 5 + 1024, '\0');  // more than a PNG that does not compress at all
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // The stream is left open so that its position can tell the length of the PNG.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) return {};
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

Image Image::scaled(Rect source, int newWidth, int newHeight) const {
    if (pixels.empty()) return filled(newWidth, newHeight);
    // Each pass swaps the axes: 100 by 50 scaled to 20 by 10 goes through an image 50 wide and 20
    // high. An empty image is dealt with above, as there is no edge pixel to clamp to.
    const Image narrowed = resampleAndTranspose(*this, source.x, source.width, newWidth);
    return resampleAndTranspose(narrowed, source.y, source.height, newHeight);
}

// A point outside the image reads as transparent black.
Color Image::at(int x, int y) const { return straight(x >= 0 && x < width && y >= 0 && y < height ? row(y)[x] : 0); }

}  // namespace engine
