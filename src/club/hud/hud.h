#pragma once

void prcUi();
void prcSwitchMenu();
void drawWorldMapUi();

// The currency counters that stay over a screen.
struct HudCounters {
    bool notes = false;
    bool hearts = false;
    bool pop = false;
    bool gold = false;

    bool any() const { return notes || hearts || pop || gold; }
};

void drawWorldMapUi2(HudCounters counters);

// Those of the three info panels that are open.
void drawUiInfoPanels();
void closeUiInfoPanels();

// The HUD fades while the player does nothing; a touch brings it back.
int hudAlpha();
void wakeHud();
