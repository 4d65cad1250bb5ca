#pragma once

#include "club/screen.h"

void initPang();

// The ticks of this frame, then the drawing.
void runPang();
void keyPang(const ScreenTouch& touch);
void pangPictures(bool load);

// Pauses a round that is being played; at any other time nothing happens.
void pausePang();
