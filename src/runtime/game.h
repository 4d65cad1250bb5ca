#pragma once

// The design screen, the frame's time, and the top-level state.

#include <cstdint>

#include "runtime/common.h"

namespace engine {
class Node;
}

constexpr char kVersionName[] = "Ver 1.2.16";
constexpr int kVersionNumber = 211;

// The design screen. The origin is its top left, and y grows downwards.
constexpr int lcdW = 1280;
constexpr int lcdH = 720;
constexpr int cx = lcdW / 2;
constexpr int cy = lcdH / 2;

struct XGAME {
    engine::Node* layer = nullptr;  // takes everything that is drawn
    bool textInputVisible = false;  // touches are ignored meanwhile

    float tickAccumulator = 0;  // seconds not yet turned into ticks
    int ticks = 0;              // logic ticks of this frame, 1..10 while it is drawn
    int tickIndex = 0;          // the one that the club is running, from 0
    int seconds = 0;            // whole wall-clock seconds since the last drawn frame
    std::int64_t lastEpochSecond = 0;
};

inline base::Kept<XGAME> xGame;

// Engine frames since the start, drawn or not.
inline base::Kept<int> gameCnt = 0;

// What a timer that is stepped in every tick takes off: the frame's seconds all fall on its first tick.
inline int secondsThisTick() { return xGame.tickIndex == 0 ? xGame.seconds : 0; }

// The local date and time of this frame.
struct XCALENDAR {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t epochSeconds = 0;
    std::int64_t millis = 0;  // since the epoch
    std::int64_t previousMillis = 0;
};

inline base::Kept<XCALENDAR> xCalendar;

void getTime();

enum class GameState {
    None = -1,
    Intro = 0,
    Logo = 1,
    Title = 2,
    Club = 3,
    Loading = 4,
};

struct XLOADING {
    int picture = 0;  // of imgLoading; 0 is the character card
    GameState state = GameState::None;
    GameState target = GameState::None;
    int frame = 0;  // drawn frames since setState

    int cardSpriteFrame = 0;
    int cardCharacter = 0;
    int cardDance = 0;
};

inline base::Record<XLOADING> xLoading;

// Goes to `target` by way of the loading state.
void setState(GameState target);

// Stretches the design screen over the whole window, or else keeps its proportions.
void setFullLcd(bool full);

void initGame();

// Draws the current top-level state once.
void paint();

// The application is back from the background.
void gameResume();
