#pragma once

#include "club/screen.h"

void initCollection();
void drawCollection();
void keyCollection(const ScreenTouch& touch);
void collectionPictures(bool load);
