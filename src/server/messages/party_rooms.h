#pragma once

// Opening, finding, entering and leaving party rooms.

#include "server/message.h"

void buildPartyMake(Request& request);
void recvPartyMake(const Reply& reply);

void buildEnterParty(Request& request);
void recvEnterParty(const Reply& reply);

void buildGetPartyList(Request& request);
void recvGetPartyList(const Reply& reply);

void buildOutParty(Request& request);
void recvOutParty(const Reply& reply);

void buildPartyRename(Request& request);
void recvPartyRename(const Reply& reply);

// Looks up the party of the club that is shown.
void requestMyPartyTime();
void buildMyPartyTime(Request& request);
void recvMyPartyTime(const Reply& reply);

void buildPartySearch(Request& request);
void recvPartySearch(const Reply& reply);
