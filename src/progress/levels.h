#pragma once

// Each level and each fame grade is celebrated once; an event may add rewards that are claimed by level.

#include "club/screen.h"
#include "runtime/scroll.h"

enum class UnlockKind { Facility = 0, ClubSize = 1, Item = 2 };

struct Unlock {
    UnlockKind kind = UnlockKind::Facility;
    int value = 0;  // an interior kind, the floor's width or an item code
};

struct XLVUP {
    int celebrated = 0;  // levels
    int ticks = 0;
    List<Unlock, 128> unlocks;
    XDRAGSCROLL list;
    std::array<XTOUCH, 5> cards{};
    XTOUCH close;
};

struct XFAMEUP {
    int celebrated = 0;  // fame grades
    int ticks = 0;
    XTOUCH close;
};

struct XEVENTLVUP {
    int claimable = 0;  // the row whose reward comes next
    bool claiming = false;
    XDRAGSCROLL list;
    std::array<XTOUCH, 6> rows{};
    XTOUCH close;
};

inline base::Record<XLVUP> xLvUp;
inline base::Record<XFAMEUP> xFameUp;
inline base::Record<XEVENTLVUP> xEventLvUp;

// The level as analytics name it: "Lv07".
inline std::string levelLabel() { return format("Lv%d%d", xLvUp.celebrated / 10, xLvUp.celebrated % 10); }

// Keeps the level and the fame up to date, and opens the celebration that is due.
void prcLvData();

// Each celebrates one step.
void setLvUp();
void setFameUp();

void drawLvUp();
void keyLvUp(const ScreenTouch& touch);
void lvUpPictures(bool load);
void drawFameUp();
void keyFameUp(const ScreenTouch& touch);
void fameUpPictures(bool load);
void drawEventLvUp();
void keyEventLvUp(const ScreenTouch& touch);
void eventLvUpPictures(bool load);
