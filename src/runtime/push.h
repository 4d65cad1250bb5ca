#pragma once

#include "runtime/common.h"

// Reminders that the host shows after a delay. A slot holds one at a time.

constexpr int kFirstPushSlot = 1;
constexpr int kLastPushSlot = 10;
constexpr int kSongRequestPushSlot = 6;
constexpr int kPartyEndPushSlot = 7;

// The sound of every push: the host's own.
constexpr std::string_view kPushSound = "sndpush";

struct XPUSH {
    std::array<int, kLastPushSlot + 1> seconds;  // by slot: the delay last scheduled, kNone once cancelled
};
inline base::Kept<XPUSH> xPush;

// Does nothing without the player's consent, and cancels the slot when it would ring in a night that they keep quiet.
void sendPush(int slot, int seconds, std::string_view text, std::string_view sound);
void canclePush(int slot);
void cancelAllPushes();
