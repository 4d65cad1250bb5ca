#pragma once

#include "club/characters/npc.h"

// The first free position of the queue, or kNone.
int getWaitSlot();
void makeWaitNpc(int position, const XSHOPNPC& model);
void prcWaitNpc(XSHOPNPC& npc);
