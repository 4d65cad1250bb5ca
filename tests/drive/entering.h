#pragma once

#include "drive/player.h"

namespace drive {

// From wherever the start-up stands to the club floor, with the entry pop-ups closed. A tutorial dialog stays open.
void enterClub(Player& player);

// The pop-ups, boxes and screens that the last entry closed on its way to the floor.
int entryClosings();

// The same, but only as far as the club's loading screen.
void signIn(Player& player);

// The same, but only through the resource update of a first start.
void takeUpdate(Player& player);

// Minimises the window with nothing in flight, lets the clock run, and restores it.
void leaveFor(Player& player, double seconds);

}  // namespace drive
