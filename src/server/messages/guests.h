#pragma once

// Guests and street characters.

#include "club/characters/npc.h"
#include "server/message.h"

// Direct: the guests who are in the club.
void requestGuests(int ownerKey);

enum class GuestEntry { FromQueue = 0, Instant = 1 };

// The reply gives `guest` the key of its visit. An instant entry has been paid for already.
void requestShopIn(XSHOPNPC& guest, GuestEntry entry);
void requestShopOut(int guestKey);
void requestResetShopOut(const XSHOPNPC& guest);
void requestSetMood(const XSHOPNPC& guest);

// Another player's character, to come down the street next.
void requestVisitor(VisitorKind kind);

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
