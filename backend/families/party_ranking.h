#pragma once

#include "backend/core/call.h"

namespace backend {

// Adds to the user's party points of this week, and returns their sum.
int addPartyPoints(World& world, int user, int points);

}  // namespace backend
