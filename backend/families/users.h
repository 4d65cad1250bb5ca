#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/core/call.h"

namespace backend {

enum class Role {
    Player = 0,
    Resident = 1,  // seeded, and played by the backend
    Operator = 2,  // everybody's first friend, guide and Pang partner
    Theme = 3,     // a showcase club that anyone may visit
};

struct Identity {
    std::string nickname;
    Sex sex;
    int birthYear;
    int style;
};

// Returns the key of a user who has no character yet.
int addUser(World& world, int member, Role role);

// Names the user and runs every family's welcome.
void createCharacter(World& world, int user, const Identity& identity);

std::optional<int> userOfMember(World& world, int member);

// The user whose key the request holds under `key`; refuses when there is none.
int namedUser(Call& call, std::string_view key);

// The user's row of `users`, and of the view `cards`.
Row userRow(World& world, int user);
Row cardOf(World& world, int user);

// The level that the experience has reached, by which the game unlocks what it sells and allows: it goes up before
// the level-up is celebrated.
int reachedLevel(World& world, int user);

Role roleOf(World& world, int user);
std::vector<int> usersOf(World& world, Role role);
int operatorUser(World& world);

// What is counted a day at a time, and starts again at midnight.
enum class Daily {
    HeartsGiven = 0,
    PopGiven = 1,
    HelpsGiven = 2,
    SongsRequested = 3,
    PopCollected = 4,
    FriendsDeleted = 5,
    EveningGifts = 6,
};

// `toward` is the user at whose club it happened; without it, all are summed.
int countedToday(World& world, int user, Daily what, std::optional<int> toward = {});
void countToday(World& world, int user, Daily what, int toward);

// For anything that other players will read.
bool hasBannedWord(std::string_view text);

}  // namespace backend
