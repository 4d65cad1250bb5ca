#pragma once

#include "club/screen.h"

void initPartyRank();
void drawPartyRankScreen();
void keyPartyRank(const ScreenTouch& touch);
void partyRankPictures(bool load);
