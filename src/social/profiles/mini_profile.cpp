// Who another player is, in short.

#include "club/hud/widgets.h"
#include "minigames/pang_lobby.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/tables/levels.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/photos.h"
#include "server/users.h"
#include "social/friends.h"
#include "social/messages.h"
#include "social/profiles.h"
#include "social/profiles/common.h"

namespace {

base::Loaded<std::array<XIMG, 3>> imgMiniProfile = pictureSet<3>("miniprofile%d.png");
constexpr int kPanel = 0;
constexpr int kButtons = 1;
constexpr int kBarFill = 2;

constexpr Point kPhoto{cx - 275, cy - 85};
constexpr int kTextX = cx - 165;
constexpr Point kBar{cx - 8, cy - 32};
constexpr Point kWord{cx - 109, cy + 104};
// The limit given to wrapText; a longer word of the day continues on further lines, kLineHeight
// apart.
constexpr int kLettersALine = 18;
constexpr int kLineHeight = 20;
constexpr Point kFirstButton{cx - 275, cy + 202};
constexpr Color kBarOutline{38, 17, 63};

// The message button and the last login are for real players. An NPC returns before them, so
// whatever is added below that test will not show for NPCs.
void drawIdentity(const XUSERDATA& user) {
    drawFameGradeIcon(kPhoto.x - 76, kPhoto.y - 76, user.famous2);
    gDrawString(kTextX, cy - 162, getStyle(user.sex, user.style), Anchor::Left, 22, kTextTan);
    gDrawString(kTextX, cy - 126, user.strNickName, Anchor::Left, 34, kTextBrown);
    gDrawString(kTextX, cy - 78, format("Lv.%d", user.lv), Anchor::Left, 24, kTextBrown);
    gDrawString(cx + 150, cy - 78, format("팔로워 %d명", user.followCount), Anchor::Right, 22, kTextBrown);
    if (getIsNpc(user.userKey)) return;
    drawButton(xProfileControls.message, imgMessageIcon, cx + 116, cy - 142);
    gDrawString(kPhoto.x, cy + 30, lastLoginText(user.loginTime), Anchor::Center, 20, kTextTan);
}

// The bar and its text measure different things: the bar fills by progress out of span, while the
// text sets the whole intimacy against the goal.
void drawRelationship(int intimacy) {
    const Relationship relationship = relationshipAt(intimacy);
    const Cutout bar = imgMiniProfile[kBarFill];
    drawImg(bar.filled(relationship.progress, relationship.span), kBar.x - bar.w / 2, kBar.y, Anchor::Left);
    gDrawStringBold(kBar.x, kBar.y,
                    format("%s/%s", setCommaNum(intimacy).c_str(), setCommaNum(relationship.goal).c_str()),
                    Anchor::Center, 19, kWhite, kBarOutline);
    gDrawString(kBar.x, kBar.y + 36, format("%s 사이입니다.", relationshipData(relationship.grade).name.c_str()),
                Anchor::Center, 22, kTextBrown);
}

void drawWordOfTheDay(std::string_view word) {
    const TextLines lines = wrapText(word, kLettersALine);
    // Centres the block of lines on kWord.y. Three lines start 20 * 2 / 2 = 20 above it and fall
    // at -20, 0 and +20; two lines fall at -10 and +10; a single line sits on it.
    int y = kWord.y - kLineHeight * (lines.size() - 1) / 2;
    for (const auto& line : lines) {
        gDrawString(kWord.x, y, line, Anchor::Center, 19, kTextBrown);
        y += kLineHeight;
    }
}

}  // namespace

// Fills the same xGuestProfile that the guest card uses, before the screen opens. The npc field is
// left alone, so code for this screen must go by userKey and not by npc.
void openMiniProfile(int userKey, int characterKey, Screen caller, bool offersCouplePang) {
    xGuestProfile.userKey = userKey;
    xGuestProfile.characterKey = characterKey;
    xGuestProfile.characterIndex = kNone;  // the reply tells
    xGuestProfile.caller = caller;
    xGuestProfile.offersCouplePang = offersCouplePang;
    openScreen(Screen::MiniProfile);
}

void drawMiniProfile() {
    if (!beginProfile({cx + 362, cy - 228})) return;
    const XUSERDATA& user = userOf(xGuestProfile.userKey);
    // Drawn before the panel, which then covers the edges of the photo.
    drawScaledPhoto(kPhoto.x, kPhoto.y, user.userKey, 140);
    drawImg(imgMiniProfile[kPanel], cx, cy);
    drawIdentity(user);
    drawRelationship(user.friendly);
    drawWordOfTheDay(user.strTalk);
    drawProfileCharacter({cx + 272, cy - 14});

    drawSocialButtons(imgMiniProfile[kButtons], kFirstButton);
    // The couple button comes last, and only if the opener asked for it, so this early return
    // skips nothing else.
    if (!xGuestProfile.offersCouplePang) return;
    drawProfileButton(xProfileControls.couplePang, imgMiniProfile[kButtons], ProfileButton::Special,
                      {cx + 272, kFirstButton.y}, "커플팡 시작");
}

// One touch does one thing. Closing is tested first, then the message button, then the social
// buttons; keySocialButtons reports whether it took the touch, and the couple button is looked at
// only if it did not.
void keyMiniProfile(const ScreenTouch&) {
    if (keyProfileClose()) return;
    if (pressed(xProfileControls.message)) {
        setSendMessage(MessageKind::New, xGuestProfile.userKey);
    } else if (!keySocialButtons() && pressed(xProfileControls.couplePang)) {
        // The profile closes before the lobby opens, so that closing cannot replace the lobby's
        // screen. The user key is read after that and has to survive closeProfile.
        closeProfile();
        openPangLobby(xGuestProfile.userKey);
    }
}

void miniProfilePictures(bool load) { loadOrFreePictures(load, {imgMiniProfile}); }
