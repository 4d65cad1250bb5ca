#pragma once

// A club's placed items.

#include "club/floor/map.h"
#include "server/message.h"

// Direct.
void requestLayout(int ownerKey);

void buildGetInterior(Request& request);
void recvGetInterior(const Reply& reply);

// Takes an item off the floor or a wall.
void requestStoreInterior(Placed item, const ExpectedBalances& expected);
void buildSetInterior(Request& request);
void recvSetInterior(const Reply& reply);
