#pragma once

#include <optional>
#include <string>

#include "backend/core/call.h"

namespace backend {

// What the user got, as the reply to an accepted gift tells it.
struct Granted {
    RewardKind kind;
    int value;     // a currency's new total, else which thing it was
    int key = -1;  // of a new character or song
};

// Gives a reward of any kind at once. A box and a draw ticket are opened; a package's contents go to the gift box.
Granted grant(World& world, int user, Reward reward);

struct Gift {
    Reward reward;
    std::string text;
    std::optional<int> sender;  // else the operator
    int lifetime = 0;           // seconds; 0 keeps it for ever
};

// Puts it in the user's gift box. A box is listed under its own name, and what it holds is decided now.
void sendGift(World& world, int user, const Gift& gift);

}  // namespace backend
