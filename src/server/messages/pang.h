#pragma once

// Starting a round of Pang, reporting its score, and saving the Pang dances.

#include "club/inventory.h"
#include "minigames/pang.h"
#include "server/message.h"

// The player waits for the replies to these two. The hearts are paid when the first comes.
void requestStartAction(bool withSpecialPartner);
void buildStartAction(Request& request);
void recvStartAction(const Reply& reply);

// `partnerKey` is kNone in friends Pang.
void requestResultAction(PangMode mode, int partnerKey, int score);
void buildResultAction(Request& request);
void recvResultAction(const Reply& reply);

void requestSetDancePang(const UserCharacter& character);
void buildSetDancePang(Request& request);
