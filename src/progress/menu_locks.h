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

struct XMENULOCK {
    bool byLevel = false;  // else by the main quest line
    int value = 0;         // the level or the step that opens it
};

inline base::Record<std::array<XMENULOCK, 30>> xMenuLock;

void initMenuLock();

// True while the menu is closed.
bool checkMenuLock(MenuLock lock);
void setMenuLockPopup(MenuLock lock);

// Draws nothing over a menu that is open.
void drawMenuLock(int x, int y, MenuLock lock);

// Features that the server can close for everybody.
enum class SystemLock { Shop = 0, Party = 1, Gifts = 2, Infinite = 3 };

inline base::Record<std::array<bool, 10>> xSystemLock{};

void showContentLocked();

// Each tells the player why, when the answer is no.
bool mayOpen(MenuLock lock);
bool mayOpen(SystemLock lock);
