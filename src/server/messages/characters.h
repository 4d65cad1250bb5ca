#pragma once

// Owned characters and dances: their lists and the collection books.

#include "server/message.h"

// Direct. The reply replaces the character inventory.
void requestCharacters(int ownerKey);

void buildGetCharacter(Request& request);
void recvGetCharacter(const Reply& reply);

void recvDanceList(const Reply& reply);

// Both books.
void requestCollections();
void recvCharacterCollection(const Reply& reply);
void recvDanceCollection(const Reply& reply);

void recvSpecialCharacter(const Reply& reply);
