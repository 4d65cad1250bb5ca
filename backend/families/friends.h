#pragma once

#include "backend/core/call.h"
#include "backend/families/users.h"

namespace backend {

// What a help pays, to the giver at once and to the owner on collecting it.
enum class HelpKind { Pop = 0, Heart = 1, Notes = 2, Gold = 3, Exp = 4 };

// Friendship is one-sided; intimacy is shared, and makes the two acquaintances.
void befriend(World& world, int user, int other);
void addIntimacy(World& world, int user, int other, int points);

bool hasBlocked(World& world, int user, int other);

// The user has the other among their friends, and has not blocked them.
bool befriended(World& world, int user, int other);

// Friends help each other's clubs: the helper has the owner among their friends, and the owner has not blocked them.
bool mayHelpAt(World& world, int helper, int owner);

// `target` is a music box's key, or the key of the character that was tapped.
void addHelpMark(World& world, int user, int helper, HelpKind kind, int target);

// How many more hearts, pops, helps or song requests the user may give today: in all, or at one club.
int allowanceLeft(World& world, int user, Daily what, std::optional<int> toward = {});

// The caller's allowances.
void describeAllowances(Call& call);

// Today's visitors and the followers.
void describeAudience(Call& call);

}  // namespace backend
