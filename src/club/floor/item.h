#pragma once

#include "runtime/tables/interior.h"

// Where the items of a kind go.
enum class Layer {
    None = -1,
    Floor = 0,
    Rug = 1,
    Object = 2,
    Hanging = 3,
    InnerWall = 4,
    InnerWallItem = 5,
    OuterWall = 6,
    OuterWallItem = 7,
    Door = 8,
    TicketBooth = 9,
};

// An item code taken apart.
struct Item {
    bool valid = false;  // false when kind, index or rotation is out of range: such a code is no item
    int rotation = 0;
    InteriorKind kind{};
    int index = 0;
    Layer layer = Layer::None;
};

Item setInteriorData(int code);
Layer getMapType(InteriorKind kind);

// As the shop's tabs and analytics group the kinds: "클럽", "인테리어" or "익스테리어".
const char* interiorGroupName(InteriorKind kind);

// The code with its rotation replaced.
int setInteriorPos(int code, int rotation);

// The code turned to its next facing.
int getInteriorRot(int code);

inline bool isOnFloor(Layer layer) { return layer >= Layer::Floor && layer <= Layer::Hanging; }

// The door, the ticket booth and all that is on the outer walls are edited from the street.
inline bool isOutside(Layer layer) { return layer >= Layer::OuterWall; }

// Floor tiles and walls: they cover every place of their layer, and are only ever exchanged.
inline bool isSurface(Layer layer) {
    return layer == Layer::Floor || layer == Layer::InnerWall || layer == Layer::OuterWall;
}

// A DJ booth or a bar needs the row behind it for its staff.
inline bool hasStaffRow(int code) {
    return interiorKind(code) == InteriorKind::DjBooth || interiorKind(code) == InteriorKind::Bar;
}

// The wall positions that a wall item or a door takes, on the wall along x and on the wall along y.
inline int lengthAlongX(int code) { return interiorData(code).footprints[1].w; }
inline int lengthAlongY(int code) { return interiorData(code).footprints[0].h; }
