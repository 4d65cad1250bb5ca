#pragma once

#include "club/hud/hud.h"
#include "club/screen.h"

// What the club's frame needs to know of a screen. Each function may be null.
struct ScreenEntry {
    Screen screen;
    void (*enter)();
    void (*draw)();
    void (*key)(const ScreenTouch&);
    void (*pictures)(bool load);
    bool showsFloor;
    HudCounters counters;
};

const ScreenEntry& currentScreen();

// Screens share pictures, so closing one may have freed some of the one that it returned to.
void restoreScreenPictures();

void drawModal();
