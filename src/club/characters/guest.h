#pragma once

#include "club/characters/npc.h"

void prcShopNpc(XSHOPNPC& guest);

// Sets state and animation, and plans the walk of a walking state; false when there is no way.
bool setShopNpcStateAi(XSHOPNPC& guest, NpcState state, Motion anim, Tile goal = kNoTile);

// The popup that offers to keep a bored guest; its extra value is the guest's slot.
int keepGuestCost(const XSHOPNPC& guest);
void keepBoredGuest();
