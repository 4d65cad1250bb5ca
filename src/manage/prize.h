#pragma once

// Characters and dances, where either will do. An `item` is a row of the character or the dance table.

#include "runtime/common.h"

enum class Prize { Character = 0, Dance = 1 };

// All that can be drawn and collected, in table order.
std::span<const int> collectibles(Prize prize);

int gradeOf(Prize prize, int item);
std::string_view nameOf(Prize prize, int item);
bool isCollected(Prize prize, int item);

void drawPrizeIcon(Prize prize, int item, int x, int y);
