#pragma once

#include "backend/core/call.h"

namespace backend {

// Into storage at once, as for what the backend itself gives.
void storeItem(World& world, int user, int code, int copies = 1);

// The item has left the user's floor, so the game may put it into storage.
void takeOff(World& world, int user, int code, int copies = 1);

// Copies go from storage onto the floor; refuses when there are too few.
void takeFromStorage(World& world, int user, int code, int copies = 1);

int storedCopies(World& world, int user, int code);

// Undoes the last takeOff of one copy, or the store that followed it.
void takeBack(World& world, int user, int code);

// Stores all that left the floor, for a game that stopped before it said so.
void storeTakenOff(World& world, int user);

}  // namespace backend
