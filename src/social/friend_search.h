#pragma once

// Finding a player by nickname, to befriend them or to send them pop.

#include "runtime/image.h"
#include "runtime/touch.h"

struct XFRIENDSEARCH {
    Text<64> nickname;  // as typed
    int userKey = kNone;
    int characterKey = 0;  // of the found user's main character
    bool failed = false;

    bool found() const { return userKey != kNone && !failed; }
};

inline base::Record<XFRIENDSEARCH> xFriendSearch;

struct SearchControls {
    XTOUCH close;
    XTOUCH textBox;
    XTOUCH action;  // beside the user who was found
};

inline base::Record<SearchControls> xGiftPop;

// The ribbon on a pack that is a gift, the popup's panel, and its button.
inline base::Loaded<std::array<XIMG, 3>> imgGiftPop = pictureSet<3>("giftpop%d.png");
constexpr int kGiftRibbon = 0;
constexpr int kGiftPanel = 1;
constexpr int kGiftButton = 2;

inline void resetFriendSearch() { xFriendSearch = {}; }

// Forgets the last result and opens the keyboard.
void askForNickname();

// The player has typed a nickname.
void searchFriend(std::string_view nickname);

// The search on its panel, with `prompt` in the empty text box and `button` beside the user who was found.
void drawSearchPopup(SearchControls& controls, const Cutout& panel, std::string_view prompt, const Cutout& button);

void drawGiftPop();
