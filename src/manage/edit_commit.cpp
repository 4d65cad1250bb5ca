// What edit mode changes for good: placing, filling and storing, with their payments, requests and quests.

#include "club/counters.h"
#include "club/facilities/facilities.h"
#include "club/facilities/income.h"
#include "club/floor/lesson_marks.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "manage/edit.h"
#include "manage/held_item.h"
#include "progress/quests.h"
#include "progress/tutorial.h"
#include "runtime/analytics.h"
#include "runtime/draw.h"
#include "runtime/popup.h"
#include "runtime/sound.h"
#include "server/messages/layout.h"
#include "server/messages/storage.h"

namespace {

// Ties a surface layer to what filling it needs. The member pointer lets setAllTile write the
// matching fill of xMap without a branch per layer.
struct Surface {
    Layer layer;
    FillKind fillKind;
    Fill XMAP::*fill;
    QuestCode quest;
};

constexpr Surface kSurfaces[] = {
    {Layer::Floor, FillKind::Floor, &XMAP::floorFill, QuestCode::PlaceTiles},
    {Layer::InnerWall, FillKind::InnerWalls, &XMAP::innerWallFill, QuestCode::PlaceInnerWalls},
    {Layer::OuterWall, FillKind::OuterWalls, &XMAP::outerWallFill, QuestCode::PlaceOuterWalls},
};

const Surface* surfaceOf(Layer layer) {
    return elementAt(kSurfaces, findIndex(kSurfaces, [&](const Surface& surface) { return surface.layer == layer; }));
}

// The |= keeps a rebuild that is already pending when an outer wall, which asks for none, is laid.
void redrawSurface(Layer layer) { xTileGroup.rebuild |= layer == Layer::Floor || layer == Layer::InnerWall; }

// A wall piece has to face the way its wall runs, so its code depends on the tile. Floor layers
// keep the code they have.
int turnedToPlace(int code, Layer layer, Tile tile) {
    return isOnFloor(layer) ? code : turnedToWall(code, layer, tile);
}

// A club has one of each, so a new one takes the place of the old.
bool isUnique(InteriorKind kind) {
    return kind == InteriorKind::DjBooth || kind == InteriorKind::Door || kind == InteriorKind::TicketBooth;
}

// One that was picked up has left the floor, and does not count.
bool atInstallLimit(InteriorKind kind) {
    prcFame();
    const auto [count, limit] = installationsOf(kind);
    return count >= limit;
}

// False means that nothing was taken. The price is charged in the currency that chargedIn returns,
// which may differ from the one in the table.
bool payForHeldItem() {
    const InteriorItem& item = interiorData(xEdit.code);
    const int price = item.discountedPrice();
    const Currency currency = chargedIn(item.currency);
    if (!canPay(currency, price)) return false;
    if (currency == Currency::Gold) trackSpend(Currency::Gold, "인테리어 구매", price);
    pay(currency, price, format("%s 탭 상품", interiorGroupName(interiorKind(xEdit.code))));
    return true;
}

void report(PlaceAction action, Placed item, Tile tile) {
    const bool paidInPop = action == PlaceAction::Buy && interiorData(item.code).currency == Currency::Pop;
    prcFame();
    // The gold balance is sent with each report, the pop balance just for a purchase priced in
    // pop; otherwise kNone stands in its place.
    requestSetInterior(action, item, tile, {.gold = xPlayer.gold, .pop = paidInPop ? xPlayer.pop : kNone});
}

void reportHeldItem(Placed item) {
    // Indexed by the number of xEdit.mode, so the order here has to follow the values of EditMode.
    constexpr PlaceAction kActions[] = {PlaceAction::Move, PlaceAction::Buy, PlaceAction::FromStorage};  // by mode
    report(kActions[toInt(xEdit.mode)], item, xEdit.current);
}

// Tiles and walls that came with the club or with a fill have no key: the server does not know them one by one.
void retire(Placed item, const ExpectedBalances& expected) {
    prcFame();
    if (item.key != 0) requestStoreInterior(item, expected);
    // Added to the local storage count whether or not a request was sent.
    inputInventoryInterior(item.code, 1);
}

// Moving a tile or wall piece trades places with the one at the target. After the swap both codes
// are turned to fit their new tiles; `places` holds references, so this changes the map itself.
// Pieces with a key are reported as moves, those without as taken from storage. Example: a piece
// with key 7 moved onto a different one with key 0 sends Move for the current tile, then
// FromStorage for the start tile.
void swapSurfaces(Layer layer, Placed& here, Placed& there) {
    std::swap(here, there);
    const std::pair<Placed&, Tile> places[] = {{here, xEdit.current}, {there, xEdit.start}};
    for (const auto& [placed, tile] : places) placed.code = turnedToPlace(placed.code, layer, tile);
    for (const auto& [placed, tile] : places) {
        if (placed.key != 0) report(PlaceAction::Move, placed, tile);
    }
    // Once turned, equal codes look the same from either tile, so a piece without a key needs no
    // report.
    if (here.code == there.code) return;
    for (const auto& [placed, tile] : places) {
        if (placed.key == 0) report(PlaceAction::FromStorage, placed, tile);
    }
}

void laySurface(Layer layer, Placed& place) {
    redrawSurface(layer);
    if (xEdit.mode == EditMode::Move) return swapSurfaces(layer, place, *placedAt(layer, xEdit.start));
    // What lay here goes to storage, and this has to happen before the slot is overwritten.
    retire(place, {});
    place = {turnedToPlace(xEdit.code, layer, xEdit.current), 0};
    reportHeldItem({place.code, layer == Layer::Floor ? 0 : *xEdit.key});
}

// Puts the old piece into storage before the new one is placed. The payment has already been taken
// locally, but this request goes out ahead of the purchase, so it carries the gold from before:
// with 5000 gold and a price of 1200 it states 5000, and the purchase report after it 3800.
void retireUnique(InteriorKind kind, int goldBefore) {
    if (xEdit.startCode != 0) retire({xEdit.startCode, *xEdit.key}, {.gold = goldBefore});
    if (kind == InteriorKind::DjBooth) {
        if (xEdit.startCode != 0) *placedAt(Layer::Object, xDjBooth.tile) = {};
        xDjBooth.code = xEdit.code;
    }
    // Cleared before putDown copies the key, so the new piece does not go out under the old one's
    // key. The door keeps its key.
    if (kind != InteriorKind::Door) *xEdit.key = 0;
}

void moveDancers(int stageKey) {
    Stage* stage = elementAt(xStage, getStageKey(stageKey));
    if (!stage) return showNotice("스테이지 검색실패22확인바람\n");
    // Dancers shift by the same step as their stage: from (10, 4) to (13, 6), a dancer at (11, 5)
    // goes to (14, 7).
    for (XSHOPNPC& dancer : stage->dancers) dancer.tile = dancer.tile + xEdit.current - xEdit.start;
}

void putDown(const Item& item) {
    // Copied before the Move branch sets the key to 0, so the new slot and the report still get
    // it. That branch clears first and writes second; the other way round, an item merely turned
    // on its own tile could lose its key.
    const Placed held{xEdit.code, *xEdit.key};
    if (item.layer == Layer::Door) {
        xDoor.code = held.code;
        xDoor.tile = xEdit.current;
    } else if (item.layer == Layer::TicketBooth) {
        xTicketBooth.code = held.code;
    } else if (xEdit.mode == EditMode::Move) {
        *xEdit.key = 0;
        *placedAt(item.layer, xEdit.current) = held;
        if (item.kind == InteriorKind::Stage) moveDancers(held.key);
    } else {
        *placedAt(item.layer, xEdit.current) = {held.code, 0};
    }
    reportHeldItem(held);
}

void reportPurchaseQuests(Layer layer) {
    setQuest(QuestCode::PlaceItem, withoutRotation(xEdit.code), 1);
    // A surface counts for its own quest and leaves out the interior, concept and theme quests
    // below.
    if (const Surface* surface = surfaceOf(layer)) return setQuest(surface->quest, kNone, 1);
    const InteriorItem& item = interiorData(xEdit.code);
    setQuest(QuestCode::PlaceInterior, kNone, 1);
    setQuest(QuestCode::PlaceConceptItems, toInt(item.partyConcept), 1);
    setQuest(QuestCode::PlaceThemeItems, item.theme, 1);
}

// Whether the hand keeps the same item for another placement. okEdit asks this after it has taken
// the piece out of storage, so the count is what remains: storing one and placing it gives 0, and
// the hand is emptied. When buying, the next piece is offered without looking at the balance,
// which is checked at its own payment.
bool hasAnotherPiece(InteriorKind kind) {
    if (xEdit.mode == EditMode::Move || isUnique(kind)) return false;
    return xEdit.mode == EditMode::Buy || getInventoryInteriorHaveNum(xEdit.code) > 0;
}

void cover(Layer layer, int code) {
    const auto lay = [&](Tile tile) { *placedAt(layer, tile) = {turnedToPlace(code, layer, tile), 0}; };
    layer == Layer::Floor ? forEachFloorTile(lay) : forEachWallTile(layer, lay);
    redrawSurface(layer);
}

}  // namespace

// Confirms the held item. The order matters: tests that may refuse come first, then the payment,
// then the map and the requests, and last the quests, the storage count and the path data, which
// rely on the placement being done.
void okEdit() {
    if (atTutoStep(kFameLesson)) {
        meetTutoGoal(kFameLesson);
        closeScreen(Screen::InteriorShop);
    }
    const Item item = setInteriorData(xEdit.code);
    const EditMode mode = xEdit.mode;
    // A move that changes neither tile nor rotation is treated as a cancel and sends no request.
    if (mode == EditMode::Move && xEdit.current == xEdit.start && xEdit.code == xEdit.startCode) return cancelEdit();
    if (!item.valid) return;
    if (atInstallLimit(item.kind)) return showNotice("설치개수제한초과");

    // Kept from before the payment, for the request that stores a replaced unique piece.
    const int goldBefore = xPlayer.gold;
    // The last step that can refuse. On false the item stays in hand and nothing has changed on
    // the map.
    if (mode == EditMode::Buy && !payForHeldItem()) return;
    if (mode != EditMode::Move && isUnique(item.kind)) retireUnique(item.kind, goldBefore);
    isSurface(item.layer) ? laySurface(item.layer, *placedAt(item.layer, xEdit.current)) : putDown(item);

    if (mode == EditMode::Buy) reportPurchaseQuests(item.layer);
    if (mode == EditMode::FromStorage) outputInventoryInterior(xEdit.code, 1, false);
    checkMapDataAstar(item.layer);
    hasAnotherPiece(item.kind) ? stepHeldItem() : releaseHeldItem();
}

// Pieces taken from storage are free: 25 to buy at 30 each cost 750, however many more come out of
// storage.
Price allTilePrice() { return {interiorData(xAllTile.code).currency, xAllTile.toBuy * xAllTile.unitPrice}; }

void setAllTile() {
    const Item item = setInteriorData(xAllTile.code);
    const Surface* surface = surfaceOf(item.layer);
    const auto [tableCurrency, cost] = allTilePrice();
    const Currency currency = chargedIn(tableCurrency);
    if (!surface || !canPay(currency, cost)) return;

    pay(currency, cost, "타일 전체 설치");
    cover(item.layer, xAllTile.code);
    // Records the fill together with the map width it was made for.
    xMap.*surface->fill = {xAllTile.code, xMap.w};
    // The balances are those left after the payment, and just the charged currency is stated.
    requestAllTile(surface->fillKind, xAllTile.code, xAllTile.toBuy,
                   {.gold = currency == Currency::Gold ? xPlayer.gold : kNone,
                    .pop = currency == Currency::Pop ? xPlayer.pop : kNone});
    releaseHeldItem();

    if (xAllTile.fromStorage > 0) outputInventoryInterior(xAllTile.code, xAllTile.fromStorage, false);
    // `replaced` counts the covered pieces by their row within the item's kind, and interiorCode
    // turns the row back into a code for storage.
    for (int index = 0; index < countOf(xAllTile.replaced); ++index) {
        inputInventoryInterior(interiorCode(item.kind, index), xAllTile.replaced[index]);
    }
    // Counts bought pieces; those from storage do not advance the quest.
    setQuest(surface->quest, kNone, xAllTile.toBuy);
}

// The tips are taken whenever there are some: a stage whose dancers have left keeps what they earned, which storing
// it would otherwise lose.
void storeHeldItem() {
    // The popup's extra value marks the question about a stage. The test of xEdit.code comes
    // before the key is read, since with an empty hand there is no held item to read it from.
    const int stage = xPopup.extra == kStoringStage && xEdit.code != kNone ? getStageKey(*xEdit.key) : kNone;
    if (stage != kNone && xStage[stage].tips > 0) {
        playSnd(Sound::Tap);
        completeSales(xStage[stage].code, stage);
    }
    invenEdit();
}
