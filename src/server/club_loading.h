#pragma once

// Switching from one club to another, behind the loading picture.

#include "base/records.h"

enum class ClubSwitch { ToParty = 0, HomeFromParty = 1, Visit = 2, HomeFromVisit = 3 };

struct XSUBLOADING {
    ClubSwitch kind = ClubSwitch::ToParty;
    int step = 0;
};

inline base::Record<XSUBLOADING> xSubLoading;

// Opens the loading screen; the caller has set xWorldMap's flags and owner for the club to come.
void startClubSwitch(ClubSwitch kind);

// Leaves for another player's club.
void visitClub(int ownerKey, bool restricted = false);

void drawSubLoading();

// Enters the club whose records have just been loaded.
void initWorldMap();
