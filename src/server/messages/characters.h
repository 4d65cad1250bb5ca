#pragma once

// Owned characters and dances: lists, draws and the collection books.

#include "server/message.h"

// Direct. The reply replaces the character inventory.
void requestCharacters(int ownerKey);

void buildBuyCharacter(Request& request);
void recvBuyCharacter(const Reply& reply);

void buildGetCharacter(Request& request);
void recvGetCharacter(const Reply& reply);

void recvDanceList(const Reply& reply);

void buildBuyDance(Request& request);
void recvBuyDance(const Reply& reply);

// Both books.
void requestCollections();
void recvCharacterCollection(const Reply& reply);

void recvDanceCollection(const Reply& reply);

void recvSpecialCharacter(const Reply& reply);

void buildBuyCharacter10(Request& request);
void recvBuyCharacter10(const Reply& reply);

void buildBuyDance10(Request& request);
void recvBuyDance10(const Reply& reply);

void buildFreeGacha(Request& request);
void recvFreeGacha(const Reply& reply);
