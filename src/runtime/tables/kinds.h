#pragma once

// What several tables share.

#include "runtime/common.h"

// Star grades count from 0: grade 0 shows one star.
constexpr int kGradeCount = 6;

enum class Gender { Female = 0, Male = 1 };

enum class Job { Dj = 0, Bartender = 1, Dancer = 2, Ticketer = 3 };
constexpr int kJobCount = 4;

// Numbered as the currency icons and the floating numbers are. Nothing is charged for a price in None.
enum class Currency { None = -1, Gold = 0, Pop = 1, Notes = 2, Hearts = 3 };

struct Price {
    Currency currency = Currency::Gold;
    int amount = 0;
};

enum class PartyConcept { Free = 0, HomeParty = 1, School = 2, Halloween = 3, Beach = 4, Sweet = 5 };
constexpr int kPartyConceptCount = 6;

enum class RewardKind {
    None = -1,
    Gold = 0,
    Pop = 1,
    Hearts = 2,
    Notes = 3,
    Exp = 4,
    Fame = 5,
    Interior = 6,  // from here to Package, the value is not an amount but names the thing
    Character = 7,
    Dance = 8,
    Song = 9,
    GiftBox = 10,
    DrawTicket = 11,
    Package = 12,
    UnboxedPop = 13,
    Roses = 17,
};

struct Reward {
    RewardKind kind = RewardKind::Gold;
    int value = 0;
};

// The row at `index`, or a blank one: indexes come from the server and from other tables.
template <class Rows>
const auto& rowAt(const Rows& rows, int index) {
    static const std::remove_cvref_t<decltype(rows[0])> blank{};
    return inRange(index, rows) ? rows[index] : blank;
}
