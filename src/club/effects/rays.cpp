/*
 * Scatters rays with random speed, direction, angle, size and frame, then turns and draws the
 * first five of them around a point. Both init functions write into the same xNewRead, so the one
 * called last decides how drawRays looks.
 */
#include "club/effects/rays.h"

#include "runtime/draw.h"

namespace {

constexpr int kShownRays = 5;
constexpr int kFirstRayFrame = 8014;
constexpr int kLastRayFrame = 8016;

std::span<Ray> shownRays() { return std::span(xNewRead.rays).first(kShownRays); }

// A ray turns back with a chance of `backIn` in `outOf`.
struct Spread {
    int topSpeed;
    int backIn;
    int outOf;
    int leastPercent;
    int mostPercent;
};

void scatter(std::span<Ray> rays, const Spread& spread) {
    for (Ray& ray : rays) {
        ray.speed = ranDom(1, spread.topSpeed);
        if (ranDom(0, spread.outOf - 1) < spread.backIn) ray.speed = -ray.speed;
        ray.angle = ranDom(0, 359);
        ray.percent = ranDom(spread.leastPercent, spread.mostPercent);
        ray.frame = ranDom(kFirstRayFrame, kLastRayFrame);
    }
}

}  // namespace

void initNewRead() {
    xNewRead.counter = 0;
    scatter(xNewRead.rays, {.topSpeed = 4, .backIn = 1, .outOf = 2, .leastPercent = 340, .mostPercent = 640});
}

void initCalmRays() {
    scatter(shownRays(), {.topSpeed = 2, .backIn = 50, .outOf = 101, .leastPercent = 200, .mostPercent = 400});
}

void drawRays(Point at) {
    // Any screen that closes may have freed the atlas.
    if (xPacker[kRaysAtlas.number].img.width == 0) setPacker(kRaysAtlas.number);
    // The first call in a frame finds an older gameCnt and turns the rays; further calls in that
    // frame find the current one and get 0 ticks.
    const int ticks = std::exchange(xNewRead.turnedAt, gameCnt) == gameCnt ? 0 : xGame.ticks;

    ScopedBlend additive;
    for (Ray& ray : shownRays()) {
        // The added 360 keeps a backward turn from going negative: angle 2 at speed -4 gives 358
        // after one tick.
        ray.angle = (ray.angle + ray.speed * ticks + 360) % 360;
        ScopedRotation rotation(ray.angle);
        drawScaled(atlasFrame(ray.frame), at.x, at.y, ray.percent);
    }
}
