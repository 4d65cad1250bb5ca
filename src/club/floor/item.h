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

// The code with its rotation replaced.
int setInteriorPos(int code, int rotation);

// The code turned to its next facing.
int getInteriorRot(int code);
