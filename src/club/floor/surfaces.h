#pragma once

// The floor and the walls, with what lies or hangs on them and with edit mode's previews.

// Draws the floor tiles and the inner walls, which rarely change, into the tile group.
void setTileGroup();

// The tile group, the tiles' lights, the marks under the item in hand, and the rugs.
void drawFloorSurface();

// What hangs on the inner walls.
void drawObjSortWall();

// The outer walls and what hangs on them.
void drawObjSortExternalWall();
