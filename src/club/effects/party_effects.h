#pragma once

// The club's staged effects: spot lights, a party's decorations, and the smoke of an instant entry.

#include "club/floor/tile.h"
#include "runtime/common.h"

// A light that wanders from one random place to the next.
struct XSPOTLIGHT {
    Point at;
    Point target;
    float speed = 0;  // the share of the way that it goes in a tick
};

// Counted from the floor's back corner.
inline base::Record<std::array<XSPOTLIGHT, 2>> xSpotLight;

inline void setSpotLight(XSPOTLIGHT& light, Point target, float speed) { light = {light.at, target, speed}; }

// One tick. A light that has arrived gets a new target between the two corners.
void prcSpotLight(XSPOTLIGHT& light, Point topLeft, Point bottomRight);

void drawSpotLight();

// Ticks since the last of each was made.
struct XPARTYSTATEEFF {
    int starTicks = 0;
    int balloonTicks = 0;
};

inline base::Record<XPARTYSTATEEFF> xPartyStateEff;

// A party earns one more for each quarter of its target score.
enum class PartyDecoration { Header = 0, Stars = 1, Balloons = 2, CornerGlows = 3 };

void drawPartyStateEff(PartyDecoration kind);

// How many decorations a party's score has earned: the first, and one more for each quarter of the target. A party
// without a target has the first only, where the share of a target of 0 would divide by zero.
int earnedPartyDecorations(int score, int target);

struct XBALLOON {
    bool active = false;
    int age = 0;  // ticks
    Tile tile;
};

inline base::Record<std::array<XBALLOON, 32>> xBalloons;

void makeBalloons(Tile tile);
void drawBalloons();

// The smoke in which a guest is let in at once; it also takes the guest to the door.
void drawShopInEff();
