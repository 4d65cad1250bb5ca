#pragma once

#include "club/screen.h"
#include "runtime/common.h"

struct XBARSHOP {
    int bar = 0;
};

struct XBARINFO {
    int bar = 0;
};

inline XBARSHOP xBarShop;
inline XBARINFO xBarInfo;

// Starts the picked drink there while bars are being picked; otherwise opens the menu.
void tapIdleBar(int bar);

void initBarShop();
void drawBarShop();
void keyBarShop(const ScreenTouch& touch);
void barShopPictures(bool load);
void drawBarEdit();
void keyBarEdit(const ScreenTouch& touch);
void drawBarInfo();
void keyBarInfo(const ScreenTouch& touch);

// For the popups about the bar that is shown.
int barFinishCost();
void finishBarNow();
void discardBarDrinks();
void barInfoPictures(bool load);
