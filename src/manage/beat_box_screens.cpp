/*
 * Runs the recipe window, the picking of further music boxes, the panel of a working box and the
 * note storage. A recipe tapped in the window opened from the floor starts at that window's box
 * and leads to BeatBoxEdit, where tapped idle boxes get the same recipe. Finished boxes go through
 * collectBeatBox, which asks first whether the notes fit. xBeatBoxShop keeps the box, the recipe
 * and the screen to return to; xBeatBoxInfo keeps the box that the panel, its popups and the
 * collecting act on.
 */
#include "manage/beat_box_screens.h"

#include "club/event_box.h"
#include "club/facilities/facilities.h"
#include "club/facilities/income.h"
#include "club/floor/lesson_marks.h"
#include "club/floor/objects.h"
#include "club/world_map.h"
#include "manage/interior_shop.h"
#include "progress/menu_locks.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/sound.h"
#include "runtime/tables.h"
#include "server/player.h"

namespace {

// The window of the recipes and of the storage.
constexpr ColumnLayout kColumns{{Axis::Horizontal, cx - 404, cy + 70, kColumnWidth, 5, -242},
                                {cx - 530, 0, 1060, lcdH}};
constexpr XTOUCH kClose{cx + 480, cy - 250, 100, 100};
constexpr XTOUCH kStorageLink{cx - 550, cy - 168, 160, 60};
constexpr XTOUCH kShopLink = XTOUCH::centered(cx + 425, cy - 138, 230, 60);
constexpr Point kBalance{cx - 230, cy - 138};
constexpr Color kFullStorage{255, 0, 0};
constexpr int kNameRise = 143;

// A recipe's picture is this frame plus its index: the recipe at index 3 has frame 1023.
constexpr int kFirstRecipeFrame = 1020;
constexpr int kMusicBoxSubTab = 1;

constexpr int kRecipeLesson = 9000;

base::Loaded<XIMG> imgShopBg{"product_beatboxbg.png"};
base::Loaded<XIMG> imgRecipeSlot{"product_slotbg1.png"};  // the card above, the cover of a locked one below
base::Loaded<XIMG> imgInfoBg{"beatboxinfobg.chs"};
base::Loaded<XIMG> imgStoreBg{"beatboxstorebg.chs"};
base::Loaded<XIMG> imgStoreSlot{"beatboxstoreslot.png"};

constexpr InfoLayout kInfo{
    .background = imgInfoBg, .discards = true, .gaugeY = cy + 62, .buttonsY = cy + 156, .closeTop = cy - 200};

struct XBEATBOXSTORE {
    Screen caller = Screen::Floor;
    Columns columns;
    XTOUCH close;
    XTOUCH shopLink;
};

base::Record<XBEATBOXSTORE> xBeatBoxStore;

struct XBEATBOXEDIT {
    XTOUCH close;
};

base::Record<XBEATBOXEDIT> xBeatBoxEdit;

BeatBox& shownBox() { return xBeatBox.boxes[xBeatBoxInfo.box]; }

// Reads box and recipe from xBeatBoxShop, so both have to be set before the call.
void startPickedRecipe() { startSales(xBeatBox.boxes[xBeatBoxShop.box].code, xBeatBoxShop.recipe, xBeatBoxShop.box); }

void showRecipes(int box, Screen caller) {
    // The panel's box is set as well, so that closing the recipes can lead back to the same box.
    xBeatBoxShop.box = xBeatBoxInfo.box = box;
    xBeatBoxShop.caller = caller;
    xBeatBoxShop.columns.scroll = {};
    openScreen(Screen::BeatBoxShop);
}

void showStorage(Screen caller) {
    // A fresh record also puts the scroll back to the start.
    xBeatBoxStore = {.caller = caller};
    openScreen(Screen::BeatBoxStore);
}

void drawNoteBalance() {
    const std::string text = format("%s/%s", setCommaNum(xPlayer.beat).c_str(), setCommaNum(xBeatBox.storage).c_str());
    // Red from the moment the storage is full: 499 of 500 is white, 500 of 500 is red.
    gDrawString(kBalance.x, kBalance.y, text, Anchor::Center, 25,
                xPlayer.beat < xBeatBox.storage ? kWhite : kFullStorage);
}

void drawRecipe(const ListRow& column, XTOUCH& button) {
    const XBEATBOXDATA& recipe = recipeData(column.index);
    const int x = column.x, y = column.y;
    drawImg(whole(imgRecipeSlot).upper(), x, y);
    gDrawString(x, y - kNameRise, recipe.name, Anchor::Center, 25, kTextBrown);
    drawPacker(kFirstRecipeFrame + column.index, x, y - 48);
    drawIconString(Icon::Beat, IconSize::Small, format("x%d", recipe.notes), x, y + 42, Anchor::Center, 25);
    drawIconString(Icon::Time, IconSize::Small, setTimeNum2(recipe.seconds), x, y + 76, Anchor::Center, 23);
    // Opened from the panel, the button has no caption, since keyBeatBoxShop starts nothing from
    // there.
    if (xBeatBoxShop.caller == Screen::Floor) {
        drawConfirmButton(button, x, y + 130, "음표제작", 26);
    } else {
        drawButton(button, atlasFrame(kConfirmButtonFrame).upper(), x, y + 130);
    }
    if (xPlayer.lv < recipe.requiredLevel) {
        drawImg(whole(imgRecipeSlot).lower(), x, y);
        drawLevelLock(column, recipe.requiredLevel);
    }
    if (column.index == 0 && atTutoStep(kRecipeLesson)) {
        addTutoKey(button.center(), "음표생산을 시작하실 수 있습니다.", HintSide::UpperRight);
    }
}

void drawStoringBox(const ListRow& column, XTOUCH&) {
    // The code of a placed box includes its rotation; the item's data and picture are looked up
    // without it.
    const int code = withoutRotation(xBeatBox.boxes[column.index].code);
    const InteriorItem& item = interiorData(code);
    drawImg(imgStoreSlot, column.x, column.y);
    drawObjMenu(code, column.x, column.y - 12, MenuIconSize::Huge);
    gDrawString(column.x, column.y - kNameRise, item.name, Anchor::Center, 25, kTextBrown);
    gDrawString(column.x, column.y + 128, format("보관량 +%d", item.noteStorage), Anchor::Center, 25, kWhite);
}

}  // namespace

void openBeatBoxShop(int box) { showRecipes(box, Screen::Floor); }

void tapIdleBeatBox(int box) {
    if (!onScreen(Screen::BeatBoxEdit)) return openBeatBoxShop(box);
    xBeatBoxShop.box = box;
    startPickedRecipe();
}

void collectBeatBox(int box) {
    // Set before the check, because the popup's overflowingNotes and collectFittingNotes read the
    // box from here.
    xBeatBoxInfo.box = box;
    if (!notesFit(box)) return openPopup(Popup::BeatStoreFull);
    completeSales(shownBox().code, box);
}

void initBeatBoxShop() {
    // The first recipe of zero seconds ends the list: found at index 12, it leaves the 12 recipes
    // 0 to 11. Without one the whole table counts.
    const int end = findIndex(xBeatBoxData, [](const XBEATBOXDATA& recipe) { return recipe.seconds == 0; });
    xBeatBoxShop.recipeCount = end == kNone ? countOf(xBeatBoxData) : end;
    xBeatBoxShop.recipe = kNone;
}

void beatBoxShopPictures(bool load) { loadOrFreePictures(load, {imgShopBg, imgRecipeSlot}); }

void drawBeatBoxShop() {
    drawImg(imgShopBg, cx, cy);
    drawCloseArea(xBeatBoxShop.close, kClose);
    drawLink(xBeatBoxShop.storageLink, kStorageLink, "음표보관함");
    drawNoteBalance();
    drawColumns(xBeatBoxShop.columns, kColumns, xBeatBoxShop.recipeCount, drawRecipe);
}

void keyBeatBoxShop(const ScreenTouch&) {
    if (pressed(xBeatBoxShop.close)) return closeScreen(Screen::BeatBoxShop, xBeatBoxShop.caller);
    if (pressed(xBeatBoxShop.storageLink)) {
        // The storage opens without closeScreen, so the pictures of the recipes are freed here.
        freeLoadImg(Screen::BeatBoxShop, false);
        return showStorage(Screen::BeatBoxShop);
    }

    const int recipe = tappedColumn(xBeatBoxShop.columns, kColumns);
    if (recipe == kNone) return;
    playSnd(Sound::Tap);  // also where the recipe cannot be made
    // A recipe seen from the panel or above the player's level gets no further than the sound.
    if (xBeatBoxShop.caller != Screen::Floor || xPlayer.lv < recipeData(recipe).requiredLevel) return;
    // Set before BeatBoxEdit opens, because its banner looks up the recipe by this index.
    xBeatBoxShop.recipe = recipe;
    closeScreen(Screen::BeatBoxShop, Screen::BeatBoxEdit);
    startPickedRecipe();
}

void drawBeatBoxEdit() {
    drawPickBanner(xBeatBoxEdit.close, format("비어있는 뮤직박스를 선택하시면 [%s] 음표를 생산하실 수 있습니다.",
                                              recipeData(xBeatBoxShop.recipe).name.c_str()));
}

void keyBeatBoxEdit(const ScreenTouch& touch) {
    // Finished boxes take the tap first; idle ones are tried only where none was hit.
    if (tappedClub(xBeatBoxEdit.close, touch) && !selectEventBox(Bubble::BeatBoxDone)) {
        selectEventBox(Bubble::BeatBoxIdle);
    }
}

void beatBoxInfoPictures(bool load) {
    loadOrFreePictures(load, {imgInfoBg});
    infoPanelPictures(load);
}

void drawBeatBoxInfo() {
    const BeatBox& box = shownBox();
    const XBEATBOXDATA& recipe = recipeData(box.product);
    InfoButtons& buttons = xBeatBoxInfo.buttons;

    drawInfoPanel(kInfo, buttons, "음표 생산중입니다.", "메뉴보기");
    // The gauge fills with the time passed: 150 seconds left of 600 show as 450 of 600, while the
    // text gives the 150 left.
    drawInfoGauge(kInfo, recipe.seconds - box.secondsLeft, recipe.seconds, setTimeNum2(box.secondsLeft));
    drawDiscardButton(kInfo, buttons, cx - 230, 20);
    drawInfoValue(format("%d/%d", xBeatBox.boxes.size(), levelData(xPlayer.lv).musicBoxLimit));
    drawFinishButton(kInfo, buttons, box.secondsLeft);
    // Only while time is left, as the button collects the notes once it reaches zero.
    if (box.secondsLeft > 0 && atTutoStep(kMusicBoxLesson)) {
        addTutoKey(buttons.main.center(), "팝을 사용해 뮤직박스\n생산을 즉시 완료하실 수 있습니다.",
                   HintSide::UpperLeft);
    }
}

void keyBeatBoxInfo(const ScreenTouch&) {
    const InfoButtons& buttons = xBeatBoxInfo.buttons;
    if (pressed(buttons.close)) {
        closeScreen(Screen::BeatBoxInfo);
    } else if (pressed(buttons.side)) {
        freeLoadImg(Screen::BeatBoxInfo, false);
        // With the panel as caller, the recipes can be read but not started, and closing them
        // returns here.
        showRecipes(xBeatBoxInfo.box, Screen::BeatBoxInfo);
    } else if (pressed(buttons.discard)) {
        openPopup(Popup::CancelBeatBox);
    } else if (pressed(buttons.main)) {
        if (shownBox().secondsLeft > 0) return offerToFinish(shownBox().secondsLeft, Popup::FinishBeatBox);
        // The panel closes before the notes are collected, since collectBeatBox may open the popup
        // about a full storage.
        closeScreen(Screen::BeatBoxInfo);
        collectBeatBox(xBeatBoxInfo.box);
    }
}

int beatBoxFinishCost() { return getFastTimePop(shownBox().secondsLeft); }

void finishBeatBoxNow() {
    fastTimePopSales(shownBox().code, xBeatBoxInfo.box);
    closeScreen(Screen::BeatBoxInfo);
}

void discardBeatBoxNotes() {
    cancelSales(shownBox().code, xBeatBoxInfo.box);
    closeScreen(Screen::BeatBoxInfo);
}

// The whole yield of the recipe, not just the part that does not fit.
int overflowingNotes() { return recipeData(shownBox().product).notes; }

void collectFittingNotes() { completeSalesUpToStorage(xBeatBoxInfo.box); }

void openBeatBoxStore() { showStorage(Screen::Floor); }

void beatBoxStorePictures(bool load) { loadOrFreePictures(load, {imgStoreBg, imgStoreSlot}); }

void drawBeatBoxStore() {
    drawPopupBg();
    drawImg(imgStoreBg, cx, cy);
    drawCloseArea(xBeatBoxStore.close, kClose);
    drawLink(xBeatBoxStore.shopLink, kShopLink, "뮤직박스 사러가기");
    drawNoteBalance();
    drawColumns(xBeatBoxStore.columns, kColumns, xBeatBox.boxes.size(), drawStoringBox);
}

void keyBeatBoxStore(const ScreenTouch&) {
    if (pressed(xBeatBoxStore.close)) {
        // The storage may have been opened from the recipes, which then start from their first
        // column again.
        xBeatBoxShop.columns.scroll = {};
        closeScreen(Screen::BeatBoxStore, xBeatBoxStore.caller);
    } else if (!pressed(xBeatBoxStore.shopLink)) {
        // Nothing in the list can be chosen, so a tap elsewhere only feeds the scrolling.
        feedListTapped(xBeatBoxStore.columns.scroll);
    } else if (mayOpen(SystemLock::Shop)) {
        freeLoadImg(Screen::BeatBoxStore, false);
        openInteriorShop(Screen::Floor, ShopTab::Club, kMusicBoxSubTab);
    }
}
