#pragma once

// The HUD's digits and badges, and what several of its sections draw alike.

#include "club/hud/hud.h"
#include "runtime/draw.h"

// Digit strips of atlas 0. Each of the first three is followed by its "/".
constexpr int kLargeDigits = 37;
constexpr int kSmallDigits = 39;
constexpr int kWarningDigits = 41;
constexpr int kLevelDigits = 47;
constexpr int slashOf(int digits) { return digits + 1; }

constexpr int kNewBadgeFrame = 36;
constexpr int kBannerFrame = 4107;

// The width of a number in a strip's digits.
int numberWidth(int digits, int value);

// "12/34", with the slash on (x, y) and the numbers `gap` pixels from there.
void drawFraction(int digits, int x, int y, int value, int total, int gap);

// "56%", centred.
void drawPercent(int x, int y, int percent);

// The lowest `height` rows of a picture that is centred on (x, y).
void drawFromBottom(const Cutout& picture, int x, int y, int height);

Cutout menuItemFace(MenuItem item);

// The icon of a fame's grade.
void drawFameGradeIcon(int x, int y, int fame);

enum class Notice { RewardReady = 0, New = 1 };

void drawNoticeBadge(int x, int y, Notice notice);
void drawCountBadge(int x, int y, int count);

constexpr int kRefreshCooldown = 90;  // ticks

struct RefreshFaces {
    Cutout button;
    Cutout shade;
    Cutout digits;
};

// Also lets the ticks of this frame off the cooldown.
void drawRefreshButton(XTOUCH& touch, int& cooldown, const RefreshFaces& faces, int x, int y);

// A strip that slides in, shows its text for some seconds and leaves again.
struct SlidePose {
    int offset = 0;  // pixels; 0 once it has arrived, and negative on its way
    int textAlpha = 0;
};

SlidePose slidePoseAt(int tick);
