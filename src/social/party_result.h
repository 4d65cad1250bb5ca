#pragma once

#include "club/screen.h"

void drawPartyResult();
void keyPartyResult(const ScreenTouch& touch);
