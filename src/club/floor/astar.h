#pragma once

#include "club/floor/map.h"

constexpr int kLongestPath = 128;

using Path = List<Tile, kLongestPath>;

enum class Obstacles { None = 0, Objects = 2 };

struct XASTAR {
    Path path;  // from the start to the goal, both included, relative to the floor's origin
};

inline XASTAR xAstar;

// Finds a path between two cells that are given relative to the floor's origin, and leaves it in xAstar.
bool setAstar(Tile start, Tile goal, Obstacles obstacles);
