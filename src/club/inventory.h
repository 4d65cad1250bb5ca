#pragma once

#include "club/floor/tile.h"
#include "runtime/common.h"

// What players own besides their currencies.

constexpr int kDanceSlots = 10;
constexpr int kPangDanceSlots = 5;

// Dance indexes, kNone for an empty slot.
using DanceSlots = std::array<int, kDanceSlots>;
using PangDanceSlots = std::array<int, kPangDanceSlots>;

struct UserCharacter {
    int key = 0;
    int ownerKey = 0;
    int index = 0;  // row of the character table
    Tile tile;      // in a party, relative to the floor's origin
    Facing facing = Facing::DownLeft;
    DanceSlots dances{};
    PangDanceSlots pangDances{};
    DanceSlots infiniteDances{};
};

// Every character seen so far, whoever owns it. Records are never removed.
inline base::Record<List<UserCharacter, 20480>> xUserCharacterData;

// The record's index, or kNone.
int getUserCharacterData(int key);

// The record with that key, or a blank one without dances.
const UserCharacter& userCharacter(int key);

// The record with that key, appended on first sight; null when the table is full.
UserCharacter* meetUserCharacter(int key);

// A record's row is written only once.
void setUserCharacterDataCode(UserCharacter& character, int index);

struct InventoryCharacter {
    int key = 0;
    int record = 0;  // index into xUserCharacterData
};

// Checked only before a paid draw, so gifts, free draws and a ten-pull can take the player past it.
constexpr int kCharacterLimit = 100;

// The characters of the club owner whose list was loaded last.
inline base::Record<List<InventoryCharacter, 512>> xInventoryCharacter;

int getInventoryCharacter(int key);

// Gives the player a new character, without dances, and marks it as new.
void gainCharacter(int key, int index);

// Takes a character out of the inventory; with `sell` the server is told that it was sold.
void outputInventoryCharacter(int key, bool sell);

// Copies owned of each dance.
inline base::Record<std::array<int, 128>> xInventoryDance{};

// Gives the player a copy of a dance and marks it as new.
void gainDance(int dance);

// For analytics; `source` says how it was obtained, such as "합성".
void trackCharacterGain(int index, std::string_view source);
void trackDanceGain(int dance, std::string_view source);

// Stored copies by kind and index.
inline base::Record<std::array<std::array<int, 512>, 16>> xInventoryInterior{};

int getInventoryInteriorHaveNum(int code);
void inputInventoryInterior(int code, int count);

// The gold that selling stored copies brings.
int interiorSaleValue(int code, int count);
void outputInventoryInterior(int code, int count, bool sell);
