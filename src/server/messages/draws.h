#pragma once

// The shop's draws. Each request follows its payment, and each reply starts the reveal.

#include "manage/prize.h"
#include "runtime/tables/kinds.h"
#include "server/message.h"

void requestDraw(Prize prize, Currency paidIn);
void buildBuyCharacter(Request& request);
void recvBuyCharacter(const Reply& reply);
void buildBuyDance(Request& request);
void recvBuyDance(const Reply& reply);

void requestTenDraws(Prize prize, int repeats);
void buildBuyCharacter10(Request& request);
void recvBuyCharacter10(const Reply& reply);
void buildBuyDance10(Request& request);
void recvBuyDance10(const Reply& reply);

void requestFreeDraw(int slot);
void buildFreeGacha(Request& request);
void recvFreeGacha(const Reply& reply);
