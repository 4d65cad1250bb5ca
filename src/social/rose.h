#pragma once

// Sending a rose, over the friends screen.

#include "club/screen.h"
#include "runtime/image.h"

struct XROSE {
    int receiverKey = 0;
    bool withGiftBox = false;
};

inline base::Record<XROSE> xRose;

inline base::Loaded<std::array<XIMG, 5>> imgRose = pictureSet<5>("rose%d.png");
constexpr int kRosePanel = 0;
constexpr int kRosePicture = 1;
constexpr int kRoseSendButton = 2;
constexpr int kRoseCheckBox = 3;
constexpr int kRoseButton = 4;  // on a friend's card

void openRose(int receiverKey);
void closeRose();
void drawRose();
void keyRose(const ScreenTouch& touch);
