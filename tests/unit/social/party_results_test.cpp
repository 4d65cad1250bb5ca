/*
 * Checks what a party leaves behind when it ends, and how ranking and invitations answer the
 * player. The state lives in globals such as xPartyTime and xPartyRank: the fixture sets up a
 * succeeded party, a test seats members or changes a few fields, then calls the code or feeds it a
 * server message. Requests wait in a queue, so a test sends the head with sendQueued and answers
 * it with answerQueued before it reads the state or popup that follows.
 */
#include "server/messages/party_results.h"

#include "club/world_map.h"
#include "engine/node.h"
#include "progress/menu_locks.h"
#include "runtime/frame.h"
#include "runtime/game.h"
#include "runtime/tables/tuning.h"
#include "social/invitations.h"
#include "social/party.h"
#include "social/party/rank_rewards.h"
#include "social/party_rank.h"
#include "social/party_result.h"
#include "unit/server/message_fixture.h"

namespace {

// The player hosts a party that has succeeded.
class PartyOutcome : public MessageTest {
protected:
    static constexpr int kPartyKey = 7;

    // Boxes and points get distinct values, so a wrong result shows which rule it came from.
    PartyOutcome() {
        XPARTYDATA& rules = xPartyData[0][0];
        rules.successBox = 8;
        rules.failureBox = 9;
        rules.scorePlaceBoxes = {11, 12, 13};
        rules.popularityPlaceBoxes = {14, 15, 16};
        rules.basePoints = 10;
        rules.hostPoints = 5;
        rules.scorePlacePoints = {30, 20, 10};
        rules.pointsPerPang = 2;
        xPartyTime.partyKey = kPartyKey;
        xPartyTime.hostKey = xPartyTime.participantsKey = kUserKey;
        xPartyTime.phase = PartyPhase::Succeeded;
    }

    // The first is the player's; the user keys count on from there.
    static void seat(std::initializer_list<int> scores) {
        xPartyTime.members.clear();
        for (const int score : scores) {
            // The size is read before the add, so three scores get kUserKey, kUserKey + 1 and
            // kUserKey + 2.
            const int key = kUserKey + xPartyTime.members.size();
            xPartyTime.members.add({.score = score, .userKey = key, .participantsKey = key});
        }
        // Sorting sets the orders and the player's own places, so it has to follow the last add.
        sortPartyTimeGuestSlot();
    }
};

TEST_F(PartyOutcome, BoxesGoByPlaceAndNeedPoints) {
    const PartyMember host{.popularity = 1, .score = 1, .userKey = kUserKey};
    const PartyMember guest{.score = 1, .userKey = 1};
    seat({5, 4, 3, 2, 1});
    EXPECT_EQ(scoreRewardBox(host, 3), 13);
    // Fourth place has no box of its own: the host gets none, while a guest falls back to the
    // success box, 8.
    EXPECT_EQ(scoreRewardBox(host, 4), kNone);
    EXPECT_EQ(scoreRewardBox(guest, 4), 8);
    // Second place without a score earns only the success box, not 12.
    EXPECT_EQ(scoreRewardBox({.score = 0}, 2), 8);
    EXPECT_EQ(popularityRewardBox(host, 2), 15);
    EXPECT_EQ(popularityRewardBox(guest, 2), kNone);

    // Popularity boxes need enough members: with five seated second place got 15, with four it
    // gets none.
    seat({5, 4, 3, 2});
    EXPECT_EQ(popularityRewardBox(host, 2), kNone);
    xPartyTime.phase = PartyPhase::Failed;
    // After a failure even first place gets the failure box, 9, instead of 11.
    EXPECT_EQ(scoreRewardBox(host, 1), 9);
}

TEST_F(PartyOutcome, APlaceWithoutAScoreIsNeitherReportedNorShownAsPoints) {
    xPartyRank.pangGames = 3;
    seat({4, 9, 1, 1, 1});
    // Base 10, three pang games at 2 points make 6, second place behind the 9 gives 20, and
    // hosting adds 5.
    EXPECT_EQ(partyPointColumns(), (std::array{10, 6, 20, 5}));
    requestPartyResult();
    const Reply placed = sendQueued();
    EXPECT_EQ(placed["scoreRanking"], 2);
    EXPECT_EQ(placed["famousRanking"], kUnplaced);
    EXPECT_EQ(placed["luck"], kUserKey);
    answerQueued(R"("RESULT": 3)");
    EXPECT_EQ(takePopup(Popup::Notice), "이미 보상을 받았습니다.");

    // The player is second of two here too, but a score of 0 must give neither points nor a
    // ranking.
    seat({0, 9});
    EXPECT_EQ(partyPointColumns()[2], 0);
    requestPartyResult();
    EXPECT_EQ(sendQueued()["scoreRanking"], kUnplaced);
    EXPECT_EQ(sent()["luck"], -100);
}

TEST_F(PartyOutcome, OnlyAHostsFirstClearIsReported) {
    xPartyTime.hostKey = 1;
    receive(Protocol::PartyResult);
    xPartyTime.hostKey = kUserKey;
    // Hosting is right now, but level 0 is already cleared, so the message must still queue
    // nothing.
    xPartyTime.clearedLevels[0] = 1;
    receive(Protocol::PartyResult);
    EXPECT_EQ(netEventCount(), 0);

    xPartyTime.clearedLevels[0] = 0;
    receive(Protocol::PartyResult);
    EXPECT_TRUE(xPartyTime.rewardPending[0]);
    EXPECT_EQ(sendQueued()["PROTOCOL"], toInt(Protocol::PartyClear));
}

TEST_F(PartyOutcome, OnlyTheWinnersNumberIsDrawn) {
    // Even draws make the player the winner, odd ones the next key. Were the two numbers drawn
    // independently, about one losing draw in 99 would match, which 200 of them would likely
    // reveal.
    for (int draw = 0; draw < 400; ++draw) {
        xPartyTime.luckyWinnerKey = kUserKey + draw % 2;
        initLucky();
        EXPECT_EQ(xPartyTime.myNumber == xPartyTime.drawnNumber, draw % 2 == 0);
        EXPECT_GE(std::min(xPartyTime.myNumber, xPartyTime.drawnNumber), 1);
        EXPECT_LE(std::max(xPartyTime.myNumber, xPartyTime.drawnNumber), 99);
    }
}

TEST_F(PartyOutcome, VotesAreSortedMatchedAndUsedUp) {
    seat({3, 2, 1});
    xPartyTime.members.add({.state = MemberState::AtDoor, .userKey = 103});
    xPartyTime.votesLeft = 1;
    // In this list userKey is the one recommended and recommenduserKey the one who did it. The
    // player has two votes and 500 has one, so 500 sorts second although it is not in the party;
    // with 101 and 102 that makes four, without 103 at the door.
    receive(Protocol::VoteList, R"("RecommendList": [{"userKey": 500, "recommenduserKey": 101},
        {"userKey": 100, "recommenduserKey": 101}, {"userKey": 100, "recommenduserKey": 102, "type": 2}])");
    ASSERT_EQ(xVote.members.size(), 4);
    EXPECT_EQ(xVote.members[1].userKey, 500);
    EXPECT_EQ(getVoteMatch(kUserKey), kNone);
    EXPECT_FALSE(mayRecommend(kUserKey));

    // In the request recommenduserKey is the one being recommended. 102 had already chosen the
    // player, so this makes the match, and it spends the only vote left.
    recommend(102, VoteKind::Cute);
    EXPECT_EQ(sendQueued()["recommenduserKey"], 102);
    EXPECT_EQ(getVoteType(102), VoteKind::Cute);
    EXPECT_EQ(getVoteMatch(kUserKey), 102);
    EXPECT_FALSE(mayRecommend(101));

    // Offers keys 0 to 99 a hundred recommendations each, so both the member list and the last
    // member's own list must stop at their capacity.
    for (int i = 0; i < 100 * 100; ++i) addRecommendation(i / 100, {i});
    EXPECT_TRUE(xVote.members.full());
    EXPECT_TRUE(xVote.members.back().received.full());
}

// A kind is kept as the server gives it, and a mutual recommendation is one whatever its kind.
TEST_F(PartyOutcome, AVotesKindIsTakenAsItComes) {
    seat({3, 2});
    receive(Protocol::VoteList, R"("RecommendList": [{"userKey": 101, "recommenduserKey": 100, "type": 7},
        {"userKey": 100, "recommenduserKey": 101, "type": -1}])");
    EXPECT_EQ(toInt(getVoteType(101)), 7);
    EXPECT_EQ(getVoteMatch(kUserKey), 101);
    EXPECT_EQ(getVoteMatch(101), kUserKey);
}

TEST_F(PartyOutcome, GradesGoByPlaceOrPercentile) {
    EXPECT_EQ(getPartyRankGrade(1, 1000), 0);
    xPartyRankGrade[7].limit = 1;
    xPartyRankGrade[6].limit = 2;
    xPartyRankGrade[5].limit = 5;
    xPartyRankGrade[4].limit = 10;
    xPartyRankGrade[4].byPercentile = true;
    // Of 1000, place 100 is exactly 10 percent and keeps grade 4. Place 101 is 10.1 percent and
    // must not be rounded down into it.
    for (const auto& [place, grade] : {std::pair{1, 7}, {2, 6}, {5, 5}, {100, 4}, {101, 0}}) {
        EXPECT_EQ(getPartyRankGrade(place, 1000), grade) << place;
    }
    // A ranking with nobody in it must not divide by zero.
    EXPECT_EQ(getPartyRankPer(3, 0), 0);
    // A grade starts one place after the limit of the grade above: 6 covers only place 2, 5 covers
    // 3 to 5.
    EXPECT_EQ(partyGradeLimitText(6), "2위");
    EXPECT_EQ(partyGradeLimitText(5), "3위~\n5위");
    EXPECT_EQ(partyGradeLimitText(4), "10%이하");
}

TEST_F(PartyOutcome, TheRankingClosesWhileItsRewardsArePaid) {
    setWorldMapState(Screen::PartyRank);
    receive(Protocol::PartyRank, R"("RESULT": 2, "lastweekTier": 99, "PointRankingInfo": [{"userKey": 5}])");
    EXPECT_TRUE(onScreen(Screen::Floor));
    EXPECT_EQ(takePopup(Popup::Notice), "랭킹 보상 지급 처리 중입니다.");
    // The refusal still delivers its data: the row is kept, and tier 99 is cut to 7, the highest
    // grade.
    EXPECT_EQ(xPartyRank.rows.size(), 1);
    EXPECT_EQ(xPartyRank.lastWeekTier, 7);
}

TEST_F(PartyOutcome, InvitationsAreFreeThenPaidThenRefused) {
    xChs[toInt(Tuning::InvitationLimit)] = 4;
    xChs[toInt(Tuning::FreeInvitations)] = 3;
    xChs[toInt(Tuning::InvitationHearts)] = 2;
    for (int key = 1; key <= 5; ++key) xInvite.candidates.add({.userKey = key});
    for (int key = 1; key <= 3; ++key) {
        offerInvitation(key);
        sendInvitation(false);
        EXPECT_EQ(sendQueued()["count"], key);
        answerQueued(R"("heart": 77)");  // not compared
    }
    EXPECT_EQ(sent()["pushType"], 1);
    offerInvitation(4);
    // The three free ones are used up and the answers' 77 hearts were not taken over, so the
    // fourth cannot be paid.
    EXPECT_EQ(xPopup.type, Popup::NoHearts);

    xPlayer.heart = 2;
    offerInvitation(4);
    sendInvitation(true);
    EXPECT_EQ(xPlayer.heart, 0);
    offerInvitation(5);
    EXPECT_EQ(takePopup(Popup::Notice), "더 이상 초대하실수 없습니다.");
    sendQueued();
    // A paid invitation does compare hearts: the player has 0 left, the answer says 77, and that
    // ends in a fatal popup.
    answerQueued(R"("heart": 77)");
    EXPECT_NE(takePopup(Popup::Fatal), "");

    // One more friend came in from the list: none are left to send, not fewer than none.
    addUser(5).onParty = kPartyKey;
    xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
    sweepFrame();
    drawInvite();
    EXPECT_TRUE(sees("(무료 초대:0회)"));
    EXPECT_FALSE(sees("-1"));
}

TEST_F(PartyOutcome, AnInvitationWaitsWhileThePlayerHasAParty) {
    openScreen(Screen::InviteRecv);
    receive(Protocol::InviteList, R"("InvitationList": [{"partyKey": 8, "Password": "*"}, {"partyKey": 9}])");
    // The level lock is tested before the current party: the player is in party 7 as well, yet
    // gets the notice first.
    xMenuLock[toInt(MenuLock::Party)] = {.byLevel = true, .value = 2};
    acceptInvitation(xInviteRecv.invitations[0]);
    EXPECT_NE(takePopup(Popup::Notice), "");

    xMenuLock[toInt(MenuLock::Party)].value = 0;
    acceptInvitation(xInviteRecv.invitations[0]);
    EXPECT_NE(takePopup(Popup::AlreadyInParty), "");
    EXPECT_EQ(xInviteRecv.invitations.size(), 2);

    xPartyTime.partyKey = kNone;
    acceptInvitation(xInviteRecv.invitations[0]);
    EXPECT_EQ(xPartyTime.partyKey, 8);
    EXPECT_TRUE(xInviteRecv.invitations.empty());
    EXPECT_EQ(netEventCount(), 3);
    // The invitation's password goes with the entry, and stays the party's.
    const Reply entry = sendQueued();
    EXPECT_EQ(entry["Party_Key"], 8);
    EXPECT_EQ(entry.text("Password"), "*");
    EXPECT_EQ(xPartyTime.password.view(), "*");

    // The inbox waits for the party's answer, which here says why the player cannot come.
    EXPECT_TRUE(onScreen(Screen::InviteRecv));
    answerQueued(R"("RESULT": 4)");
    EXPECT_EQ(takePopup(Popup::Notice), "파티가 종료되어 입장하실수 없습니다.");
    EXPECT_TRUE(onScreen(Screen::InviteRecv));
}

}  // namespace
