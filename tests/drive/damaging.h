#pragma once

#include <span>

#include "drive/playback.h"
#include "drive/player.h"

namespace drive {

// From now on the first answer of each protocol, and of each call of the platform, is damaged in `settings.damage`
// ways, each handed to a copy of the game in a process of its own, which then draws some frames; the request is
// damaged as often and sent to copies of the backend. The game itself goes on with the true answer.
// `shared` is memory shared with the processes of the run, which a copy must keep to itself: a whole mapping.
void damageExchanges(Player& player, const Settings& settings, std::span<std::byte> shared);

// True in such a copy: what follows the damage is not the script's, so a copy ends quietly where the script would fail.
bool inDamagedCopy();
void endDamagedCopy();

// One frame of a copy has been drawn; it ends after the last.
void countDamagedFrame();

// How many copies crashed, hung or found the backend's state changed, since the game started; each is told on the
// standard error.
int damageFaults();
std::string damageSummary();

}  // namespace drive
