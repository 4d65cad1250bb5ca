#pragma once

// The operator's notices, which scroll across a banner over whatever screen is open.

#include "progress/hot_time.h"
#include "runtime/common.h"

enum class NoticeState { Live = 0, Withdrawn = 1 };

struct SystemNotice {
    int key = 0;
    Moment start;
    Moment end;
    Text<256> text;
    int interval = 0;  // minutes
    int showings = 0;
    NoticeState state = NoticeState::Live;
};

enum class BannerState { Choosing = 0, Pausing = 1, Scrolling = 2 };

struct XSYSTEMNOTICE {
    int pollSeconds = 0;
    List<SystemNotice, 10> notices;
    std::optional<SystemNotice> current;  // a copy, which outlasts the list
    BannerState state = BannerState::Choosing;
    int offset = 0;  // pixels
    int pauseSeconds = 0;
    int showingsDone = 0;
};

inline base::Record<XSYSTEMNOTICE> xSystemNotice;

// Also asks the server, now and then, for the notices, content locks, hot times and discounts.
void drawSystemNotice();
