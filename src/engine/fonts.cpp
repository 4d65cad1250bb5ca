/*
 * Turns a text and its style into white textures and caches the result. A request is looked up by
 * style and text; on a miss the layout is made at once, while the painting is handed to the
 * textures as functions. Those functions refer to cached faces and entries, so texts must be
 * cleared before faces, and entries must not move in memory.
 */
#include "engine/fonts.h"

#include <array>
#include <cmath>

#include "engine/files.h"
#include "engine/font_face.h"
#include "engine/text_layout.h"

namespace engine {
namespace {

constexpr int kLargestSize = 400;
constexpr int kMargin = 2;                  // for ink that overhangs, and for smooth edges when scaled
constexpr std::uint64_t kKeptFrames = 120;  // how long a text that is not used stays
constexpr std::uint32_t kWhiteByCoverage = 0x01010101;

Image paintLetters(const TextLayout& layout, FontFace& face) {
    Image image = Image::filled(layout.width + 2 * kMargin, layout.height + 2 * kMargin);
    for (const auto& [glyph, penX, lineY] : layout.glyphs) {
        const Coverage& coverage = face.coverage(*glyph);
        // Ink that starts left of the pen shifts the glyph: with inkLeft -1 and the pen at 0, left
        // is 2 + 0 - 1 = 1, still inside the image.
        const int left = kMargin + penX + std::min(glyph->inkLeft, 0);
        const int top = kMargin + lineY;
        for (int y = 0; y < std::min(coverage.height, image.height - top); ++y) {
            for (int x = std::max(0, -left); x < std::min(coverage.width, image.width - left); ++x) {
                std::uint32_t& pixel = image.row(top + y)[left + x];
                // Taking the larger value keeps overlapping glyphs from erasing one another.
                // Coverage 128 becomes 0x80808080, the same in all four channels.
                pixel = std::max(pixel, coverage.values[y * coverage.width + x] * kWhiteByCoverage);
            }
        }
    }
    return image;
}

// The letters, smeared `width` pixels in every direction.
Image paintOutline(const Image& letters, int width) {
    Image image = Image::filled(letters.width, letters.height);
    for (int dy = -width; dy <= width; ++dy) {
        for (int dx = -width; dx <= width; ++dx) {
            // Full up to the radius, then fading over one more pixel: at width 2, offset (2, 0)
            // weighs 256, (2, 1) 195 and (2, 2) 43.
            const auto weight = static_cast<std::uint32_t>(256 * std::clamp(width + 1 - std::hypot(dx, dy), 0.0, 1.0));
            // Staying width pixels inside the edges keeps y + dy and x + dx within the image for
            // every offset.
            for (int y = width; y < image.height - width; ++y) {
                const std::uint32_t* from = letters.row(y);
                std::uint32_t* to = image.row(y + dy);
                for (int x = width; x < image.width - width; ++x) {
                    to[x + dx] = std::max(to[x + dx], ((from[x] & 0xFF) * weight >> 8) * kWhiteByCoverage);
                }
            }
        }
    }
    return image;
}

}  // namespace

Fonts::Fonts(Files& files) : files_(files) {}

Fonts::~Fonts() = default;

void Fonts::select(std::string_view fileName) {
    if (fileName == fileName_) return;
    fileName_ = fileName;
    texts_.clear();
    faces_.clear();
}

FontFace& Fonts::face(int size, bool bold) {
    size = std::clamp(size, 1, kLargestSize);
    auto& face = faces_[{size, bold}];
    if (!face) {
        files_.require(fileName_);
        face = std::make_unique<FontFace>(files_.fullPath(fileName_), size, bold);
    }
    return *face;
}

FontMetrics Fonts::metrics(int size) { return face(size, false).metrics(); }

const RenderedText& Fonts::render(std::string_view text, const TextStyle& style) {
    const std::array<int, 6> shape{style.size, style.kerning, style.wrapWidth, static_cast<int>(style.align),
                                   style.bold, style.outline};
    // The six numbers take a fixed length, so the text after them cannot be mistaken for part of
    // them. Colour is not in the key, so one entry serves every tint.
    key_.assign(reinterpret_cast<const char*>(shape.data()), sizeof shape).append(text);
    const auto [entry, isNew] = texts_.try_emplace(key_);
    entry->second.lastUse = frame_;
    RenderedText& rendered = entry->second.text;
    if (!isNew) return rendered;

    FontFace& font = face(style.size, style.bold);
    TextLayout layout = layOutText(text, style, font);
    const int width = layout.width + 2 * kMargin;
    const int height = layout.height + 2 * kMargin;
    rendered.size = {static_cast<float>(layout.width), static_cast<float>(layout.height)};
    rendered.margin = kMargin;
    rendered.letters.assign(width, height, [layout = std::move(layout), &font] { return paintLetters(layout, font); });
    if (const int outline = style.outline; outline > 0) {
        rendered.outline.assign(width, height,
                                [&rendered, outline] { return paintOutline(rendered.letters.image(), outline); });
    }
    return rendered;
}

void Fonts::forgetUnused() {
    if (++frame_ % kKeptFrames != 0) return;
    // An entry last used in frame 100 survives the sweep at 120 and goes at 240, since 100 + 120 <
    // 240; one last used in frame 120 stays until 360.
    std::erase_if(texts_, [this](const auto& entry) { return entry.second.lastUse + kKeptFrames < frame_; });
}

}  // namespace engine
