#pragma once

// Sparks, twinkles and confetti. Each draw call also moves its pool on by the ticks of the frame.

#include "runtime/numbers.h"

enum class EffectLayer { Screen = 0, Map = 1 };

struct XFIRE {
    bool active = false;
    EffectLayer layer = EffectLayer::Screen;
    PointF at;
    float speed = 0;
    float direction = 0;
    int variant = 0;
    bool twinkling = false;
    int twinkleDraws = 0;
    int baseAlpha = 0;
    int age = 0;  // ticks
    int life = 0;
};

inline base::Record<std::array<XFIRE, 150>> xFire;

// Sparks: plain, long-lived, fast, and fast on the map.
void makeFire(Point at, int count);
void makeFire2(Point at, int count);
void makeFire3(Point at, int count);
void makeFireMap(Point at, int count);
void drawFire(EffectLayer layer);

enum class Twinkle { Falling = 0, Rising = 1 };

struct XBLINKEFF {
    Twinkle kind = Twinkle::Falling;
    PointF at;
    int age = 0;  // ticks
    int life = 0;
    float speed = 0;  // pixels a tick, for each tick of age
    int angle = 0;
    int turnSpeed = 0;
    int firstPercent = 0;
};

inline base::Record<List<XBLINKEFF, 148>> xBlinkEff;

void makeBlinkEff(Point at, Twinkle kind);
void drawBlinkEff();

// A glint that flares up and shrinks away.
struct XBLINKEFF2 {
    bool active = false;
    EffectLayer layer = EffectLayer::Screen;
    Point at;
    int ticks = 0;
};

inline base::Record<std::array<XBLINKEFF2, 32>> xBlinkEff2;

void makeBlinkEff2(Point at, EffectLayer layer);
void drawBlinkEff2(EffectLayer layer);

struct XCOLORPAPER {
    bool active = false;
    bool star = false;
    Point at;
    int ticksLeft = 0;
    int fallSpeed = 0;
    int percent = 0;
    int angle = 0;
    int turnSpeed = 0;
    int variant = 0;
};

inline base::Record<std::array<XCOLORPAPER, 128>> xColorPaper;

// Without `searchAll` only the first slot is tried.
void makeColorPaper(bool searchAll);
void makeColorStar(bool searchAll);
void drawColorPaper();
