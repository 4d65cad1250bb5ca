#pragma once

// The gift box.

#include "server/message.h"

void buildGetGiftList(Request& request);
void recvGetGiftList(const Reply& reply);

// Both are about xMail.openedGift.
void buildAcceptGift(Request& request);
void recvAcceptGift(const Reply& reply);
