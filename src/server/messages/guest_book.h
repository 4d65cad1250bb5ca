#pragma once

// The guest book, private messages, roses, pop gifts, profile photos and party action popups.

#include "server/message.h"

void requestProfileUpLoad(int photoNumber);

// A gift pack of pop has been paid for on the platform.
void requestGiftPop(int pack, std::string_view orderId, int receiverKey);

void requestActionList(Route route);
void buildActionList(Request& request);
void recvActionList(const Reply& reply);

void buildDelActionList(Request& request);
void recvDelActionList(const Reply& reply);

// The page after the post with that key; kNone for the first page.
void requestPosts(int lastKey);
void buildGetMessageList(Request& request);
void recvGetMessageList(const Reply& reply);

void buildSendMessage(Request& request);
void recvGuestBookChange(const Reply& reply);

void buildDeleteMessage(Request& request);

void buildMailLately(Request& request);
void recvMailLately(const Reply& reply);

void buildMailView(Request& request);
void recvMailView(const Reply& reply);

void buildMailJiIn(Request& request);
void recvMailJiIn(const Reply& reply);

void buildGiftPop(Request& request);
void recvGiftPop(const Reply& reply);

void requestMessages(int lastKey);
void buildMessageList(Request& request);
void recvMessageList(const Reply& reply);

void buildMessageSend(Request& request);
void recvMessageSend(const Reply& reply);

void buildMessageDel(Request& request);
void recvMessageDel(const Reply& reply);

void buildProfileUpLoad(Request& request);

void recvRoseCount(const Reply& reply);

void buildDeleteAllPosts(Request& request);
void recvDeleteAllPosts(const Reply& reply);
