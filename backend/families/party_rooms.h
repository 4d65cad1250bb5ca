#pragma once

#include <optional>

#include "backend/core/call.h"

namespace backend {

// The party that the user belongs to, as long as it runs. Of a resident's several, a player's comes first.
std::optional<int> runningPartyOf(World& world, int user);

// "PartyKey": the party that the user has not left yet, which may be waiting with its result.
void describeParty(Call& call);

// For each party concept, the levels cleared and whether a reward waits.
void describeConcepts(Call& call);

}  // namespace backend
