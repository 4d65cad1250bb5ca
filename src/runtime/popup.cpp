/*
 * Opens, draws and reads the touches of the single modal popup, whose whole state is in xPopup.
 * setPopup stores the type and the states to return to, and copies buttons and text from the
 * type's table row. On each drawPopup the layout is chosen and the buttons fill the touch areas,
 * which keyPopup then compares with a released touch. An answer is written to xPopup and handed to
 * setPopupResult, which closes the popup and runs the action.
 */
#include "runtime/popup.h"

#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/popup_answers.h"
#include "runtime/text.h"
#include "server/player.h"

namespace {

constexpr int kTextSize = 30;
constexpr int kLineHeight = 36;
// Passed as the wrapping width for messages, whose line breaks are written in the texts
// themselves.
constexpr int kUnwrapped = 999;
constexpr int kButtonSpread = 95;
constexpr int kTwoLineCaptionSize = 23;
constexpr Color kFittingNotesColor{254, 154, 134};

struct Panel {
    int picture = 0;  // of imgPopupBg
    int buttonsY = 0;
};

constexpr Panel kStandardPanel{0, cy + 114};
constexpr Panel kLargePanel{1, cy + 165};

void drawPanel(const Panel& panel) {
    drawImg(imgPopupBg[panel.picture], cx, cy);
    drawBtn(cx, panel.buttonsY, xPopup.buttons);
}

void drawMessage(int middleY) {
    setPopupStringLine(xPopup.message, kUnwrapped);
    // Centres the block on middleY. Three lines around 300 start at 300 - 18 * 2 = 264 and stand
    // at 264, 300 and 336.
    int y = middleY - kLineHeight / 2 * (xPopup.lines.size() - 1);
    for (const auto& line : xPopup.lines) {
        gDrawString(cx, y, line, Anchor::Center, kTextSize, kTextTan);
        y += kLineHeight;
    }
}

void drawAmount(int x, int y, int amount, Color color) {
    gDrawString(x, y, format("x%d", amount), Anchor::Left, kTextSize, color);
}

void drawOffer(Price price) {
    // For KeepGuest, `extra` is the guest's slot, from which the price is worked out again in the
    // next frame, so it must not be overwritten. For the other offers it takes the cost on show.
    if (xPopup.type != Popup::KeepGuest) xPopup.extra = price.amount;
    drawPanel(kStandardPanel);
    drawMessage(cy - 22);
    drawIcon(cx - 30, cy + 38, iconOf(price.currency), IconSize::Medium);
    drawAmount(cx, cy + 35, price.amount, kTextBrown);
}

void drawNoteOverflow(NoteOverflow notes) {
    drawPanel(kLargePanel);
    drawMessage(cy - 50);
    drawImg(imgPopupBg[2], cx, cy + 23);
    drawAmount(cx - 102, cy + 26, notes.made, kWhite);
    drawImg(imgPopupBg[3], cx - 70, cy + 23);
    drawAmount(cx + 75, cy + 26, notes.fitting, kFittingNotesColor);
    // The button fills xPopup.link, so that keyPopup can tell it from the confirm button.
    drawConfirmButton(xPopup.link, cx, cy + 80, "음표보관함");
}

void drawPurchase() {
    drawPanel(kLargePanel);
    drawImg(imgRefund[0], cx, cy + 40);
    // Set by hand, as the picture is not drawn through a button function. It has to be set while
    // drawing, because setPopup clears the link.
    xPopup.link = {cx - 60, cy + 30, 120, 80};
    // Without a linked account the message moves up by 10 to make room for the notice below it.
    gDrawString(cx, cy - (isAccountLinked() ? 60 : 70), xPopup.message, Anchor::Center, kTextSize, kTextTan);
    if (isAccountLinked()) return;
    gDrawString(cx, cy - 37,
                "현재 계정 연동이 되어 있지 않습니다.\n다른 기기에서도 해당 서비스를 동일하게 이용하려면 계정 연동을 "
                "해야 합니다.",
                Anchor::Center, 17, kTextBrown);
}

void answer(PopupAnswer given) {
    // Stored first, because setPopupResult takes no argument and reads it from xPopup.
    xPopup.answer = given;
    setPopupResult();
}

}  // namespace

void setPopup(Popup type, PlayState stateAfterYes, PlayState stateAfterNo, int extra) {
    // The popup that is replaced cannot be returned to: its way out is kept instead.
    if (stateAfterYes != PlayState::Popup) xPopup.stateAfterYes = stateAfterYes;
    // A notice opened over a question gets Popup for both states, as openPopup passes the current
    // playState. The question's own return states then stay in force.
    if (stateAfterNo != PlayState::Popup) xPopup.stateAfterNo = stateAfterNo;
    playState = PlayState::Popup;
    xPopup.type = type;
    xPopup.extra = extra;
    // Forgets the touch areas of the previous popup. A one-button popup fills only xTouchOk, so a
    // leftover xTouchClr could still answer No.
    xPopup.link = xTouchOk = xTouchClr = kNoTouch;

    const PopupType* row = findPopupType(type);
    // For a type without a row, the buttons and message of the previous popup stay.
    if (!row) return;
    xPopup.buttons = row->buttons;
    // A row with neither text nor makeText leaves the message alone, for the opener to fill in.
    if (row->text) xPopup.message = row->text;
    if (row->makeText) xPopup.message = row->makeText();
}

void openPopup(Popup type, int extra) { setPopup(type, playState, playState, extra); }

void openPopup(Popup type, std::string_view text, int extra) {
    openPopup(type, extra);
    // Has to follow the call above, which would otherwise replace the text with that of the type's
    // row.
    xPopup.message = text;
}

void showNotice(std::string_view text) { openPopup(Popup::Notice, text); }
void showFatal(std::string_view text) { openPopup(Popup::Fatal, text); }

int setPopupStringLine(std::string_view text, int width) {
    xPopup.lines = wrapText(text, width);
    return countOf(text);
}

void drawPopup() {
    setBackTarget(kNoTouch);
    drawPopupBg();
    // Any type with a price function gets the offer layout, so the switch below only sees types
    // without one.
    if (const PopupType* row = findPopupType(xPopup.type); row && row->price) {
        drawOffer(row->price());
        return;
    }
    switch (xPopup.type) {
        case Popup::BeatStoreFull: drawNoteOverflow(noteOverflow()); break;
        case Popup::BuyGold:
        case Popup::BuyPackage:
        case Popup::BuyPop: drawPurchase(); break;
        case Popup::Unregister:
            drawPanel(kLargePanel);
            drawMessage(cy);
            break;
        default: drawPanel(kStandardPanel); drawMessage(cy + 5);
    }
}

void drawBtn(int x, int y, PopupButtons buttons) {
    // Yes stands on the right and No on the left, 95 from the middle; a single button stands in
    // the middle.
    const int yesX = x + kButtonSpread;
    const int noX = x - kButtonSpread;
    if (buttons == PopupButtons::One) {
        drawConfirmButton(xTouchOk, x, y);
    } else if (xPopup.type == Popup::NetworkRetry) {
        drawConfirmButton(xTouchOk, yesX, y, "재실행");
        drawCancelButton(xTouchClr, noX, y, "대기");
    } else if (xPopup.type == Popup::InvitePush) {
        drawConfirmButton(xTouchOk, yesX, y, "푸시 알림\n보내기", kTwoLineCaptionSize);
        // Drawn like a confirm button but tied to xTouchClr, so it still answers No, and that
        // answer has an action of its own.
        drawConfirmButton(xTouchClr, noX, y, "푸시 알림\n보내지 않기", kTwoLineCaptionSize);
    } else {
        drawConfirmButton(xTouchOk, yesX, y);
        drawCancelButton(xTouchClr, noX, y);
    }
}

void keyPopup() {
    if (!isRelease()) return;
    // The link is tried before the buttons, and following it leaves xPopup.answer as it was.
    if (touchCheck(xPopup.link)) {
        followPopupLink();
    } else if (released(xTouchOk)) {
        answer(PopupAnswer::Yes);
    } else if (released(xTouchClr)) {
        answer(PopupAnswer::No);
    }
}
