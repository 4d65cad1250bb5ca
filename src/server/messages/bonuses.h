#pragma once

// Attendance, level-up and fame-up rewards, and the gift box.

#include "server/message.h"

void recvTodayBonus(const Reply& reply);

void buildLvUp(Request& request);
void recvLvUp(const Reply& reply);

void buildGetGiftList(Request& request);
void recvGetGiftList(const Reply& reply);

void buildAcceptGift(Request& request);
void recvAcceptGift(const Reply& reply);

void buildFameUp(Request& request);

void buildEventTodayBonus(Request& request);

void buildEventLvUp(Request& request);
void recvEventLvUp(const Reply& reply);
