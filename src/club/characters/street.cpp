// What passers-by do.

#include "club/characters/street.h"

#include <cstdio>

#include "club/characters/door_queue.h"
#include "club/characters/guest.h"
#include "club/characters/stances.h"
#include "runtime/numbers.h"
#include "social/profiles.h"

namespace {

constexpr int kPausePercent = 10;  // on each tile

void walkTo(XSHOPNPC& npc, Tile goal, NpcState state = NpcState::StreetWalking) {
    setWorldMapNpcState(npc, state, Motion::Walk, goal);
}

// The tile alone tells how far the walk has come: start leads to the corner, the corner to the
// end, and at the end the slot is freed. From any other tile, such as the one outside the door,
// the walk joins the inner lane at its corner.
void followLane(XSHOPNPC& npc) {
    for (const Lane& lane : kLanes) {
        if (npc.tile == lane.start) return walkTo(npc, lane.corner);
        if (npc.tile == lane.corner) return walkTo(npc, lane.end);
        if (npc.tile == lane.end) return setWorldMapNpcState(npc, NpcState::Free, Motion::Stand);
    }
    walkTo(npc, kInnerLane.corner);
}

void headForQueue(XSHOPNPC& npc) {
    const Tile place = queueSpot(npc.queueSlot).tile;
    if (npc.tile == place) {
        // The queue gets its character from this record, so the street slot is freed only
        // afterwards.
        makeWaitNpc(npc.queueSlot, npc);
        npc.state = NpcState::Free;
        return;
    }
    const Tile waypoint = getWaitNpcPos(npc.queueSlot, npc.tile);
    // Only the last leg is StreetToQueue, and random pauses happen only in StreetWalking, so
    // nobody stops on that leg.
    walkTo(npc, waypoint, waypoint == place ? NpcState::StreetToQueue : NpcState::StreetWalking);
}

void walkOn(XSHOPNPC& npc) {
    // Somebody else may have taken the place during the walk. Another is then asked for, and if
    // there is none the visitor walks on down the lane.
    if (npc.joinQueue && holdsQueuePlace(xWaitNpc.npcs[npc.queueSlot])) {
        npc.queueSlot = getWaitSlot();
        npc.joinQueue = npc.queueSlot != kNone;
    }
    npc.joinQueue ? headForQueue(npc) : followLane(npc);
}

// The path is left alone, so the walk goes on from the tile where it paused.
void resumeWalk(XSHOPNPC& npc) {
    npc.state = NpcState::StreetWalking;
    npc.anim = Motion::Walk;
    npc.frame = 0;
}

void becomeGuest(XSHOPNPC& npc) {
    admitGuest(npc);
    xGuestProfile.instantEntry = false;
    npc.state = NpcState::Free;
}

}  // namespace

int makeWorldMapNpc(const XSHOPNPC& model, Tile tile) {
    const int slot = findIndex(xWorldMapNpc, [](const XSHOPNPC& npc) { return !npc.present(); });
    if (slot == kNone) return kNone;
    // The whole record is overwritten, so the slot number and the street's own fields must be set
    // after this.
    XSHOPNPC& npc = xWorldMapNpc[slot] = model;
    npc.slot = slot;
    npc.type = NpcType::Street;
    npc.joinQueue = false;
    npc.leaving = true;
    npc.eventBox = {};
    // With kNone as x, the character keeps the model's tile and offset and so appears exactly
    // where the model was.
    if (tile.x != kNone) {
        npc.tile = tile;
        npc.offset = {};
    }
    return slot;
}

void worldMapNpcAi(XSHOPNPC& npc) {
    using enum NpcState;
    takeNextFacing(npc);
    switch (npc.state) {
        case StreetStanding:
        case StreetWalking:
        case StreetToQueue: return walkOn(npc);
        case StreetPausing: return resumeWalk(npc);
        // The queue is given up first, or walkOn would send the character to its place once it is
        // outside the door.
        case StreetThrownOut: npc.joinQueue = false; return walkTo(npc, tileOutsideDoor());
        case StreetAdmitted: return walkTo(npc, tileInsideDoor(), StreetEntering);
        case StreetEntering: return becomeGuest(npc);
        default: std::printf("ERR>>xNpc->state>>%d\n", toInt(npc.state));
    }
}

// Runs one character for one tick. Those who walk decide what to do next on arrival, the others
// when their animation ends. One shown on the guest card is held still, and the end of the smoke
// is not acted on here.
void prcWorldMapNpc(XSHOPNPC& npc) {
    using enum NpcState;
    if (!npc.present() || isOnGuestCard(npc)) return;
    if (inState(npc, {StreetEntering, StreetThrownOut})) xDoor.open = true;
    const bool finished = animateNpc(npc);

    if (!inState(npc, {StreetWalking, StreetToQueue, StreetEntering})) {
        if (finished && npc.state != StreetInSmoke) worldMapNpcAi(npc);
        return;
    }
    const WalkStep step = stepAlongPath(npc);
    if (step == WalkStep::Arrived) {
        // A pause can begin only on a whole tile before the goal; draws from 0 to 9 out of 100
        // start one.
        worldMapNpcAi(npc);
    } else if (step == WalkStep::OnTile && npc.state == StreetWalking && ranDom(0, 99) < kPausePercent) {
        setWorldMapNpcState(npc, StreetPausing, Motion::Stand);
    }
}
