#pragma once

// The lists, progress and rewards of the five quest families.

#include "progress/quests.h"
#include "server/message.h"

// The step that the line is at, whose rewards are in the balances already.
void requestQuestComplete(Quest quest);
void buildQuestComplete(Request& request);
void recvQuestComplete(const Reply& reply);

// A condition of a story line, whose price has been paid.
void requestQuestFastCash(Quest quest, int condition);
void buildQuestFastCash(Request& request);
void recvQuestFastCash(const Reply& reply);

void recvQuestList(const Reply& reply);

// The line's state, and what one of its conditions has gained.
void requestQuestUpdate(Quest quest, int condition = 0, int gain = 0);
void buildQuestUpdate(Request& request);

void recvEventQuestList(const Reply& reply);

void recvMissionQuestList(const Reply& reply);

void recvDateQuestList(const Reply& reply);
