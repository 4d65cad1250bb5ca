#pragma once

// Guests and street characters.

#include "server/message.h"

// Direct: the guests who are in the club.
void requestGuests(int ownerKey);

void requestShopOut(int guestKey);

void buildShopIn(Request& request);
void recvShopIn(const Reply& reply);

void buildShopOut(Request& request);

void buildGetShopNpc(Request& request);
void recvGetShopNpc(const Reply& reply);

void buildMakeWorldMapNpc(Request& request);
void recvMakeWorldMapNpc(const Reply& reply);

void buildResetShopOut(Request& request);
void recvResetShopOut(const Reply& reply);

void buildSetMood(Request& request);
void recvSetMood(const Reply& reply);

void buildTimeEvent(Request& request);
void recvTimeEvent(const Reply& reply);
