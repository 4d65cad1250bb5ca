#pragma once

#include <vector>

#include "kit/bundle.h"

namespace content {

// Replaces the frames among `items` by the picture and the frame file of every atlas that has any.
void packAtlases(std::vector<Item>& items);

}  // namespace content
