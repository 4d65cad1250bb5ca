#pragma once

// Commands that find a facility, or a bubble over one, wherever the club has it.

#include "drive/player.h"

namespace drive {

void tapFacility(Player& player, const Line& line);
void tapBubble(Player& player, const Line& line);
void countBubbles(Player& player, const Line& line);

// What an attentive owner does now and then: collects what the facilities have earned, and starts the DJ's next set
// and the idle music boxes.
void tendClub(Player& player);

std::string describeFacilityWords();

}  // namespace drive
