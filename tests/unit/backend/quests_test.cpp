#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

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
        return result(protocol, line, step, {{"state", 2}, {"valueType", condition}, {"value", gain}});
    }

    Json::Value listed(int protocol, const char* list, int line, int step) {
        const Json::Value reply = client.send(player, protocol);
        for (const Json::Value& quest : reply[list]) {
            if (quest["mquestType"] == line && quest["mquestNum"] == step) return quest;
        }
        return {};
    }

    Player player = client.newPlayer("주인");
};

TEST_F(BackendQuests, AStepIsPaidOnceWhenItIsMetAndItsLineMovesOn) {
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
        ASSERT_EQ(quest.rewards[0].kind, RewardKind::Gold);
        const int gold = balances(player).gold;

        EXPECT_EQ(update(updating, line, 1, 1), kFailed) << "the line is not there yet";
        update(updating, line, 0, 1);
        update(updating, line, 0, 1);
        EXPECT_EQ(listed(list, key, line, 0)["value1"], 2);
        EXPECT_EQ(result(complete, line, 0), kFailed);

        update(updating, line, 0, INT_MAX);
        EXPECT_EQ(ask(complete, line, 0)["rewardValue1"], gold + quest.rewards[0].value);
        EXPECT_EQ(result(complete, line, 0), kFailed);
        EXPECT_EQ(balances(player).gold, gold + quest.rewards[0].value);
        EXPECT_EQ(listed(list, key, line, 1)["state"], 0);
        EXPECT_EQ(listed(list, key, line, 1)["value1"], 0);
    }
}

TEST_F(BackendQuests, AConditionIsSoldOnceAndALessonNever) {
    const QuestStep& quest = *tables().findQuest(QuestFamily::Story, 4, 0);
    const int pop = balances(player).pop;
    EXPECT_EQ(result(146, 4, 0, {{"type", 1}}), kFailed) << "the line is closed";
    update(152, 4, 0, 0);
    EXPECT_EQ(ask(146, 4, 0, {{"type", 1}})["total_balance"], pop - quest.finishPrices[1]);
    EXPECT_EQ(listed(151, "QuestList", 4, 0)["value2"], quest.targets[1]);
    EXPECT_EQ(result(146, 4, 0, {{"type", 1}}), kFailed);

    update(152, 0, 0, 0);
    EXPECT_EQ(result(146, 0, 0, {{"type", 0}}), kFailed);
    inWorld([&](World& world) { world.db.run("UPDATE users SET pop = 0 WHERE id = ?", player.key); });
    EXPECT_EQ(result(146, 4, 0, {{"type", 0}}), kCannotPay);
}

TEST_F(BackendQuests, ADailyQuestLastsUntilTheNextDaysList) {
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
    EXPECT_EQ(daily()["state"], 1);
}

}  // namespace
}  // namespace backend
