#pragma once

// The queue at the door. Position k is 2 + k tiles from the door along the wall, and turns the club's corner.

#include "club/characters/spots.h"

// As a position: the door's own tile.
constexpr int kDoorPosition = -2;

// The first free position of the queue, or kNone.
int getWaitSlot();

// A character without a position is dropped.
void makeWaitNpc(int position, const XSHOPNPC& model);
void prcWaitNpc(XSHOPNPC& npc);
void waitNpcAi(XSHOPNPC& npc);

Spot queueSpot(int position);

// The next waypoint towards a position, which keeps to the pavement: the position's tile itself at the last.
Tile getWaitNpcPos(int position, Tile from);
