#pragma once

#include "runtime/tables/kinds.h"

// The rewards of a result arrive one after the other. How long ago the one in `place` did; negative before.
constexpr int ticksSinceArrival(int resultTicks, int place) { return resultTicks - 15 - 20 * place; }

// Rays, and the reward's icon dropping onto them.
void drawArrivingReward(Point at, Reward reward, int ticksSinceArrival);
