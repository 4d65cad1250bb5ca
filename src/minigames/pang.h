#pragma once

#include "club/screen.h"

void initPang();
void prcPang();
void drawPang();
void keyPang(const ScreenTouch& touch);

// Pauses a round that is being played; at any other time nothing happens.
void pausePang();
