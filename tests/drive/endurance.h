#pragma once

#include "drive/player.h"
#include "drive/script.h"

namespace drive {

// Lets hours of game time pass on the floor, and fails when the club stops living or the program keeps growing.
void endure(Player& player, const Line& line);

// Goes back to the floor by the back key and by answering no, as a lost player would; fails if nothing gets there.
void goHome(Player& player);

}  // namespace drive
