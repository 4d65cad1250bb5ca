#pragma once

// Taking up an item in edit mode, and moving it over the floor and along the walls.

#include "club/floor/item.h"
#include "club/floor/tile.h"

// Takes up what the finger is on, by the view and the pick mode; a tap beside it all turns to the other view.
void pickUpTappedItem();

// To the nearest place that its layer has for it.
void moveHeldItem(Tile tile);

// The rotate button is drawn for all but the walls and what hangs on them, and can be pressed for any item that
// turns; what hangs on a wall and the door keep facing as their wall does.
bool showsRotateButton(int code);
bool hasRotations(int code);
void rotateHeldItem();

// To where the next piece of a row would go.
void stepHeldItem();

// Leaves nothing in hand, and puts nothing back.
void releaseHeldItem();
