#pragma once

#include "club/screen.h"
#include "runtime/common.h"

struct XTODAYBONUS {
    bool pending = false;  // today's reward has not been claimed
    int day = 0;           // among all days attended, from 0
    int stampTicks = 0;
    std::array<int, 5> milestoneDays{};
};

struct XEVENTTODAYBONUS {
    bool pending = false;
    int day = 0;
    int stampTicks = 0;
};

inline base::Record<XTODAYBONUS> xTodayBonus;
inline base::Record<XEVENTTODAYBONUS> xEventTodayBonus;

// Opens whichever entry pop-up is due.
void prcTodayBonus();

void drawTodayBonus();
void keyTodayBonus(const ScreenTouch& touch);
void todayBonusPictures(bool load);
void drawEventTodayBonus();
void keyEventTodayBonus(const ScreenTouch& touch);
void eventTodayBonusPictures(bool load);
