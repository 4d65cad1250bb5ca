#pragma once

// The one way in which every part of a figure is coloured and outlined.

#include "kit/canvas.h"
#include "kit/palette.h"

namespace content {

constexpr double kFigureOutline = 1.5;
inline constexpr Color kLinen = rgb(0xFBF8FF);
inline constexpr Color kCharcoal = rgb(0x39334F);

constexpr Color outlineOf(Color color) { return color.darker(0.76); }
constexpr Color shadeOf(Color color) { return {color.r * 0.86, color.g * 0.77, color.b * 0.86, color.a}; }

// Outlined, with a band of shade `depth` wide along the lower right.
void cel(Canvas& canvas, const Path& shape, Color color, double depth = 2.5);

// A small thing on a larger one: flat, with a thinner outline.
void patch(Canvas& canvas, const Path& shape, Color color);

// An outlined stroke.
void cord(Canvas& canvas, const Path& path, Color color, double width);

Path twinkle(Point center, double radius);
Path bothSides(const Path& path, double axisX = 0);
Path ribbonBow(Point knot, double width);

}  // namespace content
