#pragma once

// The two queues of short notices over the club. What does not fit is dropped.

#include "runtime/common.h"

constexpr int kMostNotices = 14;

// The last digit is the colour. From 10 on, a line replaces the one that is showing.
enum class InfoBar { White = 0, Green = 1, Red = 2, GreenNow = 11 };

enum class InfoBarState { Idle = 0, FadingIn = 1, Showing = 2, FadingOut = 3 };

struct InfoLine {
    Text<128> text;
    InfoBar kind = InfoBar::White;
};

struct XWORLDMAPINFOBAR {
    List<InfoLine, kMostNotices> lines;
    InfoBarState state = InfoBarState::Idle;
    int step = 0;  // ticks in that state
};

inline base::Record<XWORLDMAPINFOBAR> xWorldMapInfoBar;

void addWorldMapInfoBar(InfoBar kind, std::string_view text);
void drawWorldMapInfoBar();

// The cards that announce other players' arrival.
struct XINWORLDMAPINFO {
    List<int, kMostNotices> userKeys;
    int step = 0;  // ticks since the first appeared
};

inline base::Record<XINWORLDMAPINFO> xInWorldMapInfo;

void addInWorldMapInfo(int userKey);
void drawInWorldMapInfo();
inline void clearInWorldMapInfo() { xInWorldMapInfo = {}; }
