#pragma once

#include <span>

#include "engine/canvas.h"
#include "engine/image.h"

namespace engine {

// Draws quads, whose coordinates are the target's pixels, over black: the work of a GPU, on the processor's cores.
void rasterize(std::span<const Quad> quads, Image& target);

}  // namespace engine
