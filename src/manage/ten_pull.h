#pragma once

// Ten draws at once, dealt as a row of cards that the player turns over.

#include "club/screen.h"
#include "manage/light_show.h"
#include "runtime/scroll.h"

constexpr int kTenPullCards = 10;

struct PrizeCard {
    int item = 0;  // row of the character or the dance table
    bool opened = false;
    int ticks = 0;  // of its spin, and then of its prize's show
    Performer performer;
    XTOUCH touch;
};

struct XGACHA10 {
    int product = 0;
    int repeats = 0;  // each takes a step off the price, until the player leaves
    std::array<PrizeCard, kTenPullCards> cards{};
    int dealt = 0;  // the cards that the reply filled, which are the ones shown
    XDRAGSCROLL list;
    XTOUCH openAll;
    XTOUCH again;
};

inline base::Record<XGACHA10> xGacha10;

// At the price that the repeats have earned.
void startTenPull(int product);

// The reply has come: shows a card for each of its prizes, face down. It may bring fewer than ten.
void dealTenPull(std::span<const int> items);

// While the reply is awaited only the background is drawn.
void drawGacha10(bool waitingOnly);
void keyGacha10(const ScreenTouch& touch);
