#pragma once

#include "runtime/common.h"
#include "runtime/tables/interior.h"

// Each adds to the player's balance; whoever spends has checked it.
void setGold(int delta);
void setPop(int delta);
void setBeat(int delta);
void setHeart(int delta);
void setExp(int delta);

int balanceOf(Currency currency);

// When the player cannot, the popup for that currency says so.
bool canPay(Currency currency, int price);

// What the shop charges a price of the tables in: gold or pop. One in any other currency is free.
Currency chargedIn(Currency currency);

// Each changes the balance, floats the amount at the finger, and reports it to analytics under `label`.
void pay(Currency currency, int price, std::string_view label);
void earn(Currency currency, int amount, std::string_view label);

// The same as `pay`, for a price that is reported later, once its reply has been checked.
void payUnreported(Currency currency, int price);

int getLv(int experience);

struct Installations {
    int count = 0;
    int limit = 0;  // at the player's level
};

// Only music boxes, bars and stages have a limit that can be reached.
Installations installationsOf(InteriorKind kind);

// The level at which one more than `count` music boxes, bars or stages may be installed, or kNone.
int getInteriorMaxLv(InteriorKind kind, int count);

// What the placed items add up to.
struct InteriorTotals {
    int fame = 0;
    std::array<int, kPartyConceptCount> conceptScores{};
    int beatBoxes = 0;
    int stages = 0;
    int bars = 0;
};

inline base::Record<InteriorTotals> xInteriorTotals;

// Counts the club's fame anew.
void prcFame();
