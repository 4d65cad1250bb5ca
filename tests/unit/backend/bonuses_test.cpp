/*
 * Checks the rewards that come with time and progress: attendance, levels, fame grades, the hot
 * deal and the subscription. Requests go over HTTP as one new player, while experience, furniture
 * and sales are put straight into the database. Days pass by advancing the shared clock, so no
 * test waits. The usual pattern is a claim that is paid, then the same claim again, which must be
 * refused.
 */
#include <gmock/gmock.h>

#include "backend/families/floor.h"
#include "backend/families/layout.h"
#include "backend/families/wallet.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using testing::ElementsAre;

class BonusesTest : public BackendTest {
protected:
    int result(int protocol, Fields fields = {}) { return client.send(player, protocol, fields)["RESULT"].asInt(); }
    // Names the level to leave, not the one to reach, along with the fame that the backend itself
    // counts.
    int levelUp(int from) { return result(147, {{"lv", from}, {"famous", fame()}}); }
    int fame() {
        int fame = 0;
        inWorld([&](World& world) { fame = fameOf(world, player.key); });
        return fame;
    }
    void give(RewardKind kind, int amount) {
        inWorld([&](World& world) { credit(world, player.key, kind, amount); });
    }

    // Newest first.
    std::vector<int> giftValues() {
        return column(client.send(player, 148, {{"page", 0}, {"LastPresenKey", 0}})["PresentList"], "Value");
    }

    const Player player = client.newPlayer("새내기");
};

TEST_F(BonusesTest, AttendancePaysOnceADayAndTheCycleStartsAgain) {
    // The clock moves after both claims, so the second one falls on the same day as the first.
    for (int day = 1; day <= 30; ++day, pass(kDay)) {
        ASSERT_EQ(result(140), 0);
        ASSERT_EQ(result(140), 2);
    }
    const std::vector<int> gifts = giftValues();
    const auto& rewards = tables().attendance;
    // Newest first: day 28 gave rewards[27], day 29 began the cycle again with rewards[0], and day
    // 30 gave rewards[1] and then rewards[100] on top.
    EXPECT_THAT(std::vector(gifts.begin(), gifts.begin() + 4),
                ElementsAre(rewards[100].value, rewards[1].value, rewards[0].value, rewards[27].value));
}

TEST_F(BonusesTest, EventAttendanceEndsAfterSevenDays) {
    for (int day = 1; day <= 7; ++day, pass(kDay)) {
        ASSERT_EQ(result(263, {{"type", 0}}), 0);
        ASSERT_NE(result(263, {{"type", 0}}), 0);
    }
    // The loop's last step has already moved the clock to the eighth day.
    EXPECT_NE(result(263, {{"type", 0}}), 0);
}

TEST_F(BonusesTest, LevelsPayOnlyOnceAndOnlyWhenReached) {
    const int gold = balances(player).gold;
    EXPECT_NE(levelUp(1), 0);
    EXPECT_NE(result(264), 0);

    // Levels count from 1 and the table from 0, so this is the experience of level 3. It covers
    // two level-ups, from 1 and from 2, which must be taken in that order; a third is refused.
    give(RewardKind::Exp, tables().levels[2].exp);
    EXPECT_NE(levelUp(2), 0);
    EXPECT_EQ(levelUp(1), 0);
    EXPECT_NE(levelUp(1), 0);
    EXPECT_EQ(levelUp(2), 0);
    EXPECT_NE(levelUp(3), 0);
    EXPECT_EQ(balances(player).gold, gold + tables().levels[1].rewards[0].value + tables().levels[2].rewards[0].value);
    EXPECT_EQ(result(264), 0);
    EXPECT_NE(result(264), 0);
}

TEST_F(BonusesTest, FameGradesAreCelebratedOneAtATimeAsTheClubReachesThem) {
    const auto fameUp = [&](int grade) { return result(230, {{"famousLv", grade}}); };
    ASSERT_LT(fame(), 100);
    EXPECT_NE(fameUp(0), 0);

    inWorld([&](World& world) {
        // Three pieces in a column, at y 0, 2 and 4, lift the fame to grade 1. The request names
        // the grade being left, so 0 is now accepted once and 1 is still refused.
        for (int y = 0; y < 3; ++y) placeItem(world, player.key, {40012, 0, y * 2});
    });
    ASSERT_EQ(fameGrade(fame()), 1);
    EXPECT_NE(fameUp(1), 0);
    EXPECT_EQ(fameUp(0), 0);
    EXPECT_NE(fameUp(0), 0);
    EXPECT_EQ(client.gameData(player)["famousLv"], 1);
}

TEST_F(BonusesTest, HotDealIsSoldOutWhenItsDayOrItsStockIsOver) {
    give(RewardKind::Pop, 1000);
    const auto todaysOffer = [&] { return client.send(player, 265)["hotDealCode"].asInt(); };
    while (tables().hotDeals[todaysOffer()].stock < 0) pass(kDay);
    const int offer = todaysOffer();
    const int pop = balances(player).pop;

    inWorld([&](World& world) {
        // As many sales as the stock allows, made by another user, sell today's offer out. A day
        // later the same offer gets the same answer because its day is over.
        for (int sold = 0; sold < tables().hotDeals[offer].stock; ++sold) {
            world.db.run("INSERT INTO hot_deal_sales VALUES (100, ?, ?)", offer, world.today());
        }
    });
    EXPECT_EQ(result(266, {{"eventNum", offer}}), 5);
    pass(kDay);
    EXPECT_EQ(result(266, {{"eventNum", offer}}), 5);
    EXPECT_EQ(balances(player).pop, pop);
}

TEST_F(BonusesTest, SubscriptionNeedsAnOrderAndRunsThirtyDays) {
    const int pop = balances(player).pop;
    EXPECT_NE(result(279, {{"type", 0}, {"order_id", "made up"}}), 0);

    const Json::Value order =
        client.platform("purchase", player, {{"item_id", "kor_zolvary_pop_daily"}}).json()["order_id"];
    ASSERT_EQ(result(279, {{"type", 0}, {"order_id", order}}), 0);
    EXPECT_NE(result(279, {{"type", 0}, {"order_id", order}}), 0);
    for (int day = 1; day <= 32; ++day, pass(kDay)) {
        // The order pays 60 pop at once on day 1, then 10 on each of days 2 to 30, which makes 60
        // + 29 * 10 = 350. Days 31 and 32 show that nothing follows.
        const bool due = day > 1 && day <= 30;
        EXPECT_EQ(client.gameData(player)["paymentState"] == 0, due) << day;
        EXPECT_EQ(result(279, {{"type", 1}, {"order_id", order}}) == 0, due) << day;
        EXPECT_NE(result(279, {{"type", 1}, {"order_id", order}}), 0) << day;
    }
    EXPECT_EQ(balances(player).pop, pop + 60 + 29 * 10);
}

}  // namespace
}  // namespace backend
