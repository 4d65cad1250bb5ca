#pragma once

#include "club/screen.h"
#include "runtime/common.h"
#include "social/guest_book.h"

struct PrivateMessage {
    int key = 0;
    int senderKey = 0;
    Text<512> text;
    Text<64> date;
    bool answered = false;
    Text<512> earlierText;  // what it answers, or kNoText
    Text<64> earlierDate;

    bool isAnswer() const { return earlierText != kNoText; }
};

struct XMESSAGE {
    List<PrivateMessage, 127> messages;
    int selected = 0;
    NewsMark newMessage;
};

inline base::Record<XMESSAGE> xMessage;
inline base::Record<Paging> xMessagePaging;

// Empties the list, which then fills again from its first page as it is drawn.
void forgetMessages();

void drawMessage();
void keyMessage(const ScreenTouch& touch);
void messagePictures(bool load);

enum class MessageKind { New = 0, Answer = 1 };

// The overlay in which a message is written. An answer is to the selected message.
void setSendMessage(MessageKind kind, int receiverKey);
void closeSendMessage();
void drawSendMessage();
void keySendMessage(const ScreenTouch& touch);
void setSendMessageText(std::string_view text);
