/*
 * Handles system notices, the hot deal, packages, the subscription, coupons and the push consent.
 * A request is queued together with its record, which the builder sends and, for purchases, the
 * reply handler reads again to know what was bought. Packages and the subscription change the pop
 * before the request and check it on reply, while the hot deal takes its price only after the
 * reply. The notice and hot deal replies are also steps of start-up.
 */
#include "server/messages/deals.h"

#include "club/counters.h"
#include "club/world_map.h"
#include "manage/compose.h"
#include "progress/coupon.h"
#include "progress/deals.h"
#include "progress/menu_locks.h"
#include "progress/system_notice.h"
#include "runtime/bridge.h"
#include "runtime/popup.h"
#include "runtime/tables.h"
#include "server/start_up.h"

namespace {

struct XNETPACKAGEBUY {
    int eventNumber = 0;
    Text<128> itemId;
    Text<128> orderId;
};

struct XNETPREPAY {
    PrepayAction action = PrepayAction::Subscribe;
    Text<128> orderId;
};

struct XNETCOUPON {
    Text<kMaxCouponBytes + 1> code;
};

struct XNETHOTDEALBUY {
    int offer = 0;
};

struct XNETLIGHTPUSH {
    bool consent = false;
};

base::Record<XNETCOUPON> xNetCoupon;
base::Record<XNETHOTDEALBUY> xNetHotDealBuy;
base::Record<XNETLIGHTPUSH> xNetLightPush;
base::Record<XNETPACKAGEBUY> xNetPackageBuy;
base::Record<XNETPREPAY> xNetPrepay;

// The prefix is joined directly to the unit: "start" reads "startyear", "hotStart" reads
// "hotStartyear".
Moment readMoment(const Reply& element, const std::string& prefix) {
    return {element[prefix + "year"], element[prefix + "month"], element[prefix + "day"], element[prefix + "hour"],
            element[prefix + "minute"]};
}

void readNotices(const Reply& reply) {
    xSystemNotice.notices.clear();
    for (const Reply& element : reply.list("noticeList")) {
        xSystemNotice.notices.add({.key = element["Key"],
                                   .start = readMoment(element, "start"),
                                   .end = readMoment(element, "end"),
                                   .text = element.text("Content"),
                                   .interval = element["interval"],
                                   .showings = element["count"],
                                   .state = NoticeState{element["state"]}});
    }
}

// The list names only what is locked. Everything is unlocked first, and being listed is what locks
// an entry; a type outside the table is ignored.
void readLocks(const Reply& reply) {
    xSystemLock = {};
    for (const Reply& element : reply.list("contentsList")) {
        if (bool* locked = element.pick("type", xSystemLock)) *locked = true;
    }
}

void readHotTimes(const Reply& reply) {
    // Types that are not in the list fall back to an empty window, which ends a hot time that the
    // server no longer sends.
    xHotTime = {};
    for (const Reply& element : reply.list("hotTimeList")) {
        HotTime* window = element.pick("hotTimeType", xHotTime);
        if (!window) continue;
        *window = {.rate = element.real("hotTimeValue"),
                   .text = element.text("hotTimeContent"),
                   .startCounter = element["hotStartDate"],
                   .endCounter = element["hotEndDate"],
                   .start = readMoment(element, "hotStart"),
                   .end = readMoment(element, "hotEnd")};
    }
}

// Sets the first five grades of each group to 0 and then fills the groups that the reply lists. A
// group that isn't listed thus ends with zeros, and entries after the fifth are not touched.
void readComposeDiscounts(const Reply& reply) {
    constexpr int kComposableGrades = 5;
    // eventNum picks a group by its position, so this order is part of what is agreed with the
    // server.
    const std::array groups{&xEventCompose.characterForGold, &xEventCompose.characterForPop,
                            &xEventCompose.danceForGold};
    for (auto* group : groups) std::fill_n(group->begin(), kComposableGrades, 0);
    for (const Reply& element : reply.list("EventList")) {
        // The table's elements are pointers themselves, so pick returns a pointer to a pointer,
        // which is null for an unknown number.
        if (auto* const* group = element.pick("eventNum", groups)) {
            std::ranges::copy(element.numbered<kComposableGrades>("value"), (*group)->begin());
        }
    }
}

}  // namespace

void showSentToGiftBox() { showNotice("선물함으로 지급되었습니다."); }

void requestCoupon(std::string_view code) {
    // Raised here and cleared by recvCoupon whatever the result.
    xWorldMap.connecting = true;
    addNetEvent(NetEvent::Coupon, xNetCoupon, {code});
}

void buildCoupon(Request& request) { request.addOwnKeys().add("CouponNum", xNetCoupon.code); }

// A wrong or used code only gives a notice, as the player can enter another. Results without a
// case count as failures.
void recvCoupon(const Reply& reply) {
    enum { kPaid = 0, kUsed = 2, kUsedByPlayer = 3, kUnknownCode = 4 };
    xWorldMap.connecting = false;
    switch (reply.result()) {
        case kPaid: return showNotice("선물함으로 정상 지급되었습니다.");
        case kUsed:
        case kUsedByPlayer: return showNotice("이미 지급받으신 쿠폰번호입니다.");
        case kUnknownCode: return showNotice("잘못된 번호입니다.");
        default: return showRecvFailure(reply);
    }
}

void recvSystemNotice(const Reply& reply) {
    // Has to come before refused, which would report this result as a failure.
    if (reply.result() == 2) return nativePopupExit("정보갱신을 위해 게임을 종료합니다.");
    if (refused(reply)) return;
    // Each reader resets its own table before filling it, so the reply is the complete state.
    // Start-up goes on only when all four are done.
    readNotices(reply);
    readLocks(reply);
    readHotTimes(reply);
    readComposeDiscounts(reply);
    continueStartUp();
}

void recvHotDeal(const Reply& reply) {
    // RESULT 2 counts as an answer as well: its fields are read and start-up continues.
    const bool answered = reply.ok() || reply.result() == 2;
    if (reply.result() == 1 || (!answered && isStartingUp())) return showProtocolFailure();
    // Any other answer leaves the offer that the HUD shows as it was.
    if (answered) {
        const int offer = reply["hotDealCode"];
        // A code without a row in the table becomes kNone, which is treated below as nothing on
        // sale.
        xHotDeal.offer = inRange(offer, xHotDealData) ? offer : kNone;
        xHotDeal.bought = reply.flag("state");
        xHotDeal.stock = reply["count"];
    }

    // Concerns only a screen that is waiting for this reply. It leaves Loading even if the server
    // gave no usable answer, or it would go on waiting; without an offer it closes.
    if (xHotDeal.state == HotDealState::Loading) {
        xHotDeal.state = HotDealState::Idle;
        if (!answered || xHotDeal.offer == kNone) {
            showNotice("판매중인 상품이 없습니다.");
            closeScreen(Screen::HotDeal);
        }
    }
    if (answered) continueStartUp();
}

void requestHotDealBuy(int offer) { addNetEvent(NetEvent::HotDealBuy, xNetHotDealBuy, {offer}); }

void buildHotDealBuy(Request& request) {
    request.addOwnKeys().add("eventNum", xNetHotDealBuy.offer).addPurchaseKeys("item_basic_hotdeal");
}

void recvHotDealBuy(const Reply& reply) {
    constexpr int kSoldOut = 5;
    // Reset before any return, so that a sold-out offer or a refusal doesn't leave the purchase
    // pending.
    xHotDeal.state = HotDealState::Idle;
    if (reply.result() == kSoldOut) {
        xHotDeal.stock = 0;
        return showSoldOut();
    }
    if (refused(reply)) return;

    // The price is that of the offer that was requested, as the one on show may have changed
    // since. With 500 pop and a price of 120, the balance becomes 380 and has to equal the
    // server's total_balance. If it differs, the deal isn't marked as bought.
    const int price = hotDealData(xNetHotDealBuy.offer).price;
    trackSpend(Currency::Pop, "핫딜 구매", price);
    setPop(-price);
    if (!checkSame(xPlayer.pop, reply["total_balance"])) return;
    xHotDeal.stock = reply["count"];
    xHotDeal.bought = true;
    showSentToGiftBox();
}

// The expected pop is the balance at this moment, from which a price in pop is already gone, so it
// must be taken before this call.
void requestPackageBuy(int eventNumber, std::string_view itemId, std::string_view orderId) {
    addNetEvent(NetEvent::PackageBuy, xNetPackageBuy, {eventNumber, itemId, orderId}, {.pop = xPlayer.pop});
}

void buildPackageBuy(Request& request) {
    request.addOwnKeys().add("eventNum", xNetPackageBuy.eventNumber).add("order_id", xNetPackageBuy.orderId);
    request.addPurchaseKeys(xNetPackageBuy.itemId);
}

void recvPackageBuy(const Reply& reply) {
    xWorldMap.connecting = false;
    // The order matters: a refusal is handled first, and only a matching balance lets the purchase
    // be recorded.
    if (refusedFatally(reply) || !checkBalances(reply, {Balance::Pop})) return;
    // Stores the server's count and doesn't add to the old one.
    setPackagePurchases(xNetPackageBuy.eventNumber, reply["amount"]);
    showSentToGiftBox();
}

// The order id is copied into the record now, so a later change to xPrePay doesn't reach this
// request.
void requestPrepay(PrepayAction action) {
    addNetEvent(NetEvent::Prepay, xNetPrepay, {action, xPrePay.orderId}, {.pop = xPlayer.pop});
}

void buildPrepay(Request& request) {
    request.addOwnKeys().add("type", xNetPrepay.action).add("order_id", xNetPrepay.orderId);
    request.add("game_id", kGameId).addMemberKeys();
}

void recvPrepay(const Reply& reply) {
    xWorldMap.connecting = false;
    // Subscribing and claiming end alike: nothing follows the check, so its result isn't needed.
    if (!refused(reply)) checkBalances(reply, {Balance::Pop});
}

void requestLightPush(bool consent) { addNetEvent(NetEvent::LightPush, xNetLightPush, {consent}); }

void buildLightPush(Request& request) { request.addOwnKeys().add("pushState", xNetLightPush.consent); }
