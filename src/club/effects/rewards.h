#pragma once

// What shows a gain or a payment: floating numbers, and icons that fly to their counters.

#include "runtime/common.h"
#include "runtime/icons.h"

struct FloatingNumber {
    bool active = false;
    Point at;
    int ticks = 0;
    Icon kind{};
    int value = 0;
};

// A counter's icon swells when a drop arrives.
struct CounterBump {
    bool active = false;
    int ticks = 0;
};

struct XBONUSEFF {
    std::array<FloatingNumber, 16> numbers{};
    std::array<CounterBump, 16> bumps{};  // by icon
};

inline base::Record<XBONUSEFF> xBonusEff;

// A floating number.
void setBonus(Point at, Icon kind, int value);
void drawBonusEff();

struct Drop {
    Icon kind{};
    int amount = 0;
};

struct XDROPICON {
    struct Place {
        bool active = false;
        Drop drop;
        Point offset;
    };

    bool active = false;
    Point at;
    std::array<Place, 3> places{};
    int ticks = 0;
    int speed = 0;  // pixels a tick, once the burst is over
};

inline base::Record<std::array<XDROPICON, 12>> xDropIcon;

// Up to three icons that burst out and fly to their counters.
void setDropIcon(Point at, std::initializer_list<Drop> drops);
void drawDropIcon();

// How much of a currency is still in the air, and so not yet shown on its counter.
int flyingAmount(Icon kind);
