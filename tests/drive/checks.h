#pragma once

#include <string>

#include "drive/player.h"

namespace drive {

// Whether the line's KEY OP NUMBER holds now.
bool holds(Player& player, const Line& line);

// Every key and its value, as one line of JSON.
std::string describeState(Player& player);

// Lets the request queue drain, and fails unless the five balances equal the backend's.
void checkBalances(Player& player);

}  // namespace drive
