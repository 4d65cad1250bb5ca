#pragma once

#include "club/screen.h"
#include "runtime/common.h"

enum class HotDealState { Idle = 0, Buying = 1, Loading = 2 };

struct XHOTDEAL {
    HotDealState state = HotDealState::Idle;
    int offer = kNone;
    bool bought = false;
    int stock = 0;  // kNone when unlimited
};

constexpr std::string_view kSubscriptionName = "정액제";
constexpr int kSubscriptionDays = 30;
constexpr int kSubscriptionPop = 60;  // on the day of the purchase
constexpr int kDailyPop = 10;         // on each of the others

enum class PrePayState { Offer = 0, Subscribed = 1, Reward = 2 };

// The daily-pop subscription.
struct XPREPAY {
    PrePayState state = PrePayState::Offer;
    bool rewardReady = false;
    int daysLeft = 0;
    Text<256> orderId;
    XTOUCH buy;
};

inline base::Record<XHOTDEAL> xHotDeal;
inline base::Record<XPREPAY> xPrePay;

// On its last day, once the reward is taken, the subscription is offered again.
inline bool isSubscribed() { return xPrePay.rewardReady || xPrePay.daysLeft > 1; }

void drawHotDeal();
void keyHotDeal(const ScreenTouch& touch);
void hotDealPictures(bool load);
void showSoldOut();

// Pays the day's pop, and shows it.
void claimDailyPop();
void drawPrePay();
void keyPrePay(const ScreenTouch& touch);
void prePayPictures(bool load);

void setRefund();
void drawRefund();
void keyRefund(const ScreenTouch& touch);

// For the popup that confirms the hot deal; the price is in pop.
int hotDealPrice();
void buyHotDeal();
