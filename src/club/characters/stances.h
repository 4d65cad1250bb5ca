#pragma once

// What drawing and tapping ask about a character's state.

#include "club/characters/npc.h"

inline bool inState(const XSHOPNPC& npc, std::initializer_list<int> states) {
    return std::ranges::count(states, toInt(npc.state)) > 0;
}

inline bool showsOnStreet(const XSHOPNPC& npc) { return !inState(npc, {0, 4, 7}); }
inline bool showsInQueue(const XSHOPNPC& npc) { return !inState(npc, {0, 1, 7}); }
inline bool isPassingBy(const XSHOPNPC& npc) { return inState(npc, {2, 5}); }
inline bool isEntering(const XSHOPNPC& npc) { return inState(npc, {8, 9}); }
inline bool isWaitingInQueue(const XSHOPNPC& npc) { return inState(npc, {2}); }
