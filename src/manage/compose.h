#pragma once

#include "club/screen.h"
#include "runtime/common.h"

// Discounts in percent, by star grade.
struct XEVENTCOMPOSE {
    bool characterDiscount = false;
    bool danceDiscount = false;
    std::array<int, 6> characterForGold{};
    std::array<int, 6> characterForPop{};
    std::array<int, 6> danceForGold{};
};

inline XEVENTCOMPOSE xEventCompose;

enum class ComposeState { Choosing = 0, Mixing = 1, Waiting = 2, Result = 3 };

struct XCHARACTERCOMPOSE {
    ComposeState state = ComposeState::Choosing;
};

struct XDANCECOMPOSE {
    ComposeState state = ComposeState::Choosing;
};

inline XCHARACTERCOMPOSE xCharacterCompose;
inline XDANCECOMPOSE xDanceCompose;

// Keeps the two flags of xEventCompose up to date.
void prcEventCompose();

void initCharacterCompose();
void drawCharacterCompose();
void keyCharacterCompose(const ScreenTouch& touch);
void characterComposePictures(bool load);

void initDanceCompose();
void drawDanceCompose();
void keyDanceCompose(const ScreenTouch& touch);
void danceComposePictures(bool load);

// The mixing animation of both.
void drawNewRead();

// Each pays and starts the mixing, once its popup is confirmed.
void composeDanceForGold();
void composeCharacterForGold();
void composeCharacterForPop();
