/*
 * Keeps the two push consents and declares the options screen's functions.
 */
#pragma once

#include "club/screen.h"

struct XOPTION {
    bool push = false;
    bool nightPush = false;
};

inline base::Record<XOPTION> xOption;

void drawOption();
void keyOption(const ScreenTouch& touch);
void optionPictures(bool load);
