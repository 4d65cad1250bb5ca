/*
 * Keeps textures in a map under a file's full path, a caller's key, or a description of a masked
 * combination. Every `add` ends in the one with `reread`, which checks the size and gives the
 * texture a source for its pixels. Depending on the decoding mode, that source runs at once or at
 * the first drawing. Map entries do not move, so the pointers handed out stay good.
 */
#include "engine/texture_cache.h"

#include <utility>

#include "base/text.h"
#include "engine/files.h"
#include "engine/pixel_math.h"

namespace engine {
namespace {

constexpr int kLargestSide = 8192;

// The size of a PNG file that has both its start and its end.
std::optional<PixelSize> wholePngSize(std::string_view bytes) {
    // Without a result, `add` decodes at once to find out whether the bytes are any use.
    return bytes.ends_with("IEND\xAE\x42\x60\x82") ? Image::pngSize(bytes) : std::nullopt;
}

Image cutOut(const Image& picture, Rect source, const Image& mask, Vec2 offset) {
    Image result = Image::filled(mask.width, mask.height);
    // Clipped to the picture, so that the pixel lookup below stays inside it.
    const Rect shown =
        source.intersection({0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)});
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            // The centre of a mask pixel, in the picture's coordinates. With the source at 100 and
            // an offset of 10, mask column 10 shows picture column 100, and columns 0 to 9 stay as
            // `filled` left them.
            const Vec2 at{source.x - offset.x + static_cast<float>(x) + 0.5F,
                          source.y - offset.y + static_cast<float>(y) + 0.5F};
            if (!shown.contains(at)) continue;
            const Pixels pixel = splat(picture.row(static_cast<int>(at.y))[static_cast<int>(at.x)]);
            // All four channels are scaled by the mask's alpha, so premultiplied colours stay so.
            result.row(y)[x] = scaled(pixel, alphaWeights(splat(mask.row(y)[x])))[0];
        }
    }
    return result;
}

}  // namespace

Texture* TextureCache::add(std::string_view fileName) {
    const std::string path = files_.fullPath(fileName);
    if (const auto found = textures_.find(path); found != textures_.end()) {
        // Brings the pixels back if `remove` has freed them.
        if (decoding_ == Decoding::AtOnce) found->second.image();
        return &found->second;
    }
    const auto bytes = files_.read(fileName);
    if (!bytes) return nullptr;
    // A picture of the package is read again rather than kept twice, as a file and as pixels.
    return add(path, *bytes, [this, name = std::string(fileName)] { return files_.read(name).value_or(""); });
}

Texture* TextureCache::add(std::string_view key, std::string_view bytes) {
    // The source owns a copy of the file's bytes, as the caller's may be gone when it runs.
    return add(key, bytes, [file = std::string(bytes)] { return file; });
}

Texture* TextureCache::add(std::string_view key, std::string_view bytes, std::function<std::string()> reread) {
    auto size = wholePngSize(bytes);
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide; };
    if (size && !(fits(size->width) && fits(size->height))) return nullptr;

    std::optional<Image> image;
    // A file that failed the check for both ends, or is no PNG, has no size yet, so it is decoded
    // even when the rest waits.
    if (!size || decoding_ == Decoding::AtOnce) {
        image = Image::decode(bytes);
        if (!image) return nullptr;
        size = {image->width, image->height};
    }

    // Reached only after the checks, so a failed `add` leaves the key's old content. A key in use
    // is assigned in place: pointers to it show the new picture.
    Texture& texture = textures_[std::string(key)];
    texture.assign(size->width, size->height, [reread = std::move(reread), image = std::move(image)]() mutable {
        // Pixels decoded above are handed over once and not kept here. A later call, after an
        // unload, finds none and decodes the file again.
        if (!image) image = Image::decode(reread());
        return std::exchange(image, std::nullopt).value_or(Image{});
    });
    if (decoding_ == Decoding::AtOnce) texture.image();
    return &texture;
}

Texture* TextureCache::addSmallPng(std::string_view key, std::string_view bytes, int largestSide) {
    return Image::isSmallPng(bytes, largestSide) ? add(key, bytes) : nullptr;
}

void TextureCache::remove(const Texture* texture) {
    if (texture) texture->unload();
}

Texture* TextureCache::masked(const Texture& picture, Rect source, const Texture& mask, Vec2 offset) {
    // Revisions stand for the contents, so a picture that was assigned anew gets an entry of its
    // own.
    const std::string key =
        base::format("masked %llu %llu %g %g %g %g %g %g", static_cast<unsigned long long>(picture.revision()),
                     static_cast<unsigned long long>(mask.revision()), source.x, source.y, source.width, source.height,
                     offset.x, offset.y);
    const auto [entry, isNew] = textures_.try_emplace(key);
    if (isNew) {
        // The cutting waits until the pixels are first needed, and both textures are held by
        // reference, so they must outlive this entry.
        entry->second.assign(mask.width(), mask.height(), [&picture, source, &mask, offset] {
            return cutOut(picture.image(), source, mask.image(), offset);
        });
    }
    return &entry->second;
}

}  // namespace engine
