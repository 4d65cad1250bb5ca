#pragma once

#include <string_view>

#include "kit/pen.h"

// Things to press, and small signs. Each stays inside the rectangle or radius that it is given.
namespace content {

// These go with the outlines that the game gives its button labels: green, red, amber and grey.
inline constexpr Color kConfirmColor = rgb(0x5CC92E);
inline constexpr Color kCancelColor = rgb(0xF9564F);
inline constexpr Color kActionColor = rgb(0xFFB01F);
inline constexpr Color kDisabledColor = rgb(0xA5A2B3);

// A highlight on the upper half of a shape that is already drawn.
void gloss(Canvas& canvas, const Path& shape, double strength = 0.4);

// A glossy button. Leave the label out where the game prints one.
void button(Canvas& canvas, Rect rect, Color color, std::string_view label = {}, Glyph icon = nullptr);
void roundButton(Canvas& canvas, Point center, double radius, Color color, Glyph icon = nullptr);
void closeButton(Canvas& canvas, Point center, double radius = 30);

// A menu's entry: a glyph on a lit tile, with its name across the foot.
void menuIcon(Canvas& canvas, Rect rect, Glyph icon, std::string_view label, Color color = kViolet);

void tab(Canvas& canvas, Rect rect, std::string_view label, bool selected, Color color = kPink, Glyph icon = nullptr);
void checkbox(Canvas& canvas, Point center, double size = 40);  // empty: the game draws the mark

void gaugeTrack(Canvas& canvas, Rect rect);
void gaugeFill(Canvas& canvas, Rect rect, Color color);

void badge(Canvas& canvas, Point center, double radius, Color color, std::string_view label = {});
void burstBadge(Canvas& canvas, Point center, double radius, Color color, std::string_view label = {});
void tag(Canvas& canvas, Rect rect, Color color, std::string_view label = {});
void stamp(Canvas& canvas, Point center, double radius, Color color, std::string_view label);

}  // namespace content
