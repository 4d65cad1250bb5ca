#include "progress/reward_arrival.h"

#include "club/effects/rays.h"
#include "progress/rewards.h"

namespace {

constexpr int kDropTick = 6;
constexpr int kLandingTick = 9;

// In percent, from kDropTick.
constexpr std::array kIconAlphas{50, 66, 83, 100};
constexpr std::array kIconScales{300, 290, 248, 90, 91, 92, 93, 94, 94, 95, 95, 96, 96, 97, 97, 97, 98,
                                 98,  98,  98,  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 100};

// A copy that spreads and fades, from kLandingTick.
constexpr std::array kEchoAlphas{100, 91, 83, 75, 66, 58, 50, 41, 33, 25, 16, 8};
constexpr std::array kEchoScales{90, 102, 108, 113, 116, 118, 120, 121, 122, 123, 123, 123};

void drawRewardIcon(Point at, Reward reward, int alphaPercent, int scalePercent) {
    ScopedAlpha alpha(alphaPercent * 255 / 100);
    // A zoom, since the icons of some kinds set a scale of their own.
    ScopedZoom zoom(scalePercent / 100.0f, at.x, at.y);
    drawIconGiftType(at.x, at.y, reward, IconSize::Full);
}

}  // namespace

void drawArrivingReward(Point at, Reward reward, int ticksSinceArrival) {
    if (ticksSinceArrival < 0) return;
    drawRays(at);
    if (const int step = ticksSinceArrival - kDropTick; step >= 0) {
        drawRewardIcon(at, reward, curveAt(kIconAlphas, step), curveAt(kIconScales, step));
    }
    if (const int step = ticksSinceArrival - kLandingTick; inRange(step, kEchoAlphas)) {
        drawRewardIcon(at, reward, kEchoAlphas[step], kEchoScales[step]);
    }
}
