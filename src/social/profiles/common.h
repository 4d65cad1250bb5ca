#pragma once

// What the mini profile and the guest card share.

#include "runtime/image.h"
#include "runtime/touch.h"

// The rows of each card's picture of buttons.
enum class ProfileButton { Add = 0, Added = 1, Visit = 2, Special = 3 };

struct ProfileControls {
    XTOUCH close = kNoTouch;
    XTOUCH addFriend = kNoTouch;
    XTOUCH visit = kNoTouch;
    XTOUCH message = kNoTouch;
    XTOUCH couplePang = kNoTouch;
    XTOUCH instantEntry = kNoTouch;
};

inline base::Record<ProfileControls> xProfileControls;

// Dims the club, and shows the spinner for as long as the card has to be waited for. True once it can be drawn.
bool beginProfile(Point closeButton);

// Name, stars and dance, on a stage that is painted around `center`.
void drawProfileCharacter(Point center);

void drawProfileButton(XTOUCH& touch, const XIMG& faces, ProfileButton button, Point at, std::string_view caption);

// The buttons that befriend and visit the card's user, from `first` to the right.
constexpr int kProfileButtonPitch = 200;
void drawSocialButtons(const XIMG& faces, Point first);

// The close button. True when the touch was its.
bool keyProfileClose();

// The befriend and visit buttons. True when the touch was theirs.
bool keySocialButtons();

// Back to the screen that opened the card.
void closeProfile();
