#pragma once

void prcUi();
void drawWorldMapUi();

// The currency counters that stay over a screen.
struct HudCounters {
    bool notes = false;
    bool hearts = false;
    bool pop = false;
    bool gold = false;
};

void drawWorldMapUi2(HudCounters counters);
