#pragma once

// Opening, finding, entering and leaving party rooms.

#include "club/floor/tile.h"
#include "runtime/tables/kinds.h"
#include "server/message.h"

enum class PartyEntry {
    Join = 0,  // pays, and comes in from the door
    Refresh = 1,
    Arrive = 2,
};

// Opens the party that the make screen describes; its hearts are paid.
void requestPartyMake();
void buildPartyMake(Request& request);
void recvPartyMake(const Reply& reply);

// `tile` is a tile of the map.
void requestEnterParty(PartyEntry entry, std::string_view password, Tile tile, Facing facing, int participantsKey);
void buildEnterParty(Request& request);
void recvEnterParty(const Reply& reply);

// The page after the party with that key; kNone for the first page.
void requestPartyList(int lastKey);
void buildGetPartyList(Request& request);
void recvGetPartyList(const Reply& reply);

void requestOutParty();
void buildOutParty(Request& request);
void recvOutParty(const Reply& reply);

void buildPartyRename(Request& request);
void recvPartyRename(const Reply& reply);

// Looks up the party of the club that is shown.
void requestMyPartyTime();
void buildMyPartyTime(Request& request);
void recvMyPartyTime(const Reply& reply);

void requestPartySearch(std::string_view nickname);
void buildPartySearch(Request& request);
void recvPartySearch(const Reply& reply);

// Claims the reward for the level of that concept that the player has cleared last.
void requestPartyClearGift(PartyConcept partyConcept);
void buildPartyClearGift(Request& request);
void recvPartyClearGift(const Reply& reply);
