// Touches on the club's floor: presses go to the HUD, taps to what lies under the finger, and drags pan the map.

#include "club/floor_input.h"

#include "club/characters/guest_drag.h"
#include "club/facilities/facilities.h"
#include "club/floor/map.h"
#include "club/floor/select_tile.h"
#include "club/hud/hud.h"
#include "club/hud/party_hud.h"
#include "club/world_map.h"
#include "manage/bar_screens.h"
#include "manage/beat_box_screens.h"
#include "manage/dancer_edit.h"
#include "manage/facility_info.h"
#include "manage/staff_select.h"
#include "manage/user_edit.h"
#include "progress/tutorial.h"
#include "progress/tutorial_steps.h"
#include "runtime/sound.h"
#include "server/messages/friends.h"
#include "server/users.h"
#include "social/guest_book.h"
#include "social/profiles.h"

namespace {

// The piece of furniture under the finger.
struct TappedObject {
    // Empty when no object was hit. An empty optional is unequal to each kind, so the tap
    // functions can compare it without a check.
    std::optional<InteriorKind> kind;
    Tile tile;
};

// The tile is copied out at once, because later searches write to the same xSelectTile.
TappedObject objectUnderFinger() {
    if (!selectTile(Select::Object)) return {};
    return {interiorKind(codeAt(Layer::Object, xSelectTile.tile)), xSelectTile.tile};
}

// Each tap... function returns true when the tap ends with it.

bool tapBubbles(std::initializer_list<Bubble> types) { return std::ranges::any_of(types, selectEventBox); }

// Those that pay come before those that only open a screen.
bool tapInnerBubbles() {
    // The order is the priority: any_of and || both stop at the first hit, so one tap sets off at
    // most one bubble. The catch-all type therefore has to stay last.
    return tapBubbles({Bubble::BeatBoxDone, Bubble::BarDone, Bubble::TipsFull, Bubble::DjDone}) ||
           (xWorldMap.inParty && tapBubbles({Bubble::PartyAction})) ||
           (xWorldMap.visiting && tapBubbles({Bubble::BarHelp, Bubble::BeatBoxHelp, Bubble::DancerHelp})) ||
           tapBubbles({Bubble::Any});
}

bool tapTicketBooth() {
    if (tapBubbles({Bubble::TicketsFull, Bubble::TicketBoothHelp, Bubble::NeedsTicketer})) return true;
    // The bubbles above work in a friend's club too, while the ticketer and the booth react in the
    // player's own club alone.
    if (!inOwnClub() || (!selectTile(Select::Ticketer) && !selectTile(Select::TicketBooth))) return false;
    xTicketBooth.staffed() ? openScreen(Screen::TicketInfo) : openTicketerSelect(Screen::Floor);
    return true;
}

// The slot belongs to whichever search has just succeeded, and each search has its own array, so
// it must be used before the next call of selectTile.
bool tapPasserBy() {
    if (selectTile(Select::StreetNpc)) {
        openGuestProfile(xWorldMapNpc[xSelectTile.slot]);
    } else if (selectTile(Select::QueueNpc)) {
        openGuestProfile(xWaitNpc.npcs[xSelectTile.slot]);
    } else {
        return false;
    }
    return true;
}

bool tapOuterWalls() {
    // While the outer walls are shown, a tap that gets this far ends here even if it hits nothing.
    // Only a tile near the floor turns the view back.
    if (!xWorldMap.showWallSide) return false;
    if (selectTile(Select::TileNearFloor)) xWorldMap.showWallSide = false;
    return true;
}

// A null facility counts as idle, and so does one whose state is still Running with no seconds
// left.
template <class Producer>
bool isProducing(const Producer* facility) {
    return facility && facility->state == FacilityState::Running && facility->secondsLeft > 0;
}

bool tapBeatBox(const TappedObject& object) {
    if (object.kind != InteriorKind::MusicBox) return false;
    xBeatBoxInfo.box = getBeatBoxKey(getBeatBoxPosKey(object.tile));
    // An idle box opens nothing but still ends the tap, so the tap doesn't fall through to a guest
    // behind it.
    if (isProducing(elementAt(xBeatBox.boxes, xBeatBoxInfo.box))) openScreen(Screen::BeatBoxInfo);
    return true;
}

bool tapDjBooth(const TappedObject& object) {
    // The DJ is searched for only when the object is no booth, so a tap on either of them leads to
    // the same screen.
    if (object.kind != InteriorKind::DjBooth && !selectTile(Select::Dj)) return false;
    isProducing(&xDjBooth) ? openScreen(Screen::DjBoothInfo) : openDjSelect(Screen::Floor);
    return true;
}

bool tapBar(const TappedObject& object) {
    const bool onBar = object.kind == InteriorKind::Bar;
    if (!onBar && !selectTile(Select::Bartender)) return false;
    // The slot is valid here only because a tap off the bar must have found a bartender to pass
    // the test above.
    xBarInfo.bar = onBar ? getBarKey(getBarPosKey(object.tile)) : xSelectTile.slot;
    if (isProducing(elementAt(xBar, xBarInfo.bar))) openScreen(Screen::BarInfo);
    return true;
}

void openStageInfo(int index) {
    xStageInfo.stage = index;
    // An index without a stage gives null and a stage may have no dancers; neither opens the
    // screen, though the index has been stored by then.
    const Stage* stage = elementAt(xStage, index);
    if (stage && !stage->dancers.empty()) openScreen(Screen::StageInfo);
}

bool tapStage(const TappedObject& object) {
    if (object.kind != InteriorKind::Stage) return false;
    openStageInfo(getStageKey(getStagePosKey(object.tile)));
    return true;
}

bool tapDancer() {
    if (!selectTile(Select::Dancer)) return false;
    // For a dancer the slot is used as the index of the stage, not of a character.
    openStageInfo(xSelectTile.slot);
    return true;
}

bool tapOwnAvatarInParty() {
    if (!selectTile(Select::Owner)) return false;
    openScreen(Screen::UserEdit);
    initUserEdit();
    return true;
}

// Any type other than Queue and Street is looked up among the club's guests. The slot is not
// checked, so it must fit the array that the type selects. The result refers to the live entry,
// not to a copy.
XSHOPNPC& characterOf(const VisitorPhoto& photo) {
    if (photo.type == NpcType::Queue) return xWaitNpc.npcs[photo.slot];
    return photo.type == NpcType::Street ? xWorldMapNpc[photo.slot] : xShopNpc[photo.slot];
}

bool tapVisitorPhoto() {
    if (!selectTile(Select::VisitorPhoto)) return false;
    XSHOPNPC& npc = characterOf(xGuestProfile.photos[xSelectTile.photo]);
    if (xWorldMap.inParty) {
        // The player's own photo never offers the game, even when it may be played.
        const bool offersCouplePang = npc.ownerKey != xPlayer.userKey && mayPlayPang();
        openMiniProfile(npc.ownerKey, userOf(npc.ownerKey).mainCharacter, Screen::Floor, offersCouplePang);
    } else {
        openGuestProfile(npc);
    }
    return true;
}

bool tapGuest() {
    if (!selectTile(Select::Guest)) return false;
    // The owner's slot leads to the dancer screen only in the player's own club; elsewhere it is
    // treated like any guest. On a restricted visit the tap is used up without opening anything.
    if (inOwnClub() && xSelectTile.slot == kOwnerSlot) {
        initDancerEdit(Screen::Floor);
        openScreen(Screen::DancerEdit);
    } else if (!xWorldMap.restrictedVisit) {
        openGuestProfile(xShopNpc[xSelectTile.slot]);
    }
    return true;
}

// Only taps on this guest get through, so nothing that stands beside it may take them.
bool tapLessonGuest() {
    // The parameter serves as a guest index during this step. If no guest has it, the result is
    // null and the tap goes on as usual.
    XSHOPNPC* guest = atTutoStep(kMoodLesson) ? elementAt(xShopNpc, xTuto.param) : nullptr;
    if (guest) openGuestProfile(*guest);
    return guest != nullptr;
}

void tapFloor() {
    if (tapLessonGuest()) return;
    // Searched once, before the others overwrite xSelectTile, and then handed to each function
    // that asks about furniture.
    const TappedObject object = objectUnderFinger();
    if (tapTicketBooth() || tapPasserBy() || tapOuterWalls() || tapInnerBubbles()) return;
    if (inOwnClub() && (tapBeatBox(object) || tapDjBooth(object) || tapBar(object) || tapStage(object))) return;
    if (xWorldMap.inParty && tapOwnAvatarInParty()) return;
    if (tapVisitorPhoto() || (inOwnClub() && tapDancer()) || (!xWorldMap.inParty && tapGuest())) return;
    if (selectTile(Select::TileOutsideFloor)) xWorldMap.showWallSide = true;
}

}  // namespace

void keyPlay(const ScreenTouch& touch) {
    const bool holdsGuest = xDragAndDropNpc.phase == DragPhase::Dragging;
    if (touch.event != TouchEvent::Release) {
        // The HUD is asked first even while a guest is held; the map pans only if the HUD did not
        // take the touch and no guest is being dragged.
        if (!keyWorldMapUi() && !holdsGuest) setMapPosScale(touch);
        return;
    }
    if (holdsGuest) {
        xDragAndDropNpc.phase = DragPhase::Dropped;
        playSnd(Sound::GuestDrop);
    }
    // Dropping a guest does not end the release: if the tap still counts as valid, the floor
    // handles it too.
    if (xWorldMap.tapValid) tapFloor();
}

void setMyShopRefresh() {
    xWorldMap.connecting = true;
    xWorldMap.refreshing = true;
    reloadOwnMail();
    addNetEvent(NetEvent::InviteList);
    requestHelpRefresh();
}
