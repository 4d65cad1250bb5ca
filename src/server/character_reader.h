#pragma once

// Characters and dances as replies describe them. An index outside its table reads as character 0, or as no dance.

#include "club/inventory.h"

class Reply;

// Finds or appends the record, and gives it its owner and "Character_Index". Null when the table is full.
UserCharacter* readCharacter(int key, int ownerKey, const Reply& reply);

int readCharacterIndex(const Reply& reply);

// "Dance0".., and "DancePang0"..
DanceSlots readDances(const Reply& reply);
PangDanceSlots readPangDances(const Reply& reply);
