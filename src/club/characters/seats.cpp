/*
 * Lists the tables and chair tiles of the floor, finds free seats, and records which tiles
 * characters hold. prcChair rebuilds both lists from the object layer and marks the seats of
 * present guests; the index of a seat in xChair is what the pickers return and what a guest keeps
 * as chairSlot. The pickers only choose, so a seat stays free until something marks it. The
 * occupied tiles are a snapshot, so prcOverRap has to run before isCheckOverLap is asked.
 */
#include "club/characters/seats.h"

#include "club/characters/stances.h"
#include "club/facilities/facilities.h"
#include "runtime/numbers.h"

namespace {

base::Record<List<Tile, 128>> occupiedTiles;

Facing facingOfSeat(const Seat& seat) { return facingOf(interiorRotation(seat.code)); }

// A table is listed once by its own tile, but a chair once for each tile it covers, so a chair of
// 2 by 1 gives two seats with the same code.
void listFurniture(Tile tile) {
    const int code = codeAt(Layer::Object, tile);
    if (interiorKind(code) == InteriorKind::Table) xTable.add({tile, code});
    if (interiorKind(code) != InteriorKind::Chair) return;
    forEachTileOf(tile, interiorFootprint(code), [&](Tile cell) { xChair.add({.tile = cell, .code = code}); });
}

template <class Predicate>
int randomFreeSeat(Predicate suits) {
    List<int, xChair.capacity()> seats;
    for (int i = 0; i < xChair.size(); ++i) {
        if (!xChair[i].occupied && suits(xChair[i])) seats.add(i);
    }
    return seats.empty() ? kNone : randomElement(seats);
}

bool hasTable(const Seat& seat) { return seat.table != kNone; }

// At the same table or, without one, on the next seat.
bool hasCompany(const Seat& seat) {
    // A seat without a table has kNone as its table, so only neighbours that also lack one count.
    // The distance must be exactly 1: (1, 0) is beside, (1, 1) adds up to 2 and is not. The seat
    // itself does not count, as randomFreeSeat has already passed over occupied ones.
    return std::ranges::any_of(xChair, [&](const Seat& other) {
        const Tile apart = other.tile - seat.tile;
        const bool near = hasTable(seat) || std::abs(apart.x) + std::abs(apart.y) == 1;
        return other.occupied && other.table == seat.table && near;
    });
}

}  // namespace

void prcChair() {
    xTable.clear();
    xChair.clear();
    forEachFloorTileByRow(listFurniture);
    // Done after the whole floor is listed, since a chair can come before its table in the rows.
    // The table is looked up on the tile that the chair faces.
    for (Seat& seat : xChair) seat.table = getTableSlotNum(seat.tile + stepOf(facingOfSeat(seat)));

    for (int slot = 0; slot < countOf(xShopNpc); ++slot) {
        const XSHOPNPC& guest = xShopNpc[slot];
        if (!guest.present()) continue;
        // A guest still walking to its chair is not on it yet, so its chairSlot holds the seat.
        // Others hold the seat they are on, whatever their state.
        const int index = guest.state == NpcState::WalkingToChair ? guest.chairSlot : getChairSlotNum(guest.tile);
        if (Seat* seat = elementAt(xChair, index)) {
            seat->occupied = true;
            seat->guest = slot;
        }
    }
}

// The table's tile is its lowest corner. With a table of 2 by 1 at (4, 4), tile (5, 4) belongs to
// it, while (6, 4) is 2 away and does not.
int getTableSlotNum(Tile tile) {
    return findIndex(xTable, [&](const TableSpot& table) {
        const Tile within = tile - table.tile;
        if (within.x < 0 || within.y < 0) return false;
        const Footprint size = interiorFootprint(table.code);
        return within.x < size.w && within.y < size.h;
    });
}

int getChairSlotNum(Tile tile, int rotation) {
    return findIndex(xChair, [&](const Seat& seat) {
        return seat.tile == tile && (rotation == kNone || interiorRotation(seat.code) == rotation);
    });
}

bool takeSeatHere(XSHOPNPC& guest) {
    const int index = getChairSlotNum(guest.tile);
    if (index == kNone) return false;
    xChair[index].occupied = true;
    xChair[index].guest = guest.slot;
    guest.chairSlot = index;
    guest.facing = facingOfSeat(xChair[index]);
    guest.nextFacing = guest.facing;
    return true;
}

int getWaitChairSlotNum() {
    return randomFreeSeat([](const Seat& seat) { return !hasTable(seat); });
}

int getWaitChairSlotNumREQUEST() {
    return randomFreeSeat([](const Seat& seat) { return !hasTable(seat) && hasCompany(seat); });
}

int getWaitTableChairSlotNum() { return randomFreeSeat(hasTable); }

int getWaitTableChairSlotNumREQUEST() {
    return randomFreeSeat([](const Seat& seat) { return hasTable(seat) && hasCompany(seat); });
}

// True means refused. The chair is looked at first because its tile may be blocked as an object,
// yet the owner may sit on a free one or stay on their own.
bool isCheckUserEditTile(Tile tile) {
    const Seat* seat = elementAt(xChair, getChairSlotNum(tile));
    if (seat && (!seat->occupied || seat->guest == kOwnerSlot)) return false;
    return isBlocked(Layer::Object, tile);
}

void prcOverRap() {
    occupiedTiles.clear();
    for (const XSHOPNPC& guest : xShopNpc) {
        if (!guest.present()) continue;
        occupiedTiles.add(guest.tile);
        // The end of the path counts as taken too, so nobody is placed where a walker is about to
        // arrive.
        if (isWalkingGuest(guest) && !guest.path.empty()) occupiedTiles.add(guest.path.back());
    }
    for (const StaffedFacility& bar : xBar) occupiedTiles.add(bar.staff.tile);
    occupiedTiles.add(xDjBooth.staff.tile);
}

bool isCheckOverLap(Tile tile) { return contains(occupiedTiles, tile); }
