#pragma once

#include "runtime/common.h"

// A date and time as the server announces it.
struct Moment {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    auto operator<=>(const Moment&) const = default;
};

enum class HotTimeKind { Gold = 0, Notes = 1, Exp = 2 };

struct HotTime {
    bool active = false;
    float rate = 0;  // an income becomes income x (1 + rate)
    Text<256> text;
    int startCounter = 0;  // seconds since its end, as the server sends it: below 0 until then
    int endCounter = 0;    // seconds since its start
    Moment start;
    Moment end;
};

inline base::Record<std::array<HotTime, 3>> xHotTime;

void prcHotTimeEvent();
