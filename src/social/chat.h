#pragma once

#include <string_view>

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

// The player has typed a line for the party.
void sendChatLine(std::string_view text);
