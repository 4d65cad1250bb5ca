/*
 * Runs the drink menu, the picking of further bars and the panel of a selling bar. A picked drink
 * starts at the bar whose menu is open; a common drink then leads to the BarEdit screen, where
 * tapping idle bars starts it there too. xBarShop keeps the menu's bar and the picked drink,
 * xBarInfo the bar that the panel and its popups act on, so xBarInfo.bar has to be set before any
 * of those run.
 */
#include "manage/bar_screens.h"

#include "club/counters.h"
#include "club/event_box.h"
#include "club/facilities/facilities.h"
#include "club/facilities/income.h"
#include "club/world_map.h"
#include "manage/staff_select.h"
#include "progress/tutorial.h"
#include "runtime/tables.h"
#include "server/player.h"

namespace {

constexpr int kDrinkLesson = 21000;
// Shared by the drink's picture and the lesson's hint, so that the hint stays on the picture.
constexpr int kDrinkRise = 62;

base::Loaded<XIMG> imgShopBg{"barshopbg.chs"};
base::Loaded<XIMG> imgCommonSlot{"barshopslot0.chs"};
base::Loaded<XIMG> imgSpecialSlot{"barshopslot1.chs"};
base::Loaded<XIMG> imgLockedSlot{"barshopslot2.chs"};
base::Loaded<XIMG> imgSpecialBadge{"specialbaritem.png"};

constexpr InfoLayout kInfo{.background = imgBarInfoBg, .staffed = true, .discards = true};

struct XBAREDIT {
    XTOUCH close;
};

base::Record<XBAREDIT> xBarEdit;

StaffedFacility& shownBar() { return xBar[xBarInfo.bar]; }

const XCHARACTERDATA& bartenderOf(int bar) { return characterData(xBar[bar].staff.face.id); }

// Every drink is offered for notes.
bool canAfford(int drink) { return canPay(Currency::Notes, drinkData(drink).price); }

// Expects xBarShop.drink to be set. Both records move to this bar, so the panel's functions follow
// the latest sale.
void startPickedDrink(int bar) {
    xBarShop.bar = xBarInfo.bar = bar;
    startSales(xBar[bar].code, xBarShop.drink, bar);
}

void pickDrink(int drink) {
    const XBARDATA& data = drinkData(drink);
    if (xPlayer.lv < data.requiredLevel) return showNotice(format("레벨제한 : Level%d", data.requiredLevel));
    if (!canAfford(drink)) return;
    xBarShop.drink = drink;
    // A special drink starts at this bar alone and returns to the floor; a common one goes on to
    // further bars.
    closeScreen(Screen::BarShop, data.special ? Screen::Floor : Screen::BarEdit);
    startPickedDrink(xBarShop.bar);
}

void drawDrink(const ListRow& column, XTOUCH& button) {
    const int id = xBarShop.menu[column.index];
    const XBARDATA& drink = drinkData(id);
    const int x = column.x, y = column.y;

    drawImg(drink.special ? imgSpecialSlot : imgCommonSlot, x, y);
    drawBarItem(x, y - kDrinkRise, id, 100);
    if (drink.special) drawImg(imgSpecialBadge, x - 80, y - 102);
    gDrawString(x + 104, y - 2, format("x%d", drink.servings), Anchor::Right, 24, kWhite);
    gDrawString(x, y - 169, drink.name, Anchor::Center, 25, kTextBrown);
    drawIconString(Icon::Gold, IconSize::Medium, format("+%d", drinkGold(drink, bartenderOf(xBarShop.bar))), x - 70,
                   y + 55, Anchor::Left, 25);
    drawIconString(Icon::Exp, IconSize::Medium, format("+%d", drink.exp), x - 70, y + 98, Anchor::Left, 25);
    drawNotesButton(button, column, drink.price);
    // Drawn after the button, so that the cover lies over the card; pickDrink checks the level
    // again.
    if (xPlayer.lv < drink.requiredLevel) {
        drawImg(imgLockedSlot, x, y);
        drawLevelLock(column, drink.requiredLevel);
    }
    if (atTutoStep(kDrinkLesson) && id == xTuto.param) {
        addTutoKey({x, y - kDrinkRise}, "원하는 음료를 선택하시면\n판매를 시작하실 수 있습니다.", HintSide::UpperRight);
    }
}

int servingsToCome(const StaffedFacility& bar) {
    if (bar.secondsLeft == 0) return 0;
    // Rounds down and adds one for the serving under way: with 10 servings in 100 seconds, 45
    // seconds left give 4 + 1 = 5, and 1 second left still gives 1. The product is taken in 64
    // bits, and the divisor is kept at 1 or more.
    return static_cast<int>(1LL * bar.secondsLeft * drinkData(bar.product).servings / std::max(saleSeconds(bar), 1)) +
           1;
}

void changeBartender(Screen from, int bar) {
    // This way out skips closeScreen, so the pictures of the screen being left are freed here.
    freeLoadImg(from, false);
    openBarTenderSelect(from, bar);
}

}  // namespace

void openBarShop(int bar) {
    xBarShop.bar = xBarInfo.bar = bar;
    xBarShop.columns.scroll = {};
    openScreen(Screen::BarShop);
}

void tapIdleBar(int bar) {
    if (!onScreen(Screen::BarEdit)) return openBarShop(bar);
    // The price is checked for each further bar, since the notes may have run short after the
    // pick.
    if (canAfford(xBarShop.drink)) startPickedDrink(bar);
}

void initBarShop() {
    xBarShop.menu.clear();
    // Slots without a special drink hold kNone and are left out, so that each column of the menu
    // stands for a drink.
    for (const int drink : bartenderOf(xBarShop.bar).specialDrinks) {
        if (drink != kNone) xBarShop.menu.add(drink);
    }
    for (const int drink : xCommonDrinks) xBarShop.menu.add(drink);
}

void barShopPictures(bool load) {
    loadOrFreePictures(load, {imgShopBg, imgCommonSlot, imgSpecialSlot, imgLockedSlot, imgSpecialBadge});
}

void drawBarShop() {
    drawImg(imgShopBg, cx, cy);
    drawCloseArea(xBarShop.close, kTallWindowClose);
    drawLink(xBarShop.bartenderLink, kTallWindowLink, "바텐더변경");
    // Set back on every frame of the lesson, so that the list cannot be scrolled away from its
    // start.
    if (atTutoStep(kDrinkLesson)) xBarShop.columns.scroll.offset = 0;
    drawColumns(xBarShop.columns, kTallColumns, xBarShop.menu.size(), drawDrink);
}

void keyBarShop(const ScreenTouch&) {
    if (pressed(xBarShop.close)) return closeScreen(Screen::BarShop);
    if (pressed(xBarShop.bartenderLink)) return changeBartender(Screen::BarShop, xBarShop.bar);
    if (const int row = tappedColumn(xBarShop.columns, kTallColumns); row != kNone) pickDrink(xBarShop.menu[row]);
}

void drawBarEdit() {
    drawPickBanner(xBarEdit.close, format("비어있는 바를 선택하시면 [%s]를 생산하실 수 있습니다.",
                                          drinkData(xBarShop.drink).name.c_str()));
}

void keyBarEdit(const ScreenTouch& touch) {
    // A finished bar takes the tap first; idle bars are tried only where none was hit.
    if (tappedClub(xBarEdit.close, touch) && !selectEventBox(Bubble::BarDone)) selectEventBox(Bubble::BarIdle);
}

void barInfoPictures(bool load) {
    loadOrFreePictures(load, {imgBarInfoBg});
    infoPanelPictures(load);
}

void drawBarInfo() {
    const StaffedFacility& bar = shownBar();
    const XBARDATA& drink = drinkData(bar.product);
    InfoButtons& buttons = xBarInfo.buttons;

    drawInfoPanel(kInfo, buttons, format("%s를\n판매중입니다.", drink.name.c_str()), "바텐더변경");
    drawInfoStaff(bar.staff.face.id);
    // Shows the servings sold: with 10 in all and 5 to come, the gauge stands at 5 of 10.
    drawInfoGauge(kInfo, drink.servings - servingsToCome(bar), drink.servings);
    drawDiscardButton(kInfo, buttons, cx - 235);
    drawInfoValue(Icon::SalesSpeed, format("+%d%%", bartenderOf(xBarInfo.bar).jobPercent));
    drawFinishButton(kInfo, buttons, bar.secondsLeft);
}

void keyBarInfo(const ScreenTouch&) {
    const InfoButtons& buttons = xBarInfo.buttons;
    if (pressed(buttons.close)) {
        closeScreen(Screen::BarInfo);
    } else if (pressed(buttons.side)) {
        changeBartender(Screen::BarInfo, xBarInfo.bar);
    } else if (pressed(buttons.discard)) {
        openPopup(Popup::CancelBar);
    } else if (pressed(buttons.main)) {
        // The same button has two uses: with time left it offers the finish, at zero it completes
        // the sales and closes the panel.
        if (shownBar().secondsLeft > 0) return offerToFinish(shownBar().secondsLeft, Popup::FinishBar);
        completeSales(shownBar().code, xBarInfo.bar);
        closeScreen(Screen::BarInfo);
    }
}

int barFinishCost() { return getFastTimePop(shownBar().secondsLeft); }

// Its own pictures, not the music box's: those would leave the bar's background loaded after it closed.
void finishBarNow() {
    fastTimePopSales(shownBar().code, xBarInfo.bar);
    closeScreen(Screen::BarInfo);
}

void discardBarDrinks() {
    cancelSales(shownBar().code, xBarInfo.bar);
    closeScreen(Screen::BarInfo);
}
