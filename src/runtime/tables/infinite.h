#pragma once

// The floors of the infinite stage.

#include "runtime/tables/kinds.h"

constexpr int kMaxDeckSize = 9;
constexpr int kInfiniteDanceSlots = 6;

enum class FloorMark { None = 0, Rival = 1, Boss = 2 };

// A condition on a deck or on one of its characters, and the percentage that it adds to the character's score.
struct TeamBuff {
    int kind = 0;
    int parameter = 0;
    int percent = 0;
};

struct InfiniteOpponent {
    int character = 0;
    List<int, kInfiniteDanceSlots> dances;
};

struct XINFINITEDATA {
    int hearts = 0;
    FloorMark mark = FloorMark::None;
    int deckSize = 0;
    List<TeamBuff, 6> buffs;
    int opponentPercent = 0;
    Reward reward;
    List<InfiniteOpponent, kMaxDeckSize> opponents;

    int score = 0;  // the opponents', worked out when the floor list opens
};

inline base::Loaded<List<XINFINITEDATA, 128>> xInfiniteData;

inline const XINFINITEDATA& infiniteData(int floor) { return rowAt(xInfiniteData, floor); }
