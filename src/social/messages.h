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
    Text<512> earlierText;  // what it answers; "-1" for nothing
    Text<64> earlierDate;
};

struct XMESSAGE {
    List<PrivateMessage, 127> messages;
    NewsMark newMessage;
};

inline XMESSAGE xMessage;
inline Paging xMessagePaging;

void drawMessage();
void keyMessage(const ScreenTouch& touch);
void messagePictures(bool load);

enum class MessageKind { New = 0, Answer = 1 };

void setSendMessage(MessageKind kind, int receiverKey);
void drawSendMessage();
void keySendMessage(const ScreenTouch& touch);
void setSendMessageText(std::string_view text);
