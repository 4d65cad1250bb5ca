#pragma once

#include <array>

#include "backend/core/call.h"

namespace backend {

constexpr int kNoDance = -1;
using DanceSlots = std::array<int, 10>;
using PangDances = std::array<int, 5>;

// The first rows of the dance table, with which everybody starts.
constexpr PangDances kSimplestDances = {0, 1, 2, 3, 4};

// Both also enter it in the collection book. Returns the key of the owned character.
int addCharacter(World& world, int user, int character);
void addDance(World& world, int user, int dance, int copies = 1);

// The table row of one of the user's characters; refuses for a key that is not theirs.
const Character& ownedCharacter(World& world, int user, int key);

void setMainCharacter(World& world, int user, int key);
void setDanceSlots(World& world, int key, const DanceSlots& dances);
void setPangDances(World& world, int key, const PangDances& dances);

// The dance slots and the Pang deck stored for one of the user's characters.
DanceSlots danceSlotsOf(World& world, int key);
PangDances pangDancesOf(World& world, int key);

// The copies of a dance that the user owns, and how many of them the slots of their other characters hold; a
// character's special dance takes no copy.
int danceCopies(World& world, int user, int dance);
int danceCopiesInUse(World& world, int user, int exceptKey, int dance);
bool isSpecialDance(const Character& character, int dance);

// A random row of the character or the dance table, by the chances of a gacha table.
int drawCharacter(World& world, int gachaTable);
int drawDance(World& world, int gachaTable);

// The seconds since each of the four free draws was last taken.
void describeFreeDraws(Call& call);

}  // namespace backend
