/*
 * Drives the draw and song protocols through a client and checks the replies, the balances and
 * what later listings show. The tests pick a protocol by number, read prices and rules from
 * `tables()` instead of repeating them, and let time go by with `pass`. Where a refusal matters,
 * they also check that nothing was paid or moved. Requests within a test build on one another, so
 * their order is part of what is tested.
 */
#include <gmock/gmock.h>

#include "backend/families/characters.h"
#include "backend/families/wallet.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

class DrawsAndMusicTest : public BackendTest {
protected:
    int result(const Player& player, int protocol, Fields fields) {
        return client.send(player, protocol, std::move(fields))["RESULT"].asInt();
    }

    // Fetches the list anew, so two calls around a request show its effect. The row is a position
    // in the list, and the tests also use it as the index into `tables().songs`.
    Json::Value song(int row) { return client.send(veteran, 183)["Music"][row]; }

    // The initializer uses `client`, which exists by then because the base class is constructed
    // first. gtest builds a new fixture for each test, so each starts with its own sign-in.
    Player veteran = client.signIn("veteran");
};

TEST_F(DrawsAndMusicTest, ADrawIsPaidKeptAndEnteredInTheBook) {
    const Player player = client.newPlayer("새내기");
    const int gold = balances(player).gold;
    const Json::Value drawn = client.send(player, 110, {{"action", 0}});
    EXPECT_EQ(drawn["money"].asInt(), gold - tables().offers[80004].price.amount);
    EXPECT_THAT(column(client.send(player, 111)["Character"], "Character_Key"),
                testing::Contains(drawn["Character_Key"].asInt()));
    EXPECT_THAT(column(client.send(player, 216)["CharacterBook"], "Character_Index"),
                testing::Contains(drawn["Character_Index"].asInt()));

    // One draw has been paid, and the rest does not cover a ten-pull. The refusal must leave all
    // balances as they were, not only the one that fell short.
    const Balances before = balances(player);
    EXPECT_EQ(result(player, 274, {{"action", 8}, {"type", 0}}), kCannotPay);
    EXPECT_EQ(balances(player), before);
}

TEST_F(DrawsAndMusicTest, ATenPullRoundsItsDiscountDownAndEndsOnFourStarsOrMore) {
    const int pop = client.send(veteran, 275, {{"action", 9}, {"type", 0}})["total_balance"].asInt();
    const Json::Value reply = client.send(veteran, 275, {{"action", 9}, {"type", 1}});
    // The discount is cut to 13, so 135 - 13 = 122 is paid; rounding it up to 14 would give 121.
    EXPECT_EQ(reply["total_balance"].asInt(), pop - 122);  // 135 less 13.5
    ASSERT_EQ(reply["Dances"].size(), 10U);
    // Grades count from 0, so 3 means four stars. Index 9 is the last of the ten dances.
    EXPECT_GE(tables().dances[reply["Dances"][9]["DanceIndex"].asInt()].grade, 3);
    EXPECT_NE(client.send(veteran, 275, {{"action", 9}, {"type", 4}})["STATUS"].asInt(), 0);
}

TEST_F(DrawsAndMusicTest, OnlyTheLatestTenPullIsDrawnAgainAtADiscount) {
    // Action 8 goes with protocol 274 and action 9 with 275. Type 0 is a fresh pull, and 1 to 3
    // are the steps of drawing it again.
    const auto again = [&](int protocol, int type) {
        return result(veteran, protocol, {{"action", protocol == 274 ? 8 : 9}, {"type", type}});
    };
    // There is no pull yet that could be drawn again.
    EXPECT_EQ(again(275, 1), kFailed);
    EXPECT_EQ(again(275, 0), 0);
    EXPECT_EQ(again(274, 1), kFailed);  // the other product
    EXPECT_EQ(again(275, 2), kFailed);  // a step too far
    // The steps must be taken in order, but the last one may be repeated.
    for (const int type : {1, 2, 3, 3}) EXPECT_EQ(again(275, type), 0) << type;

    EXPECT_EQ(result(veteran, 110, {{"action", 0}}), 0);  // the player has left the reveal
    EXPECT_EQ(again(275, 3), kFailed);
}

TEST_F(DrawsAndMusicTest, TenCharactersAreDrawnOnlyByAPlayerWhoOwnsFewerThanAHundred) {
    const Player player = client.newPlayer("수집가");
    // The pop is ample, so a refusal below cannot come from the price. The loop fills up to 99
    // whatever number a new player starts with, which is the highest count still allowed.
    inWorld([&](World& world) {
        credit(world, player.key, RewardKind::Pop, 10'000);
        while (*world.db.integer("SELECT count(*) FROM characters WHERE user = ?", player.key) < 99) {
            addCharacter(world, player.key, 0);
        }
    });
    EXPECT_EQ(client.send(player, 274, {{"action", 8}, {"type", 0}})["Characters"].size(), 10U);
    // The pull has made it 99 + 10 = 109 characters, so even drawing again is refused, while
    // dances are not bound by that limit.
    EXPECT_EQ(result(player, 274, {{"action", 8}, {"type", 1}}), kFailed);
    EXPECT_EQ(result(player, 275, {{"action", 9}, {"type", 0}}), 0);
}

TEST_F(DrawsAndMusicTest, EachFreeDrawHasItsOwnWait) {
    EXPECT_TRUE(client.send(veteran, 277, {{"type", 0}}).isMember("Character_Key"));
    EXPECT_TRUE(client.send(veteran, 277, {{"type", 3}}).isMember("DanceIndex"));
    EXPECT_EQ(result(veteran, 277, {{"type", 0}}), kFailed);
    // Type 0 is ready again after a day, but type 3, drawn at the same time, still has to wait.
    pass(kDay);
    EXPECT_EQ(result(veteran, 277, {{"type", 0}}), 0);
    EXPECT_EQ(result(veteran, 277, {{"type", 3}}), kFailed);
}

TEST_F(DrawsAndMusicTest, OnlyItsOwnerMovesASong) {
    const Json::Value key = client.send(veteran, 182, {{"musicIdx", 3}})["musicKey"];
    const Player other = client.signIn("full");
    EXPECT_EQ(result(other, 184, {{"musicKey", key}, {"turn", 9}}), kFailed);
    EXPECT_EQ(result(veteran, 184, {{"musicKey", key}, {"turn", 9}}), 0);
    EXPECT_EQ(result(other, 185, {{"musicKey", key}}), kFailed);
    EXPECT_EQ(song(3)["turn"].asInt(), 9);
}

TEST_F(DrawsAndMusicTest, ARequestIsPaidOnceForTheSecondsThatItPlayed) {
    constexpr int kRow = 2;
    const Song& rules = tables().songs[kRow];
    const Json::Value key = song(kRow)["musicKey"];
    const Fields request{{"music_userKey", veteran.key}, {"musicKey", key}};
    // ASSERT_EQ needs a function that returns void, so this lambda returns nothing. A failure
    // leaves only the lambda, not the test.
    const auto answer = [&](int type) { ASSERT_EQ(result(veteran, 206, {{"musicKey", key}, {"type", type}}), 0); };
    const auto complete = [&] { return result(veteran, 209, {{"musicKey", key}}); };

    const Player visitor = client.signIn("full");
    EXPECT_EQ(result(visitor, 205, request), kFailed);  // only from a friend
    ASSERT_EQ(result(visitor, 186, {{"friend_userKey", veteran.key}}), 0);
    EXPECT_EQ(result(visitor, 205, request), 0);
    EXPECT_EQ(result(visitor, 205, request), kFailed);  // one a day at each club
    const Player late = client.newPlayer("늦은손님");
    ASSERT_EQ(result(late, 186, {{"friend_userKey", veteran.key}}), 0);
    EXPECT_EQ(result(late, 205, request), 0);
    // Both requests were accepted, and the earlier one is shown first.
    EXPECT_EQ(song(kRow)["request_userKey"].asInt(), visitor.key);

    // Type 1 plays and type 2 pauses. Only the 100 seconds in between count, not the hour after
    // the pause.
    answer(1);
    pass(100);
    answer(2);
    pass(kHour);
    EXPECT_EQ(song(kRow)["runTime"].asInt(), 100);
    EXPECT_EQ(complete(), kFailed);

    answer(1);
    // With the 100 seconds played before the pause, this reaches exactly `requestSeconds`.
    pass(rules.requestSeconds - 100);
    // Read right before completing, so that only the reward lies between the two readings, and a
    // second payment would show.
    const int gold = balances(veteran).gold;
    EXPECT_EQ(complete(), 0);
    EXPECT_EQ(complete(), kFailed);
    EXPECT_EQ(balances(veteran).gold, gold + rules.requestReward.value);
}

}  // namespace
}  // namespace backend
