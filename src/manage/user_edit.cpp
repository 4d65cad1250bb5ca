/*
 * Lets the player move their own avatar about the floor, turn it and seat it. initUserEdit copies
 * the avatar into a preview, and dragging, turning and sitting change that copy; only commit
 * writes it back to the owner's slot, so cancelling leaves the avatar's record as it was. Drawing
 * also settles whether the preview sits or stands.
 */
#include "manage/user_edit.h"

#include "club/characters/seats.h"
#include "club/floor/entries.h"
#include "club/floor/placement.h"
#include "manage/dancer_edit.h"
#include "manage/edit_ring.h"
#include "progress/tutorial.h"
#include "runtime/popup.h"
#include "social/party.h"

namespace {

Seat* chosenSeat() { return elementAt(xChair, getChairSlotNum(xUserEdit.current)); }

// Keeps the preview's tile and the current tile equal, since drawing uses the one and the checks
// use the other.
void moveAvatar(Tile tile) {
    xUserEdit.preview.tile = xUserEdit.current = keptWithin(tile, floorOrigin(), outerCorner() - Tile{1, 1});
}

// Runs on each draw, so the frame restarts only when the motion changes. A seat also imposes its
// own facing, which undoes any turn made with the ring while sitting.
void sitOrStand() {
    XSHOPNPC& avatar = xUserEdit.preview;
    Seat* seat = chosenSeat();
    const Motion motion = seat ? Motion::Sit : Motion::Stand;
    if (std::exchange(avatar.anim, motion) != motion) avatar.frame = 0;
    avatar.state = seat ? NpcState::Sitting : NpcState::Standing;
    if (!seat) return;

    faceTowards(avatar, facingOf(interiorRotation(seat->code)));
    avatar.chairSlot = getChairSlotNum(xUserEdit.current);
    if (!std::exchange(seat->occupied, true)) seat->guest = kOwnerSlot;
}

bool isFree(Tile tile) { return !isCheckUserEditTile(tile) && !isCheckUserEditNpc(tile); }

void commit() {
    // Tested before isFree, which would refuse the same tile without telling the player why.
    if (chosenSeat() && isCheckUserEditNpc(xUserEdit.current)) {
        return showNotice("이미 의자에 앉아\n있는 사람이 있습니다.");
    }
    if (!isFree(xUserEdit.current)) return;
    xShopNpc[kOwnerSlot] = xUserEdit.preview;
    closeScreen(Screen::UserEdit);
    netUserEdit(AvatarChange::Place);
}

void drawRing() {
    drawEditRing(getMapPos(xUserEdit.current),
                 {.top = RingFace::Dances, .side = RingFace::Characters, .okShown = isFree(xUserEdit.current)});
    addTutoKeyAt({35001}, xEditRing.top.center(), "스테이지처럼 내 캐릭터의 댄스를\n지정하실 수 있습니다.",
                 HintSide::LowerLeft);
    addTutoKeyAt({38000}, xEditRing.handle.center(), kNoHint, HintSide::UpperLeft);
    addTutoKeyAt({38000}, xEditRing.ok.center(), kNoHint, HintSide::UpperLeft);
}

}  // namespace

void initUserEdit() {
    xUserEdit.preview = xShopNpc[kOwnerSlot];
    xUserEdit.preview.offset = {};
    // xEdit is not this screen's own, so a drag left over in it would hide the ring.
    xEdit.dragging = false;
    moveAvatar(xUserEdit.preview.tile);
}

bool isCheckUserEditNpc(Tile tile) {
    // Starts after the owner's slot, so the avatar never blocks the tile it already stands on.
    return std::ranges::any_of(std::span(xShopNpc).subspan(kOwnerSlot + 1),
                               [&](const XSHOPNPC& guest) { return guest.present() && guest.tile == tile; });
}

void drawUserEdit() {
    sitOrStand();
    animatePreview(xUserEdit.preview);
    xEdit.dragging ? drawDragged([](Point at) { drawFigure(xUserEdit.preview, at); }) : drawRing();
}

void keyUserEdit(const ScreenTouch& touch) {
    if (dragOrPan(touch, moveAvatar)) return;
    if (pressed(xEditRing.rotate)) {
        faceTowards(xUserEdit.preview, turned(xUserEdit.preview.facing, 1));
    } else if (pressed(xEditRing.ok)) {
        commit();
    } else if (pressed(xEditRing.cancel)) {
        closeScreen(Screen::UserEdit);
    } else if (pressed(xEditRing.top)) {
        openScreen(Screen::DancerEdit);
        initDancerEdit(Screen::UserEdit);
    } else if (pressed(xEditRing.side)) {
        openScreen(Screen::CharacterShop);
    } else {
        // Reached only when no ring button was pressed, so the buttons win over the avatar beneath
        // them.
        startDragIfGrabbed(xUserEdit.current);
    }
}

void userEditPictures(bool load) { loadOrFreePictures(load, {kRingAtlas}); }
