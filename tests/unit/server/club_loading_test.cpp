/*
 * Plays the server for the club's loading sequence and for the requests that follow it, and
 * compares protocol numbers in the order they go out. Loading requests travel directly, one for
 * each answered step of drawSubLoading, while the others wait in the event queue and are answered
 * from its head. The two helpers cover one route each, so a test usually runs the loading first
 * and then drains what it left in the queue. The other tests feed replies for mail and friends and
 * check the lists built from them.
 */
#include "server/club_loading.h"

#include "club/world_map.h"
#include "minigames/dance_battle.h"
#include "runtime/game.h"
#include "runtime/save.h"
#include "server/messages/bonuses.h"
#include "server/messages/private_messages.h"
#include "social/friends.h"
#include "social/invitations.h"
#include "social/messages.h"
#include "social/party.h"
#include "social/party_rooms.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kOther = 200;

class ClubLoading : public MessageTest {
protected:
    // The tests start as if the club had been entered before; the test of the first entry clears
    // the flag itself.
    ClubLoading() { xWorldMap.clubEntered = true; }

    // Answers until the club opens, and gives the protocol and the "userKey" of each request.
    static std::vector<std::pair<int, int>> travel() {
        xLoading.picture = 1;
        std::vector<std::pair<int, int>> requests;
        // The draw in the loop header sends a request, the body answers it, and the next draw
        // moves on. The limit of 20 turns a sequence that never reaches its end into a failed
        // comparison instead of a hang.
        for (drawSubLoading(); onScreen(Screen::SubLoading) && requests.size() < 20; drawSubLoading()) {
            requests.emplace_back(toInt(xNet.protocol), sent()["userKey"]);
            drawSubLoading();  // a frame without the reply must send nothing
            receive(xNet.protocol);
        }
        return requests;
    }

    static std::vector<int> drainQueue() {
        std::vector<int> protocols;
        // The count is read again on each turn, so requests queued by a reply are drained and
        // listed too.
        for (; netEventCount() > 0; answerQueued()) protocols.push_back(sendQueued()["PROTOCOL"]);
        return protocols;
    }
};

TEST_F(ClubLoading, AVisitLoadsTheOwnersClub) {
    visitClub(kOther);
    // Seven requests name the owner of the visited club; only the last, 228, is about the player.
    EXPECT_THAT(travel(), ElementsAre(Pair(103, kOther), Pair(111, kOther), Pair(104, kOther), Pair(153, kOther),
                                      Pair(207, kOther), Pair(183, kOther), Pair(179, kOther), Pair(228, kUserKey)));
    EXPECT_TRUE(onScreen(Screen::Floor));
    EXPECT_THAT(drainQueue(), ElementsAre(210));
}

TEST_F(ClubLoading, APartyLoadsTheHostsClubAndTheOwnCharacters) {
    xWorldMap.inParty = true;
    xPartyTime.hostKey = kOther;
    startClubSwitch(ClubSwitch::ToParty);
    // 111 goes out twice, first for the host and then for the player, because a party needs the
    // characters of both.
    EXPECT_THAT(travel(), ElementsAre(Pair(103, kOther), Pair(111, kOther), Pair(111, kUserKey), Pair(104, kOther),
                                      Pair(153, kOther), Pair(128, kUserKey), Pair(183, kOther)));
    EXPECT_EQ(netEventCount(), 0);
}

TEST_F(ClubLoading, GoingHomeWaitsForTheQueueAndThenFetchesTheMail) {
    requestMessages(kNone);
    startClubSwitch(ClubSwitch::HomeFromVisit);
    xLoading.picture = 1;
    drawSubLoading();
    // One unanswered event in the queue is enough to hold the loading at step 0. Draining it is
    // what lets the draws in travel() go on.
    EXPECT_EQ(xSubLoading.step, 0);
    drainQueue();

    EXPECT_EQ(travel().size(), 9);
    // The empty game data also reads as a day whose attendance is still to be claimed: that is asked before the mail.
    EXPECT_THAT(drainQueue(), ElementsAre(210, 140, 130, 148, 281));
    EXPECT_FALSE(xWorldMap.connecting);
}

TEST_F(ClubLoading, OnlyTheFirstEntryAsksForTheFriendListsAndForgetsThePartyAndBattleShown) {
    xWorldMap.clubEntered = false;
    xPartyList.selected = 2;
    xDanceBattle.loaded = true;
    initWorldMap();
    EXPECT_THAT(drainQueue(), ElementsAre(210, 142, 142, 130, 148, 281));
    EXPECT_EQ(xPartyList.selected, kNone);
    EXPECT_FALSE(xDanceBattle.loaded);

    xPartyList.selected = 2;
    xDanceBattle.loaded = true;
    // The test does not touch clubEntered between the two calls, so the first call must itself
    // leave the first entry behind. The second then omits both 142 requests and keeps the
    // selection and the loaded battle.
    initWorldMap();
    EXPECT_THAT(drainQueue(), ElementsAre(210, 130, 148, 281));
    EXPECT_EQ(xPartyList.selected, 2);
    EXPECT_TRUE(xDanceBattle.loaded);
}

TEST_F(ClubLoading, MailIsNewUntilItHasBeenSeen) {
    // Three requests are queued, and answerQueued answers whichever is at the head. The replies
    // must therefore stay in this order: posts, gifts, messages.
    const auto reload = [] {
        // Cleared so that a mark left by an earlier reload cannot pass for a result of this one.
        xMail.newPost = xMessage.newMessage = {};
        reloadOwnMail();
        sendQueued();
        answerQueued(R"("Visitorbook": [{"Visitorbook_Key": 9, "writerKey": 200, "user_Content": "thanks"},
                                        {"Visitorbook_Key": 8, "writerKey": 200, "user_Content": "-1"}])");
        sendQueued();
        answerQueued(
            R"("PresentList": [{"PresentKey": 5, "Time": -1}, {"PresentKey": 4, "Time": -1, "timeLimit": 1}])");
        sendQueued();
        answerQueued(R"("Message": [{"MessageKey": 3, "SenduserKey": 200}])");
    };
    reload();
    // Two rows make three posts: the content "thanks" of row 9 becomes a reply of its own at index
    // 1, written by the player, while "-1" in row 8 stands for no reply.
    ASSERT_EQ(xMail.posts.size(), 3);
    EXPECT_TRUE(xMail.posts[1].isReply);
    EXPECT_EQ(xMail.posts[1].writerKey, kUserKey);
    EXPECT_EQ(xMailPaging.lastReceived, 8);
    // Both gifts have a Time of -1, but gift 4 also has a timeLimit and is dropped. Without one,
    // as in gift 5, -1 means that the gift never expires.
    ASSERT_EQ(xMail.gifts.size(), 1);
    EXPECT_EQ(xMail.gifts[0].secondsLeft, kNeverExpires);
    EXPECT_TRUE(xMail.newPost.pending && xMail.newGift && xMessage.newMessage.pending);

    xSaveGame.lastPostKey = 9;
    reload();
    // Still 3 and not 6: a reload replaces the posts instead of adding to them. Post 9 is no
    // longer new, because its key does not exceed the saved one.
    EXPECT_EQ(xMail.posts.size(), 3);
    EXPECT_FALSE(xMail.newPost.pending || xMessage.newMessage.pending);
}

TEST_F(ClubLoading, TheOperatorLeadsTheFriendsAndIsNoAcquaintance) {
    xWorldMap.operatorKey = 1;
    const std::string list = R"("FriendlyList": [{"friend_userKey": 2, "friendly": 10}, {"friend_userKey": 1},
                                                 {"friend_userKey": 3, "friendly": 30}])";
    const auto keys = [] {
        std::vector<int> shown;
        for (const FriendEntry& row : xFriend.rows) shown.push_back(row.userKey);
        return shown;
    };
    // Each call queues a request, and both replies end up in xFriend.rows. The same list therefore
    // shows the two treatments: the first reply drops user 1, the second puts that user in front.
    // The others follow by falling "friendly", 30 before 10.
    initJiInList();
    initFriendList();
    sendQueued();
    answerQueued(list);
    EXPECT_THAT(keys(), ElementsAre(3, 2));
    sendQueued();
    answerQueued(list);
    EXPECT_THAT(keys(), ElementsAre(1, 3, 2));
    EXPECT_EQ(xInvite.candidates.size(), 2);
}

}  // namespace
