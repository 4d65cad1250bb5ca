#pragma once

#include "runtime/common.h"

enum class EffectLayer { Screen = 0, Map = 1 };

// Sparks: plain, long-lived, fast, and fast on the map.
void makeFire(Point at, int count);
void makeFire2(Point at, int count);
void makeFire3(Point at, int count);
void makeFireMap(Point at, int count);
void drawFire(EffectLayer layer);

enum class Twinkle { Falling = 0, Rising = 1 };

void makeBlinkEff(Point at, Twinkle kind);
void drawBlinkEff();

void makeBlinkEff2(Point at, EffectLayer layer);
void drawBlinkEff2(EffectLayer layer);

// Without `searchAll` only the first slot is tried.
void makeColorPaper(bool searchAll);
void makeColorStar(bool searchAll);
void drawColorPaper();
