#pragma once

// Private messages between players.

#include "server/message.h"

struct PrivateMessage;

// The page after the message with that key; kNone for the first page.
void requestMessages(int lastKey);
void buildMessageList(Request& request);
void recvMessageList(const Reply& reply);

// `answered` is null for a new message.
void requestSendMessage(int receiverKey, std::string_view text, const PrivateMessage* answered);
void buildMessageSend(Request& request);
void recvMessageSend(const Reply& reply);

void requestDeleteMessage(int messageKey);
void buildMessageDel(Request& request);
void recvMessageDel(const Reply& reply);
