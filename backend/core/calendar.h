#pragma once

#include <cstdint>
#include <string>

namespace backend {

// Seconds since 1970. Days and weeks turn at local midnight, as the player's own clock does.
using Time = std::int64_t;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Seconds. The client starts its clocks when it queues a request, which may be a while before that arrives.
constexpr int kClockSlack = 30;

struct Date {
    int year;
    int month;  // 1..12
    int day;
    int hour;
    int minute;
};

Date dateOf(Time time);

// "2026-03-01 21:05", as posts and messages show it.
std::string dateText(Time time);

Time startOfDay(Time time);

// Numbers that grow by one each day, and each Monday.
int dayNumber(Time time);
int weekNumber(Time time);

}  // namespace backend
