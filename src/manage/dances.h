#pragma once

// Who may dance what. A copy that stands in one character's slot is not free for another.

#include "club/inventory.h"
#include "runtime/tables/characters.h"

// The dance with that animation, or kNone.
int getDanceData(Motion animation);

// A character knows its special dances without owning a copy.
bool isSpecialDance(int characterIndex, int dance);

// The copies that are still free while that character's slots are those of the dance assignment. Below 0 once copies
// that stand in slots have been sold.
int getRemainDanceCount(int characterKey, int dance);
int getRemainDanceCountInfinite(int characterKey, int dance);

// Each dance of which the player has a copy, the highest grade first.
DanceIds ownedDances();
