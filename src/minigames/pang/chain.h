#pragma once

// The chain of blocks under the dragging finger.

#include "minigames/pang/board.h"

struct PangLink {
    PangCell cell;
    int ticks = 0;  // since it joined
};

struct XPANGCHAIN {
    List<PangLink, kPangColumns * kPangRows> links;
    Point finger;  // how far its way has been followed
};

inline base::Record<XPANGCHAIN> xPangChain;

double getPangObjLength(Point from, Point to);

// 0 is straight up, and 1..5 go on clockwise.
int pangLinkDirection(PangCell from, PangCell to);

// The block that a finger at this point adds to the chain. A finger back on the last but one takes the last off.
std::optional<PangCell> isPangObjTouch(Point finger);

// Follows the finger from where it was, and picks up the blocks on the way.
void dragPangChain(Point finger);
