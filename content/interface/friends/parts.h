#pragma once

#include "kit/kit.h"

// What the friends screen, its dialogs and the profile cards have in common.
namespace content {

// A picture that holds a window of this size. `draw` gets positions as offsets from its centre.
Canvas window(int width, int height, std::string_view title, Color accent, const Drawing& draw);

// A framed hole for the photo that the game has drawn beneath, at `percent` of its size.
void photoWindow(Canvas& canvas, Point center, int percent, Color color);

}  // namespace content
