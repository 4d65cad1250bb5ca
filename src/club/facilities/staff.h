#pragma once

#include "club/characters/npc.h"

// One logic tick of a DJ, a bartender, a dancer or the ticket seller.
void prcStaff(XSHOPNPC& staff);

// Chooses what they do next.
void staffNpcAi(XSHOPNPC& staff);

// Behind a DJ booth or a bar, looking the way that it does.
void standBehind(XSHOPNPC& staff, int code, Tile tile);

// Behind the ticket booth.
void standBesideDoor(XSHOPNPC& ticketer);
