#pragma once

// The infinite stage: its deck presets and its challenges.

#include "minigames/infinite/deck.h"
#include "server/message.h"

// The hearts are paid already.
void requestChallenge(int floor, int score, const DeckPreset& team);
void buildDanceBattleGift(Request& request);
void recvDanceBattleGift(const Reply& reply);

void requestSetDeck(int preset);
void buildSetDeck(Request& request);

void recvGetDecks(const Reply& reply);
