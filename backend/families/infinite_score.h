#pragma once

#include <vector>

#include "backend/core/catalogue.h"

namespace backend {

struct DeckMember {
    int character;
    std::vector<int> dances;
};

int deckScore(const Catalogue& tables, const Floor& floor, const std::vector<DeckMember>& deck);

// What the deck has to reach.
int floorScore(const Catalogue& tables, const Floor& floor);

}  // namespace backend
