/*
 * Schedules and cancels the host's delayed reminders by slot and records each slot's delay in
 * xPush, whether or not a host is attached.
 */
#include "runtime/push.h"

#include <cstdio>

#include "host/host.h"
#include "progress/options.h"
#include "runtime/bridge.h"
#include "runtime/game.h"

namespace {

constexpr int kFirstDayHour = 8;
constexpr int kLastDayHour = 20;

bool arrivesAtNight(int seconds) {
    // The minutes carry into the hour: at 21:50, a delay of 4200 seconds gives 1 + 21 + (10 + 50)
    // / 60 = 23, which is night.
    const int hour = (seconds / 3600 + xCalendar.hour + (seconds / 60 % 60 + xCalendar.minute) / 60) % 24;
    std::printf("hour24>>%d\n", hour);
    return hour < kFirstDayHour || hour > kLastDayHour;
}

}  // namespace

void sendPush(int slot, int seconds, std::string_view text, std::string_view sound) {
    if (!xOption.push) return;
    if (!xOption.nightPush && arrivesAtNight(seconds)) return canclePush(slot);
    xPush.seconds[slot] = seconds;
    if (host::Host* host = attachedHost()) host->pushes().schedule(slot, seconds, text, sound);
}

void canclePush(int slot) {
    xPush.seconds[slot] = kNone;
    if (host::Host* host = attachedHost()) host->pushes().cancel(slot);
}

void cancelAllPushes() {
    for (int slot = kFirstPushSlot; slot <= kLastPushSlot; ++slot) canclePush(slot);
}
