#pragma once

#include "club/screen.h"

// The reveals of one new character or dance; while the reply is awaited only their background is drawn.
void newCharacter(bool waitingOnly);
void keyNewCharacter(const ScreenTouch& touch);
void newDance(bool waitingOnly);
void keyNewDance(const ScreenTouch& touch);

// Starts a reveal from its first frame.
void revealCharacter(int characterIndex);
void revealDance(int danceIndex);

// The player tapped a product of the shop's draw list.
void startDraw(int product);

// What the picked draw can give.
void setGachaInfo();
void drawGachaInfo();
void keyGachaInfo(const ScreenTouch& touch);
