#pragma once

// What the backend knows by its own rows of what a quest condition counts. It holds the game's claims to that, and
// believes the rest: what only the game sees, such as the guests and the time on a screen, and what it keeps no rows
// of.

#include <optional>

#include "backend/core/call.h"

namespace backend {

// For a condition on a total, such as the friends or the gold held, whose progress is the best total the game saw:
// that total now.
std::optional<int> heldTotal(World& world, int user, const QuestCondition& condition);

// For a condition on events, such as hearts given: the most of them that can have happened since `since`.
std::optional<int> mostSince(World& world, int user, const QuestCondition& condition, Time since);

}  // namespace backend
