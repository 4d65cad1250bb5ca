#pragma once

#include "club/screen.h"

void drawEdit();
void keyEdit(const ScreenTouch& touch);

// Covers the floor or the walls as xAllTile quotes it.
void setAllTile();
