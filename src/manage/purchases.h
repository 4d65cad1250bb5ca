#pragma once

// What the shop's popups say about the picked product, and what confirming them does.

#include "runtime/tables/kinds.h"

// Picks a package and asks whether to buy it, or says why it cannot be bought.
void offerPackage(int package);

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

// Changes to a skin that the player owns.
void putOnSkin(int skin);

// Grows the club towards the back; all that is in it keeps its place from the far corner.
void setShopSize(int size);
