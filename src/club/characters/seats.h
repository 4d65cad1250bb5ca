#pragma once

#include "club/floor/tile.h"
#include "runtime/common.h"

struct TableSpot {
    Tile tile;
    int code = 0;
};

// One for each tile of a chair.
struct Seat {
    Tile tile;
    bool occupied = false;
    int code = 0;
    int table = 0;  // the table in front of it, or kNone
    int guest = 0;
};

inline List<TableSpot, 128> xTable;
inline List<Seat, 128> xChair;

// Rebuilds both lists from the floor.
void prcChair();

int getTableSlotNum(Tile tile);
int getChairSlotNum(Tile tile, int rotation = kNone);

// Whether the owner's avatar may not be put there.
bool isCheckUserEditTile(Tile tile);

// The tiles that characters stand on.
void prcOverRap();
bool isCheckOverLap(Tile tile);
