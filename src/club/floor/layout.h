#pragma once

// Building the club from what the server has of it.

#include "club/floor/tile.h"

struct Stage;

// An item as the server lists it. Only the place has been checked, to lie within 0..10,000.
struct LayoutItem {
    int code = 0;
    int key = 0;
    Tile place;     // from the floor's origin; on a wall x is the position, plus 1,000 on the wall along y
    int state = 0;  // these four of a facility
    int product = 0;
    int seconds = 0;
    int staffKey = 0;
};

// Leaves the default floor and walls under xMap's fills, and no facilities.
void clearLayout();

// Puts the item on the map, and makes the record of a facility. One that fits nowhere is dropped.
void placeLayoutItem(const LayoutItem& item);

// How the server names the cell of an item: the inverse of what placeLayoutItem does with a place.
Tile layoutPlaceOf(int code, Tile tile);

// Each follows the server's answer to a change that the map shows already: keys, and the records of facilities.
void confirmNewItem(int code, int key, Tile tile);
void confirmMovedItem(int code, int key, Tile tile);
void confirmStoredItem(int code, int key);

struct StageDancer {
    int placementKey = 0;
    int characterKey = 0;  // of a known character
    Tile offset;           // from the stage's tile
    Facing facing = Facing::DownLeft;
};

// Appends an idle dancer, unless the stage is full.
void placeStageDancer(Stage& stage, const StageDancer& dancer);
