// What becomes of a lifted guest who is let go.

#include "club/characters/guest.h"
#include "club/characters/guest_ai.h"
#include "club/characters/guest_drag.h"
#include "club/characters/mood.h"
#include "club/characters/seats.h"
#include "club/characters/spots.h"
#include "club/characters/stances.h"
#include "club/facilities/facilities.h"
#include "club/floor/select_tile.h"
#include "progress/quests.h"
#include "progress/tutorial.h"
#include "progress/tutorial_steps.h"

namespace {

// For each wish the action table has a pleased row and then a displeased one.
constexpr int kPleasedOnChair = 83;

constexpr int kSpotDraws = 256;
constexpr int kProtestSeconds = 2;

// The steps of the tutorial that wait for a drop: the second of each lesson about a guest.
constexpr int kDropStep = 1;
constexpr int kThrowOutStep = kRiotLesson + kDropStep;
constexpr std::array kDropSteps{kChairLesson + kDropStep, kDrinkLesson + kDropStep, kFriendLesson + kDropStep,
                                kDateLesson + kDropStep, kThrowOutStep};

bool lessonWatches() { return std::ranges::any_of(kDropSteps, atTutoStep); }

// A guest who wished for nothing is pleased with anything.
bool pleases(const XSHOPNPC& guest, DropKind kind) {
    return !isWish(guest.prevState) || toInt(guest.prevState) - toInt(NpcState::WantsChair) == toInt(kind);
}

void react(XSHOPNPC& guest, DropKind kind, std::optional<QuestCode> quest = std::nullopt) {
    const bool pleased = pleases(guest, kind);
    // Still lifted, a guest whose row does not take (a dance without dances) would hang there for good.
    if (!setAi(guest, kPleasedOnChair + 2 * toInt(kind) + (pleased ? 0 : 1))) standIdle(guest);
    setMood(guest, pleased ? 1 : -1);
    if (!pleased) return;
    if (quest) setQuest(*quest, kNone, 1);
    if (lessonWatches() && !atTutoStep(kThrowOutStep)) xTuto.dropFailed = false;
}

// It stays where it was lifted from.
void putBack(XSHOPNPC& guest) {
    if (getChairSlotNum(guest.tile) == kNone || !setAi(guest, kPleasedOnChair)) {
        setShopNpcStateAi(guest, NpcState::Standing, Motion::Stand);
    }
}

bool putBesideStage(XSHOPNPC& guest, const Facility& stage) {
    for (int draw = 0; draw < kSpotDraws; ++draw) {
        const Spot spot = setInteriorMoveEnd(stage.code, stage.tile);
        if (!isFreeFloor(spot.tile)) continue;
        putOn(guest, spot);
        return true;
    }
    return false;
}

template <class Facilities>
void dropOnFacility(XSHOPNPC& guest, Facilities&& facilities, const DropTarget& target) {
    guest.facilitySlot = findIndex(facilities, [&](const Facility& each) { return each.tile == target.tile; });
    Facility* facility = elementAt(facilities, guest.facilitySlot);
    if (!facility) return putBack(guest);  // the item there has no such facility, or none any more
    guest.facilityWaitKey = facility->key;

    react(guest, target.kind);
    if (target.kind == DropKind::Stage) {
        if (!putBesideStage(guest, *facility)) putBack(guest);
        return;
    }
    if (XSHOPNPC* holder = elementAt(xShopNpc, facility->reservedBy)) delShopNpcLink(*holder);
    facility->reservedBy = guest.slot;
    // Outside the floor there is no way back in.
    if (const Spot spot = setInteriorMoveEnd(facility->code, facility->tile); onFloor(spot.tile)) putOn(guest, spot);
}

void dropOnChair(XSHOPNPC& guest, Tile tile) {
    guest.tile = tile;
    takeSeatHere(guest);
    react(guest, DropKind::Chair, QuestCode::GuestToChair);
}

void dropOnGuest(XSHOPNPC& guest, const DropTarget& target, QuestCode quest) {
    XSHOPNPC& partner = xShopNpc[target.guest];
    if (!partner.present()) return putBack(guest);
    delShopNpcLink(partner);
    startApproach(guest, partner);
    if (const auto spot = setShopNpcMoveEnd(guest, partner)) putOn(guest, *spot);
    react(guest, target.kind, quest);
}

void throwOut(XSHOPNPC& guest) {
    if (guest.mood == Mood::Riot) setQuest(QuestCode::ThrowOutRioter, kNone, 1);
    guest.leaving = true;
    guest.tile = xDoor.tile;
    XSHOPNPC* outside = dismissGuest(guest);
    if (!outside) return;
    outside->facing = Facing::DownLeft;
    outside->timer = kProtestSeconds;
    outside->patience = 0;
    outside->bored = false;
    setWorldMapNpcState(*outside, NpcState::StreetThrownOut, Motion::Complain);

    if (!lessonWatches()) return;
    xTuto.param = outside->slot;
    xTuto.guestThrownOut = true;
    xTuto.dropFailed = !atTutoStep(kThrowOutStep);
}

}  // namespace

void dropGuest() {
    XSHOPNPC& guest = xShopNpc[xDragAndDropNpc.slot];
    const DropTarget& target = xDragAndDropNpc.target;
    if (lessonWatches()) {
        xTuto.phase = TutoPhase::GoalMet;
        xTuto.param = guest.slot;
        xTuto.dropFailed = true;
        xTuto.guestThrownOut = false;
    }
    if (!xDragAndDropNpc.valid) {
        // Outside the floor there is no way back in.
        if (onFloor(xSelectTile.tile)) guest.tile = xSelectTile.tile;
        return standIdle(guest);
    }
    switch (target.kind) {
        case DropKind::Chair: return dropOnChair(guest, target.tile);
        case DropKind::Bar: return dropOnFacility(guest, xBar, target);
        case DropKind::DjBooth: return dropOnFacility(guest, std::span(&xDjBooth, 1), target);
        case DropKind::Stage: return dropOnFacility(guest, xStage, target);
        case DropKind::Friend: return dropOnGuest(guest, target, QuestCode::GuestToFriend);
        case DropKind::Date: return dropOnGuest(guest, target, QuestCode::GuestToPartner);
        case DropKind::Floor: return react(guest, target.kind);
        case DropKind::Door: return throwOut(guest);
        case DropKind::Blocked: return putBack(guest);
    }
}
