#pragma once

// Commands that find a facility, or a bubble over one, wherever the club has it.

#include "drive/player.h"

namespace drive {

void tapFacility(Player& player, const Line& line);
void tapBubble(Player& player, const Line& line);
void countBubbles(Player& player, const Line& line);

std::string describeFacilityWords();

}  // namespace drive
