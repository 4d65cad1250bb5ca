#pragma once

#include "club/floor/map.h"

constexpr int kLongestPath = 128;

using Path = List<Tile, kLongestPath>;

enum class Obstacles { None = 0, Objects = 2 };

// A search gives up after this many expansions, which keeps it cheap for the many characters that wander.
constexpr int kSearchExpansions = 200;
// The floor with the ring of walls around it, in cells along each side.
constexpr int kSearchGridSide = kLargestFloor + 2;
// Enough to take in every cell of the largest floor: a search this long fails only where there is no way.
constexpr int kWholeFloorExpansions = kSearchGridSide * kSearchGridSide;

struct XASTAR {
    Obstacles mode = Obstacles::None;
    // Cells relative to the floor's origin plus one, so that the ring around the floor starts at 0. True is blocked.
    std::array<std::array<bool, kSearchGridSide>, kSearchGridSide> grid{};
    Path path;  // from the start to the goal, both included, relative to the floor's origin
};

inline base::Record<XASTAR> xAstar;

// Finds a path between two cells that are given relative to the floor's origin, and leaves it in xAstar. Searching the
// whole floor needs the floor's obstacles, which bound it; the street has none.
bool setAstar(Tile start, Tile goal, Obstacles obstacles, int expansions = kSearchExpansions);
