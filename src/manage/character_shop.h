#pragma once

#include "club/screen.h"

void initCharacterShop();
void drawCharacterShop();
void keyCharacterShop(const ScreenTouch& touch);
void keyCharacterShopFriend(const ScreenTouch& touch);
