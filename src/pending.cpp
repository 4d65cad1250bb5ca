// Functions that are called already and not written yet.

#include "minigames/infinite.h"
#include "server/messages/minigames.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// server/messages/minigames.h
void buildSetDanceBattle(Request& request) {}
void recvSetDanceBattle(const Reply& reply) {}
void recvGetDanceBattle(const Reply& reply) {}
void recvGetDanceBattleRank(const Reply& reply) {}
void buildDanceBattleGift(Request& request) {}
void recvDanceBattleGift(const Reply& reply) {}
void buildSetDeck(Request& request) {}
void recvGetDecks(const Reply& reply) {}

// minigames/infinite.h
void openInfinite() {}
void initInfiniteSocialInfo() {}
void drawInfiniteScreen() {}
void keyInfiniteScreen(const ScreenTouch& touch) {}
void infinitePictures(bool load) {}
