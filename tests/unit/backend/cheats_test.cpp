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
};

INSTANTIATE_TEST_SUITE_P(Backend, BackendCheats, ::testing::ValuesIn(kCheats),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace backend
