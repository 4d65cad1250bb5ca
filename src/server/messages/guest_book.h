#pragma once

// Roses, pop gifts, profile photos and party action popups.

#include "server/message.h"

void requestProfileUpLoad(int photoNumber);

// A gift pack of pop has been paid for on the platform.
void requestGiftPop(int pack, std::string_view orderId, int receiverKey);

void requestActionList(Route route);
void buildActionList(Request& request);
void recvActionList(const Reply& reply);

void buildGiftPop(Request& request);
void recvGiftPop(const Reply& reply);

void buildProfileUpLoad(Request& request);

void recvRoseCount(const Reply& reply);
