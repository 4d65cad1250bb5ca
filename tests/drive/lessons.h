#pragma once

// A newcomer who does what the tutorial shows, and knows nothing else about the game.

#include "drive/player.h"

namespace drive {

void followLesson(Player& player, const Line& line);

void settle(Player& player);

// As on a phone that has shown the one-time lessons about guests, which would else break into any script.
void forgoGuestLessons();

// As on a phone that has not, from the moment at which the line's lesson is the one to start.
void awaitGuestLesson(Player& player, const Line& line);

}  // namespace drive
