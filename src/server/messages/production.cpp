/*
 * Every request copies its Production into the record of its kind and queues the event, and the
 * build function picks fields out of that record. Where a reply is handled, the server's balances
 * are compared with those queued along with the request, so costs and earnings must be in xPlayer
 * before the request function is called. Starting and finishing at once check the currency spent,
 * collecting checks what was earned, and cancelling queues no balances.
 */
#include "server/messages/production.h"

#include "runtime/popup.h"
#include "runtime/tables/interior.h"

namespace {

// One record for each kind of request, so that one kind does not overwrite the fields of another.
base::Record<Production> xNetStartSales;
base::Record<Production> xNetFastPopSales;
base::Record<Production> xNetCompleteSales;
base::Record<Production> xNetCompleteTicketBooth;
base::Record<Production> xNetBeatStoreLimit;
base::Record<Production> xNetStartDjBooth;
base::Record<Production> xNetFastPopDjBooth;
base::Record<Production> xNetCompleteDjBooth;
base::Record<Production> xNetCancelSales;
base::Record<Production> xNetCompleteStage;

// What the platform books finishing at once under, by the facility's kind.
constexpr std::array<std::string_view, 3> kFinishItemIds{"item_basic_mbox", "item_basic_dj", "item_basic_bar"};

// Has to name the same balances that incomes() fills in, as these are the ones compared with the
// queued values.
constexpr std::initializer_list<Balance> kIncomes{Balance::Beat, Balance::Exp, Balance::Gold};

// Reads the balances at the moment of the call, so the earnings must have been added by then.
ExpectedBalances incomes() { return {.gold = xPlayer.gold, .beat = xPlayer.beat, .exp = xPlayer.exp}; }

Request& addFacility(Request& request, const Production& production) {
    return request.addOwnKeys().add("Interior_Key", production.key);
}

// For facilities that sell a product. The ticket booth, the DJ booth and the stage send no
// Sales_Index and start from addFacility instead.
Request& addSale(Request& request, const Production& production) {
    return addFacility(request, production).add("Item_Index", production.code).add("Sales_Index", production.product);
}

// `refusals` are the fatal texts of RESULT 1, 2 and so on, with that number in them; other results pass in silence.
void confirm(const Reply& reply, std::initializer_list<Balance> balances, std::initializer_list<const char*> refusals) {
    // Results count from 1 and the list from 0: result 2 takes the entry at 1 and prints 2 into
    // it. With two texts, result 3 is past the end and a negative result fails the first test, so
    // neither reads the list.
    if (reply.ok()) {
        checkBalances(reply, balances);
    } else if (reply.result() > 0 && reply.result() <= countOf(refusals)) {
        showFatal(format(refusals.begin()[reply.result() - 1], reply.result()));
    }
}

}  // namespace

void requestStartSales(const Production& production) {
    addNetEvent(NetEvent::StartSales, xNetStartSales, production, {.beat = xPlayer.beat});
}

void buildStartSales(Request& request) { addSale(request, xNetStartSales); }

void recvStartSales(const Reply& reply) {
    confirm(reply, {Balance::Beat}, {"판매시작(%d)실패\n", "금액부족(%d)실패\n"});
}

void requestFastPopSales(const Production& production) {
    addNetEvent(NetEvent::FastPopSales, xNetFastPopSales, production, {.pop = xPlayer.pop});
}

void buildFastPopSales(Request& request) {
    const Production& sale = xNetFastPopSales;
    addSale(request, sale).add("m_pop", sale.amount).add("Character_Index", sale.character);
    // The item id follows the facility's kind, which is found from its code. The order of
    // kFinishItemIds therefore has to match InteriorKind.
    request.addPurchaseKeys(rowAt(kFinishItemIds, toInt(interiorKind(sale.code))));
}

void recvFastPopSales(const Reply& reply) {
    // The order of the texts gives the numbers their meaning: 1 is a failed completion, 2 an
    // amount outside the tolerance, 3 too little currency.
    confirm(reply, {Balance::Pop}, {"음표생산즉시완료(%d)실패\n", "오차범위에러(%d)실패\n", "재화부족(%d)실패\n"});
}

void requestCompleteSales(const Production& production) {
    addNetEvent(NetEvent::CompleteSales, xNetCompleteSales, production, incomes());
}

void buildCompleteSales(Request& request) {
    const Production& sale = xNetCompleteSales;
    addSale(request, sale).add("Character_Index", sale.character).add("eventState", sale.hotTime);
}

void recvCompleteSales(const Reply& reply) {
    confirm(reply, kIncomes, {"음표생산(%d)실패\n", "남은시간에러(%d)실패\n"});
}

void requestCompleteTicketBooth(const Production& production) {
    addNetEvent(NetEvent::CompleteTicketBooth, xNetCompleteTicketBooth, production, {.gold = xPlayer.gold});
}

void buildCompleteTicketBooth(Request& request) {
    const Production& takings = xNetCompleteTicketBooth;
    addFacility(request, takings).add("Item_Index", takings.code).add("p_gold", takings.amount);
    request.add("famous", takings.fame).add("Character_Index", takings.character).add("eventState", takings.hotTime);
}

void recvCompleteTicketBooth(const Reply& reply) {
    // Only the gold is compared; the fame that was sent is not checked against the reply.
    confirm(reply, {Balance::Gold}, {"티켓부스골드획득(%d)실패\n", "금액오차범위에러(%d)실패\n"});
}

void requestBeatStoreLimit(const Production& production) {
    addNetEvent(NetEvent::BeatStoreLimit, xNetBeatStoreLimit, production, {.beat = xPlayer.beat});
}

void buildBeatStoreLimit(Request& request) {
    // amount carries the note storage here, and the beat balance is what the reply has to confirm.
    addSale(request, xNetBeatStoreLimit).add("SaveStorage", xNetBeatStoreLimit.amount);
}

void recvBeatStoreLimit(const Reply& reply) {
    confirm(reply, {Balance::Beat}, {"(%d)실패\n", "금액오차범위에러(%d)실패\n"});
}

void requestStartDjBooth(const Production& production) {
    addNetEvent(NetEvent::StartDjBooth, xNetStartDjBooth, production, {.beat = xPlayer.beat});
}

void buildStartDjBooth(Request& request) {
    const Production& show = xNetStartDjBooth;
    addFacility(request, show).add("Character_Index", show.character).add("Character_Key", show.characterKey);
}

// The first text has no place for a number, so result 1 shows just the failure.
void recvStartDjBooth(const Reply& reply) { confirm(reply, {Balance::Beat}, {"실패\n", "재화부족(%d)실패\n"}); }

void requestFastPopDjBooth(const Production& production) {
    addNetEvent(NetEvent::FastPopDjBooth, xNetFastPopDjBooth, production, {.pop = xPlayer.pop});
}

void buildFastPopDjBooth(Request& request) {
    const Production& show = xNetFastPopDjBooth;
    addFacility(request, show).add("m_pop", show.amount).add("Character_Index", show.character);
    request.addPurchaseKeys(kFinishItemIds[toInt(InteriorKind::DjBooth)]);
}

void recvFastPopDjBooth(const Reply& reply) { confirm(reply, {Balance::Pop}, {"실패\n", "재화부족(%d)실패\n"}); }

void requestCompleteDjBooth(const Production& production) {
    addNetEvent(NetEvent::CompleteDjBooth, xNetCompleteDjBooth, production, incomes());
}

void buildCompleteDjBooth(Request& request) {
    const Production& show = xNetCompleteDjBooth;
    addFacility(request, show).add("Character_Index", show.character).add("eventState", show.hotTime);
}

void recvCompleteDjBooth(const Reply& reply) {
    // Refusals are left to refused() here; there are no texts by result number as with confirm.
    if (!refused(reply)) checkBalances(reply, kIncomes);
}

void requestCancelSales(const Production& production) {
    addNetEvent(NetEvent::CancelSales, xNetCancelSales, production);
}

void buildCancelSales(Request& request) { addFacility(request, xNetCancelSales); }

void requestCompleteStage(const Production& production) {
    addNetEvent(NetEvent::CompleteStage, xNetCompleteStage, production, {.gold = xPlayer.gold});
}

void buildCompleteStage(Request& request) {
    const Production& tips = xNetCompleteStage;
    addFacility(request, tips).add("gold", tips.amount).add("Item_Index", tips.code).add("eventState", tips.hotTime);
}

void recvCompleteStage(const Reply& reply) {
    // Gold is the one balance queued with this request, so it is the one that can be compared.
    if (!refused(reply)) checkBalances(reply, {Balance::Gold});
}
