#pragma once

// The dances that the player owns, and the panel from which one is sold or composed.

#include "club/screen.h"
#include "runtime/scroll_grid.h"
#include "runtime/tables/characters.h"

struct XDANCELIST {
    DanceIds dances;
    ScrollGrid grid;
    bool detailOpen = false;
    int pickedDance = 0;
};

inline base::Record<XDANCELIST> xDanceList;

void initDanceList();
void drawDanceList();
void drawDanceListInfo();
void keyDanceList(const ScreenTouch& touch);
void danceListPictures(bool load);

// For the popup that confirms a sale; the price is in gold.
int pickedDanceSellPrice();
void sellPickedDance();
