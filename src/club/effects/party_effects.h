#pragma once

#include "club/floor/tile.h"

void drawSpotLight();

// One of the four decorations that a party earns as its score grows.
void drawPartyStateEff(int kind);

void makeBalloons(Tile tile);
void drawBalloons();

// The smoke in which a guest is let in at once.
void drawShopInEff();
