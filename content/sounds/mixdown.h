#pragma once

#include "sounds/score.h"

namespace content {

// Plays a score in a small hall, at its loudness and never clipped. It ends when all has died away; in one that loops,
// what rings on is heard under the beginning.
Stereo mixDown(const Score& score);

}  // namespace content
