/*
 * Follows quest steps of the story, event, mission and daily families from opening, through
 * reported progress, to their reward. An update opens a step that may be opened and adds a gain to
 * one of its conditions; a completion then checks the conditions, pays and moves the line on, and
 * a story condition can also be bought. The tests read the state back from the lists that the game
 * would see. Situations that would take long to play, such as a late main line, a high level or an
 * empty purse, are written straight into the database before the requests.
 */
#include "backend/families/quests.h"
#include "backend/families/characters.h"
#include "backend/families/friends.h"
#include "backend/families/users.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

constexpr int kSubLinesOpen = 60;  // a main step past the unlocks of the sub lines' first steps
constexpr int kDailyHelp = 6;      // "3016 - 3": help three times
constexpr int kHelpMission = 8;    // "3016 - 5"

class BackendQuests : public BackendTest {
protected:
    Json::Value ask(int protocol, int line, int step, Fields more = {}) {
        more.insert(more.end(), {{"mquestType", line}, {"mquestNum", step}});
        return client.send(player, protocol, more);
    }

    int result(int protocol, int line, int step, Fields more = {}) {
        return ask(protocol, line, step, more)["RESULT"].asInt();
    }

    int update(int protocol, int line, int step, int gain, int condition = 0) {
        // The value is a gain on top of what is already reached, not a new total. The condition
        // counts from 0, while the lists name the same progress value1 and value2.
        return result(protocol, line, step, {{"state", 2}, {"valueType", condition}, {"value", gain}});
    }

    // Yields a null value when the step is not listed. Comparing a field of that with 0 fails, so
    // a missing step cannot pass for an untouched one.
    Json::Value listed(int protocol, const char* list, int line, int step) {
        // The reply is kept in a variable because the loop refers into it; a temporary would be
        // gone before the first pass.
        const Json::Value reply = client.send(player, protocol);
        for (const Json::Value& quest : reply[list]) {
            if (quest["mquestType"] == line && quest["mquestNum"] == step) return quest;
        }
        return {};
    }

    // As after the main line's first steps.
    void passMainLine(int step) {
        inWorld([&](World& world) { setQuestLine(world, player.key, QuestFamily::Story, 0, step, QuestState::Seen); });
    }

    // Far from midnight, wherever the test runs.
    void passToNoon() {
        const Time now = clock.epochSeconds();
        // Goes to the next noon: at 15:00 the sum is 21 hours, and at 09:00 it is 27, which the
        // remainder cuts to 3.
        pass(static_cast<int>((startOfDay(now) + kDay + kDay / 2 - now) % kDay));
    }

    // At friends' clubs, one each.
    void help(int times) {
        std::vector<int> residents;
        inWorld([&](World& world) {
            residents = usersOf(world, Role::Resident);
            for (int i = 0; i < times; ++i) {
                // Befriends in both directions. Each help goes to a different resident so that the
                // allowance at one club does not stop the later ones, and at() throws if fewer
                // residents are seeded than asked for.
                befriend(world, player.key, residents.at(i));
                befriend(world, residents.at(i), player.key);
            }
        });
        for (int i = 0; i < times; ++i) {
            EXPECT_EQ(
                client.send(player, 188, {{"help_userKey", residents.at(i)}, {"socialType", 2}, {"key", 0}})["RESULT"],
                0);
        }
    }

    Player player = client.newPlayer("주인");
};

TEST_F(BackendQuests, AStepIsPaidOnceWhenItIsMetAndItsLineMovesOn) {
    // The story line used below is a sub line, which stays closed until the main line is far
    // enough.
    passMainLine(kSubLinesOpen);
    const struct {
        QuestFamily family;
        int list, update, complete;
        const char* key;
    } families[] = {{QuestFamily::Story, 151, 152, 145, "QuestList"},
                    {QuestFamily::Event, 254, 255, 256, "EventQuestList"},
                    {QuestFamily::Mission, 257, 258, 259, "MissionQuestList"}};
    for (const auto& [family, list, updating, complete, key] : families) {
        SCOPED_TRACE(key);
        const int line = family == QuestFamily::Event ? 0 : 1;
        const QuestStep& quest = *tables().findQuest(family, line, 0);
        // The checks below follow the gold balance, so they mean something only if the first
        // reward is gold.
        ASSERT_EQ(quest.rewards[0].kind, RewardKind::Gold);
        const int gold = balances(player).gold;

        EXPECT_EQ(update(updating, line, 1, 1), kFailed) << "the line is not there yet";
        // Opens the step and counts its gain at once: two updates of 1 give a value1 of 2, which
        // is still short of the target.
        update(updating, line, 0, 1);
        update(updating, line, 0, 1);
        EXPECT_EQ(listed(list, key, line, 0)["value1"], 2);
        EXPECT_EQ(result(complete, line, 0), kFailed);

        // With 2 already reached, a plain sum would overflow an int. The progress has to stop at
        // the target.
        update(updating, line, 0, INT_MAX);
        EXPECT_EQ(listed(list, key, line, 0)["value1"], quest.conditions[0].target);
        // rewardValue1 is the new balance, not the size of the reward: 500 gold and a reward of
        // 100 are reported as 600.
        EXPECT_EQ(ask(complete, line, 0)["rewardValue1"], gold + quest.rewards[0].value);
        EXPECT_EQ(result(complete, line, 0), kFailed);
        EXPECT_EQ(balances(player).gold, gold + quest.rewards[0].value);
        EXPECT_EQ(listed(list, key, line, 1)["state"], 0);
        // What was reported beyond the first step's target is not carried into the next step.
        EXPECT_EQ(listed(list, key, line, 1)["value1"], 0);
    }
}

TEST_F(BackendQuests, AConditionIsSoldOnceAndALessonNever) {
    passMainLine(kSubLinesOpen);
    const QuestStep& quest = *tables().findQuest(QuestFamily::Story, 4, 0);
    const int pop = balances(player).pop;
    EXPECT_EQ(result(146, 4, 0, {{"type", 1}}), kFailed) << "the line is closed";
    // A gain of 0 is enough to open the line, which the purchase needs.
    update(152, 4, 0, 0);
    EXPECT_EQ(ask(146, 4, 0, {{"type", 1}})["total_balance"], pop - quest.finishPrices[1]);
    // Buying fills the progress up to the target. The type counts from 0, so type 1 shows as
    // value2.
    EXPECT_EQ(listed(151, "QuestList", 4, 0)["value2"], quest.conditions[1].target);
    EXPECT_EQ(result(146, 4, 0, {{"type", 1}}), kFailed);

    // With no pop left, the condition not yet bought gives kCannotPay, which sets a lack of money
    // apart from the kFailed of a purchase that is not allowed.
    inWorld([&](World& world) { world.db.run("UPDATE users SET pop = 0 WHERE id = ?", player.key); });
    EXPECT_EQ(result(146, 4, 0, {{"type", 0}}), kCannotPay);

    passMainLine(0);
    update(152, 0, 0, 0);
    // The pop is still 0, so kFailed shows that the lesson is refused for what it is and not for
    // want of money.
    EXPECT_EQ(result(146, 0, 0, {{"type", 0}}), kFailed);
}

TEST_F(BackendQuests, ADailyQuestLastsUntilTheNextDaysList) {
    // Asking for this list is what begins a new day's quests, so where daily() is called matters.
    // A call between the passing of the day and the completion would clear the progress that is to
    // be paid.
    const auto daily = [&] { return listed(260, "DateQuestList", 0, 1); };
    EXPECT_EQ(daily()["state"], 0);
    update(261, 0, 1, 10'000);
    pass(kDay);
    EXPECT_EQ(result(262, 0, 1), 0) << "the game has run past midnight";
    EXPECT_EQ(result(262, 0, 1), kFailed);

    EXPECT_EQ(daily()["state"], 0);
    EXPECT_EQ(daily()["value1"], 0);
    update(261, 0, 1, 10'000);
    result(262, 0, 1);
    // A second list on the same day keeps the finished quest as it is instead of starting it
    // again.
    EXPECT_EQ(daily()["state"], 1);
}

// "5000 4 3 | 7008 3 5" asks for level 30; the sub lines wait for the main line.
TEST_F(BackendQuests, StepsOpenInTheirOrder) {
    EXPECT_EQ(update(152, 1, 0, 0), kFailed);
    passMainLine(69);
    EXPECT_EQ(update(152, 0, 69, 0), kFailed) << "below the level";
    // A sub line asks for the main line's progress and not for the level that holds the main line
    // back.
    EXPECT_EQ(update(152, 1, 0, 0), 0);
    inWorld([&](World& world) {
        // The table counts from 0, so entry 29 holds the experience for level 30.
        world.db.run("UPDATE users SET exp = ? WHERE id = ?", world.tables.levels[29].exp, player.key);
    });
    EXPECT_EQ(update(152, 0, 69, 0), 0);
}

// Totals such as the characters owned, whose progress is the best that the game has seen.
TEST_F(BackendQuests, AHeldTotalStopsAtWhatThePlayerHolds) {
    constexpr int kCharacterMission = 6;  // "5000 0 15"
    int owned = 0;
    inWorld(
        [&](World& world) { owned = *world.db.integer("SELECT count(*) FROM characters WHERE user = ?", player.key); });
    // The player must start below the mission's 15, or the refusal further down would not happen.
    ASSERT_LT(owned, 14);
    // Claims the whole target at once. A player who owns 5 is put at 5, not 15.
    update(258, kCharacterMission, 0, 15);
    EXPECT_EQ(listed(257, "MissionQuestList", kCharacterMission, 0)["value1"], owned);
    EXPECT_EQ(result(259, kCharacterMission, 0), kFailed);

    std::vector<int> bought;
    inWorld([&](World& world) {
        for (int i = owned; i < 15; ++i) bought.push_back(addCharacter(world, player.key, 0));
    });
    // From 5 held, the gain of 10 now reaches 15, since ten more characters are there to bear it
    // out.
    update(258, kCharacterMission, 0, 15 - owned);
    EXPECT_EQ(listed(257, "MissionQuestList", kCharacterMission, 0)["value1"], 15);

    // Selling them takes nothing back.
    inWorld([&](World& world) {
        for (const int key : bought) world.db.run("DELETE FROM characters WHERE id = ?", key);
    });
    // An update of 0 gives the backend a chance to count again. The progress stays at 15 with the
    // characters gone, and the mission is still paid.
    update(258, kCharacterMission, 0, 0);
    EXPECT_EQ(result(259, kCharacterMission, 0), 0);
}

// Helps given, counted a day at a time.
TEST_F(BackendQuests, CountedEventsMustBeInTheBackendsRows) {
    // The claim, the helps and the completion must fall on one day; a midnight between them would
    // split the count.
    passToNoon();
    client.send(player, 260);
    // The reported 3 alone does not complete the quest, as no help has been given yet. After the
    // real helps it completes without another update.
    update(261, 0, kDailyHelp, 3);
    EXPECT_EQ(result(262, 0, kDailyHelp), kFailed);
    help(3);
    EXPECT_EQ(result(262, 0, kDailyHelp), 0);

    // The mission opens on its first update, and counts from then on.
    update(258, kHelpMission, 0, 0);
    // Claims five where the day's rows hold the three helps given above.
    update(258, kHelpMission, 0, 5);
    EXPECT_EQ(result(259, kHelpMission, 0), kFailed) << "only three helps today";
    pass(kDay);
    EXPECT_EQ(result(259, kHelpMission, 0), 0) << "yesterday's are not kept, and are believed";
}

// "3010 - 1 | 3006 - 1": a guest-book post and a heart given.
TEST_F(BackendQuests, ABoughtConditionNeedsNoCount) {
    constexpr int kSocialLine = 7;
    passMainLine(kSubLinesOpen);
    // Meets the first condition and leaves the heart at nothing, so the completion below hangs on
    // the second condition alone.
    update(152, kSocialLine, 0, 1, 0);
    EXPECT_EQ(result(145, kSocialLine, 0), kFailed);
    inWorld([&](World& world) { world.db.run("UPDATE users SET pop = 100 WHERE id = ?", player.key); });
    // The purchase stands in for the row that a heart given would have left, so the completion
    // does not look for one.
    EXPECT_EQ(result(146, kSocialLine, 0, {{"type", 1}}), 0);
    EXPECT_EQ(result(145, kSocialLine, 0), 0) << "no heart was given, but one was bought";
}

}  // namespace
}  // namespace backend
