#pragma once

// The city block around the club, in the look of each row of tables/skins.txt.

#include <string_view>

#include "kit/canvas.h"

namespace content {

// Enough to fill the screen at the smallest zoom, wherever a floor's size puts the view.
constexpr int kStreetWidth = 2048;
constexpr int kStreetHeight = 1600;

// Fills kStreetWidth x kStreetHeight; a preview can scale and clip the canvas first. `scene` is the table's column.
void drawStreet(Canvas& canvas, std::string_view scene);

}  // namespace content
