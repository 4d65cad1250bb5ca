#pragma once

#include "drive/player.h"

namespace drive {

// Plays at random, then lists the screens that it met. It never chooses to leave the game or the account.
void playMonkey(Player& player, int actions);

}  // namespace drive
