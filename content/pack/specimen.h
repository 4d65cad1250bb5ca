#pragma once

#include <vector>

#include "kit/bundle.h"

namespace content {

// A picture of each widget and glyph of the kit, named after the function that draws it.
std::vector<Item> kitSpecimens();

}  // namespace content
