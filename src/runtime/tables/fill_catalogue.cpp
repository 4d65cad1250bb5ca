// Some fields of these records come from elsewhere, before or after their table, so rows are filled field by field.
#include "runtime/tables/fillers.h"
#include "runtime/tables/interior.h"
#include "runtime/tables/sales.h"
#include "runtime/tables/songs.h"

namespace {

// All products share one table.
namespace sales {
// Which columns count depends on the product's kind. kAmount is a drink's servings but a pack's
// amount; kFlag marks a special drink, a gift among the pop packs and a package that is in the
// shop. Drinks take their price from kCostIn and kCost, not from kCurrency and kPrice.
enum Column {
    kId = 0,
    kName = 1,
    kLevel = 4,
    kDiscount = 5,
    kCurrency = 7,
    kPrice = 8,
    kRoses = 9,
    kFirstBonus = 10,
    kSeconds = 11,
    kAmount = 12,
    kCostIn = 13,
    kCost = 14,
    kExp = 15,
    kGoldPerServing = 16,
    kLimit = 17,
    kProductId = 18,
    kFlag = 19,
};
}  // namespace sales

// Column 0, the code, has already picked the item in fillInterior. Fields that are not named here
// keep their values. Badge, rotation and act kinds are plain conversions, so a number without an
// enumerator is stored as it is.
void fillItem(InteriorItem& item, const TableRow& row) {
    item.name = row.text(1);
    item.listOrder = row.number(2);
    item.badge = ShopBadge{row.number(3)};
    item.theme = row.number(4);
    item.rotationKind = RotationKind{row.number(5)};
    item.actKind = ActKind{row.number(6)};
    item.requiredLevel = row.number(7);
    item.fame = row.number(8);
    item.currency = currencyAt(row, 9);
    item.discountPercent = row.number(10);
    item.discountAmount = row.number(11);
    item.price = row.number(12);
    item.series = row.number(13);
    item.incomeCap = row.number(14);
    item.dancerCapacity = row.number(15);
    item.noteStorage = row.number(16);
    item.hiddenInShop = row.number(17) != 0;
    item.partyConcept = indexAt<PartyConcept>(row, 18, kPartyConceptCount);
    item.danceAreaOffset = {row.number(19), row.number(20)};
    item.danceArea = {row.number(21), row.number(22)};
}

// Two offers each for the sizes 9 to 15, then one each for 16 to 18.
int extensionSize(int step) {
    // Integer division pairs the steps: 0 and 1 give 9, 12 and 13 give 15. Then 14 gives 16 and 16
    // gives 18. From 17 on there is no size, and the result is 0.
    if (step < 14) return 9 + step / 2;
    return step <= 16 ? step + 2 : 0;
}

// The overloads of fill are chosen in place by the array's element type. A new one has to stand
// above that template, which does not find overloads declared after it in this unnamed namespace.
// The values here go by position, so they must follow the order of the record's fields.
void fill(XBEATBOXDATA& recipe, const TableRow& row) {
    recipe = {row.text(sales::kName), row.number(sales::kLevel), row.number(sales::kSeconds),
              row.number(sales::kAmount)};
}

void fill(XDJBOOTHDATA& product, const TableRow& row) { product = {row.text(sales::kName), row.number(sales::kLevel)}; }

// Replaces the whole record, so a field left out here falls back to its default.
void fill(XBARDATA& drink, const TableRow& row) {
    drink = {.name = row.text(sales::kName),
             .requiredLevel = row.number(sales::kLevel),
             .seconds = row.number(sales::kSeconds),
             .servings = row.number(sales::kAmount),
             .goldPerServing = row.number(sales::kGoldPerServing),
             .exp = row.number(sales::kExp),
             .currency = row.number(sales::kCostIn) == 0 ? Currency::Gold : Currency::Notes,
             .price = row.number(sales::kCost),
             .special = row.number(sales::kFlag) != 0};
    // place calls this only for an index inside xBarData, so the list holds only indices that have
    // a drink. It is emptied in fillSales before the rows are read, or a second fill would list
    // each common drink twice.
    if (!drink.special) xCommonDrinks.add(salesIndex(row.number(sales::kId)));
}

// The size has no column of its own; it follows from the product's index, so renumbering the
// extensions changes what they sell.
void fill(XENLARGEDDATA& extension, const TableRow& row) {
    extension = {extensionSize(salesIndex(row.number(sales::kId))), row.number(sales::kLevel),
                 currencyAt(row, sales::kCurrency), row.number(sales::kPrice)};
}

void fill(XGOLDDATA& pack, const TableRow& row) {
    pack.name = row.text(sales::kName);
    pack.price = row.number(sales::kPrice);
    pack.amount = row.number(sales::kAmount);
}

// Writes just these five fields and leaves the rest of the pack alone. Assigning a whole record
// instead would wipe whatever was stored there from another source.
void fill(XPOPDATA& pack, const TableRow& row) {
    pack.name = row.text(sales::kName);
    pack.price = row.number(sales::kPrice);
    pack.gift = row.number(sales::kFlag) != 0;
    pack.roses = row.number(sales::kRoses);
    pack.firstPurchaseBonus = row.number(sales::kFirstBonus);
}

void fill(XPREMIUMDATA& draw, const TableRow& row) {
    draw = {row.text(sales::kName), row.number(sales::kDiscount), currencyAt(row, sales::kCurrency),
            row.number(sales::kPrice), row.number(sales::kSeconds)};
}

void fill(CurrencyPack& pack, const TableRow& row) {
    pack = {row.text(sales::kName), currencyAt(row, sales::kCurrency), row.number(sales::kPrice),
            row.number(sales::kAmount)};
}

void fill(XTHEMEDATA& theme, const TableRow& row) { theme.name = row.text(sales::kName); }

void fill(XSKINDATA& skin, const TableRow& row) {
    skin.name = row.text(sales::kName);
    skin.currency = currencyAt(row, sales::kCurrency);
    skin.price = row.number(sales::kPrice);
}

// False when the product's index is outside the array.
template <class Products>
bool place(Products& products, const TableRow& row) {
    // The index within the kind is the position in the array, so a later row with the same id
    // overwrites the earlier one. An index outside gives a null pointer, and the row is dropped.
    auto* product = elementAt(products, salesIndex(row.number(sales::kId)));
    if (product) fill(*product, row);
    return product != nullptr;
}

// The count is of rows placed, not of the highest index: rows for 0, 1 and 2 give 3. It marks the
// end of the filled part only while a kind's products are numbered from 0 without gaps or repeats.
template <class Product, int Capacity>
void shelve(Shelf<Product, Capacity>& shelf, const TableRow& row) {
    if (place(shelf.rows, row) && shelf.count < Capacity) ++shelf.count;
}

// Packages are appended in table order, not placed by index, so the index is kept in the record as
// eventNumber. Only a flag of exactly 1 puts one in the shop, while for drinks and pop packs any
// number but 0 counts.
void addPackage(const TableRow& row) {
    xPackageData.add({.name = row.text(sales::kName),
                      .productId = row.text(sales::kProductId),
                      .pricedInPop = currencyAt(row, sales::kCurrency) == Currency::Pop,
                      .price = row.number(sales::kPrice),
                      .eventNumber = salesIndex(row.number(sales::kId)),
                      .inShop = row.number(sales::kFlag) == 1,
                      .purchaseLimit = row.number(sales::kLimit)});
}

// Rose packs have the price and its kind the other way round.
void addRosePack(const TableRow& row) {
    xRoseData.add({.name = row.text(sales::kName),
                   .productId = row.text(sales::kProductId),
                   .priceKind = row.number(sales::kPrice),
                   .price = row.number(sales::kCurrency),
                   .amount = row.number(sales::kAmount)});
}

void fillProduct(const TableRow& row) {
    // One id holds both the kind, which picks the array here, and the index within it, which place
    // takes out again. There is no default, so a row of a kind not listed is passed over.
    switch (salesKind(row.number(sales::kId))) {
        case SalesKind::Recipe: place(xBeatBoxData, row); break;
        case SalesKind::DjProduct: place(xDjBoothData, row); break;
        case SalesKind::Drink: place(xBarData, row); break;
        case SalesKind::Extension: shelve(xEnlargedData, row); break;
        case SalesKind::GoldPack: shelve(xGoldData, row); break;
        // Placed and not shelved, so that a row does not raise xPopData.count.
        case SalesKind::PopPack: place(xPopData.rows, row); break;
        case SalesKind::Draw: place(xPremiumData, row); break;
        case SalesKind::HeartPack: shelve(xHeartData, row); break;
        case SalesKind::NotePack: shelve(xBeatData, row); break;
        case SalesKind::Theme: shelve(xThemeData, row); break;
        case SalesKind::Skin: shelve(xSkinData, row); break;
        case SalesKind::Package: addPackage(row); break;
        case SalesKind::RosePack: addRosePack(row); break;
    }
}

}  // namespace

void fillInterior(const TableText& table) {
    // Only the lists are emptied, since codes are appended to them below. The items stay, and one
    // that has no row in this table keeps its earlier values.
    for (auto& list : xInterior.shopLists) list.clear();
    for (const TableRow& row : table) {
        const int code = row.number(0);
        // This check must come before the code is split: the kind and the index go into the arrays
        // below without another range check.
        if (!isInteriorCode(code)) continue;
        const int kind = toInt(interiorKind(code));
        InteriorItem& item = xInterior.items[kind][interiorIndex(code)];
        fillItem(item, row);
        // A hidden item is filled all the same and only left out of the shop's list, so its data
        // can still be looked up by its code.
        if (!item.hiddenInShop) xInterior.shopLists[kind].add(code);
    }
}

// The pop packs' count stays: it belongs to the platform's product list, which may have come already.
void fillSales(const TableText& table) {
    // These counts grow by one for each row placed, and the lists below by appending, so all start
    // from nothing or a second fill would add to the first. The rows of the shelves are not
    // erased, so what lies past a count may be old.
    xEnlargedData.count = xGoldData.count = xHeartData.count = xBeatData.count = xThemeData.count = xSkinData.count = 0;
    xCommonDrinks.clear();
    xPackageData.clear();
    xRoseData.clear();
    for (const TableRow& row : table) fillProduct(row);
}

void fillSongs(const TableText& table) {
    // The list is built anew, so the play order and request of each song are lost and start again
    // as kNone and None. Whatever sets them has to do so after this.
    xSoundData.clear();
    for (const TableRow& row : table) {
        xSoundData.add({.name = row.text(1),
                        .artist = row.text(2),
                        .soundId = row.number(0),
                        .genre = indexAt<Genre>(row, 3, kGenreCount),
                        .currency = currencyAt(row, 4),
                        .price = row.number(5),
                        .requestSeconds = row.number(7),
                        .requestReward = rewardAt(row, 8),
                        .requestCooldown = row.number(10),
                        .playOrder = kNone,
                        .request = SongRequest::None});
    }
}
