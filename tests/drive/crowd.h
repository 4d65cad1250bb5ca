#pragma once

// Finding characters on the screen by what they are seen doing.

#include "drive/player.h"

struct XSHOPNPC;

namespace drive {

// Each takes SIGHT [SECONDS], and waits until such a character is in view.
void watchCharacter(Player& player, const Line& line);
void touchCharacter(Player& player, const Line& line);
void openCard(Player& player, const Line& line);
void liftCharacter(Player& player, const Line& line);

// Takes PLACE: slides the lifted guest over the screen until the box above it shows that place.
void carryGuest(Player& player, const Line& line);

// Takes SIGHT: fails unless the guest who was lifted last is seen so now.
void checkLiftedGuest(Player& player, const Line& line);

// Somebody stands so near the guest that a finger could take them instead.
bool isCrowded(const XSHOPNPC& npc);

// The words for sights and places.
std::string describeCrowdWords();

}  // namespace drive
