// Functions that are called already and not written yet.

#include "club/screen.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// club/screen.h
void setWorldMapState(Screen screen) {}
void freeLoadImg(Screen screen, bool load) {}
