// Functions that are called already and not written yet.

#include "club/screen.h"
#include "runtime/sprite.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// runtime/sprite.h
XSPRIT& spriteOf(Motion motion, View view) {
    static XSPRIT none{};
    return none;
}
bool prcSprit(const XSPRIT& sprite, int& frame) { return {}; }

// club/screen.h
void setWorldMapState(Screen screen) {}
void freeLoadImg(Screen screen, bool load) {}
