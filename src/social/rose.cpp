/*
 * Asks over the friends list whether to give a player a rose, and sends the request. openRose
 * stores the receiver in xRose and changes the screen; drawRose then sets the touch areas that
 * keyRose tests. The gift box choice also lives in xRose, and openRose leaves it as it was.
 */
#include "social/rose.h"

#include "club/world_map.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "server/messages/roses.h"
#include "server/photos.h"
#include "social/friends.h"

namespace {

constexpr int kPicturesY = cy - 92;
constexpr Point kCheckBox{cx - 125, cy + 100};
constexpr Color kGainColor{232, 56, 132};

base::Record<XTOUCH> closeButton;
base::Record<XTOUCH> sendButton;
base::Record<XTOUCH> giftBoxToggle;

// An unknown receiver ends the attempt without a notice, a lack of roses with one. The connecting
// flag goes up before the request leaves, and the rose count is not lowered here.
void sendRose() {
    if (!findUser(xRose.receiverKey)) return;
    if (xPlayer.rose < 1) return showNotice("장미꽃이 부족합니다.");
    xWorldMap.connecting = true;
    requestSendRose(xRose.receiverKey, xRose.withGiftBox);
}

}  // namespace

void openRose(int receiverKey) {
    xRose.receiverKey = receiverKey;
    setWorldMapState(Screen::Rose);
}

// Not through the router, which would start the friends screen anew.
void closeRose() { xWorldMap.screen = Screen::Friends; }

void drawRose() {
    const XUSERDATA& receiver = userOf(xRose.receiverKey);
    // The friends list is drawn again on each frame, since the popup lies over it and this screen
    // has replaced the one that drew it.
    drawJiInList();
    drawPopupBg();
    // Comes before the panel, which overlaps the edges of the photo.
    drawScaledPhoto(cx + 115, kPicturesY, receiver.userKey, 80);
    drawImg(imgRose[kRosePanel], cx, cy);
    setCloseArea(closeButton, XTOUCH::centered(cx + 292, cy - 208, 80, 80));
    drawImg(imgRose[kRosePicture], cx - 115, kPicturesY);

    gDrawString(cx, cy + 6, format("%s님에게 장미꽃을 선물하시겠습니까?", receiver.strNickName.c_str()), Anchor::Center,
                26, kTextBrown);
    gDrawString(cx, cy + 48, format("친밀도 +%d 상승", tuning(Tuning::RoseIntimacy)), Anchor::Center, 26, kGainColor);

    drawButton(giftBoxToggle, imgRose[kRoseCheckBox], kCheckBox.x, kCheckBox.y);
    // The tick is a picture of its own over the empty box, so toggling the flag is enough to
    // change what the next frame shows.
    if (xRose.withGiftBox) drawImg(imgPartyOpen_select, kCheckBox.x + 3, kCheckBox.y - 3);
    gDrawString(kCheckBox.x + 34, kCheckBox.y, "상대에게 선물상자 지급", Anchor::Left, 24, kTextBrown);
    drawButton(sendButton, imgRose[kRoseSendButton], cx, cy + 176);
}

void keyRose(const ScreenTouch&) {
    if (pressed(closeButton)) {
        closeRose();
    } else if (pressed(giftBoxToggle)) {
        xRose.withGiftBox = !xRose.withGiftBox;
    } else if (pressed(sendButton)) {
        sendRose();
    }
}
