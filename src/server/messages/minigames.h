#pragma once

// The dance battle and the infinite stage.

#include "server/message.h"

void buildSetDanceBattle(Request& request);
void recvSetDanceBattle(const Reply& reply);

void recvGetDanceBattle(const Reply& reply);

void recvGetDanceBattleRank(const Reply& reply);

void buildDanceBattleGift(Request& request);
void recvDanceBattleGift(const Reply& reply);

void buildSetDeck(Request& request);

void recvGetDecks(const Reply& reply);
