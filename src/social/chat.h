#pragma once

#include "club/screen.h"

struct XCHATTING {
    bool unread = false;
};

inline XCHATTING xChatting;

// The ticker of new lines on the party's HUD.
void chattingBar(int x, int y);
void resetChattingBar();

void drawChatting();
void keyChatting(const ScreenTouch& touch);
