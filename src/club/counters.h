#pragma once

#include "runtime/common.h"
#include "runtime/tables/interior.h"

// Each adds to the player's balance; whoever spends has checked it.
void setGold(int delta);
void setPop(int delta);
void setBeat(int delta);
void setHeart(int delta);
void setExp(int delta);

int getLv(int experience);

// The level at which one more than `count` music boxes, bars or stages may be installed, or kNone.
int getInteriorMaxLv(InteriorKind kind, int count);

// What the placed items add up to.
struct InteriorTotals {
    int fame = 0;
    std::array<int, 6> conceptScores{};
    int beatBoxes = 0;
    int stages = 0;
    int bars = 0;
};

inline InteriorTotals xInteriorTotals;

// Counts the club's fame anew.
void prcFame();
