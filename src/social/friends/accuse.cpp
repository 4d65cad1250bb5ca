/*
 * Shows a popup that reports one player: a reason is picked from a list, its text can be typed
 * over, and confirming sends both to the server. openAccuse fills xFriendAccuse, which the drawing
 * and key functions share. Drawing also records the touch areas that the key functions test, so
 * the popup has to be drawn before it can be answered. While the list of reasons is open, it alone
 * gets the presses.
 */
#include "social/friends/accuse.h"

#include "club/world_map.h"
#include "runtime/button.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "runtime/text_input.h"
#include "server/messages/friends.h"
#include "social/friends.h"

namespace {

// The index is the reason number that is sent, one less than the number in the label: reason 2
// shows the label that starts with 3. Reordering the labels would change what is reported.
constexpr std::array kReasons{
    "1.언어 폭력",
    "2.부적절한 이름 및 사진 사용",
    "3.버그 및 시스템 악용",
    "4.회사 임직원 사칭 및 허위사실 유포",
    "5.서비스 방해 및 허위신고",
    "6.기타",
};

constexpr int kSelectorY = cy - 70;
constexpr int kReasonHeight = 40;
constexpr int kTextX = cx - 222;
constexpr int kButtonsY = cy + 174;
constexpr XTOUCH kTextBox = XTOUCH::centered(cx, cy + 42, 480, 150);
constexpr int kLettersALine = 18;
constexpr int kLineHeight = 20;

struct Controls {
    XTOUCH confirm;
    XTOUCH cancel;
    XTOUCH selector;
    std::array<XTOUCH, kReasons.size()> reasons;
    bool reasonsOpen = false;
};

base::Record<Controls> controls;

// Replaces the text too, so details typed earlier give way to the name of the new reason.
void chooseReason(int reason) {
    xFriendAccuse.reason = reason;
    xFriendAccuse.text = getAccuseName(reason);
}

// Over the text and the buttons, which wait until the list is closed.
void drawReasons() {
    setBackTarget(controls.selector);
    for (int reason = 0; reason < countOf(kReasons); ++reason) {
        // The rows run from cy - 25 to cy + 175, across the text box and down to the buttons at cy
        // + 174.
        const int y = kSelectorY + 45 + kReasonHeight * reason;
        drawButton(controls.reasons[reason], imgBlock[kReasonRow], cx, y);
        gDrawString(kTextX, y, getAccuseName(reason), Anchor::Left, 22, kWhite);
    }
}

void keyReasons() {
    if (!isPress()) return;
    controls.reasonsOpen = false;
    swallowTouch();
    // A press beside the rows closes the list but keeps the reason and the text.
    if (const int reason = pressedIndex(controls.reasons); reason != kNone) chooseReason(reason);
}

}  // namespace

std::string_view getAccuseName(int reason) { return inRange(reason, kReasons) ? kReasons[reason] : "-1"; }

void openAccuse(int userKey) {
    xFriendAccuse.open = true;
    xFriendAccuse.userKey = userKey;
    controls.reasonsOpen = false;
    chooseReason(0);
}

void setAccuseReasonText(std::string_view reason) { xFriendAccuse.text = reason; }

void drawAccuse() {
    drawPopupBg();
    drawImg(imgBlock[kReportPanel], cx, cy);
    gDrawString(cx, cy - 132, format("%s님을 신고하시겠습니까?", userOf(xFriendAccuse.userKey).strNickName.c_str()),
                Anchor::Center, 28, kTextBrown);
    drawButton(controls.selector, imgBlock[kReasonSelector], cx, kSelectorY);
    gDrawString(kTextX, kSelectorY, getAccuseName(xFriendAccuse.reason), Anchor::Left, 22, kWhite);

    int y = kTextBox.y + 26;
    for (const auto& line : wrapText(xFriendAccuse.text, kLettersALine)) {
        gDrawString(kTextX, y, line, Anchor::Left, 19, kTextBrown);
        y += kLineHeight;
    }
    drawCancelButton(controls.cancel, cx - 100, kButtonsY);
    drawConfirmButton(controls.confirm, cx + 100, kButtonsY);
    if (controls.reasonsOpen) drawReasons();
}

void keyAccuse() {
    if (controls.reasonsOpen) {
        keyReasons();
    } else if (pressed(controls.cancel)) {
        xFriendAccuse.open = false;
    } else if (pressed(controls.confirm)) {
        // Closing clears only the flag, so the key, reason and text are still there to be sent.
        xFriendAccuse.open = false;
        xWorldMap.connecting = true;
        requestFriendAccuse(xFriendAccuse.userKey, xFriendAccuse.reason, xFriendAccuse.text);
    } else if (pressed(controls.selector)) {
        controls.reasonsOpen = true;
    } else if (pressed(kTextBox)) {
        setTextField(TextInput::ReportReason);
    }
}
