#pragma once

// What the cards of characters and dances show alike, on whichever screen.

#include "club/inventory.h"
#include "runtime/motion.h"
#include "runtime/tables/kinds.h"

constexpr Color kCardTextColor{134, 86, 45};

// `grade` + 1 small stars: from (x, y) to the right, or centred on it.
void drawGradeStars(int x, int y, int grade);
void drawCenteredGradeStars(int x, int y, int grade);

void drawJobIcon(int x, int y, Job job, int percent = 100);

// Says that a character is the main one, or what it works as; nothing for a free one.
void drawWorkingBadge(int x, int y, int characterKey);

// "x3"; nothing for a single copy.
void drawCopiesBadge(int x, int y, int copies, int percent = 100);

void drawNewBadge(int x, int y);

void drawScaledDanceIcon(int x, int y, int dance, int percent);

// The dance's value after its icon, centred.
void drawDanceScore(int x, int y, int dance);

// A dance's animation; standing for kNone.
Motion danceMotion(int dance);

// An owned character that goes through the dances of its slots.
struct CardDancer {
    int frame = 0;
    int danceSlot = 0;
    int holdSeconds = 0;  // until the next dance may start
};

// Once a frame.
void passHoldSeconds(CardDancer& dancer);

// One tick of `motion`. True when it is time for the next dance.
bool prcCardDancer(CardDancer& dancer, Motion motion);

Motion motionInTurn(const CardDancer& dancer, std::span<const int> dances);

// For a list without gaps, which is danced round and round.
void takeNextInTurn(CardDancer& dancer, std::span<const int> dances);

// Also moves it on by the ticks of this frame.
void drawCardDancer(CardDancer& dancer, int characterKey, int x, int y);
void drawCardDancer(CardDancer& dancer, const UserCharacter& character, int x, int y, int percent = 100);

// A character that stands about; `frame` moves on likewise.
void drawIdleCharacter(int character, int& frame, int x, int y, int percent = 100);
