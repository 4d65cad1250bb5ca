#pragma once

#include "club/screen.h"

void initDanceList();
void drawDanceList();
void keyDanceList(const ScreenTouch& touch);
