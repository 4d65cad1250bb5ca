#pragma once

#include "club/screen.h"
#include "runtime/common.h"

struct XBEATBOXSHOP {
    int box = 0;
    int recipe = 0;
    Screen caller = Screen::Floor;
};

struct XBEATBOXINFO {
    int box = 0;
};

inline XBEATBOXSHOP xBeatBoxShop;
inline XBEATBOXINFO xBeatBoxInfo;

// Opens the recipes for a music box, from the floor.
void openBeatBoxShop(int box);

// Starts the picked recipe there while boxes are being picked; otherwise opens the recipes.
void tapIdleBeatBox(int box);

// Asks first when its notes do not all fit.
void collectBeatBox(int box);

void initBeatBoxShop();
void drawBeatBoxShop();
void keyBeatBoxShop(const ScreenTouch& touch);
void beatBoxShopPictures(bool load);
void drawBeatBoxEdit();
void keyBeatBoxEdit(const ScreenTouch& touch);
void drawBeatBoxInfo();
void keyBeatBoxInfo(const ScreenTouch& touch);
void beatBoxInfoPictures(bool load);
void drawBeatBoxStore();
void keyBeatBoxStore(const ScreenTouch& touch);

// For the popups about the music box that is shown.
int beatBoxFinishCost();
void finishBeatBoxNow();
void discardBeatBoxNotes();

// For the popup about a box whose notes do not fit: how many it has made, and the two ways out.
int overflowingNotes();
void collectFittingNotes();
void openBeatBoxStore();
void beatBoxStorePictures(bool load);
