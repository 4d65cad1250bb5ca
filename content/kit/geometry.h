/*
 * Supplies the point, angle and rectangle arithmetic for laying out drawings. Both types are small
 * values whose methods leave the original alone and return a new one, so calls can be chained, as
 * in `rect.inset(2).topPart(10)`. Nothing is rounded or clamped.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

// Pixels, y down. Angles are in degrees, clockwise from three o'clock.
namespace content {

// Lets braces hold ints and doubles alike, without casts.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    constexpr Point() = default;
    constexpr Point(Number auto px, Number auto py) : x(px), y(py) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    // Compares the doubles exactly, so points reached by different sums may differ.
    constexpr bool operator==(const Point&) const = default;

    double x = 0;
    double y = 0;
};

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// As y points down, positive angles turn clockwise: polar(10, 90) lies 10 below the origin.
inline Point polar(double distance, double degrees) {
    return {distance * std::cos(radians(degrees)), distance * std::sin(radians(degrees))};
}

struct Rect {
    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto top, Number auto width, Number auto height)
        : x(left), y(top), w(width), h(height) {}

    static constexpr Rect around(Point center, double width, double height) {
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr double shorterSide() const { return std::min(w, h); }

    // The point at these fractions of the width and the height.
    constexpr Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    constexpr Point center() const { return at(0.5, 0.5); }

    // Takes the margin off both sides, so the centre stays put. A negative margin grows the
    // rectangle; one above half the size gives a negative width or height.
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Rect inset(double margin) const { return inset(margin, margin); }
    constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }

    constexpr Rect topPart(double height) const { return {x, y, w, height}; }
    // Measured back from the far edge, so the lower edge stays where it was.
    constexpr Rect bottomPart(double height) const { return {x, bottom() - height, w, height}; }
    constexpr Rect leftPart(double width) const { return {x, y, width, h}; }
    constexpr Rect rightPart(double width) const { return {right() - width, y, width, h}; }

    // Columns and rows count from 0, and their totals must not be 0. With a width of 100 and 4
    // columns, column 1 starts 25 from the left and is 25 wide.
    constexpr Rect cell(int column, int columns, int row = 0, int rows = 1) const {
        return {x + w * column / columns, y + h * row / rows, w / columns, h / rows};
    }

    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

}  // namespace content
