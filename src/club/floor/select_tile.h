#pragma once

#include "base/records.h"
#include "club/floor/tile.h"

// What to look for under the finger.
enum class Select {
    AnyTile = 0,
    Guest = 1,
    Object = 2,
    TileNearFloor = 3,
    TileBehindFloor = 4,
    TileOutsideFloor = 5,
    InnerWallItem = 6,
    OuterWall = 7,
    OuterWallItem = 8,
    Door = 9,
    Hanging = 10,
    InnerWall = 11,
    FloorTile = 12,
    Rug = 13,
    Ticketer = 15,
    Dj = 16,
    Bartender = 17,
    Dancer = 18,
    StreetNpc = 20,
    QueueNpc = 21,
    Stage = 22,
    Owner = 23,
    VisitorPhoto = 24,
    FreeChair = 25,
    FreeBar = 26,
    FreeDjBooth = 27,
    GuestOfOtherGender = 28,
    TicketBooth = 29,
};

// A search writes only the fields that it has an answer for.
struct XSELECTTILE {
    bool found = false;
    Tile tile;
    int slot = 0;  // of the character or facility
    int photo = 0;
    int dancer = 0;
};

inline base::Record<XSELECTTILE> xSelectTile;

bool selectTile(Select what);

// The door queue's position of the player's own avatar when the finger is on it, else kNone.
int waitingAvatarUnderFinger();
