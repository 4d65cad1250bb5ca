#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/image.h"

namespace engine {

enum class Filter { Smooth, Nearest };

// A picture that can be drawn. Its pixels may be made only when they are first needed.
class Texture {
public:
    using Source = std::function<Image()>;

    Texture() = default;
    explicit Texture(Image image) { assign(std::move(image)); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void assign(Image image);
    void assign(int width, int height, Source source);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

    void setFilter(Filter filter) { filter_ = filter; }
    Filter filter() const { return filter_; }

    const Image& image() const;
    bool isOpaque() const;

    // Frees the pixels if the source can make them again.
    void unload() const;

    // Different for every content that any texture ever had.
    std::uint64_t revision() const { return revision_; }

private:
    int width_ = 0;
    int height_ = 0;
    Filter filter_ = Filter::Smooth;
    std::uint64_t revision_ = 0;
    Source source_;
    mutable std::optional<Image> image_;
    mutable std::optional<bool> opaque_;
};

}  // namespace engine
