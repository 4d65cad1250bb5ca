/*
 * Supplies what the two profile cards share: asking for the user's data, the backdrop with its
 * close button, the character on its stage, and the social buttons. xGuestProfile says who is
 * shown and which screen to return to, and xProfileControls holds the touch areas. In each frame
 * beginProfile comes first, clearing those areas and telling whether the rest may be drawn. The
 * drawing functions then set the areas that the key functions test.
 */
#include "social/profiles/common.h"

#include "club/floor/lesson_marks.h"
#include "manage/cards.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/loading.h"
#include "runtime/tables/characters.h"
#include "runtime/text.h"
#include "server/club_loading.h"
#include "server/messages/friends.h"
#include "social/friends.h"
#include "social/profiles.h"

namespace {

constexpr int kProfileLesson = 5;
constexpr int kDancerPercent = 115;

// By ProfileButton.
constexpr std::array<Color, 4> kButtonOutlines{kConfirmOutline, kDisabledOutline, {22, 62, 140}, {140, 24, 84}};

// The dance's state between frames, cleared in initGuestProfile so that one character's does not
// carry over to the next.
base::Record<CardDancer> dancer;

void befriendShownUser() {
    const XUSERDATA* user = findUser(xGuestProfile.userKey);
    if (!user || getUserCharacterData(xGuestProfile.characterKey) == kNone) return;
    // A person who is already a friend is refused, but an NPC may be added again.
    if (user->isFriend && !getIsNpc(user->userKey)) return;
    if (addFriend(user->userKey, xGuestProfile.characterKey)) initFriendList();
}

void visitShownUser() {
    const int userKey = xGuestProfile.userKey;
    // The player leaves the caller too, not just the card, so the pictures of both screens are
    // freed before the visit begins.
    freeLoadImg(xWorldMap.screen, false);
    freeLoadImg(xGuestProfile.caller, false);
    xFriend.selected = findIndex(xFriend.rows, [&](const FriendEntry& row) { return row.userKey == userKey; });
    visitClub(userKey);
}

}  // namespace

void initGuestProfile() {
    dancer = {};
    xProfileControls = {};
    // A plain character has no user to ask about, so its card is ready at once.
    xGuestProfile.loaded = xGuestProfile.userKey == kNone;
    if (!xGuestProfile.loaded) requestMiniProfile(xGuestProfile.userKey);
}

bool beginProfile(Point closeButton) {
    // Cleared in every frame, so a button that is not drawn this time cannot answer through its
    // old area.
    xProfileControls = {};
    drawPopupBg();
    if (xGuestProfile.loaded) {
        setCloseArea(xProfileControls.close, XTOUCH::centered(closeButton.x, closeButton.y, 100, 100));
        return true;
    }
    // Set while waiting too, so the player can leave before the data arrives.
    drawCloseButton(xProfileControls.close, closeButton.x, closeButton.y);
    drawConecting();
    return false;
}

void drawProfileCharacter(Point center) {
    UserCharacter character = userCharacter(xGuestProfile.characterKey);
    character.index = xGuestProfile.characterIndex;
    // Without a row in the character table there is no name, grade or dance to show, so the stage
    // stays empty.
    if (!inRange(character.index, xCharacterData)) return;

    const XCHARACTERDATA& data = characterData(character.index);
    gDrawString(center.x, center.y - 138, data.name, Anchor::Center, 24, kWhite);
    drawCenteredGradeStars(center.x, center.y - 106, std::min(data.grade, kGradeCount - 1));
    drawCardDancer(dancer, character, center.x, center.y + 96, kDancerPercent);
}

void drawProfileButton(XTOUCH& touch, const XIMG& faces, ProfileButton button, Point at, std::string_view caption) {
    // The outlines' count doubles as the number of rows in the picture, so a new ProfileButton
    // needs both a colour and a row.
    const Cutout face = whole(faces).row(toInt(button), countOf(kButtonOutlines));
    drawButton(touch, face, at.x, at.y, caption, 26, kButtonOutlines[toInt(button)]);
}

void drawSocialButtons(const XIMG& faces, Point first) {
    const bool added = userOf(xGuestProfile.userKey).isFriend;
    drawProfileButton(xProfileControls.addFriend, faces, added ? ProfileButton::Added : ProfileButton::Add, first,
                      added ? "친구완료" : "친구추가");
    // The visit area then stays kNoTouch from beginProfile, and keySocialButtons never sees it
    // pressed.
    if (getIsNpcTheme(xGuestProfile.userKey)) return;
    drawProfileButton(xProfileControls.visit, faces, ProfileButton::Visit, {first.x + kProfileButtonPitch, first.y},
                      "방문하기");
}

bool keyProfileClose() {
    if (!pressed(xProfileControls.close)) return false;
    closeProfile();
    meetTutoGoal(kProfileLesson);
    return true;
}

bool keySocialButtons() {
    if (pressed(xProfileControls.addFriend)) {
        befriendShownUser();
    } else if (pressed(xProfileControls.visit)) {
        visitShownUser();
    } else {
        return false;
    }
    return true;
}

void closeProfile() {
    // Has to come before the next line, which overwrites the screen whose pictures are to be
    // freed.
    freeLoadImg(xWorldMap.screen, false);
    xWorldMap.screen = xGuestProfile.caller;  // without its entry step: it is as it was left
    meetTutoGoal(kGuestEntersStep);
}
