#include <gmock/gmock.h>
#include <json/value.h>
#include <sqlite3.h>

#include <memory>

#include "unit/backend/backend_fixture.h"

// Requests that a tampered game sends with the player's own token and key, claiming more than the player's rows and
// the tables give. The backend refuses each, and then nothing in its database has changed; or it takes the request
// but bounds what it gives, and the case checks the bound.

namespace backend {
namespace {

class BackendCheats;

struct Cheat {
    const char* name;
    const char* account;  // a seeded one, or the nickname of a new player
    // Makes what the case needs, through requests an honest game sends, and returns the cheating request's fields.
    std::function<Fields(BackendCheats&, const Player&)> arrange;
    int protocol;
    int refusal = kFailed;  // the reply's "RESULT"; 0 when the request is taken and `bounded` checks what it did
    std::function<void(BackendCheats&, const Player&, const Json::Value& reply)> bounded = nullptr;
};

void PrintTo(const Cheat& cheat, std::ostream* out) { *out << cheat.name; }

class BackendCheats : public BackendTest, public ::testing::WithParamInterface<Cheat> {
public:
    using BackendTest::client;
    using BackendTest::pass;
    using BackendTest::tables;

    Player enter(const char* account) {
        const std::string name = account;
        return name == "veteran" || name == "full" ? client.signIn(account) : client.newPlayer(account);
    }

    // Every row of every table, in the order in which they lie.
    std::string everyRow() const {
        sqlite3* opened = nullptr;
        sqlite3_open_v2((folder.path() + "backend.db").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(opened, sqlite3_close);
        std::string rows;
        for (const std::string& table : column(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table'")) {
            rows += table + ":\n";
            for (const std::string& row : column(db.get(), "SELECT * FROM " + table)) rows += row + "\n";
        }
        return rows;
    }

private:
    static std::vector<std::string> column(sqlite3* db, const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::vector<std::string> values;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
            return values;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            values.push_back(row);
        }
        sqlite3_finalize(statement);
        return values;
    }
};

TEST_P(BackendCheats, AreRefusedOrBounded) {
    const Cheat& cheat = GetParam();
    const Player player = enter(cheat.account);
    const Fields fields = cheat.arrange ? cheat.arrange(*this, player) : Fields{};
    const std::string before = everyRow();
    ASSERT_THAT(before, ::testing::HasSubstr(cheat.account));

    const Json::Value reply = client.send(player, cheat.protocol, fields);

    ASSERT_EQ(reply["RESULT"], cheat.refusal) << reply.toStyledString();
    if (cheat.refusal != 0) {
        EXPECT_EQ(everyRow(), before);
    } else if (cheat.bounded) {
        cheat.bounded(*this, player, reply);
    }
}

// For the scores and counters.
Fields pangReport(BackendCheats& test, const Player& player, int party, int score) {
    test.client.send(player, 139, {{"Party_Key", party}, {"Type", 1}});
    return {{"Party_Key", party},
            {"ActionNum", 0},
            {"ActionScore", score},
            {"ReceiveuserKey", -1},
            {"Content", "베테랑님이 친구들과 댄스팡을 했습니다."}};
}

int openParty(BackendCheats& test, const Player& player) {
    return test.client
        .send(player, 112,
              {{"RoomName", "불금"},
               {"Concept", 0},
               {"Party_Grade", 0},
               {"activeGuestLimit", 20},
               {"Password", "-1"},
               {"x", 7},
               {"y", 11},
               {"direction", 1}})["Party_Key"]
        .asInt();
}

Fields questUpdate(int line, int step, int gain) {
    return {{"mquestType", line}, {"mquestNum", step}, {"state", 2}, {"valueType", 0}, {"value", gain}};
}

int missionProgress(BackendCheats& test, const Player& player, int line) {
    const Json::Value list = test.client.send(player, 257);
    for (const Json::Value& mission : list["MissionQuestList"]) {
        if (mission["mquestType"] == line) return mission["value1"].asInt();
    }
    return -1;
}

constexpr int kNotesMission = 1;      // "4011 - 200", which the backend has to believe
constexpr int kCharacterMission = 6;  // "5000 0 15"
constexpr int kDailyHelp = 6;         // "3016 - 3"

const Cheat kCheats[] = {
    {
        .name = "AnItemBoughtBeyondTheGold",
        .account = "가난한이",
        .arrange = [](BackendCheats&, const Player&) -> Fields {
            return {{"ACTION", 0}, {"item_Index", 30008}, {"Interior_Key", 0}, {"x", 0}, {"y", 0}, {"famous2", 0}};
        },
        .protocol = 105,
        .refusal = kCannotPay,
    },

    // Takings, a claimed discount, help from anyone.
    {
        .name = "TipsCollectedAgainAtOnce",
        .account = "veteran",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Json::Value stage = firstOfKind(test.client.send(player, 104), ItemKind::Stage);
            const int cap = test.tables().items[withoutRotation(stage["Item_Index"].asInt())].incomeCap;
            const Fields full{{"Interior_Key", stage["Interior_Key"]},
                              {"Item_Index", stage["Item_Index"]},
                              {"gold", cap},
                              {"eventState", 0}};
            test.pass(kDay);
            EXPECT_EQ(test.client.send(player, 176, full)["RESULT"], 0);
            return full;
        },
        .protocol = 176,
        .refusal = 2,
    },
    {
        .name = "TakingsCollectedAgainAtOnce",
        .account = "veteran",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Json::Value booth = firstOfKind(test.client.send(player, 104), ItemKind::TicketBooth);
            const int cap = test.tables().items[withoutRotation(booth["Item_Index"].asInt())].incomeCap;
            const Fields full{{"Interior_Key", booth["Interior_Key"]},
                              {"Item_Index", booth["Item_Index"]},
                              {"p_gold", cap},
                              {"eventState", 0}};
            test.pass(kDay);
            EXPECT_EQ(test.client.send(player, 109, full)["RESULT"], 0);
            return full;
        },
        .protocol = 109,
        .refusal = 2,
    },
    {
        .name = "TipsFromAStageWithoutDancers",
        .account = "veteran",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Json::Value stage = firstOfKind(test.client.send(player, 104), ItemKind::Stage);
            const Fields tips{{"Interior_Key", stage["Interior_Key"]}, {"gold", 0}, {"eventState", 0}};
            const Json::Value dancers = test.client.send(player, 153)["StageCharacterList"];
            for (const Json::Value& dancer : dancers) {
                if (dancer["Interior_Key"] != stage["Interior_Key"]) continue;
                test.client.send(player, 176, tips);
                test.client.send(player, 155, {{"stageKey", dancer["stageKey"]}});
            }
            test.pass(kDay);
            return {{"Interior_Key", stage["Interior_Key"]}, {"gold", 1}, {"eventState", 0}};
        },
        .protocol = 176,
        .refusal = 2,
    },
    {
        .name = "TakingsFromABoothWithoutASeller",
        .account = "매표소주인",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Fields buy{{"ACTION", 0}, {"item_Index", 140009}, {"Interior_Key", 0}, {"x", 4},
                             {"y", 0},      {"famous2", 0}};
            const Json::Value booth = test.client.send(player, 105, buy)["Interior_Key"];
            test.pass(kDay);
            return {{"Interior_Key", booth}, {"p_gold", 1}, {"eventState", 0}};
        },
        .protocol = 109,
        .refusal = 2,
    },
    {
        .name = "ATenPullRepeatedWithoutTheOneBeforeIt",
        .account = "veteran",
        .arrange = [](BackendCheats&, const Player&) -> Fields {
            return {{"action", 8}, {"type", 3}};
        },
        .protocol = 274,
    },
    {
        .name = "HelpFromAStranger",
        .account = "낯선도우미",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const int owner = test.client.signIn("veteran").key;
            const Json::Value booth = firstOfKind(test.client.sendAbout(player, owner, 104), ItemKind::TicketBooth);
            return {{"help_userKey", owner}, {"socialType", 1}, {"key", booth["Character_Key"]}};
        },
        .protocol = 188,
    },
    {
        .name = "HelpFromAFriendWhomTheOwnerBlocked",
        .account = "full",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Player owner = test.client.signIn("veteran");
            EXPECT_EQ(test.client.send(player, 186, {{"friend_userKey", owner.key}})["RESULT"], 0);
            EXPECT_EQ(test.client.send(owner, 143, {{"friend_userKey", player.key}, {"Type", 1}})["RESULT"], 0);
            const Json::Value booth = firstOfKind(test.client.sendAbout(player, owner.key, 104), ItemKind::TicketBooth);
            return {{"help_userKey", owner.key}, {"socialType", 1}, {"key", booth["Character_Key"]}};
        },
        .protocol = 188,
    },
    {
        .name = "ASongRequestFromABlockedPlayer",
        .account = "full",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Player owner = test.client.signIn("veteran");
            EXPECT_EQ(test.client.send(owner, 143, {{"friend_userKey", player.key}, {"Type", 1}})["RESULT"], 0);
            const Json::Value song = test.client.sendAbout(player, owner.key, 183)["Music"][0];
            return {{"music_userKey", owner.key}, {"musicKey", song["musicKey"]}};
        },
        .protocol = 205,
    },

    // Scores and counters: Pang reports, and quest steps.
    {
        .name = "APangReportOfTheLargestScore",
        .account = "veteran",
        .arrange =
            [](BackendCheats& test, const Player& player) {
                const Fields report = pangReport(test, player, openParty(test, player), INT_MAX);
                test.pass(2 * kMinute);
                return report;
            },
        .protocol = 122,
    },
    {
        .name = "APangReportSoonerThanItsCountdownEnds",
        .account = "veteran",
        .arrange = [](BackendCheats& test,
                      const Player& player) { return pangReport(test, player, openParty(test, player), 100); },
        .protocol = 122,
    },
    {
        .name = "AQuestStepBeyondItsTarget",
        .account = "걸음마",
        .arrange = [](BackendCheats&, const Player&) { return questUpdate(kNotesMission, 0, 1'000'000); },
        .protocol = 258,
        .refusal = 0,
        .bounded = [](BackendCheats& test, const Player& player,
                      const Json::Value&) { EXPECT_EQ(missionProgress(test, player, kNotesMission), 200); },
    },
    {
        .name = "AQuestStepCompletedWithoutProgress",
        .account = "걸음마",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            test.client.send(player, 258, questUpdate(kNotesMission, 0, 0));
            return {{"mquestType", kNotesMission}, {"mquestNum", 0}};
        },
        .protocol = 259,
    },
    {
        .name = "ASubLineStepBeforeTheMainLineReachesIt",
        .account = "걸음마",
        .arrange = [](BackendCheats&, const Player&) { return questUpdate(1, 0, 3); },
        .protocol = 152,
    },
    {
        .name = "ACountedQuestClaimedBeyondTheBackendsRows",
        .account = "걸음마",
        .arrange = [](BackendCheats&, const Player&) { return questUpdate(kCharacterMission, 0, 15); },
        .protocol = 258,
        .refusal = 0,
        .bounded =
            [](BackendCheats& test, const Player& player, const Json::Value&) {
                const int owned = test.client.send(player, 111)["Character"].size();
                EXPECT_LT(owned, 15);
                EXPECT_EQ(missionProgress(test, player, kCharacterMission), owned);
            },
    },
    {
        .name = "ACountedQuestCompletedWithoutItsEvents",
        .account = "걸음마",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            test.client.send(player, 260);
            test.client.send(
                player, 261,
                {{"mquestType", 0}, {"mquestNum", kDailyHelp}, {"state", -1}, {"valueType", 0}, {"value", 3}});
            return {{"mquestType", 0}, {"mquestNum", kDailyHelp}};
        },
        .protocol = 262,
    },
};

INSTANTIATE_TEST_SUITE_P(Backend, BackendCheats, ::testing::ValuesIn(kCheats),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace backend
