#pragma once

#include "club/screen.h"

void drawGacha10(bool waitingOnly);
void keyGacha10(const ScreenTouch& touch);
