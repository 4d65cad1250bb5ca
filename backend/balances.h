/*
 * Holds five whole-number balances that start at zero and compare member by member.
 */
#pragma once

namespace backend {

struct Balances {
    int gold = 0;
    int pop = 0;
    int notes = 0;
    int hearts = 0;
    int exp = 0;

    bool operator==(const Balances&) const = default;
};

}  // namespace backend
