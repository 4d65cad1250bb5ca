#pragma once

// Attendance, level-up and fame-up rewards.

#include "server/message.h"

void recvTodayBonus(const Reply& reply);

// The rewards are in the balances already.
void requestLvUp(int levelLeft);
void buildLvUp(Request& request);
void recvLvUp(const Reply& reply);

void requestFameUp(int gradeLeft);
void buildFameUp(Request& request);

void buildEventTodayBonus(Request& request);

void buildEventLvUp(Request& request);
void recvEventLvUp(const Reply& reply);
