#pragma once

// Everything that is sold or produced, interior items and songs aside.

#include "runtime/tables/kinds.h"

enum class SalesKind {
    Recipe = 0,
    DjProduct = 1,
    Drink = 2,
    Extension = 5,
    GoldPack = 6,
    PopPack = 7,
    Draw = 8,
    HeartPack = 9,
    NotePack = 10,
    Theme = 11,
    Skin = 12,
    Package = 13,
    RosePack = 14,
};

// A product's number in the table and on the wire.
constexpr int salesId(SalesKind kind, int index) { return toInt(kind) * 10'000 + index; }
constexpr SalesKind salesKind(int id) { return SalesKind{id / 10'000}; }
constexpr int salesIndex(int id) { return id % 10'000; }

// Products at the places that their numbers name, and how many of them the shop lists.
template <class Product, int Capacity>
struct Shelf {
    int count = 0;
    std::array<Product, Capacity> rows{};
};

// A music box's recipe.
struct XBEATBOXDATA {
    Text<64> name;
    int requiredLevel = 0;
    int seconds = 0;  // 0 ends the list
    int notes = 0;
};

struct XDJBOOTHDATA {
    Text<64> name;
    int requiredLevel = 0;
};

// A drink. A sale earns servings x (goldPerServing + the bartender's income).
struct XBARDATA {
    Text<64> name;
    int requiredLevel = 0;
    int seconds = 0;
    int servings = 0;
    int goldPerServing = 0;
    int exp = 0;
    Currency currency = Currency::Gold;  // or Notes
    int price = 0;
    bool special = false;  // sold only by the bartenders who know it
};

// A club extension.
struct XENLARGEDDATA {
    int size = 0;  // the floor's width afterwards
    int requiredLevel = 0;
    Currency currency = Currency::Gold;
    int price = 0;
};

struct XGOLDDATA {
    Text<128> productId;  // from the platform's product list
    Text<64> name;
    int price = 0;  // won
    int amount = 0;
};

struct XPOPDATA {
    Text<128> productId;  // from the platform's product list, as the amount is
    int amount = 0;
    Text<128> name;
    int price = 0;  // won
    bool gift = false;
    int roses = 0;
    int firstPurchaseBonus = 0;  // kNone for none
};

// A draw product.
struct XPREMIUMDATA {
    Text<64> name;
    int repeatDiscountPercent = 0;  // of a ten-pull, for each repeat
    Currency currency = Currency::Gold;
    int price = 0;
    int freeSeconds = 0;  // between two free draws
};

// A pack of hearts or of notes.
struct CurrencyPack {
    Text<64> name;
    Currency currency = Currency::Gold;
    int price = 0;
    int amount = 0;
};

struct XTHEMEDATA {
    Text<64> name;
};

struct XSKINDATA {
    Text<64> name;
    Currency currency = Currency::Gold;
    int price = 0;

    bool owned = false;  // from the server
};

struct XPACKAGEDATA {
    Text<64> name;
    Text<128> productId;
    bool pricedInPop = false;  // else in won
    int price = 0;
    int eventNumber = 0;  // also names its icon
    bool inShop = false;
    int purchaseLimit = 0;  // 0 for none

    int purchases = 0;  // from the server
};

struct RosePack {
    Text<128> name;
    Text<128> productId;
    int priceKind = 0;
    int price = 0;
    int amount = 0;
};

inline base::Loaded<std::array<XBEATBOXDATA, 128>> xBeatBoxData;
inline base::Loaded<std::array<XDJBOOTHDATA, 128>> xDjBoothData;
inline base::Loaded<std::array<XBARDATA, 128>> xBarData;
inline base::Loaded<List<int, 128>> xCommonDrinks;  // those that every bartender sells
inline base::Loaded<std::array<XPREMIUMDATA, 128>> xPremiumData;
inline base::Loaded<Shelf<XENLARGEDDATA, 32>> xEnlargedData;
inline base::Loaded<Shelf<XGOLDDATA, 16>> xGoldData;
inline base::Loaded<Shelf<XPOPDATA, 16>> xPopData;  // its count comes with the platform's product list
inline base::Loaded<Shelf<CurrencyPack, 16>> xHeartData;
inline base::Loaded<Shelf<CurrencyPack, 16>> xBeatData;
inline base::Loaded<Shelf<XTHEMEDATA, 32>> xThemeData;
inline base::Loaded<Shelf<XSKINDATA, 32>> xSkinData;
inline base::Loaded<List<XPACKAGEDATA, 128>> xPackageData;
inline base::Loaded<List<RosePack, 10>> xRoseData;

inline const XBEATBOXDATA& recipeData(int recipe) { return rowAt(xBeatBoxData, recipe); }
inline const XBARDATA& drinkData(int drink) { return rowAt(xBarData, drink); }
inline const XPREMIUMDATA& drawProductData(int product) { return rowAt(xPremiumData, product); }
inline const XENLARGEDDATA& extensionData(int step) { return rowAt(xEnlargedData.rows, step); }
inline const XGOLDDATA& goldPackData(int pack) { return rowAt(xGoldData.rows, pack); }
inline const XPOPDATA& popPackData(int pack) { return rowAt(xPopData.rows, pack); }
inline const CurrencyPack& heartPackData(int pack) { return rowAt(xHeartData.rows, pack); }
inline const CurrencyPack& notePackData(int pack) { return rowAt(xBeatData.rows, pack); }
inline const XTHEMEDATA& themeData(int theme) { return rowAt(xThemeData.rows, theme); }
inline const XSKINDATA& skinData(int skin) { return rowAt(xSkinData.rows, skin); }
inline const XPACKAGEDATA& packageData(int package) { return rowAt(xPackageData, package); }

inline void setPackagePurchases(int eventNumber, int purchases) {
    for (XPACKAGEDATA& package : xPackageData) {
        if (package.eventNumber == eventNumber) package.purchases = purchases;
    }
}
