#pragma once

#include "club/screen.h"

void initPartyRank();
void drawPartyRank();
void keyPartyRank(const ScreenTouch& touch);
