#pragma once

#include "kit/kit.h"

// What the pictures of the character and dance screens share.
namespace content {

// A whole screen: a night backdrop, and over it `draw`, which counts from the middle as the screens' code does.
void screenPicture(std::string_view name, Color accent, const Drawing& draw);

// A picture whose `draw` counts from its middle.
void centeredPicture(std::string_view name, int width, int height, const Drawing& draw);

// A pool of light on a card, for a figure whose feet are at `feet`.
void spotlight(Canvas& canvas, Point feet, double radius, Color color);

// Six empty stars from `first` on, over which the game draws those that are earned.
void starSockets(Canvas& canvas, Point first);

// The card of a list in two rows: a name around (0, nameY), and an icon below.
void smallCard(Canvas& canvas, Color accent, double nameY);

}  // namespace content
