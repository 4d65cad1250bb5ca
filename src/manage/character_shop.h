#pragma once

#include "club/screen.h"

void initCharacterShop();
void drawCharacterShop();
void keyCharacterShop(const ScreenTouch& touch);
void characterShopPictures(bool load);
void keyCharacterShopFriend(const ScreenTouch& touch);

// For the popup that confirms a sale; the price is in gold.
int pickedCharacterSellPrice();
void sellPickedCharacter();
