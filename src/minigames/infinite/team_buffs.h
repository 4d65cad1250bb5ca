#pragma once

#include "runtime/tables/infinite.h"

// The buff's percent when the character meets it with the current deck, else 0.
int getInfiniteBuff(const TeamBuff& buff, int characterKey);

// "남성 캐릭터 +10%"; empty for a kind that has no text.
std::string getInfiniteInfo(const TeamBuff& buff);

// Centred, at a size in percent.
void drawInfiniteMissionIcon(int x, int y, const TeamBuff& buff, int percent);
