#pragma once

#include <optional>

#include "backend/core/call.h"

namespace backend {

enum class PartyPhase { Running = 0, Succeeded = 1, Failed = 2 };

// The party that the user belongs to, as long as its time lasts.
std::optional<int> runningPartyOf(World& world, int user);

// "PartyKey": the party that the user has not left yet, which may be waiting with its result.
void describeParty(Call& call);

// For each party concept, the levels cleared and whether a reward waits.
void describeConcepts(Call& call);

}  // namespace backend
