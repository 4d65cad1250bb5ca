#pragma once

// Everything that stands on and around the floor is collected anew in each frame, and drawn back to front.

#include "club/floor/tile.h"
#include "runtime/common.h"

struct XSHOPNPC;

struct DepthEntry {
    enum class Kind { Character = 0, Object = 1, StageAnchor = 2 };  // the last carries a stage's bubble

    Kind kind = Kind::Character;
    Tile tile;
    Point offset;  // of a character
    XSHOPNPC* npc = nullptr;
    int code = 0;          // of an object
    bool preview = false;  // the object is in edit mode's hand
    int stage = 0;
    bool drawn = false;
};

using DepthBucket = List<DepthEntry, 1023>;

// Draws the floor, the walls, and everything on and around them.
void drawSortMain();

// By row, by column, and on one tile so that a character comes after what it sits or dances on.
void sortByDepth(DepthBucket& bucket);

// Calls `draw` for each entry in turn, but brings forward what an entry must cover.
void drawInDepthOrder(DepthBucket& bucket, void (*draw)(const DepthEntry&));
