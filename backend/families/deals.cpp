#include "backend/families/deals.h"

#include "backend/families/gifts.h"
#include "backend/families/platform.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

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

// The table's offers take turns, a day each.
std::optional<int> todaysOffer(const World& world) {
    const std::vector<int> offers = world.tables.hotDeals.ids();
    if (offers.empty()) return std::nullopt;
    return offers[world.today() % offers.size()];
}

// A limited stock is for all players together, and is new each time the offer comes round.
int stockLeft(World& world, int offer) {
    const int stock = world.tables.hotDeals[offer].stock;
    if (stock < 0) return stock;
    return *world.db.integer("SELECT max(? - count(*), 0) FROM hot_deal_sales WHERE offer = ? AND day = ?", stock,
                             offer, world.today());
}

void getHotDeal(Call& call) {
    const auto offer = todaysOffer(call);
    call.reply.set("hotDealCode", offer.value_or(-1)).set("count", offer ? stockLeft(call, *offer) : 0);
    call.reply.set("state",
                   call.db.exists("SELECT 1 FROM hot_deal_sales WHERE user = ? AND offer = ?", call.user, offer));
}

void buyPackage(Call& call) {
    const int number = call.request.integer("eventNum");
    const Package& package = call.tables.packages[number];
    const int bought = 1 + call.db.integer("SELECT bought FROM package_sales WHERE user = ? AND package = ?", call.user, number).value_or(0);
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
            {267, buyPackage},
        },
};

}  // namespace backend
