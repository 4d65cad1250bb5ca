#pragma once

// Buying roses, and giving them to friends.

#include "server/message.h"

void requestBuyRose(int pack);
void buildBuyRose(Request& request);
void recvBuyRose(const Reply& reply);

void requestSendRose(int receiverKey, bool withGiftBox);
void buildSendRose(Request& request);
void recvSendRose(const Reply& reply);
