#pragma once

#include "club/screen.h"

void drawDialog();
void keyDialog(const ScreenTouch& touch);
