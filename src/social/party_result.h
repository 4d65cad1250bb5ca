#pragma once

#include "club/screen.h"

void drawPartyResultScreen();
void keyPartyResult(const ScreenTouch& touch);
void partyResultPictures(bool load);
