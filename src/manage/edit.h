#pragma once

// Edit mode: one item at a time is held over the club, and moved, turned, placed or stored.

#include "club/floor/placement.h"
#include "club/screen.h"
#include "runtime/tables/kinds.h"

// From the floor, with nothing in hand.
void openEdit();

// From the shop, with an item to buy or to take from storage. Closing edit mode then leads back to the shop.
void openEditToPlace(int code, EditMode mode);

void initEdit();
void drawEdit();
void keyEdit(const ScreenTouch& touch);
void editPictures(bool load);

// Puts the held item down where it is, and pays for it.
void okEdit();

// Covers the floor or the walls as xAllTile quotes it.
void setAllTile();

// For the popups that confirm filling, and putting the held item into storage.
Price allTilePrice();
constexpr int kStoringStage = 3;  // the storing question's extra value for a stage
void storeHeldItem();
