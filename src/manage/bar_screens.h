#pragma once

// The bars: the drink menu, picking further bars for a drink, and a selling bar.

#include "manage/facility_panels.h"

struct XBARSHOP {
    int bar = 0;
    int drink = 0;        // the one that was picked
    List<int, 128> menu;  // the bartender's specials, then the common drinks
    Columns columns;
    XTOUCH close;
    XTOUCH bartenderLink;
};

struct XBARINFO {
    int bar = 0;
    InfoButtons buttons;
};

inline base::Record<XBARSHOP> xBarShop;
inline base::Record<XBARINFO> xBarInfo;

inline base::Loaded<XIMG> imgBarInfoBg{"barinfobg.chs"};

void openBarShop(int bar);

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
void barInfoPictures(bool load);

// For the popups about the bar that is shown.
int barFinishCost();
void finishBarNow();
void discardBarDrinks();
