/*
 * Builds the list of cells that the shop shows and opens the shop at a given tab, list or item.
 * The chosen tab and its sub-tab name a ShopList, and setInteriorShopList turns that into cells
 * from the item tables, the product tables or the player's inventory. All of it works on
 * xInteriorShop, where each tab remembers its sub-tab and each sub-tab its scroll position. The
 * tab has to be set before the list is built or scrolled, because the current list and scroller
 * are looked up through it.
 */
#include "manage/interior_shop.h"

#include "club/floor/map.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "runtime/popup.h"
#include "runtime/tables/sales.h"
#include "server/player.h"

namespace {

using enum InteriorKind;

constexpr ShopList kFeaturedLists[] = {ShopList::Featured};
// The position in such an array is the sub-tab's number. belongsTo also reads the club, interior
// and exterior arrays, so a kind added here shows up in the matching list of everything too.
constexpr ShopList kClubLists[] = {ShopList::AllClub, shopListOf(MusicBox),    shopListOf(DjBooth),  shopListOf(Bar),
                                   shopListOf(Stage), shopListOf(TicketBooth), ShopList::Unavailable};
constexpr ShopList kInteriorLists[] = {
    ShopList::AllInterior, shopListOf(Decoration), shopListOf(InnerWallItem), shopListOf(FloorTile),
    shopListOf(InnerWall), shopListOf(Table),      shopListOf(Door),          shopListOf(Chair),
    shopListOf(Rug),       shopListOf(Hanging),
};
constexpr ShopList kExteriorLists[] = {ShopList::AllExterior, shopListOf(OuterWall), shopListOf(OuterWallItem),
                                       ShopList::Skins, ShopList::Extensions};
constexpr ShopList kThemeLists[] = {ShopList::Theme};
// In the order of CurrencyTab.
constexpr ShopList kCurrencyLists[] = {ShopList::GoldPacks, ShopList::PopPacks, ShopList::HeartPacks,
                                       ShopList::NotePacks, ShopList::Packages};
constexpr ShopList kDrawLists[] = {ShopList::Draws};
constexpr ShopList kStorageLists[] = {ShopList::Storage};

// Indexed by the value of ShopTab, so the order here must follow the enum.
constexpr std::array<std::span<const ShopList>, kShopTabs> kListsByTab{
    kFeaturedLists, kClubLists, kInteriorLists, kExteriorLists, kThemeLists, kCurrencyLists, kDrawLists, kStorageLists};

constexpr int kDrawProducts = 10;
constexpr int kLastExtension = 16;
constexpr int kCellsBeforeFirstLocked = 4;

// Nothing is added once the list is full.
ShopCell* addCell(int product) {
    // The result is null when the list is full, so a caller that writes to the cell has to test
    // it.
    ShopCell* cell = xInteriorShop.cells.add();
    if (cell) cell->variants.add(product);
    return cell;
}

void addRows(int count, auto isListed) {
    for (int row = 0; row < count; ++row) {
        if (isListed(row)) addCell(row);
    }
}

void addRows(int count) {
    addRows(count, [](int) { return true; });
}

// Only for cells that hold item codes; in the other lists product() is a row of another table.
const InteriorItem& firstItem(const ShopCell& cell) { return interiorData(cell.product()); }

void addToSeries(int code) {
    const int series = interiorData(code).series;
    auto& cells = xInteriorShop.cells;
    const int known = findIndex(cells, [&](const ShopCell& cell) { return firstItem(cell).series == series; });
    // Items without a series each get a cell of their own, even though the search may have matched
    // them to one another. Codes with series 5, none and 5 give two cells, the first with two
    // variants.
    if (series == kNone || known == kNone) {
        addCell(code);
    } else {
        cells[known].variants.add(code);
    }
}

bool belongsTo(ShopList list, int code) {
    const ShopList ofKind = shopListOf(interiorKind(code));
    switch (list) {
        case ShopList::AllClub: return contains(kClubLists, ofKind);
        case ShopList::AllInterior: return contains(kInteriorLists, ofKind);
        case ShopList::AllExterior: return contains(kExteriorLists, ofKind);
        case ShopList::Featured: return interiorData(code).badge != ShopBadge::None;
        case ShopList::Theme: return interiorData(code).theme == xInteriorShop.theme;
        // Lists of a single kind carry the kind's own number, so they can be compared directly.
        default: return list == ofKind;
    }
}

void sortCellsBy(auto key) {
    exchangeSort(xInteriorShop.cells,
                 [&](const ShopCell& a, const ShopCell& b) { return key(firstItem(a)) < key(firstItem(b)); });
}

void addItems(ShopList list) {
    for (const auto& ofKind : xInterior.shopLists) {
        for (const int code : ofKind) {
            if (!belongsTo(list, code)) continue;
            if (list == ShopList::Theme) {
                // A theme shows each item in its own cell, without grouping by series.
                addCell(code);
            } else {
                addToSeries(code);
            }
        }
    }
    // The last sort weighs most: list order first, then level, then badge. The earlier keys show
    // among equals only as far as exchangeSort leaves ties in place, so the order of these calls
    // matters. False sorts before true, which puts items with a badge in front.
    sortCellsBy([](const InteriorItem& item) { return item.badge == ShopBadge::None; });
    sortCellsBy([](const InteriorItem& item) { return item.requiredLevel; });
    sortCellsBy([](const InteriorItem& item) { return item.listOrder; });
}

void addStoredItems() {
    for (int kind = 0; kind < kInteriorKindCount; ++kind) {
        for (int index = 0; index < kItemsPerKind; ++index) {
            const int copies = xInventoryInterior[kind][index];
            if (copies <= 0) continue;
            if (ShopCell* cell = addCell(interiorCode(InteriorKind{kind}, index))) cell->stored = copies;
        }
    }
}

void addExtensions() {
    // Only steps wider than the present map: at a width of 20, sizes 18, 20, 22 and 24 leave the
    // last two.
    addRows(xEnlargedData.count, [](int step) { return extensionData(step).size > xMap.w; });
    // With nothing left to extend, the last step is still shown, so the list is not empty.
    if (xInteriorShop.cells.empty()) addCell(kLastExtension);
}

void setInteriorShopPos() {
    XDRAGSCROLL& scroller = xInteriorShop.scroller();
    // An offset other than 0 means that the list has been scrolled, and it stays where it was.
    if (scroller.offset != 0) return;
    const int locked =
        findIndex(xInteriorShop.cells, [](const ShopCell& cell) { return firstItem(cell).requiredLevel > xPlayer.lv; });
    // Leaves up to four cells in view before the first locked one: a lock at index 7 gives -262 *
    // 3 = -786, one at index 2 gives 0.
    scroller.offset = -kShopCellWidth * std::max(locked - kCellsBeforeFirstLocked, 0);
}

}  // namespace

std::span<const ShopList> shopListsOf(ShopTab tab) { return kListsByTab[toInt(tab)]; }

ShopList currentShopList() { return shopListsOf(xInteriorShop.tab)[xInteriorShop.subTab()]; }

void initInteriorShop() {
    xCashShop = CashShop::Shop;
    xInteriorShop.pickedCell = kNone;
    selectShopTab(ShopTab::Club);
}

void setInteriorShopList(ShopList list) {
    // The functions below only append, so the old cells have to go first.
    xInteriorShop.cells.clear();
    switch (list) {
        case ShopList::Unavailable: break;
        case ShopList::Skins: addRows(xSkinData.count); break;
        case ShopList::Extensions: addExtensions(); break;
        case ShopList::GoldPacks: addRows(xGoldData.count); break;
        case ShopList::PopPacks: addRows(xPopData.count); break;
        case ShopList::HeartPacks: addRows(xHeartData.count); break;
        case ShopList::NotePacks: addRows(xBeatData.count); break;
        case ShopList::Draws: addRows(kDrawProducts); break;
        case ShopList::Storage: addStoredItems(); break;
        case ShopList::Packages: addRows(xPackageData.size(), [](int row) { return packageData(row).inShop; }); break;
        case ShopList::Theme: addItems(list); break;
        // All the remaining lists hold interior items, which is what the search for the first
        // locked level needs.
        default: addItems(list); setInteriorShopPos();
    }
}

void selectShopTab(ShopTab tab, int subTab) {
    xInteriorShop.overlay = ShopOverlay::None;
    xInteriorShop.tab = tab;
    // A sub-tab that the tab does not have, such as the result of a failed search, becomes 0.
    xInteriorShop.subTabs[toInt(tab)] = inRange(subTab, shopListsOf(tab)) ? subTab : 0;
    setInteriorShopList(currentShopList());
}

void openInteriorShop(Screen caller, ShopTab tab, int subTab, Screen screen) {
    xInteriorShop.caller = caller;
    openScreen(screen);
    selectShopTab(tab, subTab);
}

void openInteriorShop(ShopList list) {
    const int tab = findIndex(kListsByTab, [&](std::span<const ShopList> lists) { return contains(lists, list); });
    // A list that is under no tab opens the club tab, at its first sub-tab. HeartPacks is found
    // under tab 5 at sub-tab 2.
    const ShopTab found = tab == kNone ? ShopTab::Club : ShopTab{tab};
    openInteriorShop(Screen::Floor, found, indexOf(shopListsOf(found), list));
}

bool getInteriorShopLink(int itemCode) {
    openInteriorShop(shopListOf(interiorKind(itemCode)));
    // Cells hold codes without rotation, so it is taken off before comparing. All variants are
    // searched, because the item may be a later one of its series. When the search fails, the shop
    // is already open on the list of that kind.
    const int cell = findIndex(
        xInteriorShop.cells, [&](const ShopCell& each) { return contains(each.variants, withoutRotation(itemCode)); });
    if (cell == kNone) {
        showNotice("인테리어 검색 실패");
        return false;
    }
    // Replaces the position that opening the list chose, so that the found cell comes first: cell
    // 3 gives -786.
    xInteriorShop.scroller().offset = -kShopCellWidth * cell;
    return true;
}

void resumeInteriorShop() {
    xWorldMap.screen = Screen::InteriorShop;
    freeLoadImg(Screen::InteriorShop, true);
    // Closing the shop now leads back to edit mode. The tab, sub-tab and scroll position are left
    // alone, and only the cells are built again.
    xInteriorShop.caller = Screen::Edit;
    setInteriorShopList(currentShopList());
}

// With the offsets back at 0, the item lists other than the theme's also look for their first
// locked cell again when next built.
void resetInteriorShopLists() { xInteriorShop.scrollers = {}; }
