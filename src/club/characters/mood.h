#pragma once

#include "club/characters/npc.h"

int getMoodScore(Mood mood);
const char* getMoodTypeString(Mood mood);

// The two extremes are reached only by a change that overshoots them, as this one does from anywhere.
constexpr int kMoodSwing = 10;
void setMood(XSHOPNPC& guest, int delta);

// What a guest adds to the club's excitement.
float getExcitingNum(const XSHOPNPC& guest);
