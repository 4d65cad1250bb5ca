/*
 * Keeps the one item that is held in edit mode, in xEdit, from the moment it is chosen until it is
 * put back or stored. initEditMode fills that state and looks for a starting cell, getEditErr
 * tests whether the item fits where it is, and cancelEdit or invenEdit empties the hand. Two jobs
 * sit beside this: initAllTile works out what covering the floor or a pair of walls takes, and a
 * waiting list passes misplaced items on to storage.
 */
#include "club/floor/placement.h"

#include <cstdio>

#include "club/facilities/facilities.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "progress/tutorial.h"
#include "server/messages/layout.h"

namespace {

// Lessons that place a facility on a cell of their own choice, counted from the floor's origin.
struct LessonPlace {
    int step;
    InteriorKind kind;
    Tile tile;
};

constexpr LessonPlace kLessonPlaces[] = {
    {5001, InteriorKind::DjBooth, {1, 4}},
    {8001, InteriorKind::MusicBox, {4, 0}},
    {19001, InteriorKind::Bar, {1, 7}},
};

base::Record<List<Placed, 118>> xTileErr;

Tile floorCenter() { return floorOrigin() + Tile{xMap.w / 2, xMap.h / 2}; }

bool anyBlocked(Layer layer, Tile from, Footprint size) {
    for (int dx = 0; dx < size.w; ++dx) {
        for (int dy = 0; dy < size.h; ++dy) {
            if (isBlocked(layer, from + Tile{dx, dy})) return true;
        }
    }
    return false;
}

// Tries ever larger squares around the floor's centre.
std::optional<Tile> freePlaceNearCenter(Layer layer, Footprint size) {
    // Side 2 tries offsets -1 and 0, side 4 tries -2 to 1, and so on. On a map 10 wide an item 2
    // wide gets sides 2, 4 and 6; when there is no room for even the first, the result is empty.
    for (int side = 2; side < xMap.w - size.w; side += 2) {
        for (int i = 0; i < side; ++i) {
            for (int k = 0; k < side; ++k) {
                const Tile tile = floorCenter() + Tile{i - side / 2, k - side / 2};
                if (!anyBlocked(layer, tile, size)) return tile;
            }
        }
    }
    return std::nullopt;
}

Tile startOfFloorObject(const Item& item) {
    if (item.kind == InteriorKind::DjBooth) {
        // Overrides what initEditMode has just set: the booth that stands gives its own code and
        // key, and its tile wins over a lesson's place.
        xEdit.startCode = xDjBooth.code;
        xEdit.key = &xDjBooth.key;
        if (xDjBooth.code != 0) return xDjBooth.tile;
    }
    for (const LessonPlace& place : kLessonPlaces) {
        if (atTutoStep(place.step) && item.kind == place.kind) return floorOrigin() + place.tile;
    }
    if (item.kind == InteriorKind::DjBooth) return floorCenter();

    const Tile fallback = floorCenter() - Tile{item.kind == InteriorKind::Stage ? 4 : 0, 0};
    return freePlaceNearCenter(item.layer, interiorFootprint(xEdit.code)).value_or(fallback);
}

// The door and the ticket booth exist once: the one that stands is lifted while another is tried in its place.
Tile liftAtDoor(int& code, int& key) {
    xEdit.code = setInteriorPos(xEdit.code, doorOnYSide() ? 0 : 1);
    xEdit.startCode = std::exchange(code, 0);
    xEdit.key = &key;
    return xDoor.tile;
}

Tile startOf(const Item& item) {
    switch (item.layer) {
        // The inner walls lie one cell before the floor and the outer ones just past it: with x0
        // 10 and w 8, x is 9 or 18.
        case Layer::InnerWall:
        case Layer::InnerWallItem: return {xMap.x0 - 1, floorCenter().y};
        case Layer::OuterWall:
        case Layer::OuterWallItem: return {xMap.x0 + xMap.w, floorCenter().y};
        case Layer::Door: return liftAtDoor(xDoor.code, xDoor.key);
        case Layer::TicketBooth: return liftAtDoor(xTicketBooth.code, xTicketBooth.key);
        case Layer::Rug:
        case Layer::Object:
        case Layer::Hanging: return startOfFloorObject(item);
        default: return floorCenter();
    }
}

PickMode pickModeOf(Layer layer) {
    if (isSurface(layer)) return PickMode::Surfaces;
    return layer == Layer::Hanging ? PickMode::Hanging : PickMode::Objects;
}

bool collidesOnFloor(const Item& item) {
    Tile from = xEdit.current;
    Footprint size = interiorFootprint(xEdit.code);
    // A staff row needs one more cell on the low side. At rotation 0 a 2 by 1 item on x 5 is
    // tested on x 4 to 6.
    if (hasStaffRow(xEdit.code) && item.rotation == 0) {
        --from.x;
        ++size.w;
    } else if (hasStaffRow(xEdit.code) && item.rotation == 1) {
        --from.y;
        ++size.h;
    }
    return anyBlocked(item.layer, from, size);
}

bool anyTaken(const std::array<bool, kWallLength>& row, int position, int length) {
    // Counting from the true position keeps the end right when an item begins before the row:
    // position -1 and length 3 test cells 0 and 1.
    for (int i = std::max(position, 0); i < kWallLength && i - position < length; ++i) {
        if (row[i]) return true;
    }
    return false;
}

// `corner` is the cell in which the two walls meet.
bool collidesOnWall(const WallPair<bool>& taken, Tile corner) {
    const Tile along = xEdit.current - floorOrigin();
    if (xEdit.current.y == corner.y) return anyTaken(taken.alongX, along.x, lengthAlongX(xEdit.code));
    return xEdit.current.x == corner.x && anyTaken(taken.alongY, along.y, lengthAlongY(xEdit.code));
}

void quoteCell(const Placed& placed, bool anyRotation) {
    // A wall piece counts as laid however it is turned; a floor tile has to match the unturned
    // code exactly.
    const bool laid = (anyRotation ? withoutRotation(placed.code) : placed.code) == xAllTile.code;
    if (laid) {
        ++xAllTile.alreadyLaid;
    } else {
        ++xAllTile.toBuy;
        if (int* count = elementAt(xAllTile.replaced, interiorIndex(placed.code))) ++*count;
    }
}

void quoteWalls(const WallPair<Placed>& walls) {
    for (int i = 0; i < xMap.w; ++i) quoteCell(walls.alongX[i], true);
    for (int i = 0; i < xMap.h; ++i) quoteCell(walls.alongY[i], true);
}

}  // namespace

Item heldItem() { return onScreen(Screen::Edit) ? setInteriorData(xEdit.code) : Item{}; }

bool holdsSurface(Layer layer) { return xEdit.pickMode == PickMode::Surfaces && heldItem().layer == layer; }

bool movesSurface(Layer layer) { return holdsSurface(layer) && xEdit.mode == EditMode::Move; }

void initEditMode(int code) {
    const Item item = setInteriorData(code);
    if (!item.valid) return;

    // Both are set before startOf, which reads the held code for its footprint and may replace the
    // start code and key with those of a standing facility.
    xEdit.code = xEdit.startCode = code;
    xEdit.key = &xEdit.startCode;  // a new item has no key yet; its code stands in
    checkMapDataAstar(item.layer);

    xWorldMap.showWallSide = isOutside(item.layer);
    xEdit.pickMode = pickModeOf(item.layer);
    xEdit.current = xEdit.start = startOf(item);
}

void cancelEdit() {
    if (xEdit.code != kNone) {
        const Layer layer = setInteriorData(xEdit.code).layer;
        // A door or booth was taken off its place even for a purchase, so it comes back in every
        // mode. Other items have something to restore only when they were moved, and startCode
        // brings back their old rotation too.
        if (layer == Layer::Door) {
            xDoor.code = xEdit.startCode;
        } else if (layer == Layer::TicketBooth) {
            xTicketBooth.code = xEdit.startCode;
        } else if (xEdit.mode == EditMode::Move && pickModeOf(layer) != PickMode::Surfaces) {
            if (Placed* placed = placedAt(layer, xEdit.start)) placed->code = xEdit.startCode;
        }
    }
    xEdit.code = kNone;
    xEdit.mode = EditMode::Move;
}

bool getEditErr() {
    // An empty hand counts as not fitting.
    if (xEdit.code == kNone) return true;
    const Item item = setInteriorData(xEdit.code);
    switch (item.layer) {
        case Layer::Rug:
        case Layer::Object:
        case Layer::Hanging: return collidesOnFloor(item);
        case Layer::InnerWallItem: return collidesOnWall(xMap.innerWallTaken, innerCorner());
        case Layer::OuterWallItem:
        case Layer::Door: return collidesOnWall(xMap.outerWallTaken, outerCorner());
        default: return !item.valid;
    }
}

void invenEdit() {
    if (xEdit.code == kNone || !xEdit.key) return;
    requestStoreInterior({xEdit.startCode, std::exchange(*xEdit.key, 0)}, {.gold = xPlayer.gold});
    inputInventoryInterior(xEdit.startCode, 1);
    xEdit.code = kNone;
}

void initAllTile(int code) {
    const Layer layer = setInteriorData(code).layer;
    if (pickModeOf(layer) != PickMode::Surfaces) return;

    // The whole quote is reset first, and its code has to be in place because quoteCell compares
    // each cell with it.
    xAllTile = {.stored = getInventoryInteriorHaveNum(code),
                .unitPrice = interiorData(code).discountedPrice(),
                .code = withoutRotation(code)};
    if (layer == Layer::Floor) {
        forEachFloorTile([](Tile tile) { quoteCell(*placedAt(Layer::Floor, tile), false); });
    } else {
        quoteWalls(layer == Layer::InnerWall ? xMap.innerWall : xMap.outerWall);
    }
    // Stock is used first. With 64 cells to cover and 20 stored, 20 come from storage and 44 are
    // bought; with 100 stored, 64 and 0.
    xAllTile.fromStorage = std::clamp(xAllTile.stored, 0, xAllTile.toBuy);
    xAllTile.toBuy -= xAllTile.fromStorage;
}

void addTileErr(int key, int code) {
    if (!onScreen(Screen::SubLoading) && xTileErr.add({code, key})) std::printf("interiorKey>>%d\n", key);
}

void prcTileErr() {
    // One report goes out per call, from the front, and only when no network event is pending.
    if (xTileErr.empty() || netEventCount() > 0) return;
    std::printf("중복삭제 등록>>>%d\n", xTileErr[0].key);
    requestStoreInterior(xTileErr[0], {});
    xTileErr.remove(0);
}
