/*
 * Sells three things for pop or store orders: the hot deal of the day, packages, and a
 * subscription that pays pop daily. The handlers check any limits first, then take the payment,
 * then record the sale and hand out the goods. The rows they write are what later requests are
 * checked against, so stock and purchase limits need no counters elsewhere. describePurchases
 * reads the subscription and package rows back for the client.
 */
#include "backend/families/deals.h"

#include "backend/families/gifts.h"
#include "backend/families/platform.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// A hot deal sale is one row each, without a key, so that a repeatable offer can be bought twice
// in a day and counted twice. Packages keep one row per user with a running count, and a user has
// one subscription at most.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS hot_deal_sales (
        user  INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        offer INTEGER NOT NULL,
        day   INTEGER NOT NULL
    );
    CREATE TABLE IF NOT EXISTS package_sales (
        user    INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        package INTEGER NOT NULL,
        bought  INTEGER NOT NULL,
        PRIMARY KEY (user, package)
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS subscriptions (
        user       INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
        order_id   TEXT NOT NULL,
        ends_on    INTEGER NOT NULL,  -- day number; the first without a claim
        claimed_on INTEGER NOT NULL
    );
)";

constexpr int kSoldOut = 5;

constexpr char kSubscriptionProduct[] = "kor_zolvary_pop_daily";
constexpr int kSubscriptionDays = 30;  // with the day of the purchase
constexpr int kDailyPop = 10;

// The table's offers take turns, a day each.
std::optional<int> todaysOffer(const World& world) {
    // With three offers, day 100 shows the one at index 100 % 3 = 1. Adding or removing an offer
    // therefore shifts the whole rotation. The check for an empty table also prevents a modulo by
    // zero.
    const std::vector<int> offers = world.tables.hotDeals.ids();
    if (offers.empty()) return std::nullopt;
    return offers[world.today() % offers.size()];
}

// A limited stock is for all players together, and is new each time the offer comes round.
int stockLeft(World& world, int offer) {
    const int stock = world.tables.hotDeals[offer].stock;
    // A negative stock means no limit and is passed on as it is; buyers only test for 0.
    if (stock < 0) return stock;
    // The floor of 0 matters: with a stock of 3 and 5 sales, a plain -2 would read as unlimited.
    // An aggregate yields a row even without sales, so the result can be dereferenced.
    return *world.db.integer("SELECT max(? - count(*), 0) FROM hot_deal_sales WHERE offer = ? AND day = ?", stock,
                             offer, world.today());
}

// Looks at sales of any day, so an offer that is not repeatable stays bought when its turn comes
// round again.
bool hasBought(Call& call, std::optional<int> offer) {
    return call.db.exists("SELECT 1 FROM hot_deal_sales WHERE user = ? AND offer = ?", call.user, offer);
}

void getHotDeal(Call& call) {
    const auto offer = todaysOffer(call);
    call.reply.set("hotDealCode", offer.value_or(-1)).set("count", offer ? stockLeft(call, *offer) : 0);
    call.reply.set("state", hasBought(call, offer));
}

void buyHotDeal(Call& call) {
    const int offer = call.request.integer("eventNum");
    const HotDeal& deal = call.tables.hotDeals[offer];
    // An offer that was still on screen at midnight counts as sold out.
    require(offer == todaysOffer(call) && stockLeft(call, offer) != 0, kSoldOut);
    require(deal.repeatable || !hasBought(call, offer));
    // Comes after both checks, so that a refused purchase costs nothing.
    pay(call, {RewardKind::Pop, deal.price});

    call.db.run("INSERT INTO hot_deal_sales VALUES (?, ?, ?)", call.user, offer, call.today());
    sendGift(call, call.user, {deal.reward, deal.name});
    // Counted again after the insert, so that the client sees the stock without its own purchase.
    call.reply.set("count", stockLeft(call, offer));
    describeBalances(call);
}

void subscribe(Call& call) {
    redeemOrder(call, kSubscriptionProduct);
    // Bought on day 100, it ends on 130 and covers days 100 to 129. The day of purchase is entered
    // as claimed, because the product's own amount is credited for it below.
    call.db.run("REPLACE INTO subscriptions VALUES (?, ?, ?, ?)", call.user, call.request.text("order_id"),
                call.today() + kSubscriptionDays, call.today());
    credit(call, call.user, RewardKind::Pop, call.tables.findProduct(kSubscriptionProduct)->amount);
}

// The last day's pop may be claimed late, by a game that was told of it before midnight.
void claimDailyPop(Call& call) {
    // The update is also the check: no changed row means a refusal. If it ends on 130, a claim on
    // day 130 is booked as 129 and succeeds once, if 129 was still open; day 131 is refused.
    // Skipped days are lost, since claimed_on jumps to today.
    require(call.db.run(R"(
        UPDATE subscriptions SET claimed_on = min(?1, ends_on - 1)
        WHERE user = ?2 AND order_id = ?3 AND ?1 <= ends_on AND claimed_on < min(?1, ends_on - 1))",
                        call.today(), call.user, call.request.text("order_id")));
    credit(call, call.user, RewardKind::Pop, kDailyPop);
}

void useSubscription(Call& call) {
    call.request.flag("type") ? claimDailyPop(call) : subscribe(call);
    describeBalances(call);
}

void buyPackage(Call& call) {
    const int number = call.request.integer("eventNum");
    const Package& package = call.tables.packages[number];
    const int bought =
        1 + call.db.integer("SELECT bought FROM package_sales WHERE user = ? AND package = ?", call.user, number)
                .value_or(0);
    // The count already includes this purchase: with a limit of 2, the third attempt arrives as 3
    // and is refused. A limit of 0 means none.
    require(package.purchaseLimit == 0 || bought <= package.purchaseLimit);
    if (package.price.currency == RewardKind::Pop) {
        pay(call, package.price, kFailed);  // the game takes no notice of any other refusal
    } else {
        redeemOrder(call, package.productId);
    }

    call.db.run("REPLACE INTO package_sales VALUES (?, ?, ?)", call.user, number, bought);
    grant(call, call.user, {RewardKind::Package, number});
    call.reply.set("amount", bought);
    describeBalances(call);
}

}  // namespace

void describePurchases(Call& call) {
    const auto running =
        call.db.row("SELECT * FROM subscriptions WHERE user = ? AND ends_on > ?", call.user, call.today());
    // 0 says that today's pop is waiting.
    call.reply.set("paymentState", !running || running->integer("claimed_on") == call.today());
    // Counts today, so the last day gives 1. On ends_on itself the subscription is no longer
    // listed, although claimDailyPop still accepts a late claim.
    call.reply.set("paymentday", running ? running->integer("ends_on") - call.today() : 0);
    call.reply.set("paymentOrderId", running ? running->text("order_id") : "-1");
    call.reply.setList("Package", call.db.rows(R"(
        SELECT package AS eventNum, bought AS amount FROM package_sales WHERE user = ?)",
                                               call.user));
}

extern const Family kDealsFamily = {
    .schema = kSchema,
    .routes =
        {
            {265, getHotDeal},
            {266, buyHotDeal},
            {267, buyPackage},
            {279, useSubscription},
        },
};

}  // namespace backend
