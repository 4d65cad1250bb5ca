#pragma once

// The dance in the Pang slot of a block's colour, or kNone.
int pangDanceOf(int characterKey, int color);

// Whether the player's main character has the same dance for that colour.
bool sharesPangDance(int characterKey, int color);

// Whether a chain of that colour brings the couple bonus in this round.
bool isCoupleColor(int color);

// Counts the combo, and bursts and scores the chain.
void popPangChain();

// Counts the finished round for quests and for the best score.
void recordPangScore();
