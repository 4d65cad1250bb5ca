#pragma once

// A club's placed items.

#include "club/floor/map.h"
#include "server/message.h"

// Direct.
void requestLayout(int ownerKey);

void buildGetInterior(Request& request);
void recvGetInterior(const Reply& reply);

enum class PlaceAction { Buy = 0, FromStorage = 1, Move = 2, Store = 3 };

// Reports an item that is on `tile` now. Input is held for as long as a key or a facility's record is still to come.
void requestSetInterior(PlaceAction action, Placed item, Tile tile, const ExpectedBalances& expected);

// Takes an item off the floor or a wall.
void requestStoreInterior(Placed item, const ExpectedBalances& expected);
void buildSetInterior(Request& request);
void recvSetInterior(const Reply& reply);
