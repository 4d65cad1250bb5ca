/*
 * Draws characters and dances, singly, by ten or for free. A request records how it was paid or
 * which repeat or slot it is, and the price is already off the balance when it is queued. For paid
 * draws the reply passes the refusal test, then the balance check, and only then are prizes added
 * and shown, so a mismatch reveals nothing. Characters and dances share these steps and are told
 * apart by the Prize argument.
 */
#include "server/messages/draws.h"

#include "manage/draws.h"
#include "manage/interior_shop.h"
#include "manage/ten_pull.h"
#include "runtime/popup.h"
#include "server/character_reader.h"

namespace {

// Sent in the same "action" field in which a single draw sends its currency, so these numbers must
// differ from the Currency values.
constexpr int kTenCharactersAction = 8;
constexpr int kTenDancesAction = 9;

base::Record<Currency> xNetBuyCharacter;  // what was paid, which is also the "action"
base::Record<Currency> xNetBuyDance;
base::Record<int> xNetBuyCharacter10;  // the repeats before this one
base::Record<int> xNetBuyDance10;
base::Record<int> xNetFreeGacha;  // the slot

// Every refusal ends the game: only a reply leads out of the waiting screen.
bool refusedDraw(const Reply& reply) {
    // Results 1 and 2 have words of their own. The others go to refused, which is also what
    // returns false for 0.
    switch (reply.result()) {
        case 1: showFatal(format("캐릭터뽑기(%d)실패\n", reply.result())); return true;
        case 2: showFatal(format("금액부족(%d)실패\n", reply.result())); return true;
        default: return refused(reply);
    }
}

// Returns its row.
int gainPrize(Prize prize, const Reply& reply) {
    // A dance is known by its row alone. A character also has a key of its own, so both the key
    // and the row are handed on.
    if (prize == Prize::Dance) {
        gainDance(reply["DanceIndex"]);
        return reply["DanceIndex"];
    }
    gainCharacter(reply["Character_Key"], readCharacterIndex(reply));
    return readCharacterIndex(reply);
}

int gainAndReveal(Prize prize, const Reply& reply) {
    const int item = gainPrize(prize, reply);
    prize == Prize::Dance ? revealDance(item) : revealCharacter(item);
    // Replaces the awaiting state that recvFreeGacha reads, so the prize has to be determined
    // before this call.
    xCashShop = prize == Prize::Dance ? CashShop::Dance : CashShop::Character;
    return item;
}

void recvDraw(Prize prize, Currency paidIn, const Reply& reply) {
    if (refusedDraw(reply)) return;
    const bool forGold = paidIn == Currency::Gold;
    // Gold is compared under the key "money", pop under the usual reply key. Only the currency
    // that was paid is checked.
    if (!(forGold ? checkSame(xNet.expected.gold, reply["money"]) : checkBalances(reply, {Balance::Pop}))) return;

    // Both functions need the same signature, or the conditional has no common type.
    const auto track = prize == Prize::Dance ? trackDanceGain : trackCharacterGain;
    track(gainAndReveal(prize, reply), forGold ? "일반 뽑기" : "고급 뽑기");
}

void recvTenDraws(Prize prize, std::string_view listKey, const Reply& reply) {
    if (refusedDraw(reply) || !checkBalances(reply, {Balance::Pop})) return;
    // A short list shows as many cards as it has prizes, an empty one none, so that no card shows a prize not won.
    List<int, kTenPullCards> items;
    // Each prize is added to the inventory as it is read, before any card is dealt. The list is
    // read up to the capacity of items.
    for (const Reply& element : reply.list(listKey, kTenPullCards)) items.add(gainPrize(prize, element));
    dealTenPull(items);
}

}  // namespace

void requestDraw(Prize prize, Currency paidIn) {
    // Both balances are recorded whichever currency was used; recvDraw picks the one to compare.
    const ExpectedBalances left{.gold = xPlayer.gold, .pop = xPlayer.pop};
    if (prize == Prize::Dance) {
        addNetEvent(NetEvent::BuyDance, xNetBuyDance, paidIn, left);
    } else {
        addNetEvent(NetEvent::BuyCharacter, xNetBuyCharacter, paidIn, left);
    }
}

void buildBuyCharacter(Request& request) {
    // The cast takes the plain Currency out of its record, so that add receives the enum value.
    request.addOwnKeys().add("action", static_cast<Currency>(xNetBuyCharacter)).addPurchaseKeys("Gacha_shop_5");
}

void recvBuyCharacter(const Reply& reply) { recvDraw(Prize::Character, xNetBuyCharacter, reply); }

void buildBuyDance(Request& request) {
    request.addOwnKeys().add("action", static_cast<Currency>(xNetBuyDance)).addPurchaseKeys("Gacha_shop_7");
}

void recvBuyDance(const Reply& reply) { recvDraw(Prize::Dance, xNetBuyDance, reply); }

// Ten draws are paid in pop, so no gold is predicted. The repeats go out as "type".
void requestTenDraws(Prize prize, int repeats) {
    if (prize == Prize::Dance) {
        addNetEvent(NetEvent::BuyDance10, xNetBuyDance10, repeats, {.pop = xPlayer.pop});
    } else {
        addNetEvent(NetEvent::BuyCharacter10, xNetBuyCharacter10, repeats, {.pop = xPlayer.pop});
    }
}

void buildBuyCharacter10(Request& request) {
    request.addOwnKeys().add("action", kTenCharactersAction).add("type", xNetBuyCharacter10);
    request.addPurchaseKeys("Gacha_shop_8");
}

void recvBuyCharacter10(const Reply& reply) { recvTenDraws(Prize::Character, "Characters", reply); }

void buildBuyDance10(Request& request) {
    request.addOwnKeys().add("action", kTenDancesAction).add("type", xNetBuyDance10);
    request.addPurchaseKeys("Gacha_shop_9");
}

void recvBuyDance10(const Reply& reply) { recvTenDraws(Prize::Dance, "Dances", reply); }

void requestFreeDraw(int slot) { addNetEvent(NetEvent::FreeGacha, xNetFreeGacha, slot); }

void buildFreeGacha(Request& request) { request.addOwnKeys().add("type", xNetFreeGacha); }

void recvFreeGacha(const Reply& reply) {
    if (refused(reply)) return;
    // Nothing was paid, so no balance is checked. The kind of prize follows from the awaiting
    // state of the shop, and any state other than AwaitingCharacter is read as a dance.
    gainAndReveal(xCashShop == CashShop::AwaitingCharacter ? Prize::Character : Prize::Dance, reply);
}
