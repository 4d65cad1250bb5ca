/*
 * Checks how pang rounds in a party are paid for, timed and scored. A round begins with start(),
 * which takes the hearts, and ends with report(), which counts a score once the round's time has
 * passed; pass() moves the clock between the two. The fixture takes cost, target and length from
 * the same tables and rules as the backend, so many expectations follow the data instead of fixed
 * numbers.
 */
#include <gmock/gmock.h>

#include "backend/families/characters.h"
#include "backend/families/pang_score.h"
#include "backend/families/party_state.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

// Two players in a locked party, which no resident joins.
class PangBackendTest : public BackendTest {
protected:
    PangBackendTest() {
        inWorld([&](World& world) {
            party = addParty(world, {.host = host.key, .level = 5, .guestLimit = 5, .password = "1234"});
            for (const int user : {host.key, guest.key}) letIn(world, party.key, user, {});
            cost = rulesOf(world, party).pangHearts;
            target = rulesOf(world, party).targetScore;
            seconds = pangRoundSeconds(world.tables, pangDeckOf(world, host.key).character);
        });
    }

    Json::Value start(int type = 1) { return client.send(host, 139, {{"Party_Key", party.key}, {"Type", type}}); }

    Json::Value report(int score) {
        return client.send(host, 122,
                           {{"Party_Key", party.key},
                            {"ActionNum", 1},
                            {"ActionScore", score},
                            {"ReceiveuserKey", guest.key},
                            {"Content", "베테랑님이 만원사례님과 커플팡을 했습니다."}});
    }

    int partyScore() {
        int score = 0;
        inWorld([&](World& world) { score = scoreOf(world, party.key); });
        return score;
    }

    // A round played through, as the game reports it at its end.
    Json::Value play(int score) {
        start();
        pass(seconds);
        return report(score);
    }

    Player host = client.signIn("veteran");
    Player guest = client.signIn("full");
    Party party;
    int cost = 0;
    int target = 0;
    int seconds = 0;  // that a round of the host's lasts at the least
};

TEST_F(PangBackendTest, ARoundCostsItsHeartsAndTheSpecialPartnerPlaysThree) {
    const int hearts = balances(host).hearts;
    for (int round = 1; round <= 3; ++round) {
        const Json::Value reply = start(0);
        EXPECT_EQ(reply["heart"], hearts - round * cost);
        EXPECT_EQ(reply["nikita"], 3 - round);
        EXPECT_EQ(reply["PangCount"], round);
        // Without this wait the next start would replace the round instead of counting as a new
        // one.
        pass(seconds);
    }
    // The fourth round with the special partner is refused without a charge: the ordinary one
    // after it brings the total to four costs, not five.
    EXPECT_EQ(start(0)["RESULT"], kCannotPay);
    EXPECT_EQ(start(1)["heart"], hearts - 4 * cost);
    EXPECT_EQ(client.send(client.newPlayer("구경꾼"), 139, {{"Party_Key", party.key}, {"Type", 1}})["RESULT"], kFailed);
}

TEST_F(PangBackendTest, APaidRoundCountsOnceAndSendsThePartnerATenth) {
    // No round has been paid for yet, so these 500 points are dropped, as is the second report of
    // the same round below. The party is left with 1234, and the partner's tenth is rounded down
    // to 123.
    report(500);
    EXPECT_EQ(play(1234)["RESULT"], 0);
    report(1234);
    EXPECT_EQ(partyScore(), 1234);
    EXPECT_THAT(column(client.send(guest, 128, {{"Party_Key", party.key}})["ActionPopupList"], "ActionScore"),
                testing::ElementsAre(123));

    EXPECT_EQ(play(target)["Party_achieve"], 1);
}

// As when the game was closed during a round, and started again.
TEST_F(PangBackendTest, ARoundStartedWithinTheLastOnesTimeTakesItsPlace) {
    start();
    // One second short of the full length, so the count stays at 1; after a full length the next
    // start makes it 2.
    pass(seconds - 1);
    EXPECT_EQ(start()["PangCount"], 1);
    pass(seconds);
    EXPECT_EQ(start()["PangCount"], 2);
    pass(seconds);
    EXPECT_EQ(report(1234)["RESULT"], 0);
    EXPECT_EQ(partyScore(), 1234);
}

TEST_F(PangBackendTest, AReportIsHeldToWhatTheRoundsTimeAndDeckCanScore) {
    start();
    pass(seconds - 1);
    EXPECT_EQ(report(1)["RESULT"], kFailed) << "no countdown ends so soon";
    pass(1);
    std::int64_t most = 0;
    inWorld([&](World& world) {
        most = mostPangScore(world.tables, pangDeckOf(world, host.key), PangGame::Couple, seconds);
    });
    // A refused report leaves the round open, so the highest possible score is still accepted
    // after it.
    EXPECT_EQ(report(most + 1)["RESULT"], kFailed);
    EXPECT_EQ(partyScore(), 0);
    EXPECT_EQ(report(most)["RESULT"], 0);
    EXPECT_EQ(partyScore(), most);

    // Combos grow with every chain, and a dance adds its score to each.
    const PangDeck plain{.character = 0, .dances = {kNoDance, kNoDance, kNoDance, kNoDance, kNoDance}};
    const PangDeck danced{.character = 0, .dances = {kNoDance, kNoDance, 7, kNoDance, kNoDance}};
    const auto mostOf = [&](const PangDeck& deck, Time time) {
        return mostPangScore(tables(), deck, PangGame::Friends, time);
    };
    // Twice the time must allow more than twice the score, so the bound cannot be a fixed rate per
    // second.
    EXPECT_GT(mostOf(plain, 60), 2 * mostOf(plain, 30));
    EXPECT_GT(mostOf(danced, 30), mostOf(plain, 30));
}

TEST_F(PangBackendTest, AnEndedPartyTakesNeitherScoreNorHearts) {
    start();
    pass(kHour);
    const Json::Value late = report(1234);
    EXPECT_EQ(late["RESULT"], 2);
    EXPECT_EQ(late["Party_achieve"], 2);
    EXPECT_EQ(partyScore(), 0);

    const int hearts = balances(host).hearts;
    EXPECT_EQ(start()["RESULT"], 3);
    EXPECT_EQ(balances(host).hearts, hearts);
}

TEST_F(PangBackendTest, DancesAreSetOnlyForOwnCharactersFromTheOwnedOnesEachInOneSlot) {
    inWorld([&](World& world) {
        for (const int dance : {7, 8}) addDance(world, host.key, dance);
    });
    // The host sends the request in both cases; owner just decides whose main character it names.
    // With guest it is an attempt to set another player's deck.
    const auto set = [&](const Player& owner, std::array<int, 5> dances) {
        Fields fields{{"Character_Key", client.gameData(owner)["mainCharacter"]}};
        for (int slot = 0; slot < 5; ++slot) fields.emplace_back("DancePang" + std::to_string(slot), dances[slot]);
        return client.send(host, 211, fields)["RESULT"];
    };
    EXPECT_EQ(set(host, {7, -1, -1, -1, -1}), 0);
    EXPECT_EQ(set(host, {7, 8, -1, -1, -1}), 0);
    EXPECT_EQ(set(host, {127, -1, -1, -1, -1}), kFailed);
    EXPECT_EQ(set(host, {7, -1, -1, 7, -1}), kFailed);
    EXPECT_EQ(set(guest, {7, -1, -1, -1, -1}), kFailed);
    int unowned = kNoDance, copies = 0;
    inWorld([&](World& world) {
        const Character& main = world.tables.characters[pangDeckOf(world, host.key).character];
        for (const int dance : world.tables.dances.ids()) {
            // Special dances of the main character are passed over, so that ownership is the
            // reason for the refusal below.
            if (unowned == kNoDance && danceCopies(world, host.key, dance) == 0 && !isSpecialDance(main, dance))
                unowned = dance;
        }
        copies = danceCopies(world, host.key, 8);
    });
    EXPECT_EQ(set(host, {7, unowned, -1, -1, -1}), kFailed) << "a dance that is not owned";

    // A sold dance stays in the deck that holds it.
    ASSERT_EQ(client.send(host, 214, {{"DanceIndex", 8}, {"amount", copies}})["RESULT"], 0);
    EXPECT_EQ(set(host, {7, 8, -1, -1, -1}), 0);
}

}  // namespace
}  // namespace backend
