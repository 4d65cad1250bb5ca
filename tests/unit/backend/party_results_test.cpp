/*
 * Checks what a party leaves behind: points, boxes, votes, cleared levels, invitations and the
 * weekly ranking. The fixture seats the host, a guest and three residents in a locked party and
 * clears the gifts, so what a test finds later came from its own steps. Scores are put straight
 * into the state by score(), and the tests then send the requests that follow a party, where
 * reaching the target or running out of time decides which of them succeed.
 */
#include <gmock/gmock.h>

#include "backend/families/party_residents.h"
#include "backend/families/users.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// The veteran hosts a locked party of the first level, with `full` and three residents inside.
class PartyResults : public BackendTest {
protected:
    PartyResults() {
        inWorld([&](World& world) {
            party = addParty(world, {.host = host.key, .name = "파티", .guestLimit = 20, .password = "1234"});
            letIn(world, party.key, host.key, {});
            letIn(world, party.key, guest.key, {});
            // Holds all residents, though just the first three are seated: the later entries serve
            // as residents outside the party.
            residents = usersOf(world, Role::Resident);
            for (int i = 0; i < 3; ++i) seatResident(world, party, residents[i]);
            world.db.run("DELETE FROM gifts");
        });
    }

    void score(const Player& player, int points) {
        inWorld([&](World& world) { addPartyScore(world, party, player.key, points); });
    }

    Json::Value send(const Player& player, int protocol, Fields fields = {}) {
        fields.emplace_back("Party_Key", party.key);
        return client.send(player, protocol, fields);
    }

    Json::Value result(const Player& player, int place) {
        return send(player, 127, {{"scoreRanking", place}, {"famousRanking", 100}});
    }

    Json::Value invite(int user, int count) {
        return client.send(host, 270, {{"partyKey", party.key}, {"receiveUserKey", user}, {"count", count}});
    }

    std::vector<int> gifts(const Player& player, Sql query = "SELECT box FROM gifts WHERE user = ?") {
        std::vector<int> values;
        inWorld([&](World& world) { values = world.db.integers(query, player.key); });
        return values;
    }

    const PartyLevel& rules = tables().partyLevels[0];
    Player host = client.signIn("veteran");
    Player guest = client.signIn("full");
    std::vector<int> residents;
    Party party;
};

TEST_F(PartyResults, ASuccessPaysEachMemberOnceByTheStoredScores) {
    // Neither the target nor the time is reached, so there is no result to collect yet.
    EXPECT_EQ(result(host, 1)["RESULT"], 2);
    score(guest, 1);
    score(host, rules.targetScore);

    const Json::Value first = result(host, 1);
    const Json::Value second = result(guest, 1);  // claims a place that it has not earned
    // The host has the higher score and takes entry 0 of the places. The guest gets the points of
    // entry 1 and no host points, although the request claims the first place.
    EXPECT_EQ(first["totalPoint"], rules.basePoints + rules.hostPoints + rules.scorePlacePoints[0]);
    EXPECT_EQ(second["totalPoint"], rules.basePoints + rules.scorePlacePoints[1]);
    EXPECT_EQ(first["luck"], second["luck"]);
    EXPECT_EQ(result(host, 1)["RESULT"], 3);

    std::vector<int> boxes{rules.hostBox, rules.scorePlaceBoxes[0]};
    // The lucky member is drawn, so the boxes to expect depend on the draw.
    if (first["luck"] == host.key) boxes.push_back(rules.luckyBox);
    EXPECT_THAT(gifts(host), UnorderedElementsAreArray(boxes));

    const Json::Value ranking = client.send(host, 294);
    EXPECT_EQ(ranking["partyPoint"], first["totalPoint"]);
    // myRanking counts from 1 and the list from 0. Without points it would be -1, so the index
    // holds because the host has just earned some.
    EXPECT_EQ(ranking["PointRankingInfo"][ranking["myRanking"].asInt() - 1]["userKey"], host.key);
}

TEST_F(PartyResults, AFailureBringsNoPointsAndClearsNoLevel) {
    pass(rules.seconds);
    EXPECT_EQ(result(host, 100)["totalPoint"], 0);
    EXPECT_THAT(gifts(host), Contains(rules.failureBox));
    EXPECT_EQ(client.send(host, 234, {{"ConceptNum", 0}})["RESULT"], 1);
    EXPECT_EQ(client.send(host, 294)["myRanking"], -1);
}

TEST_F(PartyResults, OnlyTheHostClearsTheLevel) {
    score(guest, rules.targetScore);
    EXPECT_EQ(client.send(guest, 234, {{"ConceptNum", 0}})["RESULT"], 1);
    EXPECT_EQ(client.send(host, 234, {{"ConceptNum", 0}})["RESULT"], 0);
    EXPECT_EQ(client.gameData(host)["ConceptReward1"], 1);
}

TEST_F(PartyResults, EverybodyVotesOnceAndForAnotherMember) {
    const auto vote = [&](int user) { return send(host, 187, {{"recommenduserKey", user}, {"type", 1}})["RESULT"]; };
    EXPECT_EQ(vote(guest.key), 1);
    score(host, rules.targetScore);
    const Json::Value votes = send(host, 138)["RecommendList"];
    // In the reply recommenduserKey is the voter and userKey the one voted for, while in the
    // request recommenduserKey names the one voted for. The three residents have voted by
    // themselves.
    EXPECT_THAT(column(votes, "recommenduserKey"), ElementsAre(residents[0], residents[1], residents[2]));
    EXPECT_EQ(votes[0]["userKey"], host.key);

    const int cuteBefore = client.gameData(guest)["cute"].asInt();
    // A vote for oneself, or for a resident who is not inside, is refused without using up the
    // vote, so the one for the guest still counts.
    EXPECT_EQ(vote(host.key), 1);
    EXPECT_EQ(vote(residents[5]), 1);
    EXPECT_EQ(vote(guest.key), 0);
    EXPECT_EQ(vote(residents[0]), 1);
    EXPECT_EQ(client.gameData(guest)["cute"], cuteBefore + 1);

    const Json::Value all = send(guest, 138)["RecommendList"];
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3]["userKey"], guest.key);
    EXPECT_EQ(all[3]["recommenduserKey"], host.key);
}

TEST_F(PartyResults, InvitationsCostHeartsFromTheFourthAndResidentsComeAtOnce) {
    const int hearts = invite(residents[4], 3)["heart"].asInt();
    EXPECT_EQ(invite(residents[5], 4)["heart"], hearts - 1);
    // Host, guest and three residents make five; the two invited residents are inside at once,
    // which makes seven.
    inWorld([&](World& world) { EXPECT_EQ(countInside(world, party.key), 7); });
}

TEST_F(PartyResults, AnInvitationHidesThePasswordAndIsListedUntilItIsRead) {
    const Player invited = client.newPlayer("새친구");
    EXPECT_EQ(invite(invited.key, 1)["RESULT"], kFailed) << "no friend yet";
    client.send(host, 186, {{"friend_userKey", invited.key}});
    invite(invited.key, 1);
    const Json::Value invitation = client.send(invited, 269)["InvitationList"][0];
    EXPECT_EQ(invitation["partyKey"], party.key);
    EXPECT_EQ(invitation["Password"], "*");

    // Another player's request must not mark the invitation as read.
    client.send(guest, 271, {{"InvitationKey", invitation["InvitationKey"]}});
    EXPECT_EQ(client.send(invited, 269)["InvitationList"].size(), 1u);
    client.send(invited, 271, {{"InvitationKey", invitation["InvitationKey"]}});
    EXPECT_THAT(client.send(invited, 269)["InvitationList"], IsEmpty());
}

TEST_F(PartyResults, AResidentInvitesOnceAfterARest) {
    score(host, rules.targetScore);
    result(host, 1);
    send(host, 118);
    EXPECT_THAT(client.send(host, 269)["InvitationList"], IsEmpty());
    pass(10 * kMinute);
    // Asked twice, so that a second invitation would show if one were made.
    client.send(host, 269);
    EXPECT_EQ(client.send(host, 269)["InvitationList"].size(), 1u);
}

TEST_F(PartyResults, LastWeeksRewardIsClaimedOnceAndTheWeekTurns) {
    const Json::Value ranking = client.send(host, 294);
    EXPECT_EQ(ranking["rewardState"], 0);
    EXPECT_EQ(client.send(host, 295)["RESULT"], 0);
    EXPECT_EQ(client.send(host, 295)["RESULT"], 2);
    EXPECT_EQ(client.send(host, 294)["rewardState"], 1);
    EXPECT_THAT(gifts(host, "SELECT value FROM gifts WHERE user = ?"),
                Contains(tables().partyRanks[ranking["lastweekTier"].asInt()].rewards[0].value));

    score(host, rules.targetScore);
    const Json::Value points = result(host, 1)["partyPoint"];
    // A whole week lands in the following ranking week, whatever the day, so this week's points
    // become last week's.
    pass(7 * kDay);
    const Json::Value next = client.send(host, 294);
    EXPECT_EQ(next["lastweekPartyPoint"], points);
    EXPECT_EQ(next["partyPoint"], 0);
    EXPECT_EQ(next["rewardState"], 0);
    EXPECT_EQ(client.send(guest, 295)["RESULT"], 2);
}

TEST_F(PartyResults, TheRankingIsSentAlsoWhileLastWeeksRewardsArePaid) {
    score(host, rules.targetScore);
    const int points = result(host, 1)["partyPoint"].asInt();
    // On to the first minute of the next ranking week.
    int seconds = 0;
    inWorld([&](World& world) {
        // Shifting the time by the reset's weekday and seconds makes the week number turn at the
        // reset. The search goes by minutes: with the reset 90 seconds away it stops at 120, which
        // is 30 seconds into the new week.
        const auto week = [&](Time time) {
            return weekNumber(time - world.tables.tuning("ranking_reset_weekday") * kDay -
                              world.tables.tuning("ranking_reset_seconds"));
        };
        while (week(world.now + seconds) == week(world.now)) seconds += kMinute;
    });
    pass(seconds);
    const Json::Value paying = client.send(host, 294);
    // The 2 tells that rewards are being paid, but the points and the list have to come with it
    // all the same.
    EXPECT_EQ(paying["RESULT"], 2);
    EXPECT_EQ(paying["lastweekPartyPoint"], points);
    EXPECT_EQ(paying["PointRankingInfo"].size(), client.send(host, 294)["PointRankingInfo"].size());
    EXPECT_GT(paying["PointRankingInfo"].size(), 0u);
}

}  // namespace
}  // namespace backend
