#pragma once

#include "drive/player.h"

namespace drive {

// Waits for Pang's board to be at rest, looks for its longest chain, and drags along it.
void dragChain(Player& player, const Line& line);

}  // namespace drive
