#pragma once

// Notices, deals, packages, the subscription, coupons and the push consent.

#include "server/message.h"

// A price in pop has been taken from the balance already; a price in won comes with the platform's order.
void requestPackageBuy(int eventNumber, std::string_view itemId, std::string_view orderId = {});

enum class PrepayAction { Subscribe = 0, Claim = 1 };

// The pop is in the balance already.
void requestPrepay(PrepayAction action);

// What most purchases and claims end with.
void showSentToGiftBox();

void requestCoupon(std::string_view code);
void buildCoupon(Request& request);
void recvCoupon(const Reply& reply);

void recvSystemNotice(const Reply& reply);

void recvHotDeal(const Reply& reply);

// Nothing is paid before the reply.
void requestHotDealBuy(int offer);
void buildHotDealBuy(Request& request);
void recvHotDealBuy(const Reply& reply);

void buildPackageBuy(Request& request);
void recvPackageBuy(const Reply& reply);

void buildPrepay(Request& request);
void recvPrepay(const Reply& reply);

void requestLightPush(bool consent);
void buildLightPush(Request& request);
