#pragma once

#include "club/characters/npc.h"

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

inline base::Record<List<TableSpot, 128>> xTable;
inline base::Record<List<Seat, 128>> xChair;

// Rebuilds both lists from the floor.
void prcChair();

int getTableSlotNum(Tile tile);
int getChairSlotNum(Tile tile, int rotation = kNone);

// Gives the guest the seat under it, and turns it the chair's way. False when there is none.
bool takeSeatHere(XSHOPNPC& guest);

// Each picks a free seat at random, or gives kNone: one without a table, one of those beside somebody, one at a table,
// and one at a table where somebody sits.
int getWaitChairSlotNum();
int getWaitChairSlotNumREQUEST();
int getWaitTableChairSlotNum();
int getWaitTableChairSlotNumREQUEST();

// Whether the owner's avatar may not be put there.
bool isCheckUserEditTile(Tile tile);

// The tiles that characters stand on or are heading for.
void prcOverRap();
bool isCheckOverLap(Tile tile);
