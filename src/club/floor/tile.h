#pragma once

#include <algorithm>

#include "runtime/motion.h"

// A cell of the isometric map. x grows towards the lower left of the screen, y towards the lower right.
struct Tile {
    int x = 0;
    int y = 0;

    bool operator==(const Tile&) const = default;
    friend constexpr Tile operator+(Tile a, Tile b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Tile operator-(Tile a, Tile b) { return {a.x - b.x, a.y - b.y}; }
};

constexpr Tile kNoTile{-1, -1};

// The nearest tile of the rectangle from `first` to `last`; where that is empty, `first` wins.
constexpr Tile keptWithin(Tile tile, Tile first, Tile last) {
    return {std::max(first.x, std::min(tile.x, last.x)), std::max(first.y, std::min(tile.y, last.y))};
}

constexpr int kTileWidth = 96;
constexpr int kTileHeight = 48;

// The step that leads one tile on. An item's rotation, 0..3, is the facing of that number.
constexpr Tile stepOf(Facing facing) {
    constexpr Tile kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return kSteps[static_cast<int>(facing) & 3];
}

// Any number, such as one from the server, gives one of the four.
constexpr Facing facingOf(int number) { return Facing{number & 3}; }

constexpr Facing turned(Facing facing, int quarters) { return facingOf(static_cast<int>(facing) + quarters); }
constexpr Facing oppositeOf(Facing facing) { return turned(facing, 2); }
