#pragma once

// What floors, walls and the things on walls have in common.

#include "interior/model.h"

namespace content {

constexpr double kWallHeight = 240;
constexpr double kWallThickness = 10;

// The hole that a door makes in the two outer walls behind it.
constexpr double kDoorwayWidth = 76;
constexpr double kDoorwayHeight = 176;

// A floor tile whose pattern fills the square from 0 to kTile, and goes on in its neighbours.
void floorTile(const Fixture& fixture, const Drawing& pattern);

// One tile's length of wall. The pattern is kTile wide and kWallHeight high, and goes on in its neighbours.
void wallSection(const Fixture& fixture, const Drawing& pattern);

// A point above the middle of the fixture's stretch of wall, `out` before the wall's face.
Vec onWall(const Fixture& fixture, double height, double out = 0);

}  // namespace content
