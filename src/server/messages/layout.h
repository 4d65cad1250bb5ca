#pragma once

// A club's placed items.

#include "server/message.h"

void buildGetInterior(Request& request);
void recvGetInterior(const Reply& reply);

void buildSetInterior(Request& request);
void recvSetInterior(const Reply& reply);
