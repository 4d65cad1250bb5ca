#pragma once

// The shop: its tabs, the list of products that it shows, and the ways into it. The screen itself is in manage/shop.

#include "club/screen.h"
#include "runtime/scroll.h"
#include "runtime/tables/interior.h"

enum class ShopTab {
    Featured = 0,
    Club = 1,
    Interior = 2,
    Exterior = 3,
    Themes = 4,
    Currency = 5,
    Draws = 6,
    Storage = 7
};
constexpr int kShopTabs = 8;
constexpr int kMostSubTabs = 15;

// Sub-tabs of ShopTab::Currency.
enum class CurrencyTab { Gold = 0, Pop = 1, Hearts = 2, Notes = 3, Packages = 4 };

// What a sub-tab lists. Below Unavailable come the items of each interior kind, under the kind's number.
enum class ShopList {
    Unavailable = 16,
    AllClub = 1000,
    AllInterior = 1100,
    AllExterior = 1200,
    Featured = 2000,
    Skins = 3000,
    Extensions = 4000,
    GoldPacks = 5000,
    PopPacks = 6000,
    HeartPacks = 7000,
    NotePacks = 8000,
    Draws = 9000,
    Storage = 10000,
    Theme = 11000,
    Packages = 12000,
};

constexpr ShopList shopListOf(InteriorKind kind) { return ShopList{toInt(kind)}; }

// What lies over the products, or in their place.
enum class ShopOverlay { None = 0, Sale = 1, ThemeList = 2, ThemePreview = 3, Variants = 4, Gift = 5 };

struct ShopCell {
    List<int, 32> variants;  // the item codes of a series; in other lists one row of the products' table
    int shown = 0;
    int stored = 0;  // copies, in the storage list

    int product() const { return variants[0]; }
    int shownVariant() const { return variants[shown]; }
};

constexpr int kShopCellWidth = 262;
constexpr int kFreeDraws = 4;

struct XINTERIORSHOP {
    Screen caller = Screen::Floor;
    ShopOverlay overlay = ShopOverlay::None;
    ShopTab tab = ShopTab::Featured;
    std::array<int, kShopTabs> subTabs{};
    int theme = 0;  // whose items the theme tab lists

    List<ShopCell, 512> cells;
    int pickedCell = 0;
    int picked = 0;  // the product that popups and draws are about: its row in its own table, or an item code
    int sellCount = 0;
    std::array<std::array<XDRAGSCROLL, kMostSubTabs>, kShopTabs> scrollers{};

    std::array<int, kFreeDraws> freeDrawSeconds{};  // since each was last taken

    int subTab() const { return subTabs[toInt(tab)]; }
    XDRAGSCROLL& scroller() { return scrollers[toInt(tab)][subTab()]; }
};

inline base::Record<XINTERIORSHOP> xInteriorShop;

// What the shop's screen shows.
enum class CashShop {
    Shop = 0,
    AwaitingCharacter = 2,
    Character = 3,
    AwaitingDance = 4,
    Dance = 5,
    AwaitingTen = 6,
    Ten = 7,
};

inline base::Record<CashShop> xCashShop = CashShop::Shop;

// One for each sub-tab.
std::span<const ShopList> shopListsOf(ShopTab tab);
ShopList currentShopList();

void initInteriorShop();

// Rebuilds the cells. A list of items that has not been scrolled opens on the first that is locked.
void setInteriorShopList(ShopList list);

// Turns to a sub-tab, with nothing over it.
void selectShopTab(ShopTab tab, int subTab = 0);

// Each enters the shop, with its pictures; closing it leads back to `caller`, or else to the club.
void openInteriorShop(Screen caller, ShopTab tab, int subTab = 0, Screen screen = Screen::InteriorShop);
void openInteriorShop(ShopList list);

// On the cell that holds an item. False, with a notice, when the item is not for sale.
bool getInteriorShopLink(int itemCode);

// Back from edit mode to the shop as it was left.
void resumeInteriorShop();

// Puts every list of the shop back at its start.
void resetInteriorShopLists();

// The shop or one of the reveals, by xCashShop.
void drawShopScreen();
void keyShopScreen(const ScreenTouch& touch);
void interiorShopPictures(bool load);
