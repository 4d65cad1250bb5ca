#pragma once

#include "club/characters/npc.h"
#include "club/screen.h"

struct XDANCEBATTLEMISSION {
    int reachedFloor = 0;  // the one to challenge next
};

inline XDANCEBATTLEMISSION xDanceBattleMission;

struct XINFINITE {
    int pickedKey = 0;  // the character whose dances the dance assignment edits
    XSHOPNPC preview;   // performs them there
};

inline XINFINITE xInfinite;

// Asks for the player's decks; the reply opens the screen.
void openInfinite();

// Sorts the friends list by floor.
void initInfiniteSocialInfo();

void drawInfiniteScreen();
void keyInfiniteScreen(const ScreenTouch& touch);
void infinitePictures(bool load);
