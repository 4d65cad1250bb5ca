#pragma once

#include <algorithm>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

// Rectangles always count from the top left, with y growing downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Vec2 point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
};

// Channels are 0..255.
struct Color {
    int r = 255;
    int g = 255;
    int b = 255;
    int a = 255;

    bool operator==(const Color&) const = default;
};

// Takes the point (x, y) to origin + xAxis * x + yAxis * y.
struct Transform {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    bool operator==(const Transform&) const = default;
    Vec2 turn(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 apply(Vec2 point) const { return origin + turn(point); }

    // First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {apply(inner.origin), turn(inner.xAxis), turn(inner.yAxis)};
    }

    // Between y growing downwards and y growing upwards, in a box of that height.
    static Transform upsideDown(float height) { return {{0, height}, {1, 0}, {0, -1}}; }

    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // Only for a determinant other than 0.
    Transform inverse() const {
        const float factor = 1 / determinant();
        Transform back{{}, Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor};
        back.origin = back.turn(origin) * -1;
        return back;
    }

    // The upright box around what becomes of the rectangle from (0, 0) to `size`.
    Rect bounds(Size size) const {
        const Vec2 across = xAxis * size.width;
        const Vec2 down = yAxis * size.height;
        const Vec2 least{std::min(across.x, 0.0F) + std::min(down.x, 0.0F),
                         std::min(across.y, 0.0F) + std::min(down.y, 0.0F)};
        const Vec2 extent = across + down - least * 2;
        return {origin.x + least.x, origin.y + least.y, extent.x, extent.y};
    }
};

}  // namespace engine
