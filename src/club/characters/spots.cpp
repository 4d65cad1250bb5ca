/*
 * Finds where a guest should stand and which way to face to use an item or to talk to a partner,
 * and picks other guests by slot. The functions move nobody: they return a spot or a slot number
 * and leave it to the caller to act on it. checkNpcScope leaves its result in the shared
 * xNpcScope, which the next call overwrites.
 */
#include "club/characters/spots.h"

#include "club/characters/stances.h"
#include "runtime/numbers.h"

namespace {

template <class Predicate>
int randomOtherGuest(int ownSlot, Predicate suits) {
    List<int, countOf(xShopNpc)> slots;
    // Starts after the owner's slot, so the owner's avatar is never picked.
    for (int slot = kOwnerSlot + 1; slot < countOf(xShopNpc); ++slot) {
        if (slot != ownSlot && suits(xShopNpc[slot])) slots.add(slot);
    }
    return slots.empty() ? kNone : randomElement(slots);
}

}  // namespace

Spot setInteriorMoveEnd(int code, Tile itemTile) {
    const Facing side = facingOf(interiorKind(code) == InteriorKind::Stage ? ranDom(0, 3) : interiorRotation(code));
    if (interiorKind(code) == InteriorKind::Chair) return {itemTile, side};

    // Gives one coordinate relative to the item: just past the far edge, just before the near one,
    // or anywhere along the side. For an item of 2 by 3 at (4, 6) and a step of (1, 0), x is 4 + 2
    // = 6 and y is from 6 to 8.
    const auto along = [](int step, int length) { return step == 0 ? ranDom(0, length - 1) : step > 0 ? length : -1; };
    const Footprint size = interiorFootprint(code);
    return {itemTile + Tile{along(stepOf(side).x, size.w), along(stepOf(side).y, size.h)}, oppositeOf(side)};
}

std::optional<Spot> setShopNpcMoveEnd(const XSHOPNPC& guest, const XSHOPNPC& partner) {
    // The partner's own facing comes first, as the tile before it puts the two face to face; the
    // other sides are tried only if that one cannot be reached.
    for (const Facing side : {partner.facing, Facing::DownLeft, Facing::DownRight, Facing::UpRight, Facing::UpLeft}) {
        const Tile tile = partner.tile + stepOf(side);
        if (setAstar(guest.tile - floorOrigin(), tile - floorOrigin(), Obstacles::Objects)) {
            return Spot{tile, oppositeOf(side)};
        }
    }
    return std::nullopt;
}

// Off the chairs: the occupied tiles hold every present guest's own, so a test against them would find no one, and
// no guest would ever go to talk to another.
int getShopNpcWait(int slot) {
    return randomOtherGuest(slot, [](const XSHOPNPC& other) {
        return other.partnerState == PartnerState::None && inState(other, {NpcState::Acting, NpcState::Standing}) &&
               isFreeFloor(other.tile);
    });
}

int getShopNpcStoker(int slot) {
    return randomOtherGuest(slot, [](const XSHOPNPC&) { return true; });
}

int checkNpcScope(Tile center, int radius) {
    xNpcScope.clear();
    for (int slot = 0; slot < countOf(xShopNpc); ++slot) {
        const Tile apart = xShopNpc[slot].tile - center;
        // The larger of the two distances counts, so the scope is a square: (3, -2) is 3 away. A
        // guest on the centre itself is listed too, at 0.
        const int distance = std::max(std::abs(apart.x), std::abs(apart.y));
        if (distance <= radius) xNpcScope.add({slot, distance});
    }
    exchangeSort(xNpcScope, [](Neighbour a, Neighbour b) { return a.distance < b.distance; });
    return xNpcScope.size();
}
