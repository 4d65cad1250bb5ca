#include "club/effects/rays.h"

#include "runtime/draw.h"

namespace {

constexpr int kShownRays = 5;
constexpr int kFirstRayFrame = 8014;
constexpr int kLastRayFrame = 8016;

std::span<Ray> shownRays() { return std::span(xNewRead.rays).first(kShownRays); }

void scatter(std::span<Ray> rays, int topSpeed, int leastPercent, int mostPercent) {
    for (Ray& ray : rays) {
        ray.speed = ranDom(1, topSpeed);
        if (ranDom(0, 1) == 0) ray.speed = -ray.speed;
        ray.angle = ranDom(0, 359);
        ray.percent = ranDom(leastPercent, mostPercent);
        ray.frame = ranDom(kFirstRayFrame, kLastRayFrame);
    }
}

}  // namespace

void initNewRead() {
    xNewRead.counter = 0;
    scatter(xNewRead.rays, 4, 340, 640);
}

void initCalmRays() { scatter(shownRays(), 2, 200, 400); }

void drawRays(Point at) {
    // Any screen that closes may have freed the atlas.
    if (xPacker[kRaysAtlas.number].img.width == 0) setPacker(kRaysAtlas.number);
    const int ticks = std::exchange(xNewRead.turnedAt, gameCnt) == gameCnt ? 0 : xGame.ticks;

    ScopedBlend additive;
    for (Ray& ray : shownRays()) {
        ray.angle = (ray.angle + ray.speed * ticks + 360) % 360;
        ScopedRotation rotation(ray.angle);
        drawScaled(atlasFrame(ray.frame), at.x, at.y, ray.percent);
    }
}
