#pragma once

// Commands for edit mode and its kin, whose controls move with the map and have no labels. A cell is X Y from the
// floor's far corner; the inner walls lie at -1, the outer ones at the floor's size.

#include "drive/player.h"
#include "drive/script.h"

namespace drive {

void tapItem(Player& player, const Line& line);
void tapDancer(Player& player, const Line& line);
void pressRingButton(Player& player, const Line& line);
void dragHeld(Player& player, const Line& line);

void checkPlaced(Player& player, const Line& line);
void checkStored(Player& player, const Line& line);
void checkDancer(Player& player, const Line& line);

}  // namespace drive
