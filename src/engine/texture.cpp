/*
 * Holds a picture's size at once and its pixels from the first need on. `image` and `isOpaque`
 * fill their caches although they are const, so first calls must not run on several threads at
 * once.
 */
#include "engine/texture.h"

namespace engine {
namespace {

std::uint64_t lastRevision = 0;

}  // namespace

void Texture::assign(Image image) {
    // This clears `image_`, so the pixels have to be put in after it. Without a source, `unload`
    // keeps them.
    assign(image.width, image.height, nullptr);
    image_ = std::move(image);
}

void Texture::assign(int width, int height, Source source) {
    width_ = width;
    height_ = height;
    source_ = std::move(source);
    revision_ = ++lastRevision;
    image_.reset();
    opaque_.reset();
}

const Image& Texture::image() const {
    if (!image_) {
        image_ = source_ ? source_() : Image{};
        // Whatever the source returns, also after a failure, callers get an image of the promised
        // size.
        if (image_->width != width_ || image_->height != height_) image_ = Image::filled(width_, height_);
    }
    return *image_;
}

bool Texture::isOpaque() const {
    if (!opaque_) {
        const auto& pixels = image().pixels;
        opaque_ = std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    }
    return *opaque_;
}

void Texture::unload() const {
    // `opaque_` stays, as the source is to make the same pixels again. References from `image` end
    // here.
    if (source_) image_.reset();
}

}  // namespace engine
