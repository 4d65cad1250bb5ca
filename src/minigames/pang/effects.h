#pragma once

// What flashes up during a round. One that finds no free slot is dropped; drawing also moves them on.

#include "minigames/pang/board.h"

// A block bursts, one drawn frame after each that is bursting already.
void makePangEff(PangCell cell, int color);
void drawPangEff();

void makePangCombo(Point at, int combo);
void drawPangCombo();

// The score of a chain.
void setPangScoreEff(Point at, bool coupleBonus, int value);
void drawPangScoreEff();

// The big heart behind the couple, and the small ones that rise from it.
void makePangCoupleEff(Point at);
void drawPangCoupleEff();
void drawPangHeartEff();

void clearPangEffects();
