#pragma once

#include <array>

#include "club/screen.h"

// What each part of the club adds to its excitement.
struct Excitement {
    std::array<float, 6> guests{};  // by star grade
    float dj = 0;
    float dancers = 0;
    float bartenders = 0;
    float ticketer = 0;
    float total = 0;  // 0..100
};

// The club view: whose club is shown, how, and which screen lies over it.
struct XWORLDMAP {
    bool clubEntered = false;  // since the login
    Screen screen = Screen::Floor;
    float zoom = 1.0f;
    int ticksSinceEntry = 0;

    bool swallowTouch = false;  // a button took the press: the rest of this touch goes nowhere
    bool tapValid = false;      // the finger has stayed where it was pressed
    bool touchOnModal = false;  // the press of this touch went to a modal, which keeps the touch while it lasts
    int pressTicks = 0;         // for how long
    bool connecting = false;    // the player waits for a reply: spinner, and no input but the popup's
    bool resumed = false;       // the application came back from the background
    bool refreshing = false;    // the refresh button's requests are under way

    bool showWallSide = false;  // the outer walls are shown instead of the inside
    bool drawCharacters = false;
    bool drawFloor = false;

    bool inParty = false;
    bool visiting = false;
    bool restrictedVisit = false;
    int ownerKey = 0;  // while visiting: the club's owner, their main character and their party
    int ownerCharacterKey = 0;
    int ownerPartyKey = 0;

    // The operator account, who is also the special Pang partner and the tutorial's friend.
    int operatorKey = 0;
    int operatorCharacterKey = 0;

    int guestCount = 0;
    int guestCapacity = 0;
    std::array<int, 6> guestsByGrade{};
    int guestsCounted = 0;  // the sum of guestsByGrade
    Excitement excitement;

    int skin = 0;  // the street picture around the club

    bool freeDrawReady = false;
    bool firstPurchaseOffered = false;

    int galleryCooldown = 0;  // ticks
    int refreshCooldown = 0;  // ticks
    int discAngle = 0;        // degrees; the HUD's record turns while a song plays
};

inline base::Record<XWORLDMAP> xWorldMap;

// Logic ticks run in the club since the start.
inline base::Record<int> prcCnt = 0;

inline bool onScreen(Screen screen) { return xWorldMap.screen == screen; }

// At home, with no party going on around the player.
inline bool inOwnClub() { return !xWorldMap.visiting && !xWorldMap.inParty; }

// One drawn frame of the club state.
void paintWorldMap();

// The logic ticks of this frame, then the floor.
void drawPlay();

// One touch of the club state, for the open modal or else the current screen.
void keyWorldMapEvent(const ScreenTouch& touch);

// Whether the wheel may scroll a list now: it moves only what a drag could.
bool clubTakesWheel();
