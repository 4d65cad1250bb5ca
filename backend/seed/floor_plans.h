#pragma once

// The seeded clubs. A plan says where things stand, and a decor which items they are.

#include <string_view>
#include <vector>

#include "backend/families/layout.h"

namespace backend {

// Item codes. A booth or a bar may be up to 1 x 3, a stage and a rug 3 x 3, a sofa 1 x 2, and a wide thing on a wall 2
// long; all else is 1 x 1.
struct Decor {
    int floor, innerWall, outerWall, door, ticketBooth;
    int danceTileA, danceTileB, danceTileC, carpet, rug;
    int djBooth, bar, stage, musicBox, speaker;
    int table, chair, sofa;
    int pillar, plant, showpiece, trinket;
    int centreLight, sideLight;
    int widePicture, pictureA, pictureB;
    int wideSign, outerLamp;
};

struct FloorPlan {
    int size;
    std::string_view grids;  // three side by side: tiles, furniture, and what lies under or hangs over that
    std::string_view innerWallAlongX;
    std::string_view innerWallAlongY;
    std::string_view outerWallAlongX;
    std::string_view outerWallAlongY;
};

extern const FloorPlan kCornerClub;  // 10 x 10
extern const FloorPlan kNightClub;   // 12 x 12
extern const FloorPlan kGrandHall;   // 18 x 18

extern const Decor kNeon;
extern const Decor kHomeParty;
extern const Decor kSchool;
extern const Decor kHalloween;
extern const Decor kBeach;
extern const Decor kSweet;
extern const Decor kGolden;
extern const Decor kSpace;

// Everything but the fills of floor and walls.
std::vector<Placement> placementsOf(const FloorPlan& plan, const Decor& decor);

}  // namespace backend
