#pragma once

// What members do inside a party room.

#include "server/message.h"

void buildUserEdit(Request& request);

void buildPartyTimeFail(Request& request);
void recvPartyTimeFail(const Reply& reply);

void buildSetChatting(Request& request);
void recvSetChatting(const Reply& reply);

void buildChattingList(Request& request);
void recvChattingList(const Reply& reply);
