#pragma once

#include "club/floor/item.h"
#include "runtime/common.h"
#include "runtime/image.h"

// The pictures of interior items.

// An item on the map, at a point of map space.
void drawObj(Point at, int code);

enum class MenuIconSize { Tiny = 0, Small = 1, Medium = 2, Large = 3, Huge = 4 };

// An item centred on a point and fitted into 30, 50, 60, 75 or 130 pixels.
void drawObjMenu(int code, int x, int y, MenuIconSize size);

// The picture that the item shows as it is turned; null for a code that is no item.
const XIMG* objImg(int code);

void freeInteriorImg();
