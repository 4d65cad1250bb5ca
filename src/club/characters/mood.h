#pragma once

#include "club/characters/npc.h"

int getMoodScore(Mood mood);
const char* getMoodTypeString(Mood mood);
void setMood(XSHOPNPC& guest, int delta);

// What a guest adds to the club's excitement.
float getExcitingNum(const XSHOPNPC& guest);
