#pragma once

// Pang, the dance battle and the infinite stage.

#include "server/message.h"

void buildResultAction(Request& request);
void recvResultAction(const Reply& reply);

void buildStartAction(Request& request);
void recvStartAction(const Reply& reply);

void buildSetDancePang(Request& request);

void buildSetDanceBattle(Request& request);
void recvSetDanceBattle(const Reply& reply);

void recvGetDanceBattle(const Reply& reply);

void recvGetDanceBattleRank(const Reply& reply);

void buildDanceBattleGift(Request& request);
void recvDanceBattleGift(const Reply& reply);

void buildSetDeck(Request& request);

void recvGetDecks(const Reply& reply);
