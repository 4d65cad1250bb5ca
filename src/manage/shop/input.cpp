// Touches on the shop, and what tapping each kind of product does.

#include "club/counters.h"
#include "club/floor/map.h"
#include "club/world_map.h"
#include "manage/draws.h"
#include "manage/edit.h"
#include "manage/purchases.h"
#include "manage/shop/view.h"
#include "runtime/popup.h"
#include "runtime/tables/sales.h"
#include "server/messages/characters.h"
#include "server/player.h"
#include "social/friend_search.h"

namespace {

// Routes touches on the shop by the overlay that is open; with none, or with the theme list, they
// go to keyShelves. There the close button and the tabs come first, then the fast scroll, and last
// the list on which the press began. A tap on a product stores it in xInteriorShop, and the
// current list then decides whether it leads to a popup, an overlay, edit mode or a change of
// skin. The touch areas are those that the last drawing left in xShopView, so the shop has to be
// drawn before it is keyed.
constexpr int kFirstGiftPack = 6;

void closeShop() {
    const Screen caller = xInteriorShop.caller;
    if (caller == Screen::Collection) requestCollections();
    // A shop opened from edit mode closes to the floor; other callers get their own screen back.
    closeScreen(Screen::InteriorShop, caller == Screen::Edit ? Screen::Floor : caller);
}

void chooseTab(ShopTab tab) {
    // Other tabs reopen at the sub-tab kept for them in subTabs. The themes first show their own
    // list, and chooseTheme selects the tab once a theme is tapped.
    if (tab != ShopTab::Themes) return selectShopTab(tab, xInteriorShop.subTabs[toInt(tab)]);
    xInteriorShop.tab = tab;
    xInteriorShop.overlay = ShopOverlay::ThemeList;
}

void chooseTheme(const CellControls& controls) {
    // Stored before the branch, because the preview reads it for the theme's name.
    xInteriorShop.theme = controls.index;
    if (!touchCheck(controls.info)) return selectShopTab(ShopTab::Themes);
    xInteriorShop.overlay = ShopOverlay::ThemePreview;
    // The name pattern stays and only the number changes, so theme 3 loads themepreview3.chs.
    // keyThemePreview frees the picture again.
    imgThemePreview = {imgThemePreview.file, controls.index};
    loadImg(imgThemePreview);
}

void confirmIfAffordable(Price price, Popup question) {
    if (canPay(chargedIn(price.currency), price.amount)) openPopup(question);
}

// Only a pack that is priced in pop is checked here.
void confirmPack(const CurrencyPack& pack, Popup question) {
    if (pack.currency != Currency::Pop || canPay(Currency::Pop, pack.price)) openPopup(question);
}

void chooseSeries(const ShopCell& cell) {
    if (cell.variants.size() == 1) return chooseItem(cell.product());
    xInteriorShop.overlay = ShopOverlay::Variants;
    // The scroll starts afresh, so that the position left by another series does not carry over.
    xShopView.variantList = {};
}

void chooseStoredItem(const CellControls& controls) {
    // tappedCell looks only at price, picture and info, so a tap on place or sell arrives here
    // only where it also lies in one of those.
    if (touchCheck(controls.place)) {
        openEditToPlace(xInteriorShop.picked, EditMode::FromStorage);
    } else if (touchCheck(controls.sell)) {
        xInteriorShop.overlay = ShopOverlay::Sale;
        xInteriorShop.sellCount = 1;
    }
}

void chooseSkin(int skin) {
    if (skin == xWorldMap.skin) return;
    if (skinData(skin).owned) return putOnSkin(skin);
    // pickedSkinPrice takes no argument: it depends on chooseProduct having stored the pick
    // already.
    confirmIfAffordable(pickedSkinPrice(), Popup::BuySkin);
}

void chooseExtension(const XENLARGEDDATA& step) {
    // The club grows one size at a time: at a width of 10 only the step to 11 goes on, and smaller
    // or larger ones do nothing.
    if (step.size != xMap.w + 1 || xPlayer.lv < step.requiredLevel) return;
    confirmIfAffordable(extensionPrice(), Popup::ExpandClub);
}

void choosePopPack(int pack) {
    // Packs 0 to 5 ask for the purchase at once, and those from 6 on ask for a receiver. The
    // search is reset first, as keyGiftPop accepts a user who is already found.
    if (pack < kFirstGiftPack) return openPopup(Popup::BuyPop);
    resetFriendSearch();
    xInteriorShop.overlay = ShopOverlay::Gift;
}

void chooseProduct(const CellControls& controls) {
    const ShopCell* cell = elementAt(xInteriorShop.cells, controls.index);
    if (!cell) return;
    // Both are set before the switch, since the sale and the variants find their cell through
    // pickedCell, and the sale its item through picked.
    xInteriorShop.pickedCell = controls.index;
    const int product = xInteriorShop.picked = cell->product();
    switch (currentShopList()) {
        case ShopList::Storage: return chooseStoredItem(controls);
        case ShopList::Skins: return chooseSkin(product);
        case ShopList::Extensions: return chooseExtension(extensionData(product));
        case ShopList::GoldPacks: return openPopup(Popup::BuyGold);
        case ShopList::PopPacks: return choosePopPack(product);
        case ShopList::HeartPacks: return confirmPack(heartPackData(product), Popup::BuyHearts);
        case ShopList::NotePacks: return confirmPack(notePackData(product), Popup::BuyBeats);
        case ShopList::Draws: return touchCheck(controls.info) ? setGachaInfo() : startDraw(product);
        case ShopList::Packages: return offerPackage(product);
        default: return chooseSeries(*cell);
    }
}

void keyCells(XDRAGSCROLL& list, void (*choose)(const CellControls&)) {
    if (!feedListTapped(list)) return;
    // Cleared on any tap of the list, so a tap between cells leaves no cell picked.
    xInteriorShop.pickedCell = kNone;
    if (const CellControls* cell = tappedCell(xShopView.cells)) choose(*cell);
}

void keySubTabs() {
    const std::span<const ShopList> lists = shopListsOf(xInteriorShop.tab);
    const int subTab = feedList(xShopView.subTabList, xShopView.subTabs);
    // The range is tested first, as lists may be indexed only after that. An unavailable list
    // cannot be opened.
    if (!inRange(subTab, lists) || lists[subTab] == ShopList::Unavailable) return;
    selectShopTab(xInteriorShop.tab, subTab);
}

ShopScroller scrollerAt(int y) {
    // The theme list has no strip above it and takes the whole screen. Otherwise the products
    // start at cy - 35 and the strip reaches from cy - 157 to cy - 37, so a press at cy - 36 moves
    // neither.
    if (xInteriorShop.overlay == ShopOverlay::ThemeList || y >= kProductsTop) return ShopScroller::Products;
    return std::abs(y - kSubTabsY) <= kSubTabsReach ? ShopScroller::SubTabs : ShopScroller::None;
}

void keyShelves() {
    // A new press forgets the last list before the early returns below, so a press on a tab cannot
    // go on dragging it.
    if (isPress()) xShopView.dragging = ShopScroller::None;
    if (pressed(xShopView.close)) return closeShop();
    if (const int tab = onScreen(Screen::CashShop) ? kNone : pressedIndex(xShopView.tabs); tab != kNone) {
        return chooseTab(ShopTab{tab});
    }
    // This comes before the choice of a list because the bar lies inside the products' area.
    if (keyFastScroll()) return;

    if (isPress()) xShopView.dragging = scrollerAt(xTouch.y);
    // Copied before the reset, so that the release itself still reaches the list it belongs to.
    const ShopScroller dragging = xShopView.dragging;
    if (isRelease()) xShopView.dragging = ShopScroller::None;

    if (dragging == ShopScroller::SubTabs) {
        keySubTabs();
    } else if (dragging == ShopScroller::Products && xInteriorShop.overlay == ShopOverlay::ThemeList) {
        keyCells(xShopView.themeList, chooseTheme);
    } else if (dragging == ShopScroller::Products) {
        keyCells(xInteriorShop.scroller(), chooseProduct);
    }
    if (isRelease()) releaseAllLists();
}

}  // namespace

const CellControls* tappedCell(const CellRow& row) {
    // The first cell that matches wins; with no match elementAt gives null.
    return elementAt(row, findIndex(row, [](const CellControls& each) {
                         return touchedIndex(std::array{each.price, each.picture, each.info}) != kNone;
                     }));
}

void chooseItem(int code) {
    const InteriorItem& item = interiorData(code);
    if (isLevelLocked(item)) return showNotice(format("레벨제한 : Level%d", item.requiredLevel));
    openEditToPlace(code, EditMode::Buy);
}

void keyInteriorShop() {
    switch (xInteriorShop.overlay) {
        case ShopOverlay::Sale: return keyInteriorShopPopupSale();
        case ShopOverlay::ThemePreview: return keyThemePreview();
        case ShopOverlay::Variants: return keyInteriorShopGrop();
        case ShopOverlay::Gift: return keyGiftPop();
        case ShopOverlay::None:
        case ShopOverlay::ThemeList: return keyShelves();
    }
}
