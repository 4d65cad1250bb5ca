#pragma once

// The collection book: every character or dance of the game by star grade, with those ever owned uncovered.

#include "club/screen.h"

enum class CollectionKind { Dances = 0, Characters = 1 };

// Closing the book leads back to `caller`.
void openCollection(Screen caller, CollectionKind kind);

// Back from the shop, to the kind that was shown.
void resumeCollection();

void initCollection();
void drawCollection();
void keyCollection(const ScreenTouch& touch);
void collectionPictures(bool load);
