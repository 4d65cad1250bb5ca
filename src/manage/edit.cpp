/*
 * Draws the edit screen and routes its touches. xEdit.code decides the mode: kNone means an empty
 * hand, and touches go to the menu in keyMenu; otherwise they go to the ring around the held item
 * in keyRing. Drawing also sets the touch areas that these two test, so a button answers where it
 * was last drawn. A running drag takes the touch before either of them. What a confirmed change
 * does to the map, the balances and the server is left to okEdit and the storing functions.
 */
#include "manage/edit.h"

#include "club/floor/objects.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "manage/edit_ring.h"
#include "manage/held_item.h"
#include "manage/interior_shop.h"
#include "progress/menu_locks.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/popup.h"

namespace {

constexpr int kPickModes = 3;
constexpr int kColumnX = lcdW - 80;

struct StoreWarning {
    InteriorKind kind;
    const char* text;
    int extra = kNone;
};

// Kinds without a row here are put into storage at once, with no question.
constexpr StoreWarning kStoreWarnings[] = {
    {InteriorKind::MusicBox, "뮤직박스를 보관함에 넣을시\n제작중인 음표생산이 취소됩니다."},
    {InteriorKind::Bar, "바를 보관함에 넣을시\n음료판매가 취소됩니다."},
    {InteriorKind::Stage, "스테이지를 보관함에 넣을시\n현재까지의 스테이지\n수익금을 회수합니다.", kStoringStage},
};

// They start on the floor, with nothing in hand.
constexpr std::initializer_list<int> kLessonsAfterPlacing = {9000, 20000, 27000};

base::Loaded<XIMG> imgEditTitle{"edittitle.png"};
base::Loaded<XIMG> imgEditMode{"editmode.png"};
base::Loaded<XIMG> imgInventoryIcon{"inventoryicon.png"};

struct EditButtons {
    XTOUCH shop;
    XTOUCH pickMode;
    XTOUCH storage;
    XTOUCH close;
};

base::Record<EditButtons> buttons;

bool holding() { return xEdit.code != kNone; }

void drawMenu() {
    drawImg(imgEditTitle, cx, 0, Anchor::Top);
    const Cutout strip = whole(imgEditMode);
    drawImg(strip.row(toInt(xEdit.pickMode), kPickModes), kColumnX, lcdH - 320);
    // The strip holds three faces, one of which is shown, and the touch area is half the strip
    // high. With a strip of 240 the face is 80 high and the area 120, so it reaches past the
    // picture.
    buttons.pickMode = XTOUCH::centered(kColumnX, lcdH - 320, strip.w, strip.h / 2);
    drawButton(buttons.storage, imgInventoryIcon, kColumnX, lcdH - 200);
    drawButton(buttons.shop, menuItemFace(MenuItem::Shop), kColumnX, lcdH - 80);
    drawCloseButton(buttons.close, lcdW - 60, 40);

    const Point close = buttons.close.center();
    addTutoKeyAt({4000}, close, "인테리어 설치를 종료하기\n이전화면으로 이동합니다.", HintSide::LowerLeft);
    addTutoKeyAt({6000}, close, kNoHint, HintSide::LowerLeft);
    // With an item in hand, drawRing points the same lessons at the cancel button instead, so the
    // player empties the hand first and then closes.
    if (!holding()) addTutoKeyAt(kLessonsAfterPlacing, close, kNoHint, HintSide::LowerLeft);
}

RingFaces facesFor(const Item& item) {
    // Putting away applies to an item that already stands in the club, hence Move alone. Surfaces,
    // the door and the DJ booth cannot be taken away this way; they can be replaced.
    const bool storable = xEdit.mode == EditMode::Move && !isSurface(item.layer) && item.layer != Layer::Door &&
                          item.kind != InteriorKind::DjBooth;
    return {.top = isSurface(item.layer) ? RingFace::FillAll : RingFace::None,
            .side = storable ? RingFace::PutAway : RingFace::None,
            .rotateShown = showsRotateButton(xEdit.code),
            .rotates = hasRotations(xEdit.code)};
}

void drawRing() {
    const Point at = getMapPos(xEdit.current);
    const Point offset = interiorDrawOffset(xEdit.code);
    drawEditRing({at.x + offset.x, at.y + offset.y}, facesFor(heldItem()));

    addTutoKeyAt(kLessonsAfterPlacing, xEditRing.cancel.center(), kNoHint, HintSide::UpperRight);
    // The hints below belong to the item that the lesson asks for, in whichever rotation it is
    // held. The cancel hint above is for other items too.
    if (withoutRotation(xEdit.code) != xTuto.param) return;
    const Point ok = xEditRing.ok.center();
    addTutoKeyAt({3001}, ok, "이곳을 선택하시면\n인테리어 구매 및 설치를 하실 수 있습니다.", HintSide::UpperRight);
    addTutoKeyAt({17003}, ok, "인테리어를 설치하면 명성도가 증가합니다.", HintSide::UpperRight);
    addTutoKeyAt({5001, 8001, 19001, 26001}, ok, kNoHint, HintSide::UpperLeft);
}

void goToShop() { xEdit.fromShop ? resumeInteriorShop() : openInteriorShop(Screen::Edit, ShopTab::Club); }

void keyMenu() {
    if (pressed(buttons.shop)) {
        if (mayOpen(SystemLock::Shop)) goToShop();
    } else if (pressed(buttons.storage)) {
        if (!mayOpen(SystemLock::Shop)) return;
        goToShop();
        // The tab is chosen after the shop is open, because goToShop may open it on the Club tab.
        selectShopTab(ShopTab::Storage);
    } else if (pressed(buttons.pickMode)) {
        // Steps through the modes and wraps round: from the last, (2 + 1) % 3 gives 0.
        xEdit.pickMode = PickMode{(toInt(xEdit.pickMode) + 1) % kPickModes};
    } else if (pressed(buttons.close)) {
        freeLoadImg(Screen::Edit, false);
        xEdit.fromShop ? resumeInteriorShop() : setWorldMapState(Screen::Floor);
    } else if (isTap()) {
        // Tested last, so a tap on a button does not also pick up the item beneath it.
        pickUpTappedItem();
    }
}

void askToStore() {
    for (const auto& [kind, text, extra] : kStoreWarnings) {
        // Goes by startCode, the item as it was picked up. For a listed kind the storing waits for
        // the popup's answer, and the item stays in hand meanwhile.
        if (interiorKind(xEdit.startCode) == kind) return openPopup(Popup::StoreItem, text, extra);
    }
    invenEdit();
}

void keyRing() {
    if (pressed(xEditRing.top)) {
        // The quote in xAllTile has to be ready before the popup opens, since allTilePrice reads
        // it.
        initAllTile(xEdit.code);
        openPopup(Popup::FillAllTiles);
    } else if (pressed(xEditRing.side)) {
        askToStore();
    } else if (pressed(xEditRing.rotate)) {
        rotateHeldItem();
    } else if (pressed(xEditRing.ok)) {
        if (!getEditErr()) okEdit();
    } else if (pressedIndex(std::array{xEditRing.cancel, buttons.shop, buttons.pickMode, buttons.close}) != kNone) {
        // While an item is held, the shop, mode and close buttons just put it back; a second press
        // is needed for what they normally do.
        cancelEdit();
    } else {
        startDragIfGrabbed(xEdit.current);
    }
}

}  // namespace

void openEdit() {
    openScreen(Screen::Edit);
    xEdit.fromShop = false;
}

void openEditToPlace(int code, EditMode mode) {
    openScreen(Screen::Edit);
    xEdit.fromShop = true;
    xEdit.mode = mode;
    initEditMode(code);
}

void initEdit() {
    releaseHeldItem();
    xEdit.dragging = false;
}

void drawEdit() {
    drawPopupBg();
    drawMenu();
    // Clears the areas of the last frame. An empty hand or a drag leaves them cleared, and
    // drawRing fills them again.
    xEditRing = {};
    if (!holding()) return;
    xEdit.dragging ? drawDragged([](Point at) { drawObj(at, xEdit.code); }) : drawRing();
}

void keyEdit(const ScreenTouch& touch) {
    if (dragOrPan(touch, moveHeldItem)) return;
    holding() ? keyRing() : keyMenu();
}

void editPictures(bool load) { loadOrFreePictures(load, {imgEditTitle, imgEditMode, imgInventoryIcon, kRingAtlas}); }
