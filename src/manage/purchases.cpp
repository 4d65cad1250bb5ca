#include "manage/purchases.h"

#include "club/counters.h"
#include "club/facilities/facilities.h"
#include "club/floor/map.h"
#include "club/world_map.h"
#include "manage/interior_shop.h"
#include "runtime/analytics.h"
#include "runtime/draw.h"
#include "runtime/loading.h"
#include "runtime/popup.h"
#include "runtime/tables/sales.h"
#include "server/messages/deals.h"
#include "server/messages/storage.h"
#include "server/purchases.h"
#include "social/friend_search.h"

namespace {

int picked() { return xInteriorShop.picked; }

void showSkin(int skin) {
    xWorldMap.skin = skin;
    loadWorldMapBg(skin);
}

void shift(XSHOPNPC& npc, Tile step) {
    npc.tile = npc.tile + step;
    for (Tile& tile : npc.path) tile = tile + step;
}

// In ascending order, so that every cell is read before it is overwritten.
void shiftCells(int size, Tile step) {
    for (int layer = 0; layer < kCellLayers; ++layer) {
        Grid<Placed>& cells = xMap.cells[layer];
        const Placed vacant{layer == toInt(Layer::Floor) ? kDefaultFloorTile : 0, 0};
        forEachTileOf(floorOrigin(), {size, size}, [&](Tile from) {
            cells[from.x + step.x][from.y + step.y] = onFloor(from) ? cells[from.x][from.y] : vacant;
        });
    }
}

// The DJ, the bartenders and the ticket seller find their places by themselves.
void shiftFacilities(Tile step) {
    xDjBooth.tile = xDjBooth.tile + step;
    for (Facility& bar : xBar) bar.tile = bar.tile + step;
    for (BeatBox& box : xBeatBox.boxes) box.tile = box.tile + step;
    for (Stage& stage : xStage) {
        stage.tile = stage.tile + step;
        for (XSHOPNPC& dancer : stage.dancers) shift(dancer, step);
    }
}

}  // namespace

void offerPackage(int package) {
    xInteriorShop.picked = package;
    const XPACKAGEDATA& row = packageData(package);
    if (row.purchaseLimit > 0 && row.purchases >= row.purchaseLimit) {
        showNotice("더 이상 구매 하실수 없습니다.");
    } else if (!row.pricedInPop) {
        openPopup(Popup::BuyPackage);
    } else if (canPay(Currency::Pop, row.price)) {
        openPopup(Popup::BuyPackageForPop);
    }
}

std::string_view pickedGoldPackName() { return goldPackData(picked()).name; }
std::string_view pickedPopPackName() { return popPackData(picked()).name; }
std::string_view pickedPackageName() { return packageData(picked()).name; }

void buyGoldPack() { purchaseGoldPack(picked()); }

void buyPopPack() {
    if (popPackData(picked()).gift) return purchasePopGift(picked(), xFriendSearch.userKey);
    purchasePopPack(picked());
}

void buyPackage() { purchasePackage(picked()); }

Price pickedNotePackPrice() { return {Currency::Pop, notePackData(picked()).price}; }
Price pickedHeartPackPrice() { return {Currency::Pop, heartPackData(picked()).price}; }
Price pickedPackagePrice() { return {Currency::Pop, packageData(picked()).price}; }
Price pickedSkinPrice() { return {skinData(picked()).currency, skinData(picked()).price}; }
Price extensionPrice() { return {extensionData(picked()).currency, extensionData(picked()).price}; }

void buyNotePack() {
    const CurrencyPack& pack = notePackData(picked());
    pay(Currency::Pop, pack.price, "음표 충전");
    setBeat(pack.amount);
    requestBuyBuyBuy(salesId(SalesKind::NotePack, picked()));
    trackGain(Currency::Notes, format("음표 충전_%d개", pack.amount), pack.amount);
}

void buyHeartPack() {
    const CurrencyPack& pack = heartPackData(picked());
    pay(Currency::Pop, pack.price, "하트 충전");
    setHeart(pack.amount);
    requestBuyBuyBuy(salesId(SalesKind::HeartPack, picked()));
    trackGain(Currency::Hearts, format("하트충전_%d개", pack.amount), pack.amount);
}

void buyPackageForPop() {
    const XPACKAGEDATA& package = packageData(picked());
    pay(Currency::Pop, package.price, "패키지 구매");
    xWorldMap.connecting = true;
    requestPackageBuy(package.eventNumber, format("shop_pack_%d", picked()));
}

void buySkin() {
    XSKINDATA* skin = elementAt(xSkinData.rows, picked());
    if (!skin) return;
    showSkin(picked());
    pay(chargedIn(skin->currency), skin->price, "월드맵 스킨");
    skin->owned = true;
    requestWorldMapSkin(picked(), SkinAction::Buy);
}

void putOnSkin(int skin) {
    showSkin(skin);
    requestWorldMapSkin(skin, SkinAction::PutOn);
}

void buyExtension() {
    if (xMap.w >= kLargestFloor) return;
    const XENLARGEDDATA& step = extensionData(picked());
    setShopSize(xMap.w + 1);
    pay(chargedIn(step.currency), step.price, "샵 확장");
    requestShopSizeUp(picked());
    setInteriorShopList(currentShopList());
}

void setShopSize(int size) {
    const int growth = size - xMap.w;
    // A floor never shrinks: its cells would be copied over ones not yet read, and items lost.
    if (growth <= 0 || size > kLargestFloor) return;
    const Tile step{-growth, -growth};
    shiftCells(size, step);
    shiftFacilities(step);
    for (XSHOPNPC& npc : xShopNpc) shift(npc, step);
    (doorOnXSide() ? xDoor.tile.x : xDoor.tile.y) -= growth;

    setFloorSize(size - kSmallestFloor);
    initMapPoint();
    xTileGroup.rebuild = true;
}
