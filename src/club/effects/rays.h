#pragma once

// The turning rays of light behind results and reveals.

#include "runtime/image.h"

constexpr Atlas kRaysAtlas{8};

struct Ray {
    int speed = 0;  // degrees a tick
    int angle = 0;
    int percent = 0;
    int frame = 0;
};

struct XNEWREAD {
    int counter = 0;  // ticks of a composition's show
    std::array<Ray, 50> rays{};
    int turnedAt = 0;  // the gameCnt of their last turn
};

inline base::Record<XNEWREAD> xNewRead;

void initNewRead();

// Smaller and slower ones, for the lucky draw.
void initCalmRays();

// Five rays around a point. They turn by themselves, once a frame, however many places they are drawn at.
void drawRays(Point at);
