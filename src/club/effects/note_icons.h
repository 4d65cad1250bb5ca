#pragma once

#include "runtime/common.h"

// A note that rises from a working music box.
struct XEFF {
    bool active = false;
};

void makeEff(XEFF& effect, int kind);
void drawEff(XEFF& effect, Point at);
