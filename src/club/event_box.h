#pragma once

#include "runtime/common.h"
#include "runtime/touch.h"

// The tappable bubbles over facilities and characters.
enum class Bubble {
    Any = -1,
    None = 0,
    BeatBoxIdle = 1,
    BeatBoxDone = 2,
    BeatBoxHelp = 3,
    TicketsFull = 4,
    NeedsTicketer = 5,
    TicketBoothHelp = 6,
    HelpMark = 7,
    DjIdle = 8,
    DjDone = 9,
    NeedsDj = 10,
    SongRequest = 11,
    BarIdle = 12,
    BarDone = 13,
    NeedsBartender = 14,
    BarHelp = 15,
    NeedsDancers = 16,
    TipsFull = 17,
    DancerHelp = 18,
    PartyAction = 19,
    PopGift = 20,
    BoredGuest = 21,
};

struct XEVENTBOX {
    Bubble type = Bubble::None;
    int ticks = 0;  // since the type was set
    int index = 0;  // of its facility or guest; of the sender in the user directory for a party action
    int dancer = 0;
    int helpMark = 0;  // index into xSocialData
    XTOUCH area;       // in map space
};

struct XEVENTBOXPRC {
    int socialCount = 0;  // help bubbles drawn in this frame
    List<XEVENTBOX*, 256> drawn;
};

inline base::Record<XEVENTBOXPRC> xEventBoxPrc;

// A bubble that changes to another picture pops in anew.
void setBubble(XEVENTBOX& box, Bubble type);

// `at` is in map space.
void drawEventBox(XEVENTBOX& box, Point at);

// Acts on the topmost bubble of that type under the finger; false when there is none.
bool selectEventBox(Bubble type);
