#pragma once

#include "club/screen.h"

struct XROSE {
    bool push = false;  // the receiver gets a push notification
};

inline XROSE xRose;

void drawRose();
void keyRose(const ScreenTouch& touch);
