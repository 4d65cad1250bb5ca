// Functions that are called already and not written yet.

#include "minigames/infinite.h"
#include "progress/achievements.h"
#include "progress/daily_bonus.h"
#include "progress/deals.h"
#include "progress/event_popups.h"
#include "progress/hot_time.h"
#include "progress/levels.h"
#include "progress/options.h"
#include "progress/system_notice.h"
#include "server/messages/bonuses.h"
#include "server/messages/deals.h"
#include "server/messages/minigames.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// server/messages/bonuses.h
void recvTodayBonus(const Reply& reply) {}
void buildLvUp(Request& request) {}
void recvLvUp(const Reply& reply) {}
void buildFameUp(Request& request) {}
void buildEventTodayBonus(Request& request) {}
void buildEventLvUp(Request& request) {}
void recvEventLvUp(const Reply& reply) {}

// server/messages/deals.h
void buildCoupon(Request& request) {}
void recvCoupon(const Reply& reply) {}
void buildHotDealBuy(Request& request) {}
void recvHotDealBuy(const Reply& reply) {}
void buildLightPush(Request& request) {}

// server/messages/minigames.h
void buildSetDanceBattle(Request& request) {}
void recvSetDanceBattle(const Reply& reply) {}
void recvGetDanceBattle(const Reply& reply) {}
void recvGetDanceBattleRank(const Reply& reply) {}
void buildDanceBattleGift(Request& request) {}
void recvDanceBattleGift(const Reply& reply) {}
void buildSetDeck(Request& request) {}
void recvGetDecks(const Reply& reply) {}

// progress/achievements.h
void googleFeaturedClear(Feat feat, int value) {}
void googleFeaturedLeader(Leaderboard board, int value) {}

// progress/daily_bonus.h
void prcTodayBonus() {}
void drawTodayBonus() {}
void keyTodayBonus(const ScreenTouch& touch) {}
void todayBonusPictures(bool load) {}
void drawEventTodayBonus() {}
void keyEventTodayBonus(const ScreenTouch& touch) {}
void eventTodayBonusPictures(bool load) {}

// progress/deals.h
void drawHotDeal() {}
void keyHotDeal(const ScreenTouch& touch) {}
void hotDealPictures(bool load) {}
void drawPrePay() {}
void keyPrePay(const ScreenTouch& touch) {}
void prePayPictures(bool load) {}
int hotDealPrice() { return {}; }
void buyHotDeal() {}

// progress/event_popups.h
void prcPopupEvent() {}
void drawPopupEvent() {}
void keyPopupEvent(const ScreenTouch& touch) {}

// progress/hot_time.h
void prcHotTimeEvent() {}

// progress/levels.h
void prcLvData() {}
void drawLvUp() {}
void keyLvUp(const ScreenTouch& touch) {}
void lvUpPictures(bool load) {}
void drawFameUp() {}
void keyFameUp(const ScreenTouch& touch) {}
void fameUpPictures(bool load) {}
void drawEventLvUp() {}
void keyEventLvUp(const ScreenTouch& touch) {}
void eventLvUpPictures(bool load) {}

// progress/options.h
void drawOption() {}
void keyOption(const ScreenTouch& touch) {}
void optionPictures(bool load) {}

// progress/system_notice.h
void drawSystemNotice() {}

// minigames/infinite.h
void openInfinite() {}
void initInfiniteSocialInfo() {}
void drawInfiniteScreen() {}
void keyInfiniteScreen(const ScreenTouch& touch) {}
void infinitePictures(bool load) {}
