#pragma once

// A guest's life in the club, from state to state. What it chooses to do is in guest_ai.h.

#include "club/characters/npc.h"

void prcShopNpc(XSHOPNPC& guest);

// Sets state and animation, and plans the walk of a walking state; false when there is no way.
bool setShopNpcStateAi(XSHOPNPC& guest, NpcState state, Motion anim, Tile goal = kNoTile);

// The step at the end of a walk or of a timed state.
void shopNpcAi(XSHOPNPC& guest);

// Stands until its animation ends, and then decides anew.
void standIdle(XSHOPNPC& guest);

// A character from outside becomes a guest; null when the club has no slot left.
XSHOPNPC* admitGuest(const XSHOPNPC& newcomer);

// Reports a guest's arrival to the quests.
void countAdmission(const XSHOPNPC& guest);

// The guest gives up all that it holds, and becomes a street character where it stands; null when the street is full.
XSHOPNPC* dismissGuest(XSHOPNPC& guest);

// The popup that offers to keep a bored guest; its extra value is the guest's slot.
int keepGuestCost(const XSHOPNPC& guest);
void keepBoredGuest();
