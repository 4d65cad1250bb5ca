#pragma once

// The dance battle: the player's stage team, an opponent, and the ranking.

#include "minigames/dance_battle.h"
#include "server/message.h"

inline base::Record<BattleTeam> xNetSetDanceBattle;

void buildSetDanceBattle(Request& request);
void recvSetDanceBattle(const Reply& reply);

void recvGetDanceBattle(const Reply& reply);

void recvGetDanceBattleRank(const Reply& reply);
