#pragma once

#include "club/characters/npc.h"
#include "club/world_map.h"
#include "runtime/common.h"
#include "runtime/touch.h"

// The photo over another player's character.
struct VisitorPhoto {
    XTOUCH area;
    NpcType type = NpcType::Guest;
    int slot = 0;
};

// Shared by the guest card and the mini profile.
struct XGUESTPROFILE {
    bool loaded = false;
    int userKey = 0;  // kNone for a plain character
    int characterKey = 0;
    int characterIndex = 0;
    XSHOPNPC* npc = nullptr;
    Screen caller = Screen::Floor;
    bool offersCouplePang = false;

    List<VisitorPhoto, 192> photos;  // those drawn in this frame

    // A passer-by who is being let in at once.
    bool instantEntry = false;
    int instantEntryStep = 0;
    XSHOPNPC* entering = nullptr;
};

inline base::Record<XGUESTPROFILE> xGuestProfile;

// A character outside the club stands still while its card is open.
inline bool isOnGuestCard(const XSHOPNPC& npc) { return onScreen(Screen::GuestProfile) && xGuestProfile.npc == &npc; }

void openGuestProfile(XSHOPNPC& npc);
void openMiniProfile(int userKey, int characterKey, Screen caller, bool offersCouplePang = false);

void initGuestProfile();
void drawGuestProfile();
void keyGuestProfile(const ScreenTouch& touch);
void guestProfilePictures(bool load);
void drawMiniProfile();
void keyMiniProfile(const ScreenTouch& touch);
void miniProfilePictures(bool load);

// For the popup that offers to let the passer-by in at once; the cost is in notes.
int instantEntryCost();
void letGuestIn();

// The passer-by vanishes in smoke and turns up at the door.
void startInstantEntry(XSHOPNPC& guest);
