#pragma once

// What members do inside a party room.

#include "server/message.h"
#include "social/party.h"

// Reports where the main character's record says that it stands.
void requestUserEdit(AvatarChange change);
void buildUserEdit(Request& request);

void requestDelActionList(int popupKey);
void buildDelActionList(Request& request);
void recvDelActionList(const Reply& reply);

void buildPartyTimeFail(Request& request);
void recvPartyTimeFail(const Reply& reply);

void requestSetChatting(std::string_view line);
void buildSetChatting(Request& request);
void recvSetChatting(const Reply& reply);

void buildChattingList(Request& request);
void recvChattingList(const Reply& reply);
