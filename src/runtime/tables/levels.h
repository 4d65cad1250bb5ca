#pragma once

// The player's levels, and the grades of a friendship.

#include "runtime/tables/kinds.h"

constexpr int kMaxLevel = 50;

struct XLVDATA {
    int expThreshold = 0;  // the experience at which the level is left
    std::array<Reward, 3> rewards{};
    int musicBoxLimit = 0;
    int barLimit = 0;
    int stageLimit = 0;
};

struct XRELATIONSHIPDATA {
    Text<64> name;
    int minIntimacy = 0;
};

inline base::Loaded<std::array<XLVDATA, 128>> xLvData;  // by level; row 0 is empty
inline base::Loaded<List<XRELATIONSHIPDATA, 100>> xRelationShipData;

inline const XLVDATA& levelData(int level) { return rowAt(xLvData, level); }
inline const XRELATIONSHIPDATA& relationshipData(int grade) { return rowAt(xRelationShipData, grade); }
