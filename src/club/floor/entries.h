#pragma once

// What is drawn for each kind of depth entry. `tilePoint` is the point of the entry's tile.

#include "club/floor/depth_sort.h"

struct Stage;

// How far above their tile's point the dancers stand.
constexpr int kStageHeight = 50;

// The character alone, with nothing around it.
void drawFigure(XSHOPNPC& npc, Point at);

void drawCharacterEntry(XSHOPNPC& npc, Point tilePoint);
void drawObjectEntry(const DepthEntry& entry, Point tilePoint);
void drawStageBubble(Stage& stage, Point tilePoint);
