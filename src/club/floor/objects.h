#pragma once

#include "club/floor/item.h"
#include "runtime/common.h"
#include "runtime/image.h"

// The pictures of interior items: a base picture, and lights that fade in and out over it.

// A floor tile's base is kept in the tile group, and only its lights are drawn in every frame.
enum class TileParts { Both, Base, Lights };

// An item on the map, at a point of map space. Code 0, and a code that is no item, draw nothing.
void drawObj(Point at, int code, TileParts parts = TileParts::Both);

enum class MenuIconSize { Tiny = 0, Small = 1, Medium = 2, Large = 3, Huge = 4 };

// An item centred on a point and fitted into 30, 50, 60, 75 or 130 pixels.
void drawObjMenu(int code, int x, int y, MenuIconSize size);

// The base picture that the item shows as it is turned, loaded on first use; null for a code that is no item.
const XIMG* objImg(int code);

void freeInteriorImg();
