#include "social/friend_search.h"

#include "club/world_map.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/text.h"
#include "runtime/text_input.h"
#include "server/messages/friends.h"
#include "server/photos.h"

namespace {

constexpr int kTextBoxY = cy - 50;
constexpr int kResultY = cy + 80;

void drawFoundUser(const XUSERDATA& user) {
    {
        ScopedScale scale(75);
        drawProfilePhoto(cx - 210, kResultY, user.userKey);
    }
    drawIcon(cx - 125, kResultY - 22, user.sex == Sex::Female ? Icon::Female : Icon::Male, IconSize::Small);
    gDrawString(cx - 100, kResultY - 22, format("Lv.%d", user.lv), Anchor::Left, 25, kTextBrown);
    gDrawString(cx - 142, kResultY + 22, user.strNickName, Anchor::Left, 32, kTextBrown);
}

}  // namespace

void askForNickname() {
    xFriendSearch.userKey = kNone;
    xFriendSearch.failed = false;
    setTextField(TextInput::FriendSearch);
}

void searchFriend(std::string_view nickname) {
    xFriendSearch.nickname = nickname;
    xWorldMap.connecting = true;
    requestFriendSearch(nickname);
}

void drawSearchPopup(SearchControls& controls, const Cutout& panel, std::string_view prompt, const Cutout& button) {
    drawPopupBg();
    drawImg(panel, cx, cy);
    setCloseArea(controls.close, XTOUCH::centered(cx + 285, cy - 160, 100, 100));

    const bool typed = !xFriendSearch.nickname.empty();
    controls.textBox = XTOUCH::centered(cx, kTextBoxY, 560, 70);
    gDrawString(cx, kTextBoxY, typed ? xFriendSearch.nickname.view() : prompt, Anchor::Center, 28,
                typed ? kWhite : Color{201, 182, 255});

    controls.action = kNoTouch;
    if (xFriendSearch.failed) gDrawString(cx, kResultY, "검색실패", Anchor::Center, 32, kTextBrown);
    if (!xFriendSearch.found()) return;
    drawFoundUser(userOf(xFriendSearch.userKey));
    drawButton(controls.action, button, cx + 175, kResultY);
}

void drawGiftPop() {
    drawSearchPopup(xGiftPop, imgGiftPop[kGiftPanel], "선물할 닉네임을 입력하세요", imgGiftPop[kGiftButton]);
}
