#pragma once

#include <functional>
#include <string_view>

#include "kit/pen.h"

// Pictures that the game cuts into equal cells.
namespace content {

// Draws one cell on a canvas of its own. Cells count along the rows, from the top left.
using CellDrawing = std::function<void(Canvas& cell, int index)>;

Canvas grid(int columns, int rows, int cellWidth, int cellHeight, const CellDrawing& draw);

// Two states of a button, each of the given size: grey above, `color` below.
Canvas twoStateButton(int width, int height, Color color, std::string_view label = {}, Glyph icon = nullptr);

// One state only.
Canvas buttonPicture(int width, int height, Color color, std::string_view label = {}, Glyph icon = nullptr);

// The digits 0 to 9 in ten cells, and a sign such as "/" or "%" that matches them.
Canvas digitStrip(int cellWidth, int cellHeight, Color color = kWhite, Color outline = kInk);
Canvas digitSign(std::string_view sign, int width, int height, Color color = kWhite, Color outline = kInk);

}  // namespace content
