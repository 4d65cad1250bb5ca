#pragma once

#include <span>
#include <vector>

#include "engine/canvas.h"
#include "engine/director.h"

namespace engine {

// Where the design screen lies in a window.
class Viewport {
public:
    Viewport(Size design, Size window, ResolutionPolicy policy);

    Vec2 toDesign(Vec2 windowPoint) const { return toWindow_.inverse().apply(windowPoint); }
    Rect toWindow(Rect box) const;  // in whole pixels
    std::vector<Quad> toWindow(std::span<const Quad> quads) const;

private:
    Transform toWindow_;
};

}  // namespace engine
