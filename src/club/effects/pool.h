#pragma once

// Effects live in fixed arrays of slots, each of which says whether it is `active`.

#include "runtime/game.h"

// Null when the pool is full: the new effect is then dropped.
template <class Pool>
auto* freeSlotOf(Pool& pool) {
    return elementAt(pool, findIndex(pool, [](const auto& slot) { return !slot.active; }));
}

// Calls `step` for each tick of this frame, for as long as the effect lives.
template <class Effect>
void runTicks(Effect& effect, void (*step)(Effect&)) {
    for (int tick = 0; tick < xGame.ticks && effect.active; ++tick) step(effect);
}
