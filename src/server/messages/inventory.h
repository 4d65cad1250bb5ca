#pragma once

// What the player does with owned characters and dances: the main character, dance slots, sales and composition.
// Those that cost or bring money expect the balance as it is now.

#include "club/inventory.h"
#include "manage/compose.h"
#include "server/message.h"

void requestSetMainCharacter(int characterKey);
void buildSetMainCharacter(Request& request);
void recvSetMainCharacter(const Reply& reply);

// Sends the slots of that character's record.
void requestSetDance(int characterKey);
void buildSetDance(Request& request);

void requestSellCharacter(int characterKey);
void buildSellCharacter(Request& request);
void recvSellCharacter(const Reply& reply);

void requestComposeCharacter(const Ingredients& keys, Currency paidWith, bool discounted);
void buildComposeCharacter(Request& request);
void recvComposeCharacter(const Reply& reply);

// One copy.
void requestSellDance(int dance);
void buildSellDance(Request& request);
void recvSellDance(const Reply& reply);

void requestComposeDance(const Ingredients& dances, bool discounted);
void buildComposeDance(Request& request);
void recvComposeDance(const Reply& reply);
