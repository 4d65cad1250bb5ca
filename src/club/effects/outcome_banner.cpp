/*
 * Draws the layers of a result banner, each worked out from the tick alone, apart from the turning
 * of the glow. A layer subtracts its own start tick and reads its size, place, opacity or tilt
 * from a table. Nothing is stored between frames; the caller picks the layers and their order.
 */
#include "club/effects/outcome_banner.h"

#include "club/world_map.h"
#include "runtime/draw.h"

namespace {

constexpr int kSuccessBackdropFrame = 6006;
constexpr int kFailureBackdropFrame = 6007;
constexpr int kGlowFrame = 6011;

// Each table has one value a tick, from its layer's first tick on: percent, pixels or degrees.
constexpr int kBackdropTick = 29;
// 32 values, so the backdrop is fully opaque at tick 60.
constexpr std::array kBackdropOpacity{0,  3,  6,  10, 13, 16, 19, 23, 26, 29, 32, 35, 39, 42, 45, 48,
                                      52, 55, 58, 61, 65, 68, 71, 74, 77, 81, 84, 87, 90, 94, 97, 100};
constexpr int kGlowTick = 88;
// Shoots past its final size, to 412 percent at tick 91, and settles at 300 by tick 109.
constexpr std::array kGlowScale{0,   20,  129, 412, 411, 405, 392, 374, 358, 345, 335,
                                328, 322, 317, 313, 310, 307, 305, 303, 302, 301, 300};
constexpr int kTitleTick = 45;
// Negative is above the resting line. The title lands at tick 64, bounces up 70 pixels, lands
// again at tick 72, and makes a last small hop that ends at tick 77.
constexpr std::array kTitleDrop{-120, -120, -120, -119, -118, -117, -115, -113, -111, -108, -105,
                                -101, -97,  -91,  -85,  -77,  -67,  -55,  -38,  0,    -48,  -62,
                                -68,  -70,  -68,  -62,  -48,  0,    -3,   -9,   -12,  -6,   0};
constexpr int kTitleSwayTick = 62;
constexpr std::array kTitleSway{10, 8, 3, -3, -5, -4, -1, 2, 3, 2, 0, -1, -1, 0};
constexpr int kPopTick = 68;
// Swells to 172 percent at tick 81, dips to 90, and reaches its true size at tick 107.
constexpr std::array kPopScale{0,   0,   2,   4,   7,   12,  18,  28, 41, 62, 97, 146, 166, 172,
                               172, 167, 158, 145, 130, 115, 103, 96, 92, 90, 90, 90,  91,  92,
                               93,  94,  95,  96,  97,  97,  98,  98, 99, 99, 99, 100};
constexpr int kDroopTick = 78;
constexpr int kDroopDropTick = 120;
// Falls 29 pixels in four ticks, springs back to 22, and ends at 29 on tick 130.
constexpr std::array kDroopDrop{0, 7, 14, 22, 29, 28, 25, 22, 24, 27, 29};
constexpr int kDroopTiltTick = 123;
constexpr std::array kDroopTilt{0, 3, 5};
constexpr int kFadeTicks = 30;

struct Layer {
    int y = cy;
    int scale = 100;
    int opacity = 100;
    int rotation = 0;
};

// The opacity comes in percent and is turned into the 0 to 255 scale: 50 becomes 127.
void drawLayer(const Cutout& picture, const Layer& layer) {
    ScopedAlpha alpha(layer.opacity * 255 / 100);
    ScopedRotation rotation(layer.rotation);
    drawScaled(picture, cx, layer.y, layer.scale);
}

}  // namespace

void drawBannerBackdrop(bool success, int tick) {
    drawLayer(atlasFrame(success ? kSuccessBackdropFrame : kFailureBackdropFrame),
              {.scale = 230, .opacity = curveAt(kBackdropOpacity, tick - kBackdropTick)});
    if (success) {
        // One degree for every three counts of prcCnt, so the glow keeps turning once its size has
        // settled.
        drawLayer(atlasFrame(kGlowFrame),
                  {.scale = curveAt(kGlowScale, tick - kGlowTick), .rotation = prcCnt / 3 % 360});
    }
}

// At 10 percent a tick the title is opaque by tick 55, while it is still 105 pixels up.
void drawDroppingTitle(const Cutout& title, int y, int tick) {
    drawLayer(title, {.y = y + curveAt(kTitleDrop, tick - kTitleTick),
                      .opacity = 10 * (tick - kTitleTick),
                      .rotation = curveAt(kTitleSway, tick - kTitleSwayTick)});
}

void drawPoppingMark(const Cutout& mark, int tick) { drawLayer(mark, {.scale = curveAt(kPopScale, tick - kPopTick)}); }

// The phases follow one another: opaque at tick 108, falling from 120, tilting from 123.
void drawDroopingMark(const Cutout& mark, int tick) {
    drawLayer(mark, {.y = cy + curveAt(kDroopDrop, tick - kDroopDropTick),
                     .opacity = (tick - kDroopTick) * 100 / kFadeTicks,
                     .rotation = curveAt(kDroopTilt, tick - kDroopTiltTick)});
}
