#pragma once

#include "club/screen.h"

void initDanceList();
void drawDanceList();
void keyDanceList(const ScreenTouch& touch);

// For the popup that confirms a sale; the price is in gold.
int pickedDanceSellPrice();
void sellPickedDance();
void danceListPictures(bool load);
