/*
 * Maps the design screen to window pixels with one transform, fixed at construction, and places
 * quads and boxes by it. Edges are rounded to whole pixels so that neighbours still meet.
 */
#include "engine/viewport.h"

#include <cmath>

namespace engine {
namespace {

// Halves go up on both sides of zero, so rounding doesn't change direction there.
Vec2 rounded(Vec2 point) { return {std::floor(point.x + 0.5F), std::floor(point.y + 0.5F)}; }

bool isUnscaled(const Transform& transform) {
    return std::abs(transform.xAxis.x) == 1 && std::abs(transform.yAxis.y) == 1 && transform.xAxis.y == 0;
}

}  // namespace

Viewport::Viewport(Size design, Size window, ResolutionPolicy policy) {
    Vec2 scale{window.width / design.width, window.height / design.height};
    // The smaller scale fits both ways: a 1000x500 design in a 1500x1000 window gets 1.5, not 2,
    // and the spare 250 pixels of height put its origin at y 125.
    if (policy == ResolutionPolicy::ShowAll) scale.x = scale.y = std::min(scale.x, scale.y);
    const Vec2 spare{window.width - design.width * scale.x, window.height - design.height * scale.y};
    toWindow_ = {rounded(spare * 0.5F), {scale.x, 0}, {0, scale.y}};
}

Rect Viewport::toWindow(Rect box) const {
    // Corners are rounded, not the extent. At scale 1.5, boxes from 1 to 2 and from 2 to 3 become
    // 2 to 3 and 3 to 5, without a gap.
    const Vec2 topLeft = rounded(toWindow_.apply({box.x, box.y}));
    const Vec2 extent = rounded(toWindow_.apply({box.right(), box.bottom()})) - topLeft;
    return {topLeft.x, topLeft.y, extent.x, extent.y};
}

std::vector<Quad> Viewport::toWindow(std::span<const Quad> quads) const {
    std::vector<Quad> placed(quads.begin(), quads.end());
    for (Quad& quad : placed) {
        quad.toScreen = toWindow_ * quad.toScreen;
        quad.clip = toWindow(quad.clip);
        // Between two pixels a picture or a text would only be blurred.
        if (isUnscaled(quad.toScreen)) quad.toScreen.origin = rounded(quad.toScreen.origin);
    }
    std::erase_if(placed, [](const Quad& quad) { return quad.bounds().empty(); });
    return placed;
}

}  // namespace engine
