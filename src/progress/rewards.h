#pragma once

#include "club/screen.h"
#include "runtime/common.h"
#include "runtime/tables/kinds.h"

// The reward boxes of a party level.
void setGiftInfo(int partyLevel, PartyConcept partyConcept);
void drawGiftInfo();
void keyGiftInfo(const ScreenTouch& touch);
