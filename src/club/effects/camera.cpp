/*
 * Glides the map until a chosen screen point lies near the centre, while the zoom closes in on its
 * goal. setActionCamara stores the goal, and each call of prcActionCamara takes one step.
 */
#include "club/effects/camera.h"

#include <cmath>

#include "club/floor/map.h"
#include "club/world_map.h"
#include "runtime/draw.h"

namespace {

constexpr int kCloseEnough = 19;  // pixels from the centre, on both axes
constexpr float kZoomStep = 0.02f;
constexpr float kZoomSnap = 0.2f;

}  // namespace

void setActionCamara(Point target, float zoom) {
    xActionCamera = {true, target, zoom, xWorldMap.zoom < zoom ? kZoomStep : -kZoomStep};
}

void prcActionCamara() {
    auto& [active, target, zoom, zoomStep] = xActionCamera;
    if (std::abs(target.x - cx) <= kCloseEnough && std::abs(target.y - cy) <= kCloseEnough) active = false;
    if (!active) return;

    const float step = getRadiusSpeed(cx, cy, target.x, target.y) / 10;
    const Point shift = stepToward({cx, cy}, target, step);
    // The target is a screen position, so it must shift along with the map or the distance would
    // never shrink.
    for (Point* moved : {&target, &xMap.origin}) {
        moved->x -= shift.x;
        moved->y -= shift.y;
    }

    xWorldMap.zoom += zoomStep;
    // From 1.0 to 1.5 the zoom climbs to about 1.3, then jumps. Later steps are pulled back to the
    // goal the same way.
    if (std::abs(xWorldMap.zoom - zoom) <= kZoomSnap) xWorldMap.zoom = zoom;
    xDraw.zoom.factor = xWorldMap.zoom;
}
