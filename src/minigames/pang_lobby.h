#pragma once

// The two lobbies of Pang, and the setting of the player's Pang dances that opens over either.

#include "minigames/pang.h"
#include "runtime/scroll_grid.h"

constexpr int kMostPangCandidates = 256;

// What both lobbies have.
struct PangLobby {
    XTOUCH close;
    XTOUCH setting;
    XTOUCH start;
    ScrollGrid list;
    List<PangPartner, kMostPangCandidates> candidates;
};

struct XPANGLOBBY : PangLobby {
    int chosenKey = 0;  // of the partner who was picked last, and who may have left since
    int selected = 0;   // among the candidates
};

struct XPANGLOBBYFRIEND : PangLobby {
    std::array<bool, kMostPangCandidates> selected{};
};

struct XPANGEDIT {
    Screen caller = Screen::Floor;
    XTOUCH ok;
    std::array<XTOUCH, 5> slots;
    ScrollGrid list;
    List<int, 256> dances;
    int picked = 0;  // among the dances, or kNone
};

inline base::Record<XPANGLOBBY> xPangLobby;
inline base::Record<XPANGLOBBYFRIEND> xPangLobbyFriend;
inline base::Record<XPANGEDIT> xPangEdit;

inline Screen pangLobbyOf(PangMode mode) {
    return mode == PangMode::Couple ? Screen::PangLobby : Screen::PangLobbyFriend;
}

// Who is selected in that mode's lobby.
PangPartners selectedPangPartners(PangMode mode);

inline bool hasPangFriend() { return !selectedPangPartners(PangMode::Friends).empty(); }

// Opens the couple lobby with a partner chosen.
void openPangLobby(int partnerKey);

void initPangLobby();
void drawPangLobby();
void keyPangLobby(const ScreenTouch& touch);
void pangLobbyPictures(bool load);

void initPangLobbyFriend();
void drawPangLobbyFriend();
void keyPangLobbyFriend(const ScreenTouch& touch);
void pangLobbyFriendPictures(bool load);

void initPangEdit();
void drawPangEdit();
void keyPangEdit(const ScreenTouch& touch);
void pangEditPictures(bool load);
