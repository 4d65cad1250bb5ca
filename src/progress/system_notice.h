#pragma once

#include "progress/hot_time.h"
#include "runtime/common.h"

struct SystemNotice {
    int key = 0;
    Moment start;
    Moment end;
    Text<256> text;
    int interval = 0;  // minutes
    int showings = 0;
    int state = 0;  // 0 may be shown, 1 withdrawn
};

struct XSYSTEMNOTICE {
    List<SystemNotice, 10> notices;
};

inline XSYSTEMNOTICE xSystemNotice;

void drawSystemNotice();
