#pragma once

#include <optional>

#include "backend/core/call.h"

namespace backend {

// The first two come off the street; the others are another player's main character.
enum class GuestType { Common = 0, Special = 1, Stranger = 2, Acquaintance = 3 };

constexpr int kNeutralMood = 2;

struct Guest {
    GuestType type;
    int character;  // row of the character table
    int mood = kNeutralMood;
    std::optional<int> player;
    std::optional<int> characterKey;
};

// Returns the guest's key.
int admitGuest(World& world, int user, const Guest& guest);

}  // namespace backend
