#pragma once

// What boxes, packages and draws can hold. The server decides what the player gets.

#include "runtime/tables/kinds.h"

struct XGIFTDATA {
    Text<64> name;
    int icon = 0;  // of the large picture that is shown as the box opens
    List<Reward, 64> contents;
};

// Of a character group, the jobs that an entry gives. Any other value gives nobody.
enum class GachaJobs { Any = 0, Dancer = 1, Dj = 2, Bartender = 3, Ticketer = 4 };

struct GachaEntry {
    int group = 0;  // of the characters or dances that it gives
    GachaJobs jobs = GachaJobs::Any;
};

struct XGACHADATA {
    int icon = 0;
    List<GachaEntry, 32> entries;
};

// Gacha tables below this give characters, the others dances.
constexpr int kFirstDanceGacha = 100;

inline base::Loaded<std::array<XGIFTDATA, 128>> xGiftData;
inline base::Loaded<std::array<XGACHADATA, 256>> xGachaData;
inline base::Loaded<std::array<List<Reward, 64>, 128>> xPackage;  // by the package's event number

inline const XGIFTDATA& giftData(int box) { return rowAt(xGiftData, box); }
inline const XGACHADATA& gachaData(int table) { return rowAt(xGachaData, table); }
