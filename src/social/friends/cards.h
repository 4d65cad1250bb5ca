#pragma once

// The strip of cards on the friends screen.

#include "runtime/image.h"

// The sign of what may be given in a day: hearts, help and pop, in this order.
Cutout favourIcon(int index, bool lit);

// A list that is only fetched again keeps its position.
void rewindFriendCards();

void drawFriendCards();
void keyFriendCards();
