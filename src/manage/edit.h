#pragma once

#include "club/screen.h"
#include "runtime/tables/kinds.h"

// Opens edit mode from the floor, in its first layer mode.
void openEdit();

void initEdit();
void drawEdit();
void keyEdit(const ScreenTouch& touch);
void editPictures(bool load);

// Covers the floor or the walls as xAllTile quotes it.
void setAllTile();

// For the popups that confirm filling, and putting the held item into storage.
Price allTilePrice();
void storeHeldItem();
