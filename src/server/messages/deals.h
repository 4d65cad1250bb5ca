#pragma once

// Notices, deals, packages, the subscription, coupons and the push consent.

#include "server/message.h"

void buildCoupon(Request& request);
void recvCoupon(const Reply& reply);

void recvSystemNotice(const Reply& reply);

void recvHotDeal(const Reply& reply);

void buildHotDealBuy(Request& request);
void recvHotDealBuy(const Reply& reply);

void buildPackageBuy(Request& request);
void recvPackageBuy(const Reply& reply);

void buildPrepay(Request& request);
void recvPrepay(const Reply& reply);

void buildLightPush(Request& request);
