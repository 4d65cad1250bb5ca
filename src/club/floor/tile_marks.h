#pragma once

#include "runtime/draw.h"

// Of what edit mode cannot pick up at the moment.
constexpr int kDimmedAlpha = 100;

// From a tile's point to the middle of a mark on it.
constexpr int kTileMarkDrop = 20;

// Colours a tile green when it is free, and else red.
inline void drawTileMark(Point tilePoint, bool free) {
    constexpr int kBlockedFrame = 4016;
    constexpr int kFreeFrame = 4017;
    drawPacker(free ? kFreeFrame : kBlockedFrame, tilePoint.x, tilePoint.y + kTileMarkDrop);
}
