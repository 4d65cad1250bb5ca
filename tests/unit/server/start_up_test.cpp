/*
 * Runs the chain of requests that leads from the title to the club, and checks what its replies
 * store. Each reply sends the next request by itself, so following the chain only takes answering
 * whatever xNet.protocol names. The flags of xWorldMap change the outcome: inside the club most
 * replies lead nowhere, and on a visit the game data describes the owner instead of the player.
 * The remaining tests feed single replies with values at or beyond their limits.
 */
#include "club/characters/street.h"
#include "club/floor/map.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "progress/daily_bonus.h"
#include "progress/hot_time.h"
#include "progress/menu_locks.h"
#include "progress/quests.h"
#include "runtime/game.h"
#include "runtime/tables.h"
#include "server/messages/account.h"
#include "unit/server/message_fixture.h"

using testing::ElementsAre;

class StartUpTest : public MessageTest {
protected:
    // Answers each request with an empty success until one leads nowhere.
    static std::vector<int> followChain(Protocol first) {
        std::vector<int> answered;
        for (Protocol next = first; next != Protocol::None; next = xNet.protocol) {
            // Cleared before each reply, so that a value found afterwards can only come from a
            // request that this reply sent. Otherwise the last protocol would stay in place and
            // the loop would not end.
            xNet.protocol = Protocol::None;
            receive(next);
            answered.push_back(toInt(next));
        }
        return answered;
    }

    static void receiveGameData(int ownerKey, const std::string& members) {
        // The reply does not say whose data it holds; the owner is known only from the request,
        // which therefore has to come first.
        requestGameData(ownerKey, kUserKey);
        receive(Protocol::GameData, members);
    }
};

TEST_F(StartUpTest, TheChainEndsOnTheLoadingScreen) {
    EXPECT_THAT(followChain(Protocol::GameData), ElementsAre(103, 111, 104, 153, 160, 179, 183, 207, 157, 151, 254, 257,
                                                             260, 265, 268, 269, 224, 272, 253, 286));
    EXPECT_EQ(xLoading.target, GameState::Club);
}

// Nothing else would lead on from the title.
TEST_F(StartUpTest, ARefusedListEndsTheGameWhateverItsResult) {
    // The results vary on purpose, down to -4: the text quotes the protocol and not the result.
    const std::pair<Protocol, int> cases[] = {
        {Protocol::QuestList, 2},     {Protocol::EventQuestList, 3}, {Protocol::MissionQuestList, 1},
        {Protocol::DateQuestList, 9}, {Protocol::DanceList, 1},      {Protocol::DanceList, -4},
        {Protocol::HotDeal, 3},
    };
    for (const auto& [protocol, result] : cases) {
        SCOPED_TRACE(toInt(protocol));
        // A refused list must not be taken for an empty one, which could change the state of the
        // quests.
        xQuest.lines[kMainLine].state = QuestState::Running;
        xNet.protocol = protocol;
        receive(protocol, format(R"("RESULT": %d)", result));
        EXPECT_EQ(takePopup(Popup::Fatal), format("(%d)실패\n", toInt(protocol)));
        EXPECT_EQ(xNet.protocol, protocol);
        EXPECT_EQ(xQuest.lines[kMainLine].state, QuestState::Running);
    }
}

TEST_F(StartUpTest, InsideTheClubRepliesDoNotRunTheChainAgain) {
    xWorldMap.clubEntered = true;
    for (const Protocol protocol :
         {Protocol::GetMusicList, Protocol::HelpList, Protocol::HotDeal, Protocol::RoseCount}) {
        EXPECT_THAT(followChain(protocol), ElementsAre(toInt(protocol)));
    }
    // This reply still leads on inside the club, but the run stops after 253: 286 is not asked
    // for, and the loading screen does not come up again.
    EXPECT_THAT(followChain(Protocol::InviteList), ElementsAre(269, 224, 272, 253));
    EXPECT_NE(xLoading.target, GameState::Club);

    // On this screen drawSubLoading sends the requests one by one. If the reply also sent the
    // next, the two would get in each other's way.
    xWorldMap.screen = Screen::SubLoading;
    EXPECT_THAT(followChain(Protocol::GameData), ElementsAre(103));
}

TEST_F(StartUpTest, GameDataFillsThePlayerOnlyAtHome) {
    receiveGameData(kUserKey, R"("gold": 500, "Enlarged": 99, "worldMapOpen": 101, "checkReward": 1, "checkDate": 4)");
    EXPECT_EQ(xPlayer.gold, 500);
    EXPECT_EQ(xMap.w, kLargestFloor);
    EXPECT_TRUE(skinData(0).owned && !skinData(1).owned && skinData(2).owned);
    EXPECT_FALSE(xTodayBonus.pending);
    // checkDate counts from 1 and day from 0, so 4 becomes 3. A checkReward of 1 means that
    // nothing is left to claim.
    EXPECT_EQ(xTodayBonus.day, 3);

    xWorldMap.visiting = true;
    // On a visit the gold in the reply is ignored and the player keeps 500. The floor size is
    // taken for whichever club is shown and held to its range, here from -5 up to the smallest.
    receiveGameData(200, R"("gold": 1, "Enlarged": -5, "lv": 12, "mainCharacter": 77, "PartyKey": 8)");
    EXPECT_EQ(xPlayer.gold, 500);
    EXPECT_EQ(xMap.w, kSmallestFloor);
    EXPECT_EQ(userOf(200).lv, 12);
    EXPECT_EQ(xWorldMap.ownerCharacterKey, 77);
    EXPECT_EQ(xWorldMap.ownerPartyKey, 8);
}

TEST_F(StartUpTest, GuestsWhoseTimeIsUpLeaveUnlessTheirGradeIsHigh) {
    // With 100 seconds for both characters the limit lies at 60: guest 1 at 60 stays, guest 2 at
    // 61 leaves. Guest 3 is far over at 99 but has grade 3, so it stays and its time is cut to 60.
    xCharacterData[1].staySeconds = xCharacterData[2].staySeconds = 100;
    xCharacterData[2].grade = 3;
    receive(Protocol::GetShopNpc, R"("Guest": [{"guestKey": 1, "Character_Index": 1, "visitTime": 60},
        {"guestKey": 2, "Character_Index": 1, "visitTime": 61}, {"guestKey": 3, "Character_Index": 2, "visitTime": 99}])");

    const auto& saved = xMakeWorldMapNpc.savedGuests;
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[1].guestKey, 3);
    EXPECT_EQ(saved[1].staySeconds, 60);
    // The departure is also reported to the server, by a queued request that names guest 2.
    EXPECT_EQ(sendQueued()["guestKey"], 2);
}

TEST_F(StartUpTest, DailyQuestsThatAreNotListedAreFinished) {
    receive(Protocol::DateQuestList, R"("DateQuestList": [{"mquestType": 1, "mquestNum": 2, "value1": 5, "value2": 6},
        {"mquestType": 2, "mquestNum": 0}, {"mquestType": 0, "mquestNum": 20}])");
    EXPECT_EQ(xWeekQuest.lines[2].state, QuestState::Running);
    EXPECT_THAT(xWeekQuest.lines[2].progress, ElementsAre(5, 0, 0));
    EXPECT_EQ(xDayQuest.lines[0].state, QuestState::Finished);
}

TEST_F(StartUpTest, IndexesOutsideTheirRecordsAreDropped) {
    // An unknown character falls back to index 0, while a dance out of range becomes kNone. 128 is
    // refused as a dance, yet 127 is accepted in the dance list below.
    receive(Protocol::GetCharacter,
            R"("Character": [{"Character_Key": 5, "Character_Index": 99999, "Dance0": 128, "Dance1": 7}])");
    EXPECT_EQ(userCharacter(5).index, 0);
    EXPECT_EQ(userCharacter(5).dances[0], kNone);
    EXPECT_EQ(userCharacter(5).dances[1], 7);

    receive(Protocol::DanceList, R"("DanceList": [{"DanceIndex": -1, "amount": 1}, {"DanceIndex": 127, "amount": 2}])");
    EXPECT_EQ(xInventoryDance[127], 2);

    receive(Protocol::SystemNotice, R"("contentsList": [{"type": 10}, {"type": 1}], "EventList": [{"eventNum": 3}],
        "hotTimeList": [{"hotTimeType": 3}, {"hotTimeType": 2, "hotTimeValue": 1.5, "hotEndhour": 23}])");
    // Two lock types were sent and only one lock is set: the other has no place in the record and
    // is dropped. The hot time of type 3 is likewise passed over, without keeping the one after it
    // from being stored.
    EXPECT_EQ(std::ranges::count(xSystemLock, true), 1);
    EXPECT_EQ(xHotTime[2].rate, 1.5f);
    EXPECT_EQ(xHotTime[2].end.hour, 23);
}
