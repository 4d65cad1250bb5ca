/*
 * Carries a purchase from the player's choice to the delivery of the goods. Each of the purchase
 * functions goes through start(), which notes in pendingPurchase what is being bought before the
 * platform is asked. The platform's answer names no product, so finishPurchase() takes that note
 * back and picks the delivery by its kind. Pop and gold packs are sent under the product ids held
 * in their tables, which readProductList() fills in.
 */
#include "server/purchases.h"

#include "club/counters.h"
#include "club/world_map.h"
#include "progress/deals.h"
#include "runtime/analytics.h"
#include "runtime/tables/sales.h"
#include "server/messages/deals.h"
#include "server/messages/guest_book.h"
#include "server/messages/storage.h"
#include "server/platform.h"

namespace {

// By row of xPopData and of xGoldData.
constexpr std::string_view kPopProducts[] = {
    "kor_zolvary_pop_tier_3",  "kor_zolvary_pop_tier_5",  "kor_zolvary_pop_tier_10", "kor_zolvary_pop_tier_30",
    "kor_zolvary_pop_tier_50", "kor_zolvary_pop_tier_60", "kor_zolvary_pop_gift_3",  "kor_zolvary_pop_gift_5",
    "kor_zolvary_pop_gift_10", "kor_zolvary_pop_gift_30", "kor_zolvary_pop_gift_50", "kor_zolvary_pop_gift_60",
};
constexpr std::string_view kGoldProducts[] = {
    "kor_zolvary_gold_tier_5",  "kor_zolvary_gold_tier_10", "kor_zolvary_gold_tier_30",
    "kor_zolvary_gold_tier_50", "kor_zolvary_gold_tier_60",
};

constexpr std::string_view kSubscriptionProduct = "kor_zolvary_pop_daily";
constexpr int kSubscriptionPrice = 5500;  // won

constexpr std::string_view kPurchaseConversionLabel = "purchase";

enum class PurchaseKind { PopPack = 0, Package = 1, Subscription = 2, GoldPack = 3 };

// `row` counts within the table of its kind, so the same number means different goods for a pop
// pack, a package and a gold pack. A subscription has no table and leaves it at 0.
struct Purchase {
    PurchaseKind purchaseKind = PurchaseKind::PopPack;
    int row = 0;
    int receiverKey = kNone;  // of a gift
};

// Empty while nothing is being bought. There is room for one purchase, and a new start() replaces
// what is here.
base::Record<std::optional<Purchase>> pendingPurchase;

void start(const Purchase& purchase, std::string_view productId) {
    // Noted before the send, so that an answer finds it even if it comes during the call.
    pendingPurchase = purchase;
    xWorldMap.connecting = true;
    // Without a receiver the platform gets kNone and no member number. A gift passes 1 and the
    // receiver's member number as text.
    if (purchase.receiverKey == kNone) return vantoSend(VantoCommand::Purchase, kNone, productId);
    constexpr int kAsGift = 1;
    vantoSend(VantoCommand::Purchase, kAsGift, productId, std::to_string(userOf(purchase.receiverKey).memberNo));
}

void trackPurchase(std::string_view name, int price) {
    setTabjoyPurchase(name, price);
    setGoogleADInfo(kPurchaseConversionLabel, std::to_string(price));
    setPartyTrackPurchase(name, price);
}

void deliverPopPack(const Purchase& purchase, std::string_view orderId) {
    const XPOPDATA& pack = popPackData(purchase.row);
    // A gift returns early: it is tracked and reported with its receiver, but setPop() and
    // trackGain() are skipped because the pop is for someone else.
    if (pack.gift) {
        trackPurchase(pack.name, pack.price);
        return requestGiftPop(purchase.row, orderId, purchase.receiverKey);
    }

    setPop(pack.amount);
    trackGain(Currency::Pop, "팝 충전", pack.amount);
    trackPurchase(pack.name, pack.price);
    // Worked out before the flag is cleared, because the request below still needs it. With the
    // offer open, a pack that has a bonus sends true and closes the offer; buying it again then
    // sends false. A pack without a bonus leaves the offer open.
    const bool withBonus = pack.firstPurchaseBonus != kNone && xWorldMap.firstPurchaseOffered;
    if (withBonus) xWorldMap.firstPurchaseOffered = false;
    requestBuyPop(purchase.row, orderId, withBonus);
}

void deliverPackage(int row, std::string_view orderId) {
    const XPACKAGEDATA& package = packageData(row);
    trackPurchase(package.name, package.price);
    // The event number also forms the text id: event 7 gives "shop_pack_7".
    requestPackageBuy(package.eventNumber, format("shop_pack_%d", package.eventNumber), orderId);
}

// The order id reaches xPrePay here and is not an argument of requestPrepay(), which gets just the
// action. Keep the assignments to xPrePay ahead of the screen and the request.
void deliverSubscription(std::string_view orderId) {
    trackGain(Currency::Pop, kSubscriptionName, kSubscriptionPop);
    setPop(kSubscriptionPop);
    xPrePay.state = PrePayState::Reward;
    xPrePay.rewardReady = false;
    xPrePay.daysLeft = kSubscriptionDays;
    xPrePay.orderId = orderId;
    openScreen(Screen::PrePay);
    requestPrepay(PrepayAction::Subscribe);
    trackPurchase(kSubscriptionName, kSubscriptionPrice);
}

void deliverGoldPack(int row, std::string_view orderId) {
    const XGOLDDATA& pack = goldPackData(row);
    setGold(pack.amount);
    trackPurchase(pack.name, pack.price);
    requestBuyBuyBuy(salesId(SalesKind::GoldPack, row), orderId);
    trackGain(Currency::Gold, format("골드충전_%d골드", pack.amount), pack.amount);
}

}  // namespace

void purchasePopPack(int pack) { start({PurchaseKind::PopPack, pack}, popPackData(pack).productId); }

void purchasePopGift(int pack, int receiverKey) {
    start({PurchaseKind::PopPack, pack, receiverKey}, popPackData(pack).productId);
}

void purchaseGoldPack(int pack) { start({PurchaseKind::GoldPack, pack}, goldPackData(pack).productId); }

void purchasePackage(int package) { start({PurchaseKind::Package, package}, packageData(package).productId); }

void purchaseSubscription() { start({PurchaseKind::Subscription}, kSubscriptionProduct); }

void finishPurchase(bool paid, std::string_view orderId) {
    // Taking the note also empties it, so a repeated answer to the same purchase finds nothing and
    // cannot deliver the goods twice.
    const std::optional<Purchase> purchase = std::exchange<std::optional<Purchase>>(pendingPurchase, std::nullopt);
    // An answer with nothing pending stops before `connecting` is touched, so it doesn't end a
    // wait that belongs to something else.
    if (!purchase) return;
    xWorldMap.connecting = paid;  // until the game server has confirmed it
    if (!paid) return;

    switch (purchase->purchaseKind) {
        case PurchaseKind::PopPack: deliverPopPack(*purchase, orderId); break;
        case PurchaseKind::Package: deliverPackage(purchase->row, orderId); break;
        case PurchaseKind::Subscription: deliverSubscription(orderId); break;
        case PurchaseKind::GoldPack: deliverGoldPack(purchase->row, orderId); break;
    }
}

void readProductList(const Reply& context) {
    // The count is that of the ids above, 12, however many products the reply lists.
    xPopData.count = countOf(kPopProducts);
    for (const Reply& product : context.list("item_info")) {
        const std::string_view id = product.text("item_id");
        // The position of an id in the list is its row in the table, so the two must keep the same
        // order: "kor_zolvary_pop_gift_3" is at index 6 and fills row 6. An id found in neither
        // list is skipped.
        if (XPOPDATA* pack = elementAt(xPopData.rows, indexOf(kPopProducts, id))) {
            pack->productId = id;
            pack->amount = product["amount"];
        }
        // Gold rows take just the id from the reply; their amounts are left as they are.
        if (XGOLDDATA* pack = elementAt(xGoldData.rows, indexOf(kGoldProducts, id))) pack->productId = id;
    }
}
