/*
 * Logs members in, hands out their tokens, and records purchases as orders that can be redeemed
 * once. logIn stores a token in sessions, and the other posted handlers go through
 * authenticatedMember, which needs that token. purchase stores an order, and redeemOrder later
 * marks it used when a call names it.
 */
#include "backend/families/platform.h"

#include <random>

#include "base/text.h"

namespace backend {
namespace {

// Sessions are keyed by member, so each has at most one token. SQLite lets a UNIQUE column hold
// many NULLs, so any number of members can do without an account.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS members (
        id      INTEGER PRIMARY KEY AUTOINCREMENT,
        account TEXT UNIQUE
    );
    CREATE TABLE IF NOT EXISTS orders (
        id       TEXT PRIMARY KEY,
        member   INTEGER NOT NULL REFERENCES members ON DELETE CASCADE,
        product  TEXT NOT NULL,
        price    INTEGER NOT NULL,
        redeemed INTEGER NOT NULL DEFAULT 0
    ) WITHOUT ROWID;
    -- Temporary, so tokens stay in memory.
    CREATE TEMP TABLE sessions (
        member INTEGER PRIMARY KEY,
        token  TEXT NOT NULL UNIQUE
    );
)";

constexpr std::size_t kLongestAccount = 64;  // bytes

std::string unguessableText() {
    std::random_device source;
    return base::format("%08x%08x%08x%08x", source(), source(), source(), source());
}

int authenticatedMember(Call& call) {
    const int member = call.request.integer("member_no");
    // An unknown token finds no member, and an empty optional equals no number, so it is refused
    // just like another member's token.
    require(memberWithToken(call, call.request.text("access_token")) == member, kUnauthorized);
    return member;
}

void endSession(World& world, int member) { world.db.run("DELETE FROM sessions WHERE member = ?", member); }

void logIn(Call& call) {
    const std::string account = call.request.text("account", kLongestAccount);
    require(!account.empty(), kBadRequest);
    const auto known = call.db.integer("SELECT id FROM members WHERE account = ?", account);
    const int member = known ? *known : addMember(call, account);

    const std::string token = unguessableText();
    // Replaces the member's row, so a token from an earlier login stops working.
    call.db.run("REPLACE INTO sessions VALUES (?, ?)", member, token);
    // A member has one character, so the same number serves for both.
    call.reply.set("member_no", member).set("nickname_no", member).set("access_token", token);
}

void logOut(Call& call) { endSession(call, authenticatedMember(call)); }

// All that the member's user owns goes too, by the schema's cascades.
void withdraw(Call& call) {
    const int member = authenticatedMember(call);
    // The sessions table does not reference members, so no cascade would clear the token.
    endSession(call, member);
    call.db.run("DELETE FROM members WHERE id = ?", member);
}

void purchase(Call& call) {
    const int member = authenticatedMember(call);
    const std::string productId = call.request.text("item_id");
    const Product* product = call.tables.findProduct(productId);
    require(product, kNotFound);

    const std::string order = unguessableText();
    // The price comes from the tables, and the order keeps it as it was at the purchase.
    call.db.run("INSERT INTO orders (id, member, product, price) VALUES (?, ?, ?, ?)", order, member, productId,
                product->price);
    call.reply.set("order_id", order);
}

}  // namespace

const std::vector<PlatformRoute>& platformRoutes() {
    static const std::vector<PlatformRoute> routes = {
        {"/platform/login", logIn},
        {"/platform/logout", logOut},
        {"/platform/withdraw", withdraw},
        {"/platform/purchase", purchase},
    };
    return routes;
}

Reply productList(World& world) {
    Reply reply;
    for (const Product& product : world.tables.products) {
        reply.append("products")
            .set("item_id", product.id)
            .set("name", product.name)
            .set("price", product.price)
            .set("amount", product.amount);
    }
    return reply;
}

// Without an account the column is NULL, which the comparison in logIn never matches.
int addMember(World& world, const std::optional<std::string>& account) {
    return world.db.insert("INSERT INTO members (account) VALUES (?)", account);
}

std::optional<int> memberWithToken(World& world, std::string_view token) {
    return world.db.integer("SELECT member FROM sessions WHERE token = ?", token);
}

// One statement both checks the order and uses it up, so a second request with the same order_id
// changes no row and is refused. Orders belong to members, hence the step from the caller's user
// to its member.
void redeemOrder(Call& call, std::string_view productId) {
    require(call.db.run(R"(
        UPDATE orders SET redeemed = 1
        WHERE id = ? AND product = ? AND NOT redeemed AND member = (SELECT member FROM users WHERE id = ?))",
                        call.request.text("order_id"), productId, call.user));
}

extern const Family kPlatformFamily = {.schema = kSchema};

}  // namespace backend
