#pragma once

// The few general tools that every game file uses, under their short names.

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/containers.h"
#include "base/records.h"
#include "base/text.h"

using base::contains;
using base::countOf;
using base::elementAt;
using base::exchangeSort;
using base::filledArray;
using base::findIndex;
using base::format;
using base::indexOf;
using base::inRange;
using base::List;
using base::Text;
using base::toInt;

// "No such thing" wherever an index, a key or a code is expected, here and on the wire.
constexpr int kNone = -1;

// For counters that start at a number from outside: the sum stops at the ends of int.
constexpr int saturatedSum(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

// A position in pixels.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Color {
    int r = 0;
    int g = 0;
    int b = 0;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
