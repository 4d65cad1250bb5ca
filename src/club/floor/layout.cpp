/*
 * Turns the server's items into the club's map and facility records, and names a cell's place in
 * the server's terms. clearLayout wipes what placeLayoutItem and placeStageDancer put down, so it
 * comes before them, and the floor's size before all, since cells are counted from floorOrigin.
 * The blocked grids and taken wall strips are not renewed here; that takes checkMapDataAstar. The
 * confirm functions work on a map that already shows the change, and bring keys and facility
 * records into line with it.
 */
#include "club/floor/layout.h"

#include "club/facilities/facilities.h"
#include "club/floor/placement.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "manage/staff_select.h"

namespace {

// Added to a wall position on the wall along y.
constexpr int kAlongYOffset = 1000;

bool isFillOf(const Fill& fill, Layer layer) { return setInteriorData(fill.code).layer == layer; }

void coverFloor(int code, int size) {
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            if (Placed* cell = placedAt(Layer::Floor, floorOrigin() + Tile{x, y})) cell->code = code;
        }
    }
}

void coverWalls(WallPair<Placed>& walls, int code, int length) {
    for (int i = 0; i < std::min(length, kWallLength); ++i) {
        walls.alongX[i].code = setInteriorPos(code, 1);
        walls.alongY[i].code = setInteriorPos(code, 0);
    }
}

// The cell that the item stands on, or that its wall position stands for.
Tile tileOf(const LayoutItem& item, Layer layer) {
    // With a floor of 8 the origin is (23, 23), so floor place (2, 3) is cell (25, 26). On an
    // outer wall, whose corner is (31, 31), x = 5 gives (28, 31) and x = 1005 gives (31, 28).
    if (isOnFloor(layer)) return floorOrigin() + item.place;
    const Tile corner = wallCorner(layer);
    const int position = item.place.x % kAlongYOffset;
    return item.place.x < kAlongYOffset ? Tile{xMap.x0 + position, corner.y} : Tile{corner.x, xMap.y0 + position};
}

// The strips are longer than the walls, so a position is not found by way of its cell, which may be the corner.
Placed* placeOf(const LayoutItem& item, Layer layer) {
    // Position 1008 on the outer wall of a floor of 8 has the corner (31, 31) as its cell, and
    // placedAt would take that for position 8 on the wall along x.
    WallPair<Placed>* walls = wallsOf(layer);
    if (!walls) return placedAt(layer, tileOf(item, layer));
    return elementAt(item.place.x < kAlongYOffset ? walls->alongX : walls->alongY, item.place.x % kAlongYOffset);
}

// A staff key with no matching user character becomes kNone, so no facility is given a key that
// leads nowhere.
int knownStaff(const LayoutItem& item) { return getUserCharacterData(item.staffKey) == kNone ? kNone : item.staffKey; }

// As the server has it: a state other than idle or running leaves the facility at rest.
template <class Record>
void resume(Record& facility, const LayoutItem& item, int Record::*clock) {
    // Runs after the facility has been added, so the server's values replace those of a fresh
    // record. The clock is a parameter because music box and DJ booth use secondsLeft, bar and
    // stage elapsed.
    facility.state = FacilityState{item.state};
    facility.product = item.product;
    facility.*clock = item.seconds;
}

// False when its list is full.
bool addFacility(const LayoutItem& item, Tile tile) {
    switch (interiorKind(item.code)) {
        case InteriorKind::MusicBox: {
            BeatBox* box = addBeatBox(item.code, item.key, tile);
            if (box) resume(*box, item, &BeatBox::secondsLeft);
            return box;
        }
        case InteriorKind::DjBooth:
            xDjBooth.staff.userCharacterKey = knownStaff(item);
            addDjBooth(item.code, item.key, tile);
            resume<Facility>(xDjBooth, item, &Facility::secondsLeft);
            return true;
        case InteriorKind::Bar: {
            StaffedFacility* bar = addBar(item.code, item.key, tile);
            if (!bar) return false;
            // The index is that of the bar just appended: with two bars there before, it is 2.
            initStaffNpc(item.code, xBar.size() - 1, knownStaff(item));
            // Facility is spelled out because the record is a StaffedFacility and the member
            // pointer belongs to Facility; deduction from the two would clash.
            resume<Facility>(*bar, item, &Facility::elapsed);
            return true;
        }
        case InteriorKind::Stage: {
            Stage* stage = addStage(item.code, item.key, tile);
            if (stage) resume<Facility>(*stage, item, &Facility::elapsed);
            return stage;
        }
        default: return true;
    }
}

void placeTicketBooth(const LayoutItem& item) {
    xTicketBooth.code = item.code;
    xTicketBooth.key = item.key;
    xTicketBooth.elapsed = item.seconds;
    hireStaff(xTicketBooth.staff, NpcType::Ticketer, knownStaff(item));
}

void placeDoor(const LayoutItem& item) {
    if (item.place.x % kAlongYOffset < kWallLength) xDoor = {item.code, item.key, tileOf(item, Layer::Door)};
}

}  // namespace

void clearLayout() {
    clearFacilities();
    xDoor = {};
    xMap.cells = {};
    xMap.innerWall = xMap.innerWallItems = xMap.outerWall = xMap.outerWallItems = {};

    // As far as the club can grow, so that an extension finds them there.
    coverFloor(kDefaultFloorTile, kLargestFloor);
    coverWalls(xMap.innerWall, kDefaultInnerWall, kLargestFloor);
    coverWalls(xMap.outerWall, kDefaultOuterWall, kLargestFloor);

    // Fills go over the defaults, as far as their recorded size: a wall fill of 8 sets positions 0
    // to 7, and from 8 on the default stays. A fill whose code belongs to another layer is
    // ignored.
    const auto &floor = xMap.floorFill, &inner = xMap.innerWallFill, &outer = xMap.outerWallFill;
    if (isFillOf(floor, Layer::Floor)) coverFloor(floor.code, floor.size);
    if (isFillOf(inner, Layer::InnerWall)) coverWalls(xMap.innerWall, inner.code, inner.size);
    if (isFillOf(outer, Layer::OuterWall)) coverWalls(xMap.outerWall, outer.code, outer.size);
}

void placeLayoutItem(const LayoutItem& item) {
    const Layer layer = setInteriorData(item.code).layer;
    if (item.code == 0 || layer == Layer::None) return;
    if (layer == Layer::TicketBooth) return placeTicketBooth(item);
    if (layer == Layer::Door) return placeDoor(item);

    Placed* place = placeOf(item, layer);
    // The place is looked up first, so an item without one leaves no facility record behind, and a
    // facility whose list is full leaves the map as it was.
    if (!place || !addFacility(item, tileOf(item, layer))) return;
    // Has to come before the cell is overwritten, as it reports the piece being displaced.
    // Defaults and fills have key 0 and are not reported.
    if (isSurface(layer) && place->key != 0) addTileErr(place->key, place->code);
    *place = {item.code, item.key};
}

Tile layoutPlaceOf(int code, Tile tile) {
    const Layer layer = setInteriorData(code).layer;
    const Tile along = tile - floorOrigin();
    if (isOnFloor(layer)) return along;
    if (layer == Layer::TicketBooth) return {};
    // With a floor of 8, outer wall cell (31, 28) gives 1005. On a wall placeLayoutItem reads only
    // x; y repeats it.
    const int position = onWallAlongX(layer, tile) ? along.x : kAlongYOffset + along.y;
    return {position, position};
}

void confirmNewItem(int code, int key, Tile tile) {
    // Door and ticket booth are in neither the cells nor the strips, so placedAt gives null for
    // them and the switch sets their keys.
    if (Placed* place = placedAt(setInteriorData(code).layer, tile)) place->key = key;
    switch (interiorKind(code)) {
        case InteriorKind::MusicBox: addBeatBox(code, key, tile); break;
        case InteriorKind::Bar: addBar(code, key, tile); break;
        case InteriorKind::Stage: addStage(code, key, tile); break;
        case InteriorKind::Door: xDoor.key = key; break;
        case InteriorKind::DjBooth:
            addDjBooth(code, key, tile);
            if (xDjBooth.staffed()) seatDj(xDjBooth.staff.userCharacterKey);
            break;
        case InteriorKind::TicketBooth:
            xTicketBooth.key = key;
            if (!xTicketBooth.staffed()) break;
            // Seated again as any new seller is, and the club shown; the seller is still at work at the old booth.
            seatTicketer(xTicketBooth.staff.userCharacterKey);
            closeScreen(xWorldMap.screen);
            break;
        default: break;
    }
}

void confirmMovedItem(int code, int key, Tile tile) {
    switch (interiorKind(code)) {
        case InteriorKind::MusicBox: return updateBeatBox(key, code, tile);
        case InteriorKind::DjBooth: return updateDjBooth(key, code, tile);
        case InteriorKind::Bar: return updateBar(key, code, tile);
        case InteriorKind::Stage: return updateStage(key, code, tile);
        default: return;
    }
}

void confirmStoredItem(int code, int key) {
    switch (interiorKind(code)) {
        case InteriorKind::MusicBox: return delBeatBox(key);
        case InteriorKind::Bar: delBar(key); break;
        case InteriorKind::Stage: delStage(key); break;
        default: return;
    }
    refitFacilityUsers();
}

void placeStageDancer(Stage& stage, const StageDancer& dancer) {
    XSHOPNPC* npc = stage.dancers.add();
    if (!npc) return;
    // The fields below are set after hireStaff, so nothing it writes can replace them. The slot is
    // the dancer's index on this stage, from 0.
    hireStaff(*npc, NpcType::Dancer, dancer.characterKey);
    npc->slot = stage.dancers.size() - 1;
    npc->stagePlacementKey = dancer.placementKey;
    npc->tile = stage.tile + dancer.offset;
    faceTowards(*npc, dancer.facing);
}
