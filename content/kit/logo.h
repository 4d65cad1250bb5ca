#pragma once

#include "kit/canvas.h"

namespace content {

// The game's name with its mirror ball and its motto, for dark backdrops. It is about 0.45 of `width` tall.
void gameLogo(Canvas& canvas, Point center, double width);

}  // namespace content
