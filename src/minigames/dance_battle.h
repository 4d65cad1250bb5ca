#pragma once

// What the server knows of the dance battle between stage teams. No screen shows it.

#include "club/floor/tile.h"
#include "runtime/common.h"
#include "runtime/motion.h"

struct BattleMember {
    int character = 0;
    Tile tile;  // from the stage's corner
    Facing facing = Facing::DownLeft;
    std::array<int, 6> dances{};  // kNone for an empty slot
};

struct BattleTeam {
    int stageItem = 0;  // kNone where there is no team
    int score = 0;
    int userKey = 0;  // only in the ranking
    List<BattleMember, 9> members;
};

struct XDANCEBATTLE {
    bool loaded = false;
    BattleTeam opponent;
    int ranking = 0;
    int totalCount = 0;
    std::array<BattleTeam, 10> best{};
};

inline base::Record<XDANCEBATTLE> xDanceBattle;
