#pragma once

// The three pages of the guest book, and what they share.

#include "runtime/game.h"
#include "runtime/image.h"

// The middle of the page, right of the owner's card.
constexpr int kPageX = cx + 120;
constexpr int kPageY = cy + 27;

inline base::Loaded<XIMG> imgMailAllDel{"mailalldel0.png"};
inline base::Loaded<XIMG> imgMailDelete{"musicrecv2.png"};

// A user's photo in a rim; photo 0 is the main one.
void drawFramedPhoto(int x, int y, int percent, int userKey, int photoNumber = 0);

// The mini profile, which leads back to the book.
void showProfileOf(int userKey);

void drawOwnerCard();
void drawProfilePage();
void keyProfilePage();

void drawPostsPage();
void keyPostsPage();
// True while the dialog is open, and then nothing else may take the touch.
bool keyDeleteAllDialog();

void drawGift();
void keyGift();

// Over the whole screen, while a gift is being opened.
void drawGiftBoxAny();
void keyGiftBoxAny();
