#pragma once

#include "backend/core/call.h"

namespace backend {

// Fills an empty database: the operator, the accounts "veteran" and "full", the residents and their clubs.
// They come out the same whatever the server's seed.
void seedWorld(World& world);

// What a new player needs for the tutorial.
void giveStartingKit(World& world, int user, Sex sex);

// At a player's first login a ready-made club begins its evening, however long ago it was seeded.
void openClub(World& world, int user);

}  // namespace backend
