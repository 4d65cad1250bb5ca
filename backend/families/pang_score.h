#pragma once

// What a round of Pang can score at the most, so that a report is held to what play can give.

#include <cstdint>

#include "backend/core/calendar.h"
#include "backend/core/call.h"
#include "backend/core/catalogue.h"
#include "backend/families/characters.h"

namespace backend {

enum class PangGame { Friends = 0, Couple = 1 };

// The player's main character, by its row of the character table, and the dances of its Pang slots.
struct PangDeck {
    int character;
    PangDances dances;
};

// What the user's next round is played with.
PangDeck pangDeckOf(World& world, int user);

// The countdown of a round runs only while the board is played, and no report comes sooner than this.
int pangRoundSeconds(const Catalogue& tables, int character);

// The most that a round can have scored when its report comes `seconds` after its start.
std::int64_t mostPangScore(const Catalogue& tables, const PangDeck& deck, PangGame game, Time seconds);

}  // namespace backend
