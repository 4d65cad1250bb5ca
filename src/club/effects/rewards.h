#pragma once

#include "runtime/common.h"
#include "runtime/icons.h"

// A floating number.
void setBonus(Point at, Icon kind, int value);
void drawBonusEff();

struct Drop {
    Icon kind{};
    int amount = 0;
};

// Up to three icons that burst out and fly to their counters.
void setDropIcon(Point at, std::initializer_list<Drop> drops);
void drawDropIcon();

// How much of a currency is still in the air, and so not yet shown on its counter.
int flyingAmount(Icon kind);
