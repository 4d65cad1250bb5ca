#pragma once

// What the game services are told. Nothing is sent twice in one run.

#include "runtime/game_sharing.h"

// What an achievement counts.
enum class Feat {
    Level = 0,
    Characters = 1,
    Djs = 2,
    Bartenders = 3,
    Dancers = 4,
    Ticketers = 5,
    Dances = 6,  // copies
    Friends = 7,
};

// Unlocks every achievement of that kind which `value` reaches.
void googleFeaturedClear(Feat feat, int value);

// Submits a score that is better than the last one.
void googleFeaturedLeader(Leaderboard board, int value);
