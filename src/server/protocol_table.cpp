/*
 * Holds the one table that ties a protocol to the event that queues it, the function that writes
 * its request and the function that reads its reply. The message files supply those functions, and
 * two small builders here serve the protocols that send nothing but the player's keys. A queued
 * event is turned into its protocol by protocolOf, and findProtocol gives the row with the
 * functions to call. Protocols that are sent directly have no event and are reached through
 * findProtocol alone. Nothing here changes at run time, so both lookups depend only on their
 * argument and the table.
 */
#include "server/protocol_table.h"

#include "server/messages/account.h"
#include "server/messages/bonuses.h"
#include "server/messages/characters.h"
#include "server/messages/dance_battle.h"
#include "server/messages/deals.h"
#include "server/messages/draws.h"
#include "server/messages/friends.h"
#include "server/messages/gifts.h"
#include "server/messages/guest_book.h"
#include "server/messages/guests.h"
#include "server/messages/infinite.h"
#include "server/messages/inventory.h"
#include "server/messages/layout.h"
#include "server/messages/music.h"
#include "server/messages/pang.h"
#include "server/messages/party_chat.h"
#include "server/messages/party_results.h"
#include "server/messages/party_rooms.h"
#include "server/messages/posts.h"
#include "server/messages/private_messages.h"
#include "server/messages/production.h"
#include "server/messages/quests.h"
#include "server/messages/roses.h"
#include "server/messages/staff.h"
#include "server/messages/storage.h"

namespace {

// Marks a protocol that no event stands for. Such a message is sent by naming the protocol itself,
// as requestStageList does with netSend(Protocol::GetStageList) and the platform code does with
// Protocol::Withdraw. Many rows share this value, so it cannot identify a row, and protocolOf has
// to turn it away.
constexpr NetEvent kDirect = NetEvent::None;

// For requests whose only field is the player's user key, such as QuestList, PartyRank and
// SystemNotice. The key is read from xPlayer when the request is built, so these rows need no
// record of their own. It has to be known by then: before a login has filled it in, the default of
// 0 would go out.
void buildOwnUserKey(Request& request) { request.add("userKey", xPlayer.userKey); }

// Wraps the member function, since the table stores plain functions that take a Request. It serves
// messages that need no field beyond what addOwnKeys adds, such as DanceList, RoseCount and
// Withdraw. It is not a substitute for buildOwnUserKey: the two write their keys through different
// calls, and each row names the one its protocol uses.
void buildOwnKeys(Request& request) { request.addOwnKeys(); }

// Each row gives the protocol, its event or kDirect, the builder and the reply handler, in that
// order. A protocol must have one row, and so must an event other than kDirect, because a lookup
// returns a single match. The order of the rows then has no effect on the result. A wrong event or
// a neighbour's builder still compiles, so compare all four entries when adding a row. Rows may
// share functions: the four quest families use the same update and complete builders. Rows without
// a fourth entry, such as DelStage and DjChange, name no reply handler.
constexpr ProtocolRow kProtocols[] = {
    {Protocol::IdMake, kDirect, buildIdMake, recvIdMake},
    {Protocol::Login, kDirect, buildLogin, recvLogin},
    {Protocol::GameData, kDirect, buildGameData, recvGameData},
    {Protocol::GetInterior, kDirect, buildGetInterior, recvGetInterior},
    {Protocol::SetInterior, NetEvent::SetInterior, buildSetInterior, recvSetInterior},
    {Protocol::StartSales, NetEvent::StartSales, buildStartSales, recvStartSales},
    {Protocol::FastPopSales, NetEvent::FastPopSales, buildFastPopSales, recvFastPopSales},
    {Protocol::CompleteSales, NetEvent::CompleteSales, buildCompleteSales, recvCompleteSales},
    {Protocol::CompleteTicketBooth, NetEvent::CompleteTicketBooth, buildCompleteTicketBooth, recvCompleteTicketBooth},
    {Protocol::BuyCharacter, NetEvent::BuyCharacter, buildBuyCharacter, recvBuyCharacter},
    {Protocol::GetCharacter, kDirect, buildGetCharacter, recvGetCharacter},
    {Protocol::PartyMake, NetEvent::PartyMake, buildPartyMake, recvPartyMake},
    {Protocol::EnterParty, NetEvent::EnterParty, buildEnterParty, recvEnterParty},
    {Protocol::SetMainCharacter, NetEvent::SetMainCharacter, buildSetMainCharacter, recvSetMainCharacter},
    {Protocol::GetPartyList, NetEvent::GetPartyList, buildGetPartyList, recvGetPartyList},
    {Protocol::OutParty, NetEvent::OutParty, buildOutParty, recvOutParty},
    {Protocol::SetStaff, NetEvent::SetStaff, buildSetStaff, recvSetStaff},
    {Protocol::ResultAction, NetEvent::ResultAction, buildResultAction, recvResultAction},
    {Protocol::PartyResult, NetEvent::PartyResult, buildPartyResult, recvPartyResult},
    {Protocol::ActionList, NetEvent::ActionList, buildActionList, recvActionList},
    {Protocol::DelActionList, NetEvent::DelActionList, buildDelActionList, recvDelActionList},
    {Protocol::GetMessageList, NetEvent::GetMessageList, buildGetMessageList, recvGetMessageList},
    {Protocol::SendMessage, NetEvent::SendMessage, buildSendMessage, recvGuestBookChange},
    {Protocol::DeleteMessage, NetEvent::DeleteMessage, buildDeleteMessage, recvGuestBookChange},
    {Protocol::UserEdit, NetEvent::UserEdit, buildUserEdit},
    {Protocol::Today, NetEvent::Today, buildToday, recvToday},
    {Protocol::VoteList, NetEvent::VoteList, buildVoteList, recvVoteList},
    {Protocol::StartAction, NetEvent::StartAction, buildStartAction, recvStartAction},
    {Protocol::TodayBonus, NetEvent::TodayBonus, buildOwnKeys, recvTodayBonus},
    {Protocol::GetJiInList, NetEvent::GetJiInList, buildGetJiInList, recvGetJiInList},
    {Protocol::EditJiIn, NetEvent::EditJiIn, buildEditJiIn, recvEditJiIn},
    {Protocol::BuyBuyBuy, NetEvent::BuyBuyBuy, buildBuyBuyBuy, recvBuyBuyBuy},
    {Protocol::QuestComplete, NetEvent::QuestComplete, buildQuestComplete, recvQuestComplete},
    {Protocol::QuestFastCash, NetEvent::QuestFastCash, buildQuestFastCash, recvQuestFastCash},
    {Protocol::LvUp, NetEvent::LvUp, buildLvUp, recvLvUp},
    {Protocol::GetGiftList, NetEvent::GetGiftList, buildGetGiftList, recvGetGiftList},
    {Protocol::RecvGift, NetEvent::RecvGift, buildAcceptGift, recvAcceptGift},
    {Protocol::QuestList, kDirect, buildOwnUserKey, recvQuestList},
    {Protocol::QuestUpdate, NetEvent::QuestUpdate, buildQuestUpdate},
    {Protocol::GetStageList, kDirect, buildGetStageList, recvGetStageList},
    {Protocol::SetStage, NetEvent::SetStage, buildSetStage, recvSetStage},
    {Protocol::DelStage, NetEvent::DelStage, buildDelStage},
    {Protocol::SetDance, NetEvent::SetDance, buildSetDance},
    {Protocol::DanceList, kDirect, buildOwnKeys, recvDanceList},
    {Protocol::BuyDance, NetEvent::BuyDance, buildBuyDance, recvBuyDance},
    {Protocol::InteriorInvenList, kDirect, buildOwnKeys, recvInteriorInvenList},
    {Protocol::InteriorInvenInput, NetEvent::InteriorInvenInput, buildInteriorInvenInput, recvInteriorInvenInput},
    {Protocol::InteriorInvenOutPut, NetEvent::InteriorInvenOutPut, buildInteriorInvenOutPut, recvInteriorInvenOutPut},
    {Protocol::MailLately, NetEvent::MailLately, buildMailLately, recvMailLately},
    {Protocol::ShopSizeUp, NetEvent::ShopSizeUp, buildShopSizeUp, recvShopSizeUp},
    {Protocol::AllTile, NetEvent::AllTile, buildAllTile, recvAllTile},
    {Protocol::PartyTimeFail, NetEvent::PartyTimeFail, buildPartyTimeFail, recvPartyTimeFail},
    {Protocol::PartyRename, NetEvent::PartyRename, buildPartyRename, recvPartyRename},
    {Protocol::BeatStoreLimit, NetEvent::BeatStoreLimit, buildBeatStoreLimit, recvBeatStoreLimit},
    {Protocol::StartDjBooth, NetEvent::StartDjBooth, buildStartDjBooth, recvStartDjBooth},
    {Protocol::FastPopDjBooth, NetEvent::FastPopDjBooth, buildFastPopDjBooth, recvFastPopDjBooth},
    {Protocol::CompleteDjBooth, NetEvent::CompleteDjBooth, buildCompleteDjBooth, recvCompleteDjBooth},
    {Protocol::CancelSales, NetEvent::CancelSales, buildCancelSales},
    {Protocol::CompleteStage, NetEvent::CompleteStage, buildCompleteStage, recvCompleteStage},
    {Protocol::ShopIn, NetEvent::ShopIn, buildShopIn, recvShopIn},
    {Protocol::ShopOut, NetEvent::ShopOut, buildShopOut},
    {Protocol::GetShopNpc, kDirect, buildGetShopNpc, recvGetShopNpc},
    {Protocol::MakeWorldMapNpc, NetEvent::MakeWorldMapNpc, buildMakeWorldMapNpc, recvMakeWorldMapNpc},
    {Protocol::ResetShopOut, NetEvent::ResetShopOut, buildResetShopOut, recvResetShopOut},
    {Protocol::BuyMusic, NetEvent::BuyMusic, buildBuyMusic, recvBuyMusic},
    {Protocol::GetMusicList, kDirect, buildGetMusicList, recvGetMusicList},
    {Protocol::AddMusic, NetEvent::AddMusic, buildAddMusic},
    {Protocol::DelMusic, NetEvent::DelMusic, buildDelMusic},
    {Protocol::AddFriend, NetEvent::AddFriend, buildAddFriend, recvAddFriend},
    {Protocol::Vote, NetEvent::Vote, buildVote},
    {Protocol::HelpSend, NetEvent::HelpSend, buildHelpSend},
    {Protocol::SetChatting, NetEvent::SetChatting, buildSetChatting, recvSetChatting},
    {Protocol::ChattingList, NetEvent::ChattingList, buildChattingList, recvChattingList},
    {Protocol::MusicSend, NetEvent::MusicSend, buildMusicSend},
    {Protocol::MusicRecv, NetEvent::MusicRecv, buildMusicRecv},
    {Protocol::HelpList, NetEvent::HelpList, buildHelpList, recvHelpList},
    {Protocol::HelpRecv, NetEvent::HelpRecv, buildHelpRecv, recvHelpRecv},
    {Protocol::MusicSuccess, NetEvent::MusicSuccess, buildMusicSuccess, recvMusicSuccess},
    {Protocol::MyPartyTime, NetEvent::MyPartyTime, buildMyPartyTime, recvMyPartyTime},
    {Protocol::SetDancePang, NetEvent::SetDancePang, buildSetDancePang},
    {Protocol::SellCharacter, NetEvent::SellCharacter, buildSellCharacter, recvSellCharacter},
    {Protocol::ComposeCharacter, NetEvent::ComposeCharacter, buildComposeCharacter, recvComposeCharacter},
    {Protocol::SellDance, NetEvent::SellDance, buildSellDance, recvSellDance},
    {Protocol::ComposeDance, NetEvent::ComposeDance, buildComposeDance, recvComposeDance},
    {Protocol::CharacterCollection, NetEvent::CharacterCollection, buildOwnKeys, recvCharacterCollection},
    {Protocol::DanceCollection, NetEvent::DanceCollection, buildOwnKeys, recvDanceCollection},
    {Protocol::RecvMailView, NetEvent::RecvMailView, buildMailView, recvMailView},
    {Protocol::MailJiIn, NetEvent::MailJiIn, buildMailJiIn, recvMailJiIn},
    {Protocol::GameMake, kDirect, buildGameMake, recvGameMake},
    {Protocol::SetMood, NetEvent::SetMood, buildSetMood, recvSetMood},
    {Protocol::FriendSearch, NetEvent::FriendSearch, buildFriendSearch, recvFriendSearch},
    {Protocol::DjChange, NetEvent::DjChange, buildDjChange},
    {Protocol::SpecialCharacter, kDirect, buildOwnUserKey, recvSpecialCharacter},
    {Protocol::MiniProfile, NetEvent::MiniProfile, buildMiniProfile, recvMiniProfile},
    {Protocol::BuyPop, NetEvent::BuyPop, buildBuyPop, recvBuyPop},
    {Protocol::FriendInit, kDirect, buildFriendInit},
    {Protocol::FameUp, NetEvent::FameUp, buildFameUp},
    {Protocol::SetDanceBattle, NetEvent::SetDanceBattle, buildSetDanceBattle, recvSetDanceBattle},
    {Protocol::GetDanceBattle, NetEvent::GetDanceBattle, buildOwnUserKey, recvGetDanceBattle},
    {Protocol::GetDanceBattleRank, NetEvent::GetDanceBattleRank, buildOwnUserKey, recvGetDanceBattleRank},
    {Protocol::PartyClear, NetEvent::PartyClear, buildPartyClear},
    {Protocol::PartyClearGift, NetEvent::PartyClearGift, buildPartyClearGift, recvPartyClearGift},
    {Protocol::DanceBattleGift, NetEvent::DanceBattleGift, buildDanceBattleGift, recvDanceBattleGift},
    {Protocol::Coupon, NetEvent::Coupon, buildCoupon, recvCoupon},
    {Protocol::TimeEvent, NetEvent::TimeEvent, buildTimeEvent, recvTimeEvent},
    {Protocol::VantoGetCharacter, kDirect, buildVantoGetCharacter, recvVantoGetCharacter},
    {Protocol::RefreshBalances, NetEvent::RefreshBalances, buildOwnKeys, recvRefreshBalances},
    {Protocol::Withdraw, kDirect, buildOwnKeys, recvWithdraw},
    {Protocol::WorldMapSkin, NetEvent::WorldMapSkin, buildWorldMapSkin, recvWorldMapSkin},
    {Protocol::SystemNotice, NetEvent::SystemNotice, buildOwnUserKey, recvSystemNotice},
    {Protocol::EventQuestList, kDirect, buildOwnUserKey, recvEventQuestList},
    {Protocol::EventQuestUpdate, NetEvent::EventQuestUpdate, buildQuestUpdate},
    {Protocol::EventQuestComplete, NetEvent::EventQuestComplete, buildQuestComplete, recvQuestComplete},
    {Protocol::MissionQuestList, kDirect, buildOwnUserKey, recvMissionQuestList},
    {Protocol::MissionQuestUpdate, NetEvent::MissionQuestUpdate, buildQuestUpdate},
    {Protocol::MissionQuestComplete, NetEvent::MissionQuestComplete, buildQuestComplete, recvQuestComplete},
    {Protocol::DateQuestList, kDirect, buildOwnUserKey, recvDateQuestList},
    {Protocol::DateQuestUpdate, NetEvent::DateQuestUpdate, buildQuestUpdate},
    {Protocol::DateQuestComplete, NetEvent::DateQuestComplete, buildQuestComplete, recvQuestComplete},
    {Protocol::EventTodayBonus, NetEvent::EventTodayBonus, buildEventTodayBonus},
    {Protocol::EventLvUp, NetEvent::EventLvUp, buildEventLvUp, recvEventLvUp},
    {Protocol::HotDeal, NetEvent::HotDeal, buildOwnKeys, recvHotDeal},
    {Protocol::HotDealBuy, NetEvent::HotDealBuy, buildHotDealBuy, recvHotDealBuy},
    {Protocol::PackageBuy, NetEvent::PackageBuy, buildPackageBuy, recvPackageBuy},
    {Protocol::Price, kDirect, buildPrice, recvPrice},
    {Protocol::InviteList, NetEvent::InviteList, buildOwnUserKey, recvInviteList},
    {Protocol::Invite, NetEvent::Invite, buildInvite, recvInvite},
    {Protocol::InviteRecv, NetEvent::InviteRecv, buildInviteRecv},
    {Protocol::ThemeList, kDirect, buildOwnUserKey, recvThemeList},
    {Protocol::PartySearch, NetEvent::PartySearch, buildPartySearch, recvPartySearch},
    {Protocol::BuyCharacter10, NetEvent::BuyCharacter10, buildBuyCharacter10, recvBuyCharacter10},
    {Protocol::BuyDance10, NetEvent::BuyDance10, buildBuyDance10, recvBuyDance10},
    {Protocol::FreeGacha, NetEvent::FreeGacha, buildFreeGacha, recvFreeGacha},
    {Protocol::Prepay, NetEvent::Prepay, buildPrepay, recvPrepay},
    {Protocol::GiftPop, NetEvent::GiftPop, buildGiftPop, recvGiftPop},
    {Protocol::MessageList, NetEvent::MessageList, buildMessageList, recvMessageList},
    {Protocol::MessageSend, NetEvent::MessageSend, buildMessageSend, recvMessageSend},
    {Protocol::MessageDel, NetEvent::MessageDel, buildMessageDel, recvMessageDel},
    {Protocol::ProfileUpLoad, NetEvent::ProfileUpLoad, buildProfileUpLoad},
    {Protocol::RoseCount, kDirect, buildOwnKeys, recvRoseCount},
    {Protocol::BuyRose, NetEvent::BuyRose, buildBuyRose, recvBuyRose},
    {Protocol::SendRose, NetEvent::SendRose, buildSendRose, recvSendRose},
    {Protocol::DeleteAllPosts, NetEvent::DeleteAllPosts, buildDeleteAllPosts, recvDeleteAllPosts},
    {Protocol::FriendAccuse, NetEvent::FriendAccuse, buildFriendAccuse, recvFriendAccuse},
    {Protocol::SetDeck, NetEvent::SetDeck, buildSetDeck},
    {Protocol::GetDecks, NetEvent::GetDecks, buildOwnKeys, recvGetDecks},
    {Protocol::PartyRank, NetEvent::PartyRank, buildOwnUserKey, recvPartyRank},
    {Protocol::PartyRankReward, NetEvent::PartyRankReward, buildOwnKeys, recvPartyRankReward},
    {Protocol::LightPush, NetEvent::LightPush, buildLightPush},
};

}  // namespace

// Finds the row of a protocol, whether it is direct or queued. The result is null for a protocol
// without a row, Protocol::None among them, so a caller must test it before using the functions. A
// row may also lack a reply handler, which needs a test of its own. The pointer leads into the
// constant table and stays valid for the whole run; nobody has to free it.
const ProtocolRow* findProtocol(Protocol protocol) {
    // findIndex gives kNone when no row matches, and elementAt turns an index outside the table
    // into null, so the miss needs no branch here. For Protocol::SetStaff the match is the row
    // with buildSetStaff and recvSetStaff. The search walks the rows one by one, which is cheap
    // for a table of this size.
    return elementAt(kProtocols,
                     findIndex(kProtocols, [&](const ProtocolRow& row) { return row.protocol == protocol; }));
}

// Translates a queued event into the protocol to send. The event that requestSetStaff adds,
// NetEvent::SetStaff, gives Protocol::SetStaff, and findProtocol then leads to buildSetStaff,
// which reads the record filled by the request. An event without a row gives Protocol::None. A new
// event therefore needs its row in the table before its request function can have any effect.
Protocol protocolOf(NetEvent event) {
    // This search also succeeds for kDirect, because every direct row carries it: it would stop at
    // a row such as the one of IdMake. The index alone therefore does not prove that the event has
    // a protocol, and the next line checks the event as well.
    const int index = findIndex(kProtocols, [&](const ProtocolRow& row) { return row.event == event; });
    // Both tests come before the table is indexed. Without the first, NetEvent::None would turn
    // into the protocol of some direct row, and a message nobody asked for could go out. Without
    // the second, an event that has no row would index the table with kNone. The conditional reads
    // the row only when both tests have failed, so the index is in range there.
    return event == kDirect || index == kNone ? Protocol::None : kProtocols[index].protocol;
}
