#pragma once

#include "runtime/numbers.h"

// A note that rises from a working music box.
struct XEFF {
    bool active = false;
    int ticks = 0;
    int column = 0;  // of the strip of notes
    PointF offset;
    PointF velocity;
    float growth = 0;  // both its size in percent and its tilt in degrees
    float growthStep = 0;
};

// Starts one in the first free place, if there is any.
void makeEff(std::span<XEFF> effects);

// Moves it by the ticks of this frame, and draws it from `at`.
void drawEff(XEFF& effect, Point at);
