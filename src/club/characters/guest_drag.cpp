/*
 * Carries a character from a long press to its drop, with xDragAndDropNpc as the state its
 * functions share. prcMoveEventTime counts the press and starts the lift; prcDragAndDropNpc then
 * scrolls the map, follows the finger and has the target searched anew on each call. The search
 * leaves kind, tile and slot in the record, where dropGuest reads them once the phase has gone
 * from Dragging through Dropped to None. Drawing reads the same record, but also moves on the ages
 * of the box and the trail.
 */
#include "club/characters/guest_drag.h"

#include "club/characters/guest.h"
#include "club/characters/overlays.h"
#include "club/facilities/facilities.h"
#include "club/floor/select_tile.h"
#include "club/floor/tile_marks.h"
#include "club/hud/party_hud.h"
#include "club/world_map.h"
#include "progress/tutorial.h"
#include "progress/tutorial_steps.h"
#include "runtime/sprite.h"
#include "social/party.h"

namespace {

constexpr int kLongPressTicks = 10;

constexpr int kScrollMargin = 49;
constexpr int kScrollSpeed = 10;  // pixels a tick

constexpr int kLiftHeight = 16;
constexpr int kBoxHeight = 200;
constexpr int kTrailFade = 15;  // alpha a tick

constexpr int kCursorFrame = 4051;
constexpr std::array kCursorBob{0, 0, 0, 1, 3, 4, 5, 6, 7, 8, 8, 8, 7, 6, 5, 4, 3, 1, 0, 0, 0};

// What a guest wishes for is found before anything else, and from further away.
struct WishedTarget {
    NpcState wish;
    Select search;
    DropKind kind;
};

constexpr WishedTarget kWishedTargets[] = {
    {NpcState::WantsChair, Select::FreeChair, DropKind::Chair},
    {NpcState::WantsDrink, Select::FreeBar, DropKind::Bar},
    {NpcState::WantsFriend, Select::Guest, DropKind::Friend},
    {NpcState::WantsDate, Select::GuestOfOtherGender, DropKind::Date},
    {NpcState::WantsSong, Select::FreeDjBooth, DropKind::DjBooth},
    {NpcState::WantsStage, Select::Stage, DropKind::Stage},
};

// The slot counts in the queue or on the floor according to fromQueue, so both must be set before
// this is called.
XSHOPNPC& liftedGuest() {
    return xDragAndDropNpc.fromQueue ? xWaitNpc.npcs[xDragAndDropNpc.slot] : xShopNpc[xDragAndDropNpc.slot];
}

bool floorHasFinger() { return onScreen(Screen::Floor) && playState == PlayState::None; }

bool waitsAtPartyDoor() { return xWorldMap.inParty && waitingAtPartyDoor(); }

// A guest is let go only when the floor is left; the waiting avatar also when a popup comes over it.
bool keepsHolding() { return xDragAndDropNpc.fromQueue ? floorHasFinger() : onScreen(Screen::Floor); }

void followFinger() { xDragAndDropNpc.finger = {xTouchS.x, xTouchS.y}; }

void lift(int slot) {
    xDragAndDropNpc.phase = DragPhase::Dragging;
    xDragAndDropNpc.slot = slot;
    setShopNpcStateAi(liftedGuest(), NpcState::Dragged, Motion::Stand);
}

// The avatar keeps its place in the queue, and nobody moves up into it.
void liftFromQueue(int position) {
    xDragAndDropNpc.phase = DragPhase::Dragging;
    xDragAndDropNpc.slot = position;
    xDragAndDropNpc.fromQueue = true;
    xWorldMap.tapValid = false;
    setWaitNpcState(liftedGuest(), NpcState::Dragged, Motion::Stand);
}

void startLift() {
    if (waitsAtPartyDoor()) {
        const int position = floorHasFinger() ? waitingAvatarUnderFinger() : kNone;
        if (position != kNone) liftFromQueue(position);
    } else if (selectTile(Select::Guest)) {
        lift(xSelectTile.slot);
    }
}

// Anywhere on the floor asks to come in; the popup's answer, or a refusal, puts the avatar back in line.
void dropWaitingAvatar() {
    if (xDragAndDropNpc.valid && floorHasFinger() && offerToJoinParty()) return;
    cancelJoinParty();
}

// Pixels to add to the map's origin. With an extent of 800, positions up to 49 give 10, positions
// from 751 give -10, and those between give 0.
int scrollAt(int position, int extent) {
    if (position <= kScrollMargin) return kScrollSpeed;
    return position >= extent - kScrollMargin ? -kScrollSpeed : 0;
}

std::optional<DropKind> facilityUnderFinger() {
    if (!selectTile(Select::Object)) return std::nullopt;
    switch (interiorKind(codeAt(Layer::Object, xSelectTile.tile))) {
        case InteriorKind::Bar: return DropKind::Bar;
        case InteriorKind::Stage: return DropKind::Stage;
        case InteriorKind::DjBooth: return DropKind::DjBooth;
        default: return std::nullopt;
    }
}

std::optional<DropKind> groundUnderFinger(const XSHOPNPC& guest) {
    if (!selectTile(Select::AnyTile)) return std::nullopt;
    const Tile tile = xSelectTile.tile;
    // Off the floor lies the way out, but the owner's avatar is not to be thrown out.
    if (!onFloor(tile)) return guest.slot == kOwnerSlot ? DropKind::Blocked : DropKind::Door;

    addMeCursor4(tile);
    if (!isFreeFloor(tile)) return DropKind::Blocked;
    // Free floor is a target only for a guest who wished for it. For others the drop counts as not
    // valid, and dropGuest just stands them on this tile.
    return guest.prevState == NpcState::WantsFloor ? std::optional(DropKind::Floor) : std::nullopt;
}

std::optional<DropKind> floorUnderFinger() {
    if (!selectTile(Select::FloorTile)) return std::nullopt;
    addMeCursor4(xSelectTile.tile);
    return DropKind::Floor;
}

// Leaves the tile, and a guest's slot, in xSelectTile.
std::optional<DropKind> targetUnderFinger(const XSHOPNPC& guest) {
    if (xDragAndDropNpc.fromQueue) return floorUnderFinger();
    const auto foundItself = [&] { return xSelectTile.slot == guest.slot; };
    for (const WishedTarget& wished : kWishedTargets) {
        if (guest.prevState != wished.wish || !selectTile(wished.search)) continue;
        // The lifted guest is still in the table, so the search for a friend can find the guest
        // itself; then the general searches below take over.
        if (wished.search != Select::Guest || !foundItself()) return wished.kind;
    }
    // The searches share xSelectTile, so a kind must be returned right after the search that found
    // it, before another one overwrites the tile.
    if (const auto facility = facilityUnderFinger()) return facility;
    if (selectTile(Select::FreeChair)) return DropKind::Chair;
    if (!selectTile(Select::Guest)) return groundUnderFinger(guest);
    if (foundItself()) return std::nullopt;
    // Decided whatever the wish was: a guest who wanted a chair and is held over one of the same
    // gender gets Friend, and pleases() then compares 0 with 2 and finds it displeased.
    return xShopNpc[xSelectTile.slot].gender == guest.gender ? DropKind::Friend : DropKind::Date;
}

}  // namespace

// Compares addresses, since a queue position and a floor slot can be the same number.
bool isLifted(const XSHOPNPC& npc) { return xDragAndDropNpc.phase != DragPhase::None && &liftedGuest() == &npc; }

void prcMoveEventTime() {
    if (!onScreen(Screen::Floor) || xWorldMap.swallowTouch || !xWorldMap.tapValid) return;
    if (!inOwnClub() && !waitsAtPartyDoor()) return;
    if (atTutoStep(kMoodLesson)) return;  // that lesson wants a tap on the guest, not a lift
    // Equality lets one press fire once, on its tenth counted tick; at 11 and beyond, a finger
    // that stays down does nothing here.
    if (++xWorldMap.pressTicks != kLongPressTicks) return;
    followFinger();
    // A second finger's long press would take another guest and leave the first held for good.
    if (xDragAndDropNpc.phase == DragPhase::None) startLift();
}

void prcDragAndDropNpc() {
    XDRAGANDDROPNPC& drag = xDragAndDropNpc;
    if (drag.phase == DragPhase::Dropped) {
        // Cleared before the drop runs, so isLifted no longer holds for the guest; slot and target
        // stay, for the drop still needs them.
        drag.phase = DragPhase::None;
        drag.fromQueue ? dropWaitingAvatar() : dropGuest();
    } else if (drag.phase == DragPhase::Dragging && !keepsHolding()) {
        drag.phase = DragPhase::Dropped;
    } else if (drag.phase == DragPhase::Dragging) {
        // By the finger on the screen: in map space the margins would lie inside the screen, or beyond it, when zoomed.
        xMap.origin.x += scrollAt(xTouch.x, lcdW);
        xMap.origin.y += scrollAt(xTouch.y, lcdH);
        followFinger();
        checkDragAndDropInfoBox();
    }
}

void checkDragAndDropInfoBox() {
    XDRAGANDDROPNPC& drag = xDragAndDropNpc;
    const std::optional<DropKind> kind = targetUnderFinger(liftedGuest());
    // A new kind makes the box pop in afresh, while from one chair to the next it stays open. Over
    // nothing the count is not reset, so the box can close step by step with the old kind's
    // picture.
    if (kind && kind != drag.target.kind) drag.boxTicks = 0;
    drag.valid = kind.has_value();
    drag.target = {kind.value_or(drag.target.kind), xSelectTile.tile, xSelectTile.slot};
}

void drawDragAndDropNpc() {
    XDRAGANDDROPNPC& drag = xDragAndDropNpc;
    if (drag.phase == DragPhase::None) {
        drag.valid = false;
        drag.boxTicks = 0;
        return;
    }
    XSHOPNPC& guest = liftedGuest();
    drawCharacter(guest.face, guest.anim, guest.frame, drag.finger.x, drag.finger.y - kLiftHeight, guest.facing);

    drag.boxTicks = std::clamp(drag.boxTicks + (drag.valid ? xGame.ticks : -xGame.ticks), 0, kPopInSteps);
    const Point box{drag.finger.x, drag.finger.y - kBoxHeight};
    drawPoppingIn(kFirstWishFrame + toInt(drag.target.kind), box, drag.boxTicks);
}

void addMeCursor4(Tile tile) {
    auto& trail = xDragAndDropNpc.trail;
    // A tile crossed again gets its old mark back at full strength, not a second one.
    TrailMark* known = elementAt(trail, findIndex(trail, [&](const TrailMark& mark) { return mark.tile == tile; }));
    if (known) {
        known->age = 0;
    } else {
        trail.add({tile});
    }
}

void drawMeCursor4() {
    auto& trail = xDragAndDropNpc.trail;
    // Falls from 255 to 0 in 17 ticks, as 255 - 15 * 17 = 0, and then the mark is removed.
    const auto strength = [](const TrailMark& mark) { return 255 - kTrailFade * mark.age; };
    // Backwards, so that a removal does not shift the marks still to be visited.
    for (int i = trail.size() - 1; i >= 0; --i) {
        TrailMark& mark = trail[i];
        ScopedAlpha alpha(strength(mark) * 255 / 100);
        drawTileMark(getMapPos(mark.tile), !isBlocked(Layer::Object, mark.tile));
        mark.age += xGame.ticks;
        if (strength(mark) <= 0) trail.remove(i);
    }
}

void drawMeCursor(Point at) { drawPacker(kCursorFrame, at.x, at.y + kCursorBob[prcCnt % countOf(kCursorBob)]); }
