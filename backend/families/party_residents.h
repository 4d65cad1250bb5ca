#pragma once

// The seeded players' nightlife. Nothing runs between requests: they catch up whenever somebody looks.

#include "backend/families/party_state.h"

namespace backend {

// Unless an open party of theirs has some minutes left, residents start a crowded, a locked and three open ones.
void keepPartiesGoing(World& world);

// Gives them the turns that are due in a running party: they join, score, send actions and chat.
void playResidents(World& world, Party& party);

// A resident walks in and finds a free place; nothing happens when the room is full or they are inside already.
void seatResident(World& world, const Party& party, int resident);

}  // namespace backend
