// The message box, and the overlay in which a message is written.

#include "social/messages.h"

#include "club/world_map.h"
#include "runtime/button.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "runtime/text_input.h"
#include "server/messages/private_messages.h"
#include "server/photos.h"

namespace {

constexpr ListLayout kList{.x = cx, .y = cy - 103, .itemSize = 160, .visible = 3};
// Three rows of 160 centred from cy - 103 on reach from cy - 183 to cy + 297, which this area, cy
// - 185 to cy + 300, just holds. It clips the drawing and also limits the taps.
constexpr XTOUCH kListArea{cx - 510, cy - 185, 1020, 485};
constexpr XTOUCH kDetailConfirm = XTOUCH::centered(cx, cy + 122, 180, 80);
constexpr Color kAnswerOutline{24, 78, 160};

constexpr XTOUCH kSendClose = XTOUCH::centered(cx + 236, cy - 134, 80, 80);
constexpr XTOUCH kSendButton = XTOUCH::centered(cx, cy + 140, 150, 80);
constexpr XTOUCH kTextBox = XTOUCH::centered(cx, cy + 14, 400, 160);

constexpr int kRowLetters = 27;
constexpr int kBoxLetters = 20;

struct RowButtons {
    XTOUCH remove;
    XTOUCH detail;
    XTOUCH answer;
};

struct MessageBox {
    bool showsDetail = false;
    XTOUCH close;
    XDRAGSCROLL list;
    // One slot more than the visible rows, since a list between two positions shows part of a row
    // at either end.
    std::array<XTOUCH, kList.visible + 1> rows;
    std::array<RowButtons, kList.visible + 1> buttons;
};

struct XSENDMESSAGE {
    MessageKind kind = MessageKind::New;
    int receiverKey = 0;
    Text<256> text;
    // A copy, since the list may be read again while the answer is written.
    std::optional<PrivateMessage> answered;
};

base::Record<MessageBox> box;
base::Record<XSENDMESSAGE> xSendMessage;

base::Loaded<XIMG> imgMessageWindow{"message0.png"};
base::Loaded<XIMG> imgMessageRow{"message1.png"};
base::Loaded<XIMG> imgMessageDetail{"message2.png"};
base::Loaded<XIMG> imgSendMessage{"message3.png"};
base::Loaded<XIMG> imgAnswerButton{"message4.png"};  // answered above, open below
base::Loaded<XIMG> imgDetailButton{"message5.png"};

// The lines are centred on `middle` vertically.
void drawWrapped(std::string_view text, int letters, int x, int middle, int pitch, Anchor anchor) {
    const TextLines lines = wrapText(text, letters);
    // Two lines with a pitch of 28 stand 14 above and 14 below the middle; with three, the second
    // stands on it.
    int y = middle - pitch * (lines.size() - 1) / 2;
    for (const auto& line : lines) {
        gDrawString(x, y, line, anchor, 22, kTextBrown);
        y += pitch;
    }
}

// The standard button's face, within a touch area of another size.
void drawGreenButton(const XTOUCH& area, std::string_view caption) {
    // The area that drawConfirmButton fills in is dropped: the key functions test the constant
    // area that the caller passed.
    XTOUCH face;
    drawConfirmButton(face, area.center().x, area.center().y, caption);
}

void drawRow(const PrivateMessage& message, const ListRow& row) {
    const int x = row.x;
    const int y = row.y;
    RowButtons& buttons = box.buttons[row.slot];
    drawScaledPhoto(x - 430, y, message.senderKey, 74);
    drawButton(box.rows[row.slot], imgMessageRow, x, y);
    // A slot serves another message after scrolling, so the detail area is emptied first. Without
    // that, a message that answers nothing would keep the detail button of the one before it.
    buttons = {XTOUCH::centered(x + 452, y - 32, 80, 80), kNoTouch};
    if (message.isAnswer()) drawButton(buttons.detail, imgDetailButton, x + 336, y - 32);
    // The button is drawn and gets its area in both states, so tapRow has to check `answered`
    // itself.
    drawButton(buttons.answer, whole(imgAnswerButton).row(!message.answered, 2), x + 408, y + 38,
               message.answered ? "답장완료" : "답글쓰기", 24, message.answered ? kDisabledOutline : kAnswerOutline);

    gDrawString(x - 364, y - 50, userOf(message.senderKey).strNickName, Anchor::Left, 23, kTextTan);
    gDrawString(x + 246, y - 50, message.date, Anchor::Right, 18);
    drawWrapped(message.text, kRowLetters, x - 356, y + 16, 28, Anchor::Left);
}

void drawRows() {
    box.rows.fill(kNoTouch);
    int lastShown = kNone;
    ScopedClip clip(kListArea.x, kListArea.y, kListArea.w, kListArea.h);
    for (const ListRow& row : scrollList(box.list, kList, xMessage.messages.size())) {
        drawRow(xMessage.messages[row.index], row);
        lastShown = row.index;
    }
    // Called for an empty list too, with kNone as the last row: that is how a forgotten list comes
    // to be filled again.
    xMessagePaging.follow(lastShown, xMessage.messages.size(), requestMessages);
}

void drawMessagePreText() {
    drawPopupBg();
    drawImg(imgMessageDetail, cx, cy);
    drawWrapped(rowAt(xMessage.messages, xMessage.selected).earlierText, kBoxLetters, cx, cy - 12, 28, Anchor::Center);
    drawGreenButton(kDetailConfirm, "확인");
    setBackTarget(kDetailConfirm);
}

void tapRow(int index) {
    // Set before the buttons are looked at, because both the detail popup and setSendMessage find
    // the message through it.
    xMessage.selected = index;
    const PrivateMessage& message = xMessage.messages[index];
    // The buttons are kept by slot on the screen, not by message: message 7 may well stand in slot
    // 2.
    const RowButtons& buttons = box.buttons[touchedIndex(box.rows)];
    if (releasedQuietly(buttons.remove)) {
        requestDeleteMessage(message.key);
    } else if (releasedQuietly(buttons.detail)) {
        box.showsDetail = true;
    } else if (!message.answered && releasedQuietly(buttons.answer)) {
        setSendMessage(MessageKind::Answer, message.senderKey);
    }
}

void sendMessage() {
    const auto& [kind, receiverKey, text, answered] = xSendMessage;
    if (text.empty()) return;
    xWorldMap.connecting = true;
    // The pointer leads to the copy in xSendMessage, or is null when nothing is answered. The
    // overlay stays open here.
    requestSendMessage(receiverKey, text, answered ? &*answered : nullptr);
}

}  // namespace

void messagePictures(bool load) {
    // The picture of the writing overlay is left out, since setSendMessage loads it and
    // closeSendMessage frees it.
    loadOrFreePictures(load, {imgMessageWindow, imgMessageRow, imgMessageDetail, imgAnswerButton, imgDetailButton});
}

void drawMessage() {
    // Cleared on each draw, so news that comes in while the box is open counts as seen as well.
    xMessage.newMessage = {};
    drawPopupBg();
    drawImg(imgMessageWindow, cx, cy);
    setCloseArea(box.close, XTOUCH::centered(cx + 490, cy - 240, 100, 100));
    drawRows();
    if (box.showsDetail) drawMessagePreText();
}

void keyMessage(const ScreenTouch&) {
    if (box.showsDetail) {
        // While the detail popup is up it takes the input alone, and the list and the close button
        // below it get none.
        box.showsDetail = !pressed(kDetailConfirm);
    } else if (pressed(box.close)) {
        box = {};
        closeScreen(Screen::Message);
    } else if (const int row = feedList(box.list, box.rows); inRange(row, xMessage.messages) && touchCheck(kListArea)) {
        tapRow(row);
    }
}

void setSendMessage(MessageKind kind, int receiverKey) {
    playState = PlayState::SendMessage;
    // This also empties the text and the answered message left from the last time, so a new
    // message can't carry an old one along.
    xSendMessage = {kind, receiverKey};
    // Null when the selection is not in the list; the answer is then sent without the message it
    // belongs to.
    const PrivateMessage* answered = elementAt(xMessage.messages, xMessage.selected);
    if (kind == MessageKind::Answer && answered) xSendMessage.answered = *answered;
    loadImg(imgSendMessage);
}

void closeSendMessage() {
    playState = PlayState::None;
    freeImg(imgSendMessage);
}

void setSendMessageText(std::string_view text) { xSendMessage.text = text; }

void drawSendMessage() {
    const auto [x, y] = kTextBox.center();
    drawPopupBg();
    drawImg(imgSendMessage, cx, cy);
    if (xSendMessage.text.empty()) {
        gDrawString(x, y, "이곳에 내용을 입력하세요.(최대60자)", Anchor::Center, 22, kTextTan);
    } else {
        drawWrapped(xSendMessage.text, kBoxLetters, x, y, 30, Anchor::Center);
    }
    drawGreenButton(kSendButton, "보내기");
    setBackTarget(kSendClose);
}

void keySendMessage(const ScreenTouch&) {
    if (pressed(kSendClose)) {
        closeSendMessage();
    } else if (pressed(kTextBox)) {
        setTextField(TextInput::Message);
    } else if (pressed(kSendButton)) {
        sendMessage();
    }
}
