#pragma once

// Currency and reward icons, and the icons that are loaded when they are first drawn.

#include "runtime/draw.h"

// The first four are the currencies, under the same numbers.
enum class Icon {
    Gold = 0,
    Pop = 1,
    Beat = 2,
    Heart = 3,
    Exp = 5,
    Fame = 6,
    PartyScore = 11,
    Intimacy = 12,
    Time = 13,
    Excitement = 14,
    SalesSpeed = 15,
    VisitRate = 16,
    BeatStorage = 17,
    Dancers = 18,
    Tips = 19,
    Tickets = 20,
    Score = 22,
    Female = 23,
    Male = 24,
    TimeBonus = 28,
};

enum class IconSize {
    Tiny = 0,    // 35 %
    Small = 1,   // 55 %
    Medium = 2,  // 60 %; a gift box 70 %
    Full = 3,    // the current scale
    Large = 4,   // 170 %; a gift box 150 %
};

// The icon of a currency or a reward kind, which share the icons' numbers.
template <class Kind>
constexpr Icon iconOf(Kind kind) {
    return static_cast<Icon>(kind);
}

void drawIcon(float x, float y, Icon icon, IconSize size, Anchor anchor = Anchor::Center);

// The room that drawIconString leaves for the icon.
int getIconSize(Icon icon, IconSize size);

// An icon and then a text; `anchor` is Left, Center or Right.
void drawIconString(Icon icon, IconSize iconSize, std::string_view text, int x, int y, Anchor anchor, int size);
void drawIconStringBold(Icon icon, IconSize iconSize, std::string_view text, int x, int y, Anchor anchor, int size,
                        Color color, Color outline);

enum class ShopIcon { Gold = 0, Pop = 1, Beat = 2, Heart = 3 };

void drawShopIcon(ShopIcon kind, int pack, int x, int y);

// Centred, at the current scale. An id that has no picture draws nothing.
void drawDanceIcon(int x, int y, int dance);
void drawCharacterIcon(int x, int y, int character);
void drawThemeIcon(int x, int y, int theme);

void drawGiftBox(int x, int y, int box, IconSize size);

enum class GachaIconSize {
    Tiny = 0,    // 20 %
    Small = 1,   // 25 %
    Medium = 2,  // 30 %
    Large = 3,   // 40 %
    Full = 4,    // the current scale
};

void drawIconGacha(int x, int y, int product, GachaIconSize size);

// 100 percent means the current scale.
void drawBarItem(int x, int y, int drink, int percent);

void freeDanceAndCharacterIcons();
