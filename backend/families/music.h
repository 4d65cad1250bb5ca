#pragma once

#include "backend/core/call.h"

namespace backend {

// Returns the key of the owned song; the old one when it was owned already.
int addSong(World& world, int user, int song);

enum class SongRequest { None = -1, Waiting = 0, Playing = 1, Paused = 2, Done = 3 };

}  // namespace backend
