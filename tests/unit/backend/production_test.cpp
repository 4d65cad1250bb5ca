/*
 * Drives the backend's production rules through client requests under a test clock: collecting
 * income, tips and takings, staffing items, starting a sale, and paying for help. Nearly every
 * check goes the same way: a request names the first item of a kind, the clock moves on, and the
 * RESULT code and the balances are compared. Several tests depend on the order of their requests,
 * since a collect ends a run or restarts an accrual for the steps after it. Where an expected sum
 * depends on the account's staff or fame, it is worked out from the database and the tables
 * instead of being written down.
 */
#include <cmath>

#include "backend/families/characters.h"
#include "backend/families/friends.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

// The first music box, the first bar and the DJ of this account are at work, the first two for ten minutes at most.
class BackendProduction : public BackendTest {
protected:
    // Asks the backend again on each call, so STATE and Character_Key are those after the latest
    // request.
    Json::Value first(ItemKind kind) { return firstOfKind(client.send(player, 104), kind); }

    // Returns the "RESULT".
    int send(int protocol, ItemKind kind, Fields fields = {}) {
        // The fields come by value, so adding the key leaves a shared set such as plain unchanged
        // for the next call. Finding the key is itself a request, sent before the protocol under
        // test.
        fields.emplace_back("Interior_Key", first(kind)["Interior_Key"]);
        return client.send(player, protocol, fields)["RESULT"].asInt();
    }

    // The helper is the sender and the fixture's player the owner being helped; passing player as
    // the helper makes it help to oneself.
    int help(const Player& helper, HelpKind kind, const Json::Value& target) {
        const Fields fields{{"socialType", static_cast<int>(kind)}, {"key", target}, {"help_userKey", player.key}};
        return client.send(helper, 188, fields)["RESULT"].asInt();
    }

    Json::Value marks() { return client.send(player, 207)["SocialList"]; }

    const Player player = client.signIn("veteran");
    const Fields plain{{"eventState", 0}};
};

TEST_F(BackendProduction, AnIncomeIsPaidOnceWhenItIsDueAndWithHotTimeOnlyInItsHours) {
    const int notes = balances(player).notes;
    EXPECT_EQ(send(108, ItemKind::MusicBox, plain), 2);
    EXPECT_EQ(send(106, ItemKind::MusicBox, {{"Sales_Index", 0}}), 1);
    // Up to ten seconds of the work may still be left here, and the collect is accepted all the
    // same.
    pass(590);
    EXPECT_EQ(send(108, ItemKind::MusicBox, plain), 0);
    // The code is 1, not the 2 of a work that is still running: the collect before it ended the
    // run, which is also why 106 can start a new one below.
    EXPECT_EQ(send(108, ItemKind::MusicBox, plain), 1);
    EXPECT_EQ(balances(player).notes, notes + 170);

    EXPECT_EQ(send(106, ItemKind::MusicBox, {{"Sales_Index", 0}}), 0);
    const Time now = clock.epochSeconds();
    // Moves to 19:00 of the next day: from 10:00, that is 14 hours to midnight and 19 more. A
    // claim of hot time is refused at that hour and accepted at 21:00.
    pass(startOfDay(now) + kDay + 19 * kHour - now);
    EXPECT_EQ(send(108, ItemKind::MusicBox, {{"eventState", 1}}), 1);
    pass(2 * kHour);
    EXPECT_EQ(send(108, ItemKind::MusicBox, {{"eventState", 1}}), 0);
    // The refused claim left the finished work in place, so the later collect still pays its 37.
    // The 170 belongs to the work that was running at the start.
    EXPECT_EQ(balances(player).notes, notes + 170 + 37);
}

TEST_F(BackendProduction, AmountsThatTheClientNamesAreBounded) {
    const Balances before = balances(player);
    EXPECT_EQ(send(107, ItemKind::Bar, {{"m_pop", 0}}), 2);
    EXPECT_EQ(send(107, ItemKind::Bar, {{"m_pop", before.pop + 1}}), 3);
    EXPECT_EQ(send(109, ItemKind::TicketBooth, {{"p_gold", 1'000'000}, {"eventState", 0}}), 2);
    EXPECT_EQ(send(176, ItemKind::Bar, {{"gold", 0}, {"eventState", 0}}), 1);
    // Compares the whole of the balances, so a refusal that charged or paid in any currency would
    // show.
    EXPECT_EQ(balances(player), before);

    pass(600);
    // Unlike the takings above, an excessive amount is not refused here: the request succeeds and
    // pays the 170 that the work is worth.
    EXPECT_EQ(send(171, ItemKind::MusicBox, {{"SaveStorage", 1'000'000}}), 0);
    EXPECT_EQ(balances(player).notes, before.notes + 170);
}

// From the last collect, with the request queue's slack granted once.
TEST_F(BackendProduction, TipsAndTakingsArePaidAsTheyGrow) {
    const auto collect = [&](int protocol, ItemKind kind, const char* key, int gold) {
        return send(protocol, kind, {{key, gold}, {"eventState", 0}});
    };
    const auto tips = [&](int gold) { return collect(176, ItemKind::Stage, "gold", gold); };
    const auto takings = [&](int gold) { return collect(109, ItemKind::TicketBooth, "p_gold", gold); };
    const auto capOf = [&](ItemKind kind) {
        // The index in the reply includes the item's rotation, which has to come off before it can
        // index the items table.
        return tables().items[withoutRotation(first(kind)["Item_Index"].asInt())].incomeCap;
    };
    const int stage = first(ItemKind::Stage)["Interior_Key"].asInt();
    const int ticketer = first(ItemKind::TicketBooth)["Character_Key"].asInt();
    int dancersIncome = 0;
    int ticketerIncome = 0;
    int fame = 0;
    inWorld([&](World& world) {
        // dancers.character holds the key of an owned character, while the income is found by the
        // kind of character, hence the join.
        for (const int dancer : world.db.integers(R"(
                 SELECT characters.character FROM dancers JOIN characters ON characters.id = dancers.character
                 WHERE stage = ?)",
                                                  stage)) {
            dancersIncome += world.tables.characters[dancer].income;
        }
        ticketerIncome = ownedCharacter(world, player.key, ticketer).income;
        fame = userRow(world, player.key).integer("fame");
    });
    // Gold for each two-second accrual, in whole numbers: dancers with incomes of 50 in all give
    // 50 / 20 + 1 = 3.
    const int tipRate = dancersIncome / 20 + 1;
    // A day fills both to their caps. Collecting those leaves a known starting moment for the
    // exact sums below, and the gold is read afterwards so that the caps stay out of them.
    pass(kDay);
    ASSERT_EQ(tips(capOf(ItemKind::Stage)), 0);
    ASSERT_EQ(takings(capOf(ItemKind::TicketBooth)), 0);
    const int gold = balances(player).gold;

    pass(100);  // 50 accruals, and 15 that the slack allows
    EXPECT_EQ(tips(60 * tipRate), 0);
    // 60 of the 65 accruals are taken, so 6 more are refused and 5 fit. The refusal must not use
    // up any of what is left, or the next line would fail.
    EXPECT_EQ(tips(6 * tipRate), 2);
    EXPECT_EQ(tips(5 * tipRate), 0);
    EXPECT_EQ(tips(tipRate), 2);
    pass(10);
    // Ten seconds give 5 accruals and no new slack.
    EXPECT_EQ(tips(5 * tipRate), 0);

    // 110 seconds and 30 of slack make 70 accruals. With a fame of 2500 each sells 50 / 50 + 1 =
    // 2, so 140; a ticketer's income of 10 adds a tenth, for 154.
    const float sold = (std::sqrt(static_cast<float>(fame)) / 50 + 1) * 70;  // 110 seconds and the slack
    const int sales = static_cast<int>(sold + sold * static_cast<float>(ticketerIncome) / 100);
    // Checked to a single gold, so the cut to a whole number above has to fall as the backend's
    // does.
    EXPECT_EQ(takings(sales + 1), 2);
    EXPECT_EQ(takings(sales), 0);
    // The 70 tip accruals are the accepted collects of 60, 5 and 5.
    EXPECT_EQ(balances(player).gold, gold + 70 * tipRate + sales);
}

TEST_F(BackendProduction, StaffMustHaveTheJobAndEndWhatWasRunning) {
    const Json::Value dj = first(ItemKind::DjBooth)["Character_Key"];
    EXPECT_EQ(send(121, ItemKind::Bar, {{"Character_Key", dj}}), 1);
    // The refused transfer did not disturb the bar, which is still at work. Taking the DJ off the
    // booth below does end its run, and its STATE drops to 1.
    EXPECT_EQ(first(ItemKind::Bar)["STATE"], 2);
    EXPECT_EQ(send(223, ItemKind::DjBooth, {{"Character_Key", dj}}), 0);
    EXPECT_EQ(first(ItemKind::DjBooth)["STATE"], 1);

    const Player stranger = client.newPlayer("낯선이");
    // The key is a real one, taken from the player's own list, so the refusal comes from who is
    // asking.
    EXPECT_EQ(client.send(stranger, 175, {{"Interior_Key", first(ItemKind::Bar)["Interior_Key"]}})["RESULT"], 1);
}

TEST_F(BackendProduction, ASpecialDrinkIsSoldByABartenderWhoKnowsIt) {
    int bartender = -1, drink = -1;
    const Json::Value owned = client.send(player, 111)["Character"];
    for (const Json::Value& each : owned) {
        const Character& character = tables().characters[each["Character_Index"].asInt()];
        // A negative first entry means that the character knows no special drink. The loop runs on
        // after a match, so the last fitting bartender is the one used.
        if (character.job == Job::Bartender && character.specialDrinks[0] >= 0) {
            bartender = each["Character_Key"].asInt();
            drink = character.specialDrinks[0];
        }
    }
    ASSERT_TRUE(tables().drinks[drink].special);
    // Has to come before the sale, which depends on who stands at the bar.
    EXPECT_EQ(send(121, ItemKind::Bar, {{"Character_Key", bartender}}), 0);
    EXPECT_EQ(send(106, ItemKind::Bar, {{"Item_Index", first(ItemKind::Bar)["Item_Index"]}, {"Sales_Index", drink}}),
              0);
}

TEST_F(BackendProduction, HelpPaysTheHelperWithinTheAllowanceAndTheOwnerOnce) {
    const Player helper = client.newPlayer("도우미");
    // The friendship comes first because help is given at a friend's club.
    ASSERT_EQ(client.send(helper, 186, {{"friend_userKey", player.key}})["RESULT"], 0);
    const Json::Value ticketer = first(ItemKind::TicketBooth)["Character_Key"];
    const int reward = tables().tuning("social_hearts");
    const int helperHearts = balances(helper).hearts;
    const int ownerHearts = balances(player).hearts;

    EXPECT_EQ(help(player, HelpKind::Heart, ticketer), 1);
    EXPECT_EQ(help(helper, HelpKind::Heart, ticketer), 0);
    // The same help a second time is over the allowance, and the balance below shows one reward,
    // not two.
    EXPECT_EQ(help(helper, HelpKind::Heart, ticketer), 1);
    EXPECT_EQ(balances(helper).hearts, helperHearts + reward);

    // The newest mark is the last in the list; its Key is checked before its helpKey is relied on.
    const Json::Value mark = marks()[marks().size() - 1];
    EXPECT_EQ(mark["Key"], ticketer);
    const Fields accept{{"helpKey", mark["helpKey"]}};
    // A mark belongs to the owner who was helped: the helper cannot accept it, and this attempt
    // does not use it up for the owner.
    EXPECT_EQ(client.send(helper, 208, accept)["RESULT"], 1);
    EXPECT_EQ(client.send(player, 208, accept)["RESULT"], 0);
    EXPECT_EQ(client.send(player, 208, accept)["RESULT"], 1);
    EXPECT_EQ(balances(player).hearts, ownerHearts + reward);
}

}  // namespace
}  // namespace backend
