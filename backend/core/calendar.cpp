/*
 * Turns a Time into local calendar values in the process's time zone; day and week numbers both
 * rest on localSeconds, which adds the UTC offset so that plain division cuts at local midnight.
 */
#include "backend/core/calendar.h"

#include <ctime>

#include "base/text.h"

namespace backend {
namespace {

std::tm localTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

Time localSeconds(Time time) { return time + localTime(time).tm_gmtoff; }

}  // namespace

Date dateOf(Time time) {
    const std::tm local = localTime(time);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::string dateText(Time time) {
    const Date date = dateOf(time);
    return base::format("%d-%02d-%02d %02d:%02d", date.year, date.month, date.day, date.hour, date.minute);
}

Time startOfDay(Time time) { return time - localSeconds(time) % kDay; }

int dayNumber(Time time) { return static_cast<int>(localSeconds(time) / kDay); }

int weekNumber(Time time) {
    // Day 0, 1 January 1970, was a Thursday: (0 + 3) / 7 is 0, and Monday, day 4, gives 1.
    constexpr int kDaysSinceMondayAtEpoch = 3;
    return (dayNumber(time) + kDaysSinceMondayAtEpoch) / 7;
}

}  // namespace backend
