#pragma once

#include "backend/core/call.h"

namespace backend {

// Counted from the stage's own tile.
struct StagePlace {
    int x;
    int y;
    int direction;
};

// Returns the key of the dancer's place.
int addDancer(World& world, int stage, int characterKey, StagePlace place);

}  // namespace backend
