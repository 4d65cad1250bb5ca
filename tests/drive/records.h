#pragma once

#include "drive/player.h"

namespace drive {

// Changes the player's record on the backend, in place of weeks of play. The game learns of it at its next start.
void changeRecord(Player& player, const Line& line);

}  // namespace drive
