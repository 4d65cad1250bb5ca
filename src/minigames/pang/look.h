#pragma once

// One step of an animation that scales, fades and turns a picture.

#include "runtime/draw.h"

struct PangLook {
    int scale = 100;  // percent
    int alpha = 100;  // percent
    int rotation = 0;
};

class [[nodiscard]] ScopedLook {
public:
    explicit ScopedLook(PangLook look) : scale_(look.scale), alpha_(look.alpha * 255 / 100), rotation_(look.rotation) {}

private:
    ScopedScale scale_;
    ScopedAlpha alpha_;
    ScopedRotation rotation_;
};

inline void drawLook(const Cutout& picture, Point at, PangLook look) {
    ScopedLook scope(look);
    drawImg(picture, at.x, at.y);
}

// Pops up, shrinks slowly, and is gone after 30 steps.
PangLook popUpLook(int step);

// The same for the couple bonus's titles, which settle a little sooner.
PangLook bonusTitleLook(int step);

// A number that grows about `at` as a whole.
void drawLookNumber(int frame, Point at, int value, int gap, Anchor anchor, PangLook look);
