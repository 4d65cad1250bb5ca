#pragma once

// The music boxes: their recipes, picking further boxes for one, a working box, and the note storage.

#include "manage/facility_panels.h"

struct XBEATBOXSHOP {
    int box = 0;
    int recipe = 0;                 // the one that was picked, or kNone
    Screen caller = Screen::Floor;  // from the info panel, the recipes are only shown
    int recipeCount = 0;
    Columns columns;
    XTOUCH close;
    XTOUCH storageLink;
};

struct XBEATBOXINFO {
    int box = 0;
    InfoButtons buttons;
};

inline base::Record<XBEATBOXSHOP> xBeatBoxShop;
inline base::Record<XBEATBOXINFO> xBeatBoxInfo;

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

// From the floor.
void openBeatBoxStore();
void drawBeatBoxStore();
void keyBeatBoxStore(const ScreenTouch& touch);
void beatBoxStorePictures(bool load);

// For the popups about the music box that is shown.
int beatBoxFinishCost();
void finishBeatBoxNow();
void discardBeatBoxNotes();

// For the popup about a box whose notes do not fit: how many it has made, and taking those that do.
int overflowingNotes();
void collectFittingNotes();
