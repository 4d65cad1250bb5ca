#pragma once

#include "club/screen.h"

void initVote();
void drawVote();
void keyVote(const ScreenTouch& touch);
void votePictures(bool load);
