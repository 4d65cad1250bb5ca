#pragma once

#include "club/screen.h"

void drawRose();
void keyRose(const ScreenTouch& touch);
