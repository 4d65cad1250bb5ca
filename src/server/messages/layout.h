#pragma once

// A club's placed items.

#include "server/message.h"

// Direct.
void requestLayout(int ownerKey);

void buildGetInterior(Request& request);
void recvGetInterior(const Reply& reply);

void buildSetInterior(Request& request);
void recvSetInterior(const Reply& reply);
