#pragma once

#include "club/screen.h"
#include "runtime/common.h"

struct XLVUP {
    int celebrated = 0;  // levels
};

struct XFAMEUP {
    int celebrated = 0;  // fame grades
};

struct XEVENTLVUP {
    int claimable = 0;  // the row whose reward comes next
};

inline XLVUP xLvUp;
inline XFAMEUP xFameUp;
inline XEVENTLVUP xEventLvUp;

// The level as analytics name it: "Lv07".
inline std::string levelLabel() { return format("Lv%d%d", xLvUp.celebrated / 10, xLvUp.celebrated % 10); }

void prcLvData();

void drawLvUp();
void keyLvUp(const ScreenTouch& touch);
void lvUpPictures(bool load);
void drawFameUp();
void keyFameUp(const ScreenTouch& touch);
void fameUpPictures(bool load);
void drawEventLvUp();
void keyEventLvUp(const ScreenTouch& touch);
void eventLvUpPictures(bool load);
