#pragma once

// What the windows of bonuses and offers share. Positions count from the middle of the screen, as in the game's code.

#include "figures/figure.h"
#include "kit/kit.h"

namespace content {

// A picture whose origin is its middle.
void centeredPicture(std::string_view name, int width, int height, const Drawing& draw);

// The same over an opaque club scene that fills the screen.
void screenPicture(std::string_view name, Color accent, const Drawing& draw);

// A dark window, lit from behind its title, for white texts.
void poster(Canvas& canvas, Rect rect, Color accent);

// A character of the table who presents a window.
void presenter(Canvas& canvas, int character, std::string_view pose, Point feet, double scale);

}  // namespace content
