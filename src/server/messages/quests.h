#pragma once

// The lists, progress and rewards of the five quest families.

#include "server/message.h"

void buildQuestComplete(Request& request);
void recvQuestComplete(const Reply& reply);

void buildQuestFastCash(Request& request);
void recvQuestFastCash(const Reply& reply);

void recvQuestList(const Reply& reply);

void buildQuestUpdate(Request& request);

void recvEventQuestList(const Reply& reply);

void recvMissionQuestList(const Reply& reply);

void recvDateQuestList(const Reply& reply);
