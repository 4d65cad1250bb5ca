#pragma once

// The infinite stage: a ladder of floors, each held by a team that the player's deck has to outscore.

#include "club/characters/npc.h"
#include "club/screen.h"
#include "runtime/tables/infinite.h"

struct XDANCEBATTLEMISSION {
    int reachedFloor = 0;  // the one to challenge next
};

inline base::Record<XDANCEBATTLEMISSION> xDanceBattleMission;

enum class InfiniteState { FloorList = 0, Friends = 1, DeckSetting = 2, Battle = 3 };

struct XINFINITE {
    InfiniteState state = InfiniteState::FloorList;
    int floor = 0;      // the chosen one
    int pickedKey = 0;  // the character of the selected card, whose dances the dance assignment edits
    XSHOPNPC preview;   // performs them there
};

inline base::Record<XINFINITE> xInfinite;

inline const XINFINITEDATA& chosenFloor() { return infiniteData(xInfinite.floor); }

struct XINFINITESOCIALINFO {
    int floor = 0;                                                  // whose friends the popup shows
    std::array<List<int, 10>, xInfiniteData.capacity()> friends{};  // user keys, by floor
};

inline base::Record<XINFINITESOCIALINFO> xInfiniteSocialInfo;

// Asks for the player's decks; the reply opens the screen.
void openInfinite();

// Shows the floor list, at the reached floor.
void initInfinite();

// Sorts the friends list by floor.
void initInfiniteSocialInfo();

void drawInfiniteScreen();
void keyInfiniteScreen(const ScreenTouch& touch);
void infinitePictures(bool load);
