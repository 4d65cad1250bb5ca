#pragma once

// The loading state and the connecting spinner.

#include "runtime/game.h"

// Degrees.
struct XCONECTING {
    int angle = 0;
    int step = 0;
};

inline base::Record<XCONECTING> xConecting;

// Chooses the loading picture, and the character and dance of the card.
void setLoadingType();

void drawLoading();

// The chosen loading picture, loaded on first use, or else the character card.
void drawLoadingPicture();
void drawLoadingCharacter();

void drawConecting(int x = cx, int y = cy);

// Replaces imgWorldMapBg by the street picture of a skin.
void loadWorldMapBg(int skin);
