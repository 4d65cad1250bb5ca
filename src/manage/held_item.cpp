/*
 * Takes an item of the club in hand and moves, turns or steps it through the places that its layer
 * allows. What is held lives in xEdit: its code, which includes the rotation, the tile where it is
 * now, and where it came from. A tap is matched against a table of layers by view and pick mode,
 * and the first match is taken up. Floor items are then kept within the floor, while wall items
 * slide along one of two walls and turn to face as that wall does.
 */
#include "manage/held_item.h"

#include "club/floor/placement.h"
#include "club/floor/select_tile.h"
#include "club/world_map.h"

namespace {

struct Pick {
    bool outside;
    PickMode mode;
    Select select;
    Layer layer;
};

// In the order in which they are tried.
constexpr Pick kPicks[] = {
    {false, PickMode::Objects, Select::Object, Layer::Object},
    {false, PickMode::Objects, Select::InnerWallItem, Layer::InnerWallItem},
    {false, PickMode::Objects, Select::Rug, Layer::Rug},
    {false, PickMode::Surfaces, Select::FloorTile, Layer::Floor},
    {false, PickMode::Surfaces, Select::InnerWall, Layer::InnerWall},
    {false, PickMode::Hanging, Select::Hanging, Layer::Hanging},
    {true, PickMode::Objects, Select::Door, Layer::Door},
    {true, PickMode::Objects, Select::OuterWallItem, Layer::OuterWallItem},
    {true, PickMode::Surfaces, Select::OuterWall, Layer::OuterWall},
};

Layer heldLayer() { return setInteriorData(xEdit.code).layer; }

// Keeps the address of the key, not a copy, so the place it belongs to must stay where it is while
// the item is held. startCode and start remember the origin while code and current change.
void hold(int code, int& key, Tile tile) {
    xEdit.mode = EditMode::Move;
    xEdit.code = xEdit.startCode = code;
    xEdit.key = &key;
    xEdit.start = xEdit.current = tile;
}

bool pickUp(Layer layer, Tile tile) {
    if (layer == Layer::Door) {
        // A door on neither side means there is none to take, and the caller goes on to the next
        // pick.
        if (!doorOnXSide() && !doorOnYSide()) return false;
        hold(std::exchange(xDoor.code, 0), xDoor.key, tile);
    } else {
        Placed& placed = *placedAt(layer, tile);
        // An object is lifted out, leaving code 0 in its place. A surface keeps its code, so the
        // floor or wall has no hole while a piece of it is held.
        hold(isSurface(layer) ? placed.code : std::exchange(placed.code, 0), placed.key, tile);
    }
    // Comes after the place has been emptied, so that the check sees the map without the item.
    checkMapDataAstar(layer);
    return true;
}

// The outer walls hide the floor next to them.
bool tappedOuterWalls() {
    return (selectTile(Select::FloorTile) && !selectTile(Select::TileBehindFloor)) || selectTile(Select::OuterWallItem);
}

// A counter leaves room behind it for its staff.
Tile firstFloorPlace() {
    const bool staffed = hasStaffRow(xEdit.code);
    const int rotation = interiorRotation(xEdit.code);
    // With a floor origin of (10, 10), a staffed counter starts at (11, 10) in rotation 0 and at
    // (10, 11) in rotation 1.
    return floorOrigin() + Tile{staffed && rotation == 0, staffed && rotation == 1};
}

Tile lastFloorPlace() {
    const Footprint size = interiorFootprint(xEdit.code);
    // The larger the item, the sooner it stops: an outer corner of (30, 30) and a 2 by 3 footprint
    // give (28, 27).
    return outerCorner() - Tile{size.w, size.h};
}

Tile keptOnFloor(Tile tile) { return keptWithin(tile, firstFloorPlace(), lastFloorPlace()); }

// As near to `tile` as it gets on that wall.
void hangOnWall(bool alongX, Tile tile) {
    // Turned first, because the footprint and the limits used below are read from xEdit.code.
    xEdit.code = setInteriorPos(xEdit.code, alongX ? 1 : 0);
    const Tile corner = wallCorner(heldLayer());
    const Tile place = keptOnFloor(tile);
    xEdit.current = alongX ? Tile{place.x, corner.y} : Tile{corner.x, place.y};
}

// Along x towards the back, then along y towards the front, and round again.
void stepAlongWalls() {
    const bool alongX = onWallAlongX(heldLayer(), xEdit.current);
    hangOnWall(alongX, xEdit.current);
    const Footprint size = interiorFootprint(xEdit.code);
    const Tile next = xEdit.current + (alongX ? Tile{-size.w, 0} : Tile{0, size.h});
    // Along x, an item 2 wide at x = 5 with xMap.x0 = 4 would go to 3, which is past the end, so
    // it changes walls.
    if (alongX ? next.x >= xMap.x0 : next.y <= lastFloorPlace().y) {
        xEdit.current = next;
    } else {
        // One starting tile serves both walls, since hangOnWall uses only its x or only its y and
        // brings that within the limits.
        hangOnWall(!alongX, {outerCorner().x, xMap.y0});
    }
}

void stepOverFloor() {
    const Tile first = firstFloorPlace();
    const Tile last = lastFloorPlace();
    Tile& tile = xEdit.current;
    tile.y += interiorFootprint(xEdit.code).h;
    // Past the last row it returns to the first and goes one tile down in x, or back to the last x
    // after the first. With limits (0, 0) to (8, 9) and a height of 3, (8, 9) leads to (7, 0).
    if (tile.y > last.y) tile = {tile.x > first.x ? tile.x - 1 : last.x, first.y};
}

}  // namespace

void pickUpTappedItem() {
    bool& outside = xWorldMap.showWallSide;
    if (outside && !tappedOuterWalls()) {
        outside = false;
        return;
    }
    for (const Pick& pick : kPicks) {
        if (pick.outside != outside || pick.mode != xEdit.pickMode) continue;
        // pickUp uses the tile that this very selectTile call found, so the two must stay together
        // and in this order.
        if (selectTile(pick.select) && pickUp(pick.layer, xSelectTile.tile)) return;
    }
    if (selectTile(Select::TileOutsideFloor)) outside = true;
}

void moveHeldItem(Tile tile) {
    const Layer layer = heldLayer();
    const Tile from = tile - floorOrigin();
    if (isOnFloor(layer)) {
        xEdit.current = keptOnFloor(tile);
    } else if (layer != Layer::TicketBooth) {
        // The diagonal from the floor's origin divides the two walls, and the outside view
        // reverses the sides. An offset of (2, 7) hangs along x outside and along y inside.
        hangOnWall(isOutside(layer) ? from.x < from.y : from.y < from.x, tile);
    }
}

bool showsRotateButton(int code) {
    using enum InteriorKind;
    return !contains(std::array{InnerWall, InnerWallItem, OuterWall, OuterWallItem}, interiorKind(code));
}

bool hasRotations(int code) { return interiorData(code).rotationKind != RotationKind::Fixed; }

void rotateHeldItem() {
    const Layer layer = heldLayer();
    if (layer == Layer::InnerWallItem || layer == Layer::OuterWallItem || layer == Layer::Door) return;
    xEdit.code = getInteriorRot(xEdit.code);
    // Turning can change the footprint and the side of the staff row, so a place that was valid
    // may now reach over the edge.
    xEdit.current = keptOnFloor(xEdit.current);
}

void stepHeldItem() { isOnFloor(heldLayer()) ? stepOverFloor() : stepAlongWalls(); }

void releaseHeldItem() {
    xEdit.code = kNone;
    xEdit.mode = EditMode::Move;
}
