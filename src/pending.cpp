// Functions that are called already and not written yet.

#include "club/characters/guest.h"
#include "club/counters.h"
#include "club/facilities/facilities.h"
#include "club/facilities/income.h"
#include "club/floor/item.h"
#include "club/floor/layout.h"
#include "club/floor/map.h"
#include "club/screen.h"
#include "club/world_map.h"
#include "manage/bar_screens.h"
#include "manage/beat_box_screens.h"
#include "manage/character_shop.h"
#include "manage/compose.h"
#include "manage/dance_list.h"
#include "manage/dancer_edit.h"
#include "manage/edit.h"
#include "manage/facility_info.h"
#include "manage/interior_shop.h"
#include "manage/music_player.h"
#include "manage/purchases.h"
#include "manage/staff_select.h"
#include "minigames/pang.h"
#include "progress/deals.h"
#include "progress/quest_screens.h"
#include "progress/quests.h"
#include "runtime/face.h"
#include "runtime/sprite.h"
#include "runtime/tables/loader.h"
#include "server/club_loading.h"
#include "server/messages/bonuses.h"
#include "server/messages/characters.h"
#include "server/messages/deals.h"
#include "server/messages/friends.h"
#include "server/messages/guest_book.h"
#include "server/messages/guests.h"
#include "server/messages/layout.h"
#include "server/messages/minigames.h"
#include "server/messages/party_chat.h"
#include "server/messages/party_results.h"
#include "server/messages/party_rooms.h"
#include "server/messages/production.h"
#include "server/messages/quests.h"
#include "server/messages/stage_music.h"
#include "server/messages/storage.h"
#include "social/chat.h"
#include "social/friends.h"
#include "social/guest_book.h"
#include "social/invitations.h"
#include "social/messages.h"
#include "social/party.h"
#include "social/party_rooms.h"
#include "social/profiles.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// runtime/face.h
void stepFace(XFACE& face) {}
void loadFaceExpressions() {}

// runtime/sprite.h
XSPRIT& spriteOf(Motion motion, View view) {
    static XSPRIT none{};
    return none;
}
void loadCharacterSprites() {}
bool prcSprit(const XSPRIT& sprite, int& frame) { return {}; }
void drawCharacter(XFACE& face, Motion motion, int frame, int x, int y, Facing facing) {}
void drawCharacter(int character, Motion motion, int frame, int x, int y, int percent, Facing facing) {}

// runtime/tables/loader.h
void loadExcelParserByte(TableType type, std::string_view bytes) {}
void loadTableFile(std::string_view fileName, std::string_view bytes) {}

// server/club_loading.h
void initWorldMap() {}

// server/messages/bonuses.h
void recvTodayBonus(const Reply& reply) {}
void buildLvUp(Request& request) {}
void recvLvUp(const Reply& reply) {}
void buildGetGiftList(Request& request) {}
void recvGetGiftList(const Reply& reply) {}
void buildAcceptGift(Request& request) {}
void recvAcceptGift(const Reply& reply) {}
void buildFameUp(Request& request) {}
void buildEventTodayBonus(Request& request) {}
void buildEventLvUp(Request& request) {}
void recvEventLvUp(const Reply& reply) {}

// server/messages/characters.h
void buildBuyCharacter(Request& request) {}
void recvBuyCharacter(const Reply& reply) {}
void buildSetMainCharacter(Request& request) {}
void recvSetMainCharacter(const Reply& reply) {}
void buildBuyDance(Request& request) {}
void recvBuyDance(const Reply& reply) {}
void buildSellCharacter(Request& request) {}
void recvSellCharacter(const Reply& reply) {}
void buildComposeCharacter(Request& request) {}
void recvComposeCharacter(const Reply& reply) {}
void buildSellDance(Request& request) {}
void recvSellDance(const Reply& reply) {}
void buildComposeDance(Request& request) {}
void recvComposeDance(const Reply& reply) {}
void recvCharacterCollection(const Reply& reply) {}
void recvDanceCollection(const Reply& reply) {}
void buildBuyCharacter10(Request& request) {}
void recvBuyCharacter10(const Reply& reply) {}
void buildBuyDance10(Request& request) {}
void recvBuyDance10(const Reply& reply) {}
void buildFreeGacha(Request& request) {}
void recvFreeGacha(const Reply& reply) {}

// server/messages/deals.h
void buildCoupon(Request& request) {}
void recvCoupon(const Reply& reply) {}
void buildHotDealBuy(Request& request) {}
void recvHotDealBuy(const Reply& reply) {}
void buildLightPush(Request& request) {}

// server/messages/friends.h
void buildGetJiInList(Request& request) {}
void recvGetJiInList(const Reply& reply) {}
void buildEditJiIn(Request& request) {}
void recvEditJiIn(const Reply& reply) {}
void buildAddFriend(Request& request) {}
void recvAddFriend(const Reply& reply) {}
void buildHelpSend(Request& request) {}
void buildHelpRecv(Request& request) {}
void recvHelpRecv(const Reply& reply) {}
void buildFriendSearch(Request& request) {}
void recvFriendSearch(const Reply& reply) {}
void buildMiniProfile(Request& request) {}
void recvMiniProfile(const Reply& reply) {}
void buildFriendInit(Request& request) {}
void buildFriendAccuse(Request& request) {}
void recvFriendAccuse(const Reply& reply) {}

// server/messages/guest_book.h
void buildActionList(Request& request) {}
void recvActionList(const Reply& reply) {}
void buildDelActionList(Request& request) {}
void recvDelActionList(const Reply& reply) {}
void buildGetMessageList(Request& request) {}
void recvGetMessageList(const Reply& reply) {}
void buildSendMessage(Request& request) {}
void recvGuestBookChange(const Reply& reply) {}
void buildDeleteMessage(Request& request) {}
void buildMailLately(Request& request) {}
void recvMailLately(const Reply& reply) {}
void buildMailView(Request& request) {}
void recvMailView(const Reply& reply) {}
void buildMailJiIn(Request& request) {}
void recvMailJiIn(const Reply& reply) {}
void buildMessageList(Request& request) {}
void recvMessageList(const Reply& reply) {}
void buildMessageSend(Request& request) {}
void recvMessageSend(const Reply& reply) {}
void buildMessageDel(Request& request) {}
void recvMessageDel(const Reply& reply) {}
void buildBuyRose(Request& request) {}
void recvBuyRose(const Reply& reply) {}
void buildSendRose(Request& request) {}
void recvSendRose(const Reply& reply) {}
void buildDeleteAllPosts(Request& request) {}
void recvDeleteAllPosts(const Reply& reply) {}

// server/messages/guests.h
void buildShopIn(Request& request) {}
void recvShopIn(const Reply& reply) {}
void buildMakeWorldMapNpc(Request& request) {}
void recvMakeWorldMapNpc(const Reply& reply) {}
void buildResetShopOut(Request& request) {}
void recvResetShopOut(const Reply& reply) {}
void buildSetMood(Request& request) {}
void recvSetMood(const Reply& reply) {}
void buildTimeEvent(Request& request) {}
void recvTimeEvent(const Reply& reply) {}

// server/messages/layout.h
void buildSetInterior(Request& request) {}
void recvSetInterior(const Reply& reply) {}

// server/messages/minigames.h
void buildResultAction(Request& request) {}
void recvResultAction(const Reply& reply) {}
void buildStartAction(Request& request) {}
void recvStartAction(const Reply& reply) {}
void buildSetDancePang(Request& request) {}
void buildSetDanceBattle(Request& request) {}
void recvSetDanceBattle(const Reply& reply) {}
void recvGetDanceBattle(const Reply& reply) {}
void recvGetDanceBattleRank(const Reply& reply) {}
void buildDanceBattleGift(Request& request) {}
void recvDanceBattleGift(const Reply& reply) {}
void buildSetDeck(Request& request) {}
void recvGetDecks(const Reply& reply) {}

// server/messages/party_chat.h
void buildUserEdit(Request& request) {}
void buildToday(Request& request) {}
void recvToday(const Reply& reply) {}
void buildPartyTimeFail(Request& request) {}
void recvPartyTimeFail(const Reply& reply) {}
void buildSetChatting(Request& request) {}
void recvSetChatting(const Reply& reply) {}
void buildChattingList(Request& request) {}
void recvChattingList(const Reply& reply) {}

// server/messages/party_results.h
void buildPartyResult(Request& request) {}
void recvPartyResult(const Reply& reply) {}
void buildVoteList(Request& request) {}
void recvVoteList(const Reply& reply) {}
void buildVote(Request& request) {}
void buildPartyClear(Request& request) {}
void buildPartyClearGift(Request& request) {}
void recvPartyClearGift(const Reply& reply) {}
void buildInvite(Request& request) {}
void recvInvite(const Reply& reply) {}
void buildInviteRecv(Request& request) {}
void recvPartyRank(const Reply& reply) {}
void recvPartyRankReward(const Reply& reply) {}

// server/messages/party_rooms.h
void buildPartyMake(Request& request) {}
void recvPartyMake(const Reply& reply) {}
void buildEnterParty(Request& request) {}
void recvEnterParty(const Reply& reply) {}
void buildGetPartyList(Request& request) {}
void recvGetPartyList(const Reply& reply) {}
void buildOutParty(Request& request) {}
void recvOutParty(const Reply& reply) {}
void buildPartyRename(Request& request) {}
void recvPartyRename(const Reply& reply) {}
void buildMyPartyTime(Request& request) {}
void recvMyPartyTime(const Reply& reply) {}
void buildPartySearch(Request& request) {}
void recvPartySearch(const Reply& reply) {}

// server/messages/production.h
void buildStartSales(Request& request) {}
void recvStartSales(const Reply& reply) {}
void buildFastPopSales(Request& request) {}
void recvFastPopSales(const Reply& reply) {}
void buildCompleteSales(Request& request) {}
void recvCompleteSales(const Reply& reply) {}
void buildCompleteTicketBooth(Request& request) {}
void recvCompleteTicketBooth(const Reply& reply) {}
void buildBeatStoreLimit(Request& request) {}
void recvBeatStoreLimit(const Reply& reply) {}
void buildStartDjBooth(Request& request) {}
void recvStartDjBooth(const Reply& reply) {}
void buildFastPopDjBooth(Request& request) {}
void recvFastPopDjBooth(const Reply& reply) {}
void buildCompleteDjBooth(Request& request) {}
void recvCompleteDjBooth(const Reply& reply) {}
void buildCancelSales(Request& request) {}
void buildCompleteStage(Request& request) {}
void recvCompleteStage(const Reply& reply) {}

// server/messages/quests.h
void buildQuestComplete(Request& request) {}
void recvQuestComplete(const Reply& reply) {}
void buildQuestFastCash(Request& request) {}
void recvQuestFastCash(const Reply& reply) {}
void buildQuestUpdate(Request& request) {}

// server/messages/stage_music.h
void buildSetStaff(Request& request) {}
void recvSetStaff(const Reply& reply) {}
void buildSetStage(Request& request) {}
void recvSetStage(const Reply& reply) {}
void buildDelStage(Request& request) {}
void buildSetDance(Request& request) {}
void buildBuyMusic(Request& request) {}
void recvBuyMusic(const Reply& reply) {}
void buildAddMusic(Request& request) {}
void buildDelMusic(Request& request) {}
void buildMusicSend(Request& request) {}
void buildMusicRecv(Request& request) {}
void buildMusicSuccess(Request& request) {}
void recvMusicSuccess(const Reply& reply) {}
void buildDjChange(Request& request) {}

// server/messages/storage.h
void buildInteriorInvenInput(Request& request) {}
void recvInteriorInvenInput(const Reply& reply) {}
void buildInteriorInvenOutPut(Request& request) {}
void recvInteriorInvenOutPut(const Reply& reply) {}
void buildShopSizeUp(Request& request) {}
void recvShopSizeUp(const Reply& reply) {}
void buildAllTile(Request& request) {}
void recvAllTile(const Reply& reply) {}
void buildWorldMapSkin(Request& request) {}
void recvWorldMapSkin(const Reply& reply) {}

// club/characters/guest.h
int keepGuestCost(const XSHOPNPC& guest) { return {}; }
void keepBoredGuest() {}

// club/counters.h
void setGold(int delta) {}
void setPop(int delta) {}

// club/facilities/facilities.h
int getStageKey(int key) { return {}; }

// club/facilities/income.h
void completeTicketBooth() {}

// club/floor/item.h
Item setInteriorData(int code) { return {}; }

// club/floor/layout.h
void clearLayout() {}
void placeLayoutItem(const LayoutItem& item) {}
void placeStageDancer(Stage& stage, const StageDancer& dancer) {}

// club/floor/map.h
void setFloorSize(int enlarged) {}

// club/screen.h
void setWorldMapState(Screen screen) {}
void freeLoadImg(Screen screen, bool load) {}

// club/world_map.h
void paintWorldMap() {}
void keyWorldMapEvent(const ScreenTouch& touch) {}

// manage/bar_screens.h
int barFinishCost() { return {}; }
void finishBarNow() {}
void discardBarDrinks() {}

// manage/beat_box_screens.h
int beatBoxFinishCost() { return {}; }
void finishBeatBoxNow() {}
void discardBeatBoxNotes() {}
int overflowingNotes() { return {}; }
void collectFittingNotes() {}
void openBeatBoxStore() {}

// manage/character_shop.h
int pickedCharacterSellPrice() { return {}; }
void sellPickedCharacter() {}

// manage/compose.h
void composeDanceForGold() {}
void composeCharacterForGold() {}
void composeCharacterForPop() {}

// manage/dance_list.h
int pickedDanceSellPrice() { return {}; }
void sellPickedDance() {}

// manage/dancer_edit.h
void leaveDancerEdit() {}

// manage/edit.h
void setAllTile() {}
Price allTilePrice() { return {}; }
void storeHeldItem() {}

// manage/facility_info.h
int djBoothFinishCost() { return {}; }
void finishDjBoothNow() {}

// manage/interior_shop.h
void resetInteriorShopLists() {}

// manage/music_player.h
void initMusicPlayer() {}
Price pickedSongPrice() { return {}; }
void buyPickedSong() {}

// manage/purchases.h
std::string_view pickedGoldPackName() { return {}; }
std::string_view pickedPopPackName() { return {}; }
std::string_view pickedPackageName() { return {}; }
void buyGoldPack() {}
void buyPopPack() {}
void buyPackage() {}
Price pickedNotePackPrice() { return {}; }
Price pickedHeartPackPrice() { return {}; }
Price pickedPackagePrice() { return {}; }
Price pickedSkinPrice() { return {}; }
Price extensionPrice() { return {}; }
void buyNotePack() {}
void buyHeartPack() {}
void buyPackageForPop() {}
void buySkin() {}
void buyExtension() {}

// manage/staff_select.h
void djBoothChange() {}
void barTenderChange() {}
void ticketerChange() {}
void guideToNotes() {}

// progress/deals.h
void setRefund() {}
int hotDealPrice() { return {}; }
void buyHotDeal() {}

// progress/quest_screens.h
void finishQuestNow() {}

// progress/quests.h
void setQuest(QuestCode code, int param, int amount) {}

// social/chat.h
void sendChatLine(std::string_view text) {}

// social/friends.h
void searchFriend(std::string_view nickname) {}
void setAccuseReasonText(std::string_view reason) {}

// social/guest_book.h
void setMailEntryText(std::string_view text) {}
void changeWordOfTheDay(std::string_view text) {}

// social/invitations.h
void sendInvitation(bool withPush) {}

// social/messages.h
void drawMessage() {}
void setSendMessageText(std::string_view text) {}

// social/party.h
void reFreshPartyTime(bool withActions) {}
void renameParty(std::string_view name) {}
int partyJoinCost() { return {}; }
void joinParty() {}
void cancelJoinParty() {}
void leaveParty() {}

// social/party_rooms.h
void setPartyMakeName(std::string_view name) {}
void searchParty(std::string_view nickname) {}
void setPartyPassText(std::string_view password) {}

// social/profiles.h
int instantEntryCost() { return {}; }
void letGuestIn() {}

// minigames/pang.h
void pausePang() {}
