#pragma once

// A party's chat: its log, its screen, and the ticker of new lines on the HUD.

#include <string_view>

#include "club/screen.h"

// The server may send other kinds, which are drawn in the current text colour.
enum class ChatType { Notice = 0, Talk = 1 };

struct ChatLine {
    Text<128> text;
    ChatType type = ChatType::Notice;
};

struct XCHATTING {
    List<ChatLine, 50> log;
    int nextKey = 0;        // the lowest that has not been shown
    int pollCountdown = 0;  // seconds

    List<Text<132>, 48> ticker;
    int tickerStep = 0;
    bool unread = false;
};

inline base::Record<XCHATTING> xChatting;

// A line that is wider than the log takes several of its rows.
void addChatting(std::string_view text, ChatType type);
void addChattingBar(std::string_view text);

void chattingBar(int x, int y);
void resetChattingBar();

void initChatting();
void drawChatting();
void keyChatting(const ScreenTouch& touch);

// The player has typed a line for the party.
void sendChatLine(std::string_view text);
