#include "club/floor/map.h"
#include "club/world_map.h"
#include "manage/interior_shop.h"
#include "progress/daily_bonus.h"
#include "progress/deals.h"
#include "progress/levels.h"
#include "server/messages/party_rooms.h"
#include "social/party.h"
#include "social/party_rooms.h"
#include "unit/server/message_fixture.h"

namespace {

class ReplyValuesTest : public MessageTest {};

// Counts, days and times are the server's to give: a value below 0 is kept, not raised to 0.
TEST_F(ReplyValuesTest, NumbersAreKeptAsTheServerGivesThem) {
    xWorldMap.clubEntered = true;
    xNet.protocol = Protocol::GameData;
    receive(Protocol::GameData, R"("ConeDay": -5, "paymentday": -1, "famousLv": -2, "LvIdx": -1)");
    EXPECT_EQ(xInteriorShop.freeDrawSeconds[0], -5);
    EXPECT_EQ(xPrePay.daysLeft, -1);
    EXPECT_EQ(xFameUp.celebrated, -2);
    EXPECT_EQ(xEventLvUp.claimable, -1);

    receive(Protocol::RoseCount, R"("rose": -3)");
    EXPECT_EQ(xPlayer.rose, -3);

    xPartyTime.partyKey = 7;
    requestMyPartyTime();
    sendQueued();
    answerQueued(R"("activeGuestLimit": -1, "activeUser_Count": -2, "Time": -30, "PartyExcitingScore": -4)");
    EXPECT_EQ(xPartyTime.room.capacity, -1);
    EXPECT_EQ(xPartyTime.room.activeMembers, -2);
    EXPECT_EQ(xPartyTime.room.secondsLeft, -30);
    EXPECT_EQ(xPartyTime.score, -4);
}

// What picks a row, a picture or a size stays within what there is: beyond it the club would read past a table.
TEST_F(ReplyValuesTest, WhatServesAsAnIndexStaysWithinItsTable) {
    xWorldMap.clubEntered = true;
    receive(Protocol::GameData, R"("worldMapSelect": 9, "Enlarged": 99, "photo0": 9, "checkReward": 1, "checkDate": 0,
                                   "age": -2147483648)");
    EXPECT_EQ(xWorldMap.skin, 5);
    EXPECT_EQ(xMap.w, kLargestFloor);
    EXPECT_EQ(xPlayer.photos[0], kNone);
    EXPECT_EQ(xTodayBonus.day, 0);
    EXPECT_EQ(xPlayer.age, 0);
}

// Whatever its RESULT, the answer says how the party stands.
TEST_F(ReplyValuesTest, AnActionPopupsAnswerAlwaysGivesThePhase) {
    xPartyTime.phase = PartyPhase::Succeeded;
    receive(Protocol::DelActionList, R"("RESULT": 3)");
    EXPECT_EQ(xPartyTime.phase, PartyPhase::Running);
    EXPECT_FALSE(isPopupOpen());
    receive(Protocol::DelActionList, R"("RESULT": 1, "Party_achieve": 2)");
    EXPECT_EQ(xPartyTime.phase, PartyPhase::Failed);
    EXPECT_EQ(takePopup(Popup::Fatal), "Recv(1)실패\n");
}

}  // namespace
