#pragma once

#include "club/screen.h"
#include "runtime/common.h"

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

// Sub-tabs of ShopTab::Currency.
enum class CurrencyTab { Gold = 0, Pop = 1, Hearts = 2, Notes = 3, Packages = 4 };

constexpr int kFreeDraws = 4;

struct XINTERIORSHOP {
    Screen caller = Screen::Floor;
    ShopTab tab = ShopTab::Featured;
    int picked = 0;
    std::array<int, kFreeDraws> freeDrawSeconds{};  // since each was last taken
};

inline XINTERIORSHOP xInteriorShop;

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

inline CashShop xCashShop = CashShop::Shop;

void initInteriorShop();

// Enters the shop, with its pictures, on a list; closing it leads back to `caller`.
void openInteriorShop(Screen caller, ShopTab tab, int subTab = 0, Screen screen = Screen::InteriorShop);

// Puts every list of the shop back at its start.
void resetInteriorShopLists();

// The shop or one of the reveals, by xCashShop.
void drawShopScreen();
void keyShopScreen(const ScreenTouch& touch);
void interiorShopPictures(bool load);
