#pragma once

#include "backend/core/call.h"

namespace backend {

constexpr int kSmallestFloor = 8;  // tiles along each side, before any extension

// Things on walls have no y. Their x is the position along the wall, plus this on the walls that run along y.
constexpr int kWallAlongY = 1000;

// A floor place counts from the club's far corner.
struct Placement {
    int code;  // with its rotation
    int x;
    int y = 0;
};

enum class FacilityState { Idle = 1, Running = 2 };

// Returns the placed item's key.
int placeItem(World& world, int user, Placement placement);

// The row of `items`; refuses for a key that is not in the user's club.
Row placedItem(World& world, int user, int key);

void setStaff(World& world, int item, int characterKey);
void startProduction(World& world, int item, int product, int seconds);

// Covers the floor, the inner or the outer walls, by the item's kind, as far as the club now reaches.
void fillClub(World& world, int user, int code);

// The club's size, fills and skins.
void describeClub(Call& call);

}  // namespace backend
