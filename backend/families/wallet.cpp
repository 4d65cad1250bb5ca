/*
 * Reads and changes the currency columns of a user's row. A single table links each currency to
 * its column, its reply key and its update, and the functions find their way through it. Changes
 * read the balance, compute the new total and write that back.
 */
#include "backend/families/wallet.h"

#include <algorithm>

namespace backend {
namespace {

struct Purse {
    RewardKind kind;
    const char* column;
    const char* replyKey;
    Sql update;
};

// Each currency has its own statement because SQL cannot bind a column name as a parameter.
constexpr Purse kPurses[] = {
    {RewardKind::Gold, "gold", "gold", "UPDATE users SET gold = ? WHERE id = ?"},
    {RewardKind::Pop, "pop", "total_balance", "UPDATE users SET pop = ? WHERE id = ?"},
    {RewardKind::Hearts, "hearts", "heart", "UPDATE users SET hearts = ? WHERE id = ?"},
    {RewardKind::Notes, "notes", "beat", "UPDATE users SET notes = ? WHERE id = ?"},
    {RewardKind::Exp, "exp", "exp", "UPDATE users SET exp = ? WHERE id = ?"},
    {RewardKind::Roses, "roses", "rose", "UPDATE users SET roses = ? WHERE id = ?"},
};

// Throws for reward kinds without a column here, such as UnboxedPop.
const Purse& purseOf(RewardKind kind) {
    const Purse* purse = std::ranges::find(kPurses, kind, &Purse::kind);
    if (purse == std::end(kPurses)) throw std::logic_error("not a currency");
    return *purse;
}

std::optional<Row> walletOf(World& world, int user) {
    return world.db.row("SELECT gold, pop, hearts, notes, exp, roses FROM users WHERE id = ?", user);
}

}  // namespace

// Roses are read but are not part of Balances.
std::optional<Balances> findBalances(World& world, int user) {
    const auto wallet = walletOf(world, user);
    if (!wallet) return std::nullopt;
    return Balances{
        .gold = wallet->integer("gold"),
        .pop = wallet->integer("pop"),
        .notes = wallet->integer("notes"),
        .hearts = wallet->integer("hearts"),
        .exp = wallet->integer("exp"),
    };
}

int balanceOf(World& world, int user, RewardKind kind) {
    return required(walletOf(world, user)).integer(purseOf(kind).column);
}

int credit(World& world, int user, RewardKind kind, int amount) {
    require(amount >= 0);
    // Lowering the balance before adding keeps the sum from overflowing: 2147483640 plus 10
    // becomes 2147483637 plus 10, which is INT_MAX.
    const int total = std::min(balanceOf(world, user, kind), INT_MAX - amount) + amount;
    world.db.run(purseOf(kind).update, total, user);
    return total;
}

void pay(Call& call, Price price, int refusal) {
    require(price.amount >= 0);
    const int left = balanceOf(call, call.user, price.currency) - price.amount;
    // A price equal to the balance is accepted and leaves 0; a refusal comes before anything is
    // written.
    require(left >= 0, refusal);
    call.db.run(purseOf(price.currency).update, left, call.user);
}

// Reads the row afresh, so it belongs after the last credit or payment of a request.
void describeBalances(Call& call) {
    const Row wallet = required(walletOf(call, call.user));
    for (const Purse& purse : kPurses) call.reply.set(purse.replyKey, wallet.integer(purse.column));
}

}  // namespace backend
