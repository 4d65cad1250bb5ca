/*
 * Runs the queue at the club's door as a state machine in which each handler sets the next state.
 * prcWaitNpc advances the animation or walk, and when a decision is due, waitNpcAi picks the
 * handler. The way in leads from slot 0 to the door, the ticket and the entrance, and ends in
 * becomeGuest; whoever finds the entrance blocked after the ticket leaves by walkAway. A
 * character's slot is also its index in xWaitNpc.npcs, so moving up means a copy to the index
 * before.
 */
#include "club/characters/door_queue.h"

#include "club/characters/guest.h"
#include "club/characters/overlays.h"
#include "club/characters/stances.h"
#include "club/characters/street.h"
#include "club/facilities/facilities.h"
#include "club/world_map.h"
#include "runtime/numbers.h"
#include "runtime/sound.h"
#include "server/messages/guests.h"
#include "social/profiles.h"

namespace {

constexpr int kGrumblePercent = 10;

// The test for slot 0 comes first, or the index would be -1.
bool canMoveUp(const XSHOPNPC& npc) { return npc.slot > 0 && !holdsQueuePlace(xWaitNpc.npcs[npc.slot - 1]); }

// The character lives on in the returned element. Callers must go on with that one, for `npc` is
// now a free place.
XSHOPNPC& moveUp(XSHOPNPC& npc) {
    XSHOPNPC& ahead = xWaitNpc.npcs[npc.slot - 1];
    ahead = npc;
    --ahead.slot;
    npc.state = NpcState::Free;
    return ahead;
}

bool admitsGuests() { return !xWorldMap.inParty && xSound.jukebox && xWorldMap.guestCount < xWorldMap.guestCapacity; }

void takePlace(XSHOPNPC& npc) {
    const Spot spot = queueSpot(npc.slot);
    // Each call sets one waypoint only. When it is reached, waitNpcAi comes back here by
    // waitInLine, until the tile is that of the place.
    if (npc.tile != spot.tile) {
        return setWaitNpcState(npc, NpcState::QueueMovingUp, Motion::Walk, getWaitNpcPos(npc.slot, npc.tile));
    }
    const bool grumbles = ranDom(0, 99) < kGrumblePercent;
    npc.timer = 0;
    setWaitNpcState(npc, NpcState::QueueWaiting, grumbles ? Motion::Complain : Motion::Stand);
    if (grumbles) say(npc, "줄이 와이리 기노");
}

void waitInLine(XSHOPNPC& npc) {
    if (npc.slot == 0 && admitsGuests()) {
        if (isEntranceFree()) {
            return setWaitNpcState(npc, NpcState::QueueToDoor, Motion::Walk, getWaitNpcPos(kDoorPosition, npc.tile));
        }
        say(npc, "입구가 막혀서\n입장할 수가 없잖아!!");
    }
    // Also reached by the first in line when it cannot go in, which then keeps or walks back to
    // its place.
    takePlace(canMoveUp(npc) ? moveUp(npc) : npc);
}

void buyTicket(XSHOPNPC& npc) {
    // Near the club's corner the way to the door turns there first; the ticket is bought at the door itself.
    if (npc.tile != xDoor.tile) return waitInLine(npc);
    setStaffState(xTicketBooth.staff, NpcState::StaffBusy, Motion::SellTicket);
    setWaitNpcState(npc, NpcState::QueueBuyingTicket, Motion::BuyTicket);
}

void stepInside(XSHOPNPC& npc) {
    // The entrance was free when the character set out, but may have been blocked since.
    if (isEntranceFree()) return setWaitNpcState(npc, NpcState::QueueEntering, Motion::Walk, tileInsideDoor());
    say(npc, "입구가 막혀서 입장할 수가 없잖아!!", 4);
    setWaitNpcState(npc, NpcState::QueueTurnedAway, Motion::Complain);
}

void becomeGuest(XSHOPNPC& npc) {
    XSHOPNPC* guest = admitGuest(npc);
    // The place is freed even when admitGuest gives no guest. This must follow that call, which
    // still reads the character.
    npc.state = NpcState::Free;
    if (!guest || !inOwnClub()) return;
    requestShopIn(*guest, GuestEntry::FromQueue);
    countAdmission(*guest);
}

// By the door's front and the lanes: the street has no obstacles, and the shortest way to a lane's end crosses the
// club.
void walkAway(XSHOPNPC& npc) {
    XSHOPNPC* passerBy = elementAt(xWorldMapNpc, makeWorldMapNpc(npc));
    if (passerBy) setWorldMapNpcState(*passerBy, NpcState::StreetWalking, Motion::Walk, tileOutsideDoor());
    npc.state = NpcState::Free;
}

}  // namespace

int getWaitSlot() {
    // A free element at or past the limit does not count: with a limit of 4 and places 0 to 3
    // taken, nobody can join.
    const int position = findIndex(xWaitNpc.npcs, [](const XSHOPNPC& npc) { return !npc.present(); });
    return position < xWaitNpc.limit ? position : kNone;
}

void makeWaitNpc(int position, const XSHOPNPC& model) {
    XSHOPNPC* npc = elementAt(xWaitNpc.npcs, position);
    if (!npc) return;
    *npc = model;
    // The copy brought the model's own type, slot, stars and offset, so these are set after it.
    npc->type = NpcType::Queue;
    npc->slot = position;
    npc->stars.clear();
    npc->offset = {};
    putOn(*npc, queueSpot(position));
    takeNextFacing(*npc);
    setWaitNpcState(*npc, NpcState::QueueWaiting, Motion::Stand);
}

// With the door at x 10 on the X side and the corner at x 12, position 0 lies at x 12, the corner
// itself. Position 1 would be at x 13, an excess of 1, and so lies one tile round the corner, at
// the corner's y less 1.
Spot queueSpot(int position) {
    const Tile corner = outerCorner();
    const int distance = position - kDoorPosition;
    if (doorOnXSide()) {
        const int excess = xDoor.tile.x + distance - corner.x;
        if (excess > 0) return {corner - Tile{0, excess}, Facing::DownRight};
        return {xDoor.tile + Tile{distance, 0}, Facing::UpRight};
    }
    if (!doorOnYSide()) return {};
    const int excess = xDoor.tile.y + distance - corner.y;
    if (excess > 0) return {corner - Tile{excess, 0}, Facing::DownLeft};
    return {xDoor.tile + Tile{0, distance}, Facing::UpLeft};
}

// Each waypoint differs from `from` in one coordinate at most, so every leg is straight. The walk
// first gets round the corner to the goal's side, then lines up with the goal along the wall, and
// last steps in to it.
Tile getWaitNpcPos(int position, Tile from) {
    const Tile corner = outerCorner();
    const auto [goal, facing] = queueSpot(position);
    const bool alongX = facing == Facing::UpRight || facing == Facing::DownLeft;
    // True when the goal's stretch of wall runs along x: before the corner for a door on the X
    // side, past it for one on the Y side.
    if (alongX) {
        if (from.x == kOuterLane.corner.x && from != kOuterLane.corner) return kOuterLane.corner;
        if (from.y < corner.y) return {from.x, corner.y};
        return from.x == goal.x ? goal : Tile{goal.x, from.y};
    }
    if (from.y > corner.y && from.x != kInnerLane.corner.x) return {kInnerLane.corner.x, from.y};
    if (from.x < corner.x) return {corner.x, from.y};
    return from.y == goal.y ? goal : Tile{from.x, goal.y};
}

void waitNpcAi(XSHOPNPC& npc) {
    takeNextFacing(npc);
    switch (npc.state) {
        case NpcState::QueueWaiting:
        case NpcState::QueueMovingUp: return waitInLine(npc);
        case NpcState::QueueToDoor: return buyTicket(npc);
        case NpcState::QueueBuyingTicket: return stepInside(npc);
        case NpcState::QueueEntering: return becomeGuest(npc);
        case NpcState::QueueTurnedAway: return walkAway(npc);
        default: break;
    }
}

void prcWaitNpc(XSHOPNPC& npc) {
    using enum NpcState;
    if (!holdsQueuePlace(npc) || isOnGuestCard(npc)) return;
    const bool finished = animateNpc(npc);
    // Set again on each call in these states, so that the door is open while someone buys a ticket
    // or enters.
    if (inState(npc, {QueueBuyingTicket, QueueEntering})) xDoor.open = true;

    bool decides = finished;
    // A walk decides on arrival, not at the end of its animation.
    if (inState(npc, {QueueMovingUp, QueueToDoor, QueueEntering})) decides = walkNpc(npc);
    // Those behind the first move up as soon as the place ahead is free, and otherwise decide
    // nothing. The first in line keeps `finished`, and so tries the door at the end of each
    // animation.
    if (npc.state == QueueWaiting && npc.slot > 0) decides = canMoveUp(npc);
    if (decides) waitNpcAi(npc);
}
