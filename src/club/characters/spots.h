#pragma once

// Where a guest can stand to use something, and whom it can go to.

#include "club/characters/npc.h"

struct Spot {
    Tile tile;
    Facing facing = Facing::DownLeft;
};

inline void putOn(XSHOPNPC& guest, Spot spot) {
    guest.tile = spot.tile;
    guest.facing = spot.facing;
    guest.nextFacing = spot.facing;
}

// A random spot before an item: on any side of a stage, on a chair itself. It may be blocked.
Spot setInteriorMoveEnd(int code, Tile itemTile);

// A spot beside the partner that the guest can reach; face to face if possible.
std::optional<Spot> setShopNpcMoveEnd(const XSHOPNPC& guest, const XSHOPNPC& partner);

// Another guest slot at random, or kNone: one who stands around alone, or any at all, even one that is empty now.
int getShopNpcWait(int slot);
int getShopNpcStoker(int slot);

struct Neighbour {
    int slot = 0;
    int distance = 0;  // tiles, along the axis on which it is further
};

inline base::Record<List<Neighbour, 50>> xNpcScope;

// Fills xNpcScope with the guest slots around, nearest first, whoever is in them now; returns its size.
int checkNpcScope(Tile center, int radius);
