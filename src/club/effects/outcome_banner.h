#pragma once

// The layers of the banner that ends a party or a battle, back to front. `tick` counts from the banner's start; each
// layer knows when it comes in.

#include "runtime/image.h"

// From atlas 6.
void drawBannerBackdrop(bool success, int tick);

void drawDroppingTitle(const Cutout& title, int y, int tick);

// Two ways for the verdict to appear in the middle of the screen.
void drawPoppingMark(const Cutout& mark, int tick);
void drawDroopingMark(const Cutout& mark, int tick);
