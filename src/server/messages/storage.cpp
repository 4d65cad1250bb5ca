/*
 * Tells the server about interior storage, fills, currency packs, club growth and world map skins,
 * and checks the balances after the reply. Each request function gives addNetEvent a record, and
 * for anything that touches money also the balances the client expects. The build function writes
 * the message from the record, and many reply handlers read the record again to decide which
 * balances to check. The storage list has no request function here; its handler fills
 * xInventoryInterior and moves the start-up chain on.
 */
#include "server/messages/storage.h"

#include "club/floor/map.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "runtime/tables/sales.h"
#include "server/start_up.h"

namespace {

struct XNETINTERIORINVEN {
    int code = 0;
    int count = 0;
    int value = 0;  // in gold; these two only on the way out
    bool sell = false;
};

struct XNETALLTILE {
    FillKind kind = FillKind::Floor;
    int code = 0;
    int bought = 0;
    int enlarged = 0;
};

base::Record<XNETINTERIORINVEN> xNetInteriorInvenInput;
base::Record<XNETINTERIORINVEN> xNetInteriorInvenOutPut;
base::Record<XNETALLTILE> xNetAllTile;

struct XNETBUYBUYBUY {
    int salesIndex = 0;
    Text<128> orderId;

    // The thousands above 10'000 hold the kind and the last two digits the pack: 30'002 is the
    // SalesKind numbered 3 and, in packItemId, pack 2.
    SalesKind kind() const { return static_cast<SalesKind>(salesIndex / 10'000); }
};

struct XNETBUYPOP {
    int pack = 0;
    Text<128> orderId;
    bool withFirstPurchaseBonus = false;
};

struct XNETSHOPSIZEUP {
    int step = 0;
};

struct XNETWORLDMAPSKIN {
    int skin = 0;
    SkinAction action = SkinAction::Buy;
};

base::Record<XNETBUYBUYBUY> xNetBuyBuyBuy;
base::Record<XNETBUYPOP> xNetBuyPop;
base::Record<XNETSHOPSIZEUP> xNetShopSizeUp;
base::Record<XNETWORLDMAPSKIN> xNetWorldMapSkin;

// Store id for a club of this size. The numbers in the ids do not follow the sizes evenly, hence
// the table: size 9 is row 0 and gives shop_extpop_1, size 12 gives shop_extpop_7, and size 16
// gives shop_extpop_14. The rows cover sizes 9 to 18.
std::string_view extensionItemId(int size) {
    constexpr int kFirstSize = 9;
    static constexpr std::array<std::string_view, 10> kIds{
        "shop_extpop_1",  "shop_extpop_3",  "shop_extpop_5",  "shop_extpop_7",  "shop_extpop_9",
        "shop_extpop_11", "shop_extpop_13", "shop_extpop_14", "shop_extpop_15", "shop_extpop_16"};
    return rowAt(kIds, size - kFirstSize);
}

std::string packItemId(const XNETBUYBUYBUY& purchase) {
    const int pack = purchase.salesIndex % 100;
    switch (purchase.kind()) {
        case SalesKind::GoldPack: return format("shop_gold_%d", pack);
        case SalesKind::NotePack: return format("shop_beat_%d", pack);
        case SalesKind::HeartPack: return format("shop_heart_%d", pack);
        default: return {};
    }
}

// The thanks appear only once the balance check has passed.
void confirmPaidPack(const Reply& reply, Balance balance) {
    if (checkBalances(reply, {balance})) showNotice("정상 구매 되었습니다.");
}

}  // namespace

// Only the chain at the start asks for it.
void recvInteriorInvenList(const Reply& reply) {
    // A refused list leaves the inventory untouched and does not continue the start-up.
    if (startUpRefused(reply)) return;
    // Starts from zero, so that an item absent from the list counts as none in storage.
    xInventoryInterior = {};
    for (const Reply& element : reply.list("StorageList")) {
        const Item item = setInteriorData(element["Item_Index"]);
        // Codes that do not resolve to an item are skipped. The amount is set and not added, so if
        // a code came twice the later entry would count.
        if (item.valid) xInventoryInterior[toInt(item.kind)][item.index] = element["amount"];
    }
    continueStartUp();
}

void requestInteriorInvenInput(int code, int count) {
    addNetEvent(NetEvent::InteriorInvenInput, xNetInteriorInvenInput, {code, count});
}

void buildInteriorInvenInput(Request& request) {
    request.addOwnKeys().add("Item_Index", xNetInteriorInvenInput.code).add("amount", xNetInteriorInvenInput.count);
}

void recvInteriorInvenInput(const Reply& reply) { refusedFatally(reply); }

void requestInteriorInvenOutPut(int code, int count, int value, bool sell) {
    addNetEvent(NetEvent::InteriorInvenOutPut, xNetInteriorInvenOutPut, {code, count, value, sell},
                {.gold = xPlayer.gold});
}

void buildInteriorInvenOutPut(Request& request) {
    // Unpacked by position: the names here must keep the order of the fields in XNETINTERIORINVEN,
    // or values go out under the wrong names.
    const auto& [code, count, value, sell] = xNetInteriorInvenOutPut;
    request.addOwnKeys().add("Item_Index", code).add("amount", count).add("gold", value).add("type", sell);
}

void recvInteriorInvenOutPut(const Reply& reply) {
    // Taking an item out without selling it leaves gold alone, so only a sale has a balance to
    // check.
    if (!refusedFatally(reply) && xNetInteriorInvenOutPut.sell) checkBalances(reply, {Balance::Gold});
}

void requestAllTile(FillKind kind, int code, int bought, const ExpectedBalances& expected) {
    // The last field is how far the floor has grown beyond the smallest one: 0 at the smallest
    // size, 3 when it is three tiles wider. It is taken at the time of the request.
    addNetEvent(NetEvent::AllTile, xNetAllTile, {kind, code, bought, xMap.w - kSmallestFloor}, expected);
}

void buildAllTile(Request& request) {
    request.addOwnKeys().add("Item_Index", xNetAllTile.code).add("Enlarged", xNetAllTile.enlarged);
    request.add("TileAmount", xNetAllTile.bought).add("type", xNetAllTile.kind).addPurchaseKeys("item_basic_alltile");
}

void recvAllTile(const Reply& reply) {
    failOnRecvError(reply);
    if (reply.result() == 2) showFatal("재화부족\n");
    // A fill may be paid in pop or gold, and the record does not say which, so both are checked.
    if (reply.ok()) checkBalances(reply, {Balance::Pop, Balance::Gold});
}

void requestBuyBuyBuy(int salesIndex, std::string_view orderId) {
    // All four balances go along, because one event serves every kind of pack and the kinds touch
    // different currencies.
    addNetEvent(NetEvent::BuyBuyBuy, xNetBuyBuyBuy, {salesIndex, orderId},
                {.gold = xPlayer.gold, .pop = xPlayer.pop, .beat = xPlayer.beat, .heart = xPlayer.heart});
}

void buildBuyBuyBuy(Request& request) {
    request.addOwnKeys().add("Sales_Index", xNetBuyBuyBuy.salesIndex).add("order_id", xNetBuyBuyBuy.orderId);
    request.addPurchaseKeys(packItemId(xNetBuyBuyBuy));
}

void recvBuyBuyBuy(const Reply& reply) {
    xWorldMap.connecting = false;
    if (reply.result() == 1) showRecvFailure(reply);
    if (reply.result() == 2) showFatal("재화부족\n");
    if (!reply.ok()) return;

    // The kind comes from the sales index that was requested. Heart and note packs check the goods
    // and the pop; a gold pack checks gold alone and then thanks the player.
    switch (xNetBuyBuyBuy.kind()) {
        case SalesKind::HeartPack: checkBalances(reply, {Balance::Heart, Balance::Pop}); break;
        case SalesKind::NotePack: checkBalances(reply, {Balance::Beat, Balance::Pop}); break;
        case SalesKind::GoldPack: confirmPaidPack(reply, Balance::Gold); break;
        default: break;
    }
}

void requestShopSizeUp(int step) {
    addNetEvent(NetEvent::ShopSizeUp, xNetShopSizeUp, {step}, {.gold = xPlayer.gold, .pop = xPlayer.pop});
}

void buildShopSizeUp(Request& request) {
    // Two ids go out for one step: the sales index built from the row, and the store id looked up
    // by the size that the row leads to.
    request.addOwnKeys().add("Sales_Index", salesId(SalesKind::Extension, xNetShopSizeUp.step));
    request.addPurchaseKeys(extensionItemId(extensionData(xNetShopSizeUp.step).size));
}

void recvShopSizeUp(const Reply& reply) {
    const XENLARGEDDATA& step = extensionData(xNetShopSizeUp.step);
    // A step that is not priced in pop is checked, and reported, as one priced in gold.
    const bool inPop = step.currency == Currency::Pop;
    // The tracking below runs only for an accepted and checked purchase. It reports the current
    // map width, which has to be the new one by then; a width of 12 is logged as 12x12.
    if (refusedFatally(reply) || !checkBalances(reply, {inPop ? Balance::Pop : Balance::Gold})) return;
    trackAsset("샵 확장", format("%dx%d", xMap.w, xMap.w), inPop ? "팝" : "골드", "샵 확장");
}

void requestWorldMapSkin(int skin, SkinAction action) {
    addNetEvent(NetEvent::WorldMapSkin, xNetWorldMapSkin, {skin, action}, {.gold = xPlayer.gold, .pop = xPlayer.pop});
}

void buildWorldMapSkin(Request& request) {
    request.addOwnKeys().add("Item_Index", xNetWorldMapSkin.skin).add("type", xNetWorldMapSkin.action);
    // Every skin shares this one store id, for putting on as well as buying; Item_Index tells the
    // skins apart.
    request.addPurchaseKeys("shop_worldmap_0");
}

void recvWorldMapSkin(const Reply& reply) {
    if (reply.result() == 2) return showFatal(format("재화부족(%d)실패\n", reply.result()));
    // Putting on a skin costs nothing, so only a purchase goes on to the balance check, in the
    // currency of the skin's own row.
    if (refused(reply) || xNetWorldMapSkin.action != SkinAction::Buy) return;
    const Currency currency = skinData(xNetWorldMapSkin.skin).currency;
    if (currency == Currency::Gold) checkBalances(reply, {Balance::Gold});
    if (currency == Currency::Pop) checkBalances(reply, {Balance::Pop});
}

void requestBuyPop(int pack, std::string_view orderId, bool withFirstPurchaseBonus) {
    addNetEvent(NetEvent::BuyPop, xNetBuyPop, {pack, orderId, withFirstPurchaseBonus}, {.pop = xPlayer.pop});
}

void buildBuyPop(Request& request) {
    request.addOwnKeys().add("popIndex", xNetBuyPop.pack).add("order_id", xNetBuyPop.orderId);
    // The flag is inverted on the wire: 0 means that the first purchase bonus applies, 1 that it
    // does not.
    request.add("firstPayment", xNetBuyPop.withFirstPurchaseBonus ? 0 : 1).addMemberKeys();
}

void recvBuyPop(const Reply& reply) {
    xWorldMap.connecting = false;
    if (!refused(reply)) confirmPaidPack(reply, Balance::Pop);
}
