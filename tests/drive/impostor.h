#pragma once

#include "drive/player.h"

namespace drive {

// A player who edits a request of their own game to name another: it goes out with the game's own token, and the
// line fails unless the backend refuses it.
void impersonate(Player& player, const Line& line);

}  // namespace drive
