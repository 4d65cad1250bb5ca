#pragma once

// What the shop's popups say about the picked product, and what confirming them does.

#include "runtime/tables/kinds.h"

// For real money, through the platform.
std::string_view pickedGoldPackName();
std::string_view pickedPopPackName();
std::string_view pickedPackageName();
void buyGoldPack();
void buyPopPack();
void buyPackage();

// For the game's own currencies.
Price pickedNotePackPrice();
Price pickedHeartPackPrice();
Price pickedPackagePrice();
Price pickedSkinPrice();
Price extensionPrice();
void buyNotePack();
void buyHeartPack();
void buyPackageForPop();
void buySkin();
void buyExtension();
