#pragma once

#include <optional>

#include "backend/balances.h"
#include "backend/core/call.h"

namespace backend {

std::optional<Balances> findBalances(World& world, int user);

// `kind` is a currency: gold, pop, hearts, notes, experience or roses.
int balanceOf(World& world, int user, RewardKind kind);

// Returns the new total, which stops at the largest number that the protocol carries.
int credit(World& world, int user, RewardKind kind, int amount);

// Charges the caller, or refuses with `refusal`.
void pay(Call& call, Price price, int refusal = kCannotPay);

// Sets "gold", "total_balance" (pop), "heart", "beat" (notes), "exp" and "rose" to the caller's totals.
void describeBalances(Call& call);

}  // namespace backend
