#pragma once

// What takes the place of the profile, the gauges and the icon row inside a party.

#include "runtime/touch.h"

// The chat button's area is in xPartyTime.
struct PartyButtons {
    XTOUCH refresh;
    XTOUCH gift;
    XTOUCH vote;
    XTOUCH invite;
    XTOUCH word;
    XTOUCH name;
    XTOUCH friendsPang;
    XTOUCH couplePang;
    XTOUCH join;
    XTOUCH status;
};

inline base::Record<PartyButtons> xPartyButtons;

void drawPartyHud();

// True when a button took the touch.
bool keyPartyHud();

// Asks whether the player, who waits at the door, pays to come in; or says why they cannot (false).
bool offerToJoinParty();

// The player is inside a party that still has time.
bool mayPlayPang();
