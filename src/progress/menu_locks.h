#pragma once

#include "runtime/common.h"

// Menus that open as the player gets on.
enum class MenuLock {
    Dances = 0,
    Characters = 1,
    StageEdit = 2,
    Edit = 3,
    Shop = 4,
    Party = 5,
    SongRequest = 6,
    Battle = 7,
    Infinite = 8,
};

void initMenuLock();
bool checkMenuLock(MenuLock lock);
void setMenuLockPopup(MenuLock lock);
void drawMenuLock(int x, int y, MenuLock lock);

// Features that the server can close for everybody.
enum class SystemLock { Shop = 0, Party = 1, Gifts = 2, Infinite = 3 };

inline std::array<bool, 10> xSystemLock{};

// Each tells the player why, when the answer is no.
bool mayOpen(MenuLock lock);
bool mayOpen(SystemLock lock);
