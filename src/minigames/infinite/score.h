#pragma once

// What the characters of the deck, and their opponents, score.

#include "runtime/tables/characters.h"
#include "runtime/tables/infinite.h"

// The dances that count: those in the first six of the character's infinite-stage slots.
List<int, kInfiniteDanceSlots> scoringDances(int characterKey);

// A dance above the character's own grade counts for less.
float gradedDanceScore(int character, int dance);

// On the chosen floor, with the current deck. The percent is that of all the team buffs that the character meets.
int infiniteBuffPercent(int characterKey);
int getInfiniteScore(int characterKey);
int infiniteDeckScore();

// Its power and its dances, before the floor's percent.
int opponentPoints(const InfiniteOpponent& opponent);

int floorScore(const XINFINITEDATA& floor);
