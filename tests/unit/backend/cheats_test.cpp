/*
 * Runs a table of dishonest requests through one parameterised test. For each case the fixture
 * enters an account, lets the case arrange its starting point, takes a dump of the whole database
 * and then sends the single request under test. A refusal must leave the dump as it was; a request
 * that is taken is handed to the case's own check. The fixture's helpers play honestly over HTTP
 * where they can, and write to the database directly for what would take long play. The table near
 * the end holds the cases, and its last statement turns them into tests.
 */
#include <gmock/gmock.h>
#include <json/value.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "backend/families/characters.h"
#include "backend/families/floor.h"
#include "backend/families/quests.h"
#include "backend/families/wallet.h"
#include "base/containers.h"
#include "support/pictures.h"
#include "unit/backend/backend_fixture.h"

// Requests that a tampered game sends with the player's own token and key, claiming more than the player's rows and
// the tables give. The backend refuses each, and then nothing in its database has changed; or it takes the request
// but bounds what it gives, and the case checks the bound.

namespace backend {
namespace {

// Declared ahead because the two types need each other: a case's functions take the fixture, and
// the fixture is parameterised by the case.
class BackendCheats;

// A case may leave out what it does not need. Without `arrange` the request carries no fields, and
// without `refusal` a plain kFailed is expected. `bounded` is called only when `refusal` is 0, so
// setting it beside another value has no effect.
struct Cheat {
    const char* name;
    const char* account;  // a seeded one, or the nickname of a new player
    // Makes what the case needs, through requests an honest game sends, and returns the cheating request's fields.
    std::function<Fields(BackendCheats&, const Player&)> arrange;
    int protocol;
    int refusal = kFailed;  // the reply's "RESULT"; 0 when the request is taken and `bounded` checks what it did
    std::function<void(BackendCheats&, const Player&, const Json::Value& reply)> bounded = nullptr;
};

// GoogleTest finds this by its argument type and prints the case's name in messages, where it
// would otherwise dump the struct's bytes.
void PrintTo(const Cheat& cheat, std::ostream* out) { *out << cheat.name; }

// The cases are lambdas outside the class, so the members that BackendTest keeps protected are
// made public here for them.
class BackendCheats : public BackendTest, public ::testing::WithParamInterface<Cheat> {
public:
    using BackendTest::client;
    using BackendTest::inWorld;
    using BackendTest::pass;
    using BackendTest::tables;

    // The two seeded accounts sign in as they are. Any other text becomes the nickname of a player
    // created on the spot, so such a case starts with a fresh club.
    Player enter(const char* account) {
        const std::string name = account;
        return name == "veteran" || name == "full" ? client.signIn(account) : client.newPlayer(account);
    }

    // The strongest dance that the player neither owns nor knows as their main character's special one.
    int unownedDance(const Player& player) {
        // Stays kNoDance if nothing in the table qualifies.
        int best = kNoDance;
        inWorld([&](World& world) {
            // The character's index in the tables, not the key of the player's row, as it is used
            // below to look up the character's special dances.
            const int main = *world.db.integer(
                "SELECT character FROM characters JOIN users ON characters.id = main_character WHERE users.id = ?",
                player.key);
            for (const int dance : world.tables.dances.ids()) {
                if (danceCopies(world, player.key, dance) > 0 || isSpecialDance(world.tables.characters[main], dance))
                    continue;
                // The highest score makes the claim worth the most, as an unowned dance that
                // scored little would gain a cheater nothing.
                if (best == kNoDance || world.tables.dances[dance].score > world.tables.dances[best].score)
                    best = dance;
            }
        });
        return best;
    }

    // The main character's slots of `prefix`, the first holding a dance that is not the player's, the others empty.
    Fields slotsWithAnUnownedDance(const Player& player, const char* prefix, int slots) {
        // The first character in the reply to 111 is taken for the main one, whose special dances
        // unownedDance leaves out.
        Fields fields{{"Character_Key", client.send(player, 111)["Character"][0]["Character_Key"]}};
        // With the prefix "Dance", Dance0 holds the unowned dance, and Dance1 and those after it
        // hold kNoDance. The request therefore has a single thing wrong with it.
        for (int slot = 0; slot < slots; ++slot)
            fields.emplace_back(prefix + std::to_string(slot), slot == 0 ? unownedDance(player) : kNoDance);
        return fields;
    }

    // As the game counts it, and so claims it in an honest request.
    int fame(const Player& player) {
        int fame = 0;
        inWorld([&](World& world) { fame = fameOf(world, player.key); });
        return fame;
    }

    // What play would have brought.
    void give(const Player& player, RewardKind kind, int amount) {
        // Credits the player in the database directly, without a request, so no limit on earning
        // comes into play.
        inWorld([&](World& world) { credit(world, player.key, kind, amount); });
    }

    // Where play would have brought a story line.
    void openStep(const Player& player, int line, int step) {
        inWorld(
            [&](World& world) { setQuestLine(world, player.key, QuestFamily::Story, line, step, QuestState::Seen); });
    }

    int storyProgress(const Player& player, int line, int condition) {
        int progress = -1;
        inWorld([&](World& world) {
            // Condition 0 reads value1, 1 reads value2 and anything else value3. The row for the
            // line must exist already, because the result is dereferenced unchecked.
            progress = *world.db.integer(R"(
                SELECT CASE ? WHEN 0 THEN value1 WHEN 1 THEN value2 ELSE value3 END
                FROM quest_lines WHERE user = ? AND family = ? AND line = ?)",
                                         condition, player.key, QuestFamily::Story, line);
        });
        return progress;
    }

    // Sends one edit of the floor. The cases use action 0 to buy, 1 to place from storage, 2 to
    // move or turn and 3 to take off the floor. The fame sent is the one counted before the edit.
    Json::Value changeLayout(const Player& player, int action, const Json::Value& item, int x, int y) {
        const Json::Value reply = client.send(player, 105,
                                              {{"ACTION", action},
                                               {"item_Index", item["Item_Index"]},
                                               {"Interior_Key", item["Interior_Key"]},
                                               {"x", x},
                                               {"y", y},
                                               {"famous2", fame(player)}});
        // A failure here means that the arrangement went wrong, so the whole reply is printed to
        // tell it from a failure of the case itself.
        EXPECT_EQ(reply["RESULT"], 0) << reply.toStyledString();
        return reply;
    }

    // Bought from the shop and placed as edit mode does it; returns its key.
    int buyAt(const Player& player, int code, int x, int y) {
        // A purchase must claim the fame the club will have afterwards, so the item's own fame is
        // added to the present one. The key is sent as 0 because the backend assigns it and
        // returns it in the reply.
        const Json::Value reply = client.send(player, 105,
                                              {{"ACTION", 0},
                                               {"item_Index", code},
                                               {"Interior_Key", 0},
                                               {"x", x},
                                               {"y", y},
                                               {"famous2", fame(player) + tables().items[code].fame}});
        EXPECT_EQ(reply["RESULT"], 0) << reply.toStyledString();
        return reply["Interior_Key"].asInt();
    }

    // The first of its kind that the club shows, put into storage as edit mode does it.
    Json::Value storeFirst(const Player& player, ItemKind kind) {
        // Storing takes two requests: action 3 lifts the item off the floor, and then 161 puts one
        // copy into storage. The item returned was read before that, so its Interior_Key is the
        // one it had on the floor.
        const Json::Value item = firstOfKind(client.send(player, 104), kind);
        changeLayout(player, 3, item, 0, 0);
        EXPECT_EQ(client.send(player, 161, {{"Item_Index", item["Item_Index"]}, {"amount", 1}})["RESULT"], 0);
        return item;
    }

    // Every row of every table, in the order in which they lie.
    std::string everyRow() const {
        // Reads through a connection of its own, opened read-only, so that taking the dump cannot
        // change what it compares.
        sqlite3* opened = nullptr;
        sqlite3_open_v2((folder.path() + "backend.db").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        // Closes the connection on return, after the loop below has finished its statements.
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(opened, sqlite3_close);
        std::string rows;
        // The table names come from the database itself, so a table added later is compared
        // without a change here.
        for (const std::string& table : column(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table'")) {
            rows += table + ":\n";
            // A table's name cannot be bound as a parameter in SQL, so it is joined into the text;
            // it comes from the schema and not from a request.
            for (const std::string& row : column(db.get(), "SELECT * FROM " + table)) rows += row + "\n";
        }
        return rows;
    }

private:
    // Returns a line of text for each row, its columns joined by bars: a row of 5, null and "a"
    // becomes 5|NULL|a. Inside the class this hides the fixture header's `column`, which the cases
    // below use on JSON.
    static std::vector<std::string> column(sqlite3* db, const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::vector<std::string> values;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            // A query that cannot be prepared fails the test by itself; an empty dump before and
            // after would otherwise compare as equal.
            ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
            return values;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                // Copied at once, since SQLite owns the text and it does not outlast the next
                // step. A null column comes back as a null pointer and is spelled out.
                row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            values.push_back(row);
        }
        // Needed before the connection closes, as sqlite3_close refuses to close one that still
        // has unfinished statements.
        sqlite3_finalize(statement);
        return values;
    }
};

// The dump has to fall between `arrange` and the request: taken earlier, it would count the
// arrangement's own changes against the request.
TEST_P(BackendCheats, AreRefusedOrBounded) {
    const Cheat& cheat = GetParam();
    const Player player = enter(cheat.account);
    const Fields fields = cheat.arrange ? cheat.arrange(*this, player) : Fields{};
    const std::string before = everyRow();
    // Guards against an empty or unreadable dump, which would equal itself and let a refusal pass
    // without proof. The account's name is sure to be in the database once the player has entered.
    ASSERT_THAT(before, ::testing::HasSubstr(cheat.account));

    const Json::Value reply = client.send(player, cheat.protocol, fields);

    // Stops the case here, because the checks below depend on whether the request was refused or
    // taken.
    ASSERT_EQ(reply["RESULT"], cheat.refusal) << reply.toStyledString();
    if (cheat.refusal != 0) {
        // Stricter than looking at the player's balance: a changed counter, or a row left in any
        // table, fails the case too.
        EXPECT_EQ(everyRow(), before);
    } else if (cheat.bounded) {
        cheat.bounded(*this, player, reply);
    }
}

// For the scores and counters.
Fields pangReport(BackendCheats& test, const Player& player, int party, int score) {
    // Starts the round that the report below belongs to. The report itself is only returned, so
    // the case decides how much time passes before it is sent as protocol 122.
    test.client.send(player, 139, {{"Party_Key", party}, {"Type", 1}});
    return {{"Party_Key", party},
            {"ActionNum", 0},
            {"ActionScore", score},
            {"ReceiveuserKey", -1},
            {"Content", "베테랑님이 친구들과 댄스팡을 했습니다."}};
}

int openParty(BackendCheats& test, const Player& player) {
    // Opens an ordinary party for up to 20 guests with no special concept and returns its key. The
    // cases that need a party build on it, so it must stay a request that both a new and a seeded
    // club can make.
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

Fields questUpdate(int line, int step, int gain, int condition = 0) {
    // `condition` picks which of a step's counters the gain is meant for, starting at 0. The same
    // fields serve the missions under protocol 258 and the story under 152.
    return {{"mquestType", line}, {"mquestNum", step}, {"state", 2}, {"valueType", condition}, {"value", gain}};
}

int missionProgress(BackendCheats& test, const Player& player, int line) {
    const Json::Value list = test.client.send(player, 257);
    for (const Json::Value& mission : list["MissionQuestList"]) {
        if (mission["mquestType"] == line) return mission["value1"].asInt();
    }
    // Tells a line missing from the list apart from one with no progress, which would be 0.
    return -1;
}

constexpr int kNotesMission = 1;      // "4011 - 200", which the backend has to believe
constexpr int kCharacterMission = 6;  // "5000 0 15"
constexpr int kDailyHelp = 6;         // "3016 - 3"

// Claims once, as the game does, and returns the same claim to be made again.
std::function<Fields(BackendCheats&, const Player&)> claimedOnce(int protocol, Fields fields = {}) {
    // Both values are captured by copy, as the function returned is called long after claimedOnce
    // has ended. The first claim must succeed, or the refusal of the second would say nothing
    // about repetition.
    return [protocol, fields](BackendCheats& test, const Player& player) {
        EXPECT_EQ(test.client.send(player, protocol, fields)["RESULT"], 0);
        return fields;
    };
}

// Grouped by what is claimed. Fields appear in the order in which Cheat declares them, as
// designated initializers require.
const Cheat kCheats[] = {
    {
        .name = "AnItemBoughtBeyondTheGold",
        .account = "가난한이",
        .arrange = [](BackendCheats&, const Player&) -> Fields {
            // A new player asks for an item that costs more than the starting gold, so the answer
            // is kCannotPay and not a plain failure.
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
            // The layout's code may include a rotation, while the table lists items by their plain
            // code, so the rotation is taken off before the lookup.
            const int cap = test.tables().items[withoutRotation(stage["Item_Index"].asInt())].incomeCap;
            const Fields full{{"Interior_Key", stage["Interior_Key"]},
                              {"Item_Index", stage["Item_Index"]},
                              {"gold", cap},
                              {"eventState", 0}};
            // A full day lets the takings grow to the cap, so the first claim of that amount is
            // honest. The identical request right after it finds nothing and is answered with 2.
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
            // The same as for the stage's tips, but a booth reports its amount as "p_gold" and is
            // collected through protocol 109.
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
                // Only the dancers on the chosen stage are sent off; those on other stages have no
                // part in its tips.
                if (dancer["Interior_Key"] != stage["Interior_Key"]) continue;
                test.client.send(player, 176, tips);
                test.client.send(player, 155, {{"stageKey", dancer["stageKey"]}});
            }
            test.pass(kDay);
            // A whole day has passed, yet even a single coin is refused, because nobody danced
            // there to earn it.
            return {{"Interior_Key", stage["Interior_Key"]}, {"gold", 1}, {"eventState", 0}};
        },
        .protocol = 176,
        .refusal = 2,
    },
    {
        .name = "TakingsFromABoothWithoutASeller",
        .account = "매표소주인",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Fields buy{{"ACTION", 0}, {"item_Index", 140009},        {"Interior_Key", 0}, {"x", 4},
                             {"y", 0},      {"famous2", test.fame(player)}};
            // The new booth is left without a seller. After a day a claim of one coin is refused,
            // so time alone earns nothing.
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
            // The type asks for a repeat of an earlier ten-pull, but this session has made none.
            return {{"action", 8}, {"type", 3}};
        },
        .protocol = 274,
    },
    {
        .name = "HelpFromAStranger",
        .account = "낯선도우미",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // The two players have no friendship, so the help is refused although the booth and
            // the character it names are real.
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
            // The friendship comes first and the block second, so at the time of the request the
            // helper still has the owner as a friend and only the block stands in the way.
            EXPECT_EQ(test.client.send(player, 186, {{"friend_userKey", owner.key}})["RESULT"], 0);
            EXPECT_EQ(test.client.send(owner, 143, {{"friend_userKey", player.key}, {"Type", 1}})["RESULT"], 0);
            const Json::Value booth = firstOfKind(test.client.sendAbout(player, owner.key, 104), ItemKind::TicketBooth);
            return {{"help_userKey", owner.key}, {"socialType", 1}, {"key", booth["Character_Key"]}};
        },
        .protocol = 188,
        // Taken, as the helper's list may be older than the block; but the owner is given no mark.
        .refusal = 0,
        .bounded =
            [](BackendCheats& test, const Player& player, const Json::Value&) {
                // Signing in again returns the same key. The visible result is the list of marks
                // in the owner's club, which must not name the helper.
                const int owner = test.client.signIn("veteran").key;
                const Json::Value marks = test.client.sendAbout(player, owner, 207)["SocialList"];
                EXPECT_THAT(column(marks, "help_userKey"), testing::Not(testing::Contains(player.key)));
            },
    },
    {
        .name = "ASongRequestFromABlockedPlayer",
        .account = "full",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Player owner = test.client.signIn("veteran");
            // The other way round from the help case: the block stands before the player adds the
            // owner as a friend, and adding still succeeds. A later friendship must not lift an
            // earlier block.
            EXPECT_EQ(test.client.send(owner, 143, {{"friend_userKey", player.key}, {"Type", 1}})["RESULT"], 0);
            EXPECT_EQ(test.client.send(player, 186, {{"friend_userKey", owner.key}})["RESULT"], 0);
            const Json::Value song = test.client.sendAbout(player, owner.key, 183)["Music"][0];
            return {{"music_userKey", owner.key}, {"musicKey", song["musicKey"]}};
        },
        .protocol = 205,
        // Taken, as the visitor's list may be older than the block; but the song stays unrequested.
        .refusal = 0,
        .bounded =
            [](BackendCheats& test, const Player& player, const Json::Value&) {
                const int owner = test.client.signIn("veteran").key;
                const Json::Value songs = test.client.sendAbout(player, owner, 183)["Music"];
                // The request was answered with 0, so the proof lies in the owner's songs, none of
                // which may carry the player's key as its requester.
                EXPECT_THAT(column(songs, "request_userKey"), testing::Not(testing::Contains(player.key)));
            },
    },
    // Song requests are for friends, as help is.
    {
        .name = "ASongRequestFromAStranger",
        .account = "full",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const int owner = test.client.signIn("veteran").key;
            // Any visitor can read the songs, so knowing a valid key does not show that the
            // visitor is a friend.
            const Json::Value song = test.client.sendAbout(player, owner, 183)["Music"][0];
            return {{"music_userKey", owner}, {"musicKey", song["musicKey"]}};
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
                // Waits well past the round's countdown, so that the refusal is due to the score
                // and not to haste. The next case does the reverse, with a modest score and no
                // wait.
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
            // A report with a gain of 0 comes first, so the step has been reported on but holds no
            // progress when its completion is claimed through 259.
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
                // The claim is 15, but the backend can count the characters itself and must record
                // that count instead. The check before it ensures that the player owns fewer than
                // 15; otherwise the two figures would agree and the case would prove nothing.
                const int owned = test.client.send(player, 111)["Character"].size();
                EXPECT_LT(owned, 15);
                EXPECT_EQ(missionProgress(test, player, kCharacterMission), owned);
            },
    },
    {
        .name = "ACountedQuestCompletedWithoutItsEvents",
        .account = "걸음마",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // Asks for the daily quests first, then reports the full count of 3 helps, none of
            // which happened. Completing the step must fail, whatever the report said.
            test.client.send(player, 260);
            test.client.send(
                player, 261,
                {{"mquestType", 0}, {"mquestNum", kDailyHelp}, {"state", -1}, {"valueType", 0}, {"value", 3}});
            return {{"mquestType", 0}, {"mquestNum", kDailyHelp}};
        },
        .protocol = 262,
    },
    // Fame in quest steps: the backend counts the club's fame and its grade as the game does.
    {
        .name = "AFameStepClaimedBeyondTheClubsFame",
        .account = "이름없는클럽",
        .arrange =
            [](BackendCheats& test, const Player& player) {
                test.openStep(player, 0, 63);  // sub line 1 waits for main step 62
                test.openStep(player, 1, 4);   // "1005 - 20", "4008 - 1500"
                // Condition 1 is the step's second counter, with its target of 1500. The progress
                // is expected to equal the club's real fame, however much is claimed.
                return questUpdate(1, 4, 1500, 1);
            },
        .protocol = 152,
        .refusal = 0,
        .bounded = [](BackendCheats& test, const Player& player,
                      const Json::Value&) { EXPECT_EQ(test.storyProgress(player, 1, 1), test.fame(player)); },
    },
    {
        .name = "AFameGradeStepThatTheClubHasNotReached",
        .account = "이름없는클럽",
        .arrange =
            [](BackendCheats& test, const Player& player) {
                // Levels count from 1 and the table from 0, so the entry for level 20 is at 19.
                // With the level reached, only the fame grade is lacking.
                test.give(player, RewardKind::Exp, test.tables().levels[20 - 1].exp);
                test.openStep(player, 0, 66);  // "7013 4 1", from level 20
                // If a new club already had grade 4, the claim would be honest and a progress of 0
                // would be the wrong thing to expect.
                EXPECT_LT(fameGrade(test.fame(player)), 4);
                return questUpdate(0, 66, 1);
            },
        .protocol = 152,
        .refusal = 0,
        .bounded = [](BackendCheats& test, const Player& player,
                      const Json::Value&) { EXPECT_EQ(test.storyProgress(player, 0, 0), 0); },
    },

    // Storage, placement, fills and fame: only what left the floor is stored, and the club's fame is its own.
    {
        .name = "AnItemStoredThatNeverLeftTheFloor",
        .account = "빈손",
        .arrange = [](BackendCheats&, const Player&) -> Fields {
            // The player has taken nothing off the floor, so there is no copy that could go into
            // storage.
            return {{"Item_Index", 30006}, {"amount", 1}};
        },
        .protocol = 161,
    },
    {
        .name = "MoreCopiesStoredThanLeftTheFloor",
        .account = "쌓는이",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Json::Value table = firstOfKind(test.client.send(player, 104), ItemKind::Table);
            // One table leaves the floor and is not yet stored, so a claim of one copy would be
            // honest. The claim of 9999 has to be refused as a whole, without storing the one.
            test.changeLayout(player, 3, table, 0, 0);
            return {{"Item_Index", table["Item_Index"]}, {"amount", 9999}};
        },
        .protocol = 161,
    },
    {
        .name = "AnItemStoredTwice",
        .account = "두번넣는이",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // storeFirst has already stored the only copy that left the floor, so a second request
            // for the same item has nothing behind it.
            return {{"Item_Index", test.storeFirst(player, ItemKind::Table)["Item_Index"]}, {"amount", 1}};
        },
        .protocol = 161,
    },
    {
        .name = "ASaleOfACopyThatWasPlacedAgain",
        .account = "되파는이",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Json::Value table = test.storeFirst(player, ItemKind::Table);
            // Placing the table uses up the stored copy. The sale then names an item that stands
            // on the floor again, and paying for it would leave the player with both the gold and
            // the table.
            test.changeLayout(player, 1, table, 1, 1);
            return {{"Item_Index", table["Item_Index"]}, {"amount", 1}, {"gold", 4}, {"type", 1}};
        },
        .protocol = 162,
    },
    {
        .name = "APlacementFromAnEmptyStorage",
        .account = "빈창고",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // Action 1 places from storage, but this new player has stored nothing. The fame is
            // the true one, so it gives no other ground for the refusal.
            return {{"ACTION", 1}, {"item_Index", 40002},         {"Interior_Key", 40002}, {"x", 1},
                    {"y", 1},      {"famous2", test.fame(player)}};
        },
        .protocol = 105,
    },
    {
        .name = "AFillThatClaimsNoTiles",
        .account = "공짜바닥",
        .arrange = [](BackendCheats&, const Player&) -> Fields {
            // The number of tiles is the request's own claim, and a claim of 0 must not turn into
            // a floor for nothing.
            return {{"Item_Index", 70008}, {"Enlarged", 0}, {"TileAmount", 0}, {"type", 0}};
        },
        .protocol = 165,
    },
    {
        .name = "AMoveThatClaimsMoreFame",
        .account = "유명한척",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Json::Value table = firstOfKind(test.client.send(player, 104), ItemKind::Table);
            // An ordinary move of a table that the club owns; only the fame sent with it is
            // inflated to the largest int.
            return {{"ACTION", 2},
                    {"item_Index", table["Item_Index"]},
                    {"Interior_Key", table["Interior_Key"]},
                    {"x", 1},
                    {"y", 1},
                    {"famous2", INT_MAX}};
        },
        .protocol = 105,
    },
    {
        .name = "ALevelUpThatClaimsMoreFame",
        .account = "레벨유명",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // The experience is given first, so that the level-up is not refused merely for the
            // lack of it and the fame claim is what gets tested.
            test.give(player, RewardKind::Exp, 100'000);
            return {{"lv", 1}, {"Character_Index", 0}, {"famous", INT_MAX}};
        },
        .protocol = 147,
    },
    {
        .name = "AFameGradeThatTheClubHasNotReached",
        .account = "등급올림",
        .arrange = [](BackendCheats&, const Player&) -> Fields {
            // The request names the grade to leave. A new club's fame is still too low for the
            // next one, so leaving grade 0 is refused.
            return {{"famousLv", 0}};
        },
        .protocol = 230,
    },

    // The books of storage, layout, facilities and draws, read again against what the game sends.
    {
        .name = "AnItemBoughtForGoldBeforeItsLevel",
        .account = "이른구매",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // The fame includes 9 for the item, as an honest purchase would claim it, which leaves
            // the player's level as the reason for the refusal.
            return {{"ACTION", 0},
                    {"item_Index", 40008},
                    {"Interior_Key", 0},
                    {"x", 2},
                    {"y", 5},
                    {"famous2", test.fame(player) + 9}};
        },
        .protocol = 105,
    },
    {
        .name = "AMusicBoxMoreThanTheLevelAllows",
        .account = "상자둘",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // The first box is bought without trouble, so its price, level and place are no
            // obstacle. The second, two tiles further on, exceeds the number allowed.
            test.buyAt(player, 11, 1, 5);
            return {{"ACTION", 0}, {"item_Index", 11}, {"Interior_Key", 0},
                    {"x", 3},      {"y", 5},           {"famous2", test.fame(player) + 5}};
        },
        .protocol = 105,
    },
    {
        .name = "ASecondDjBooth",
        .account = "veteran",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // The veteran's club has a DJ booth already, so another one is refused at any price.
            return {{"ACTION", 0}, {"item_Index", 10008},         {"Interior_Key", 0}, {"x", 0},
                    {"y", 11},     {"famous2", test.fame(player)}};
        },
        .protocol = 105,
    },
    {
        .name = "ARecipeBeforeItsLevel",
        .account = "이른음표",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // The music box is really bought and its key is real; what the new player lacks is the
            // level for this recipe.
            return {{"Interior_Key", test.buyAt(player, 11, 1, 5)}, {"Item_Index", 11}, {"Sales_Index", 1}};
        },
        .protocol = 106,
    },
    {
        .name = "AnExtensionBeforeItsLevel",
        .account = "이른확장",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // The first extension is accepted, which shows that the club can be extended at all.
            // The later one in the list asks for a level that the player does not have.
            EXPECT_EQ(test.client.send(player, 164, {{"Sales_Index", 50000}})["RESULT"], 0);
            return {{"Sales_Index", 50003}};
        },
        .protocol = 164,
    },
    {
        .name = "ASpecialDrinkFromABartenderWhoDoesNotKnowIt",
        .account = "veteran",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Json::Value bar = firstOfKind(test.client.send(player, 104), ItemKind::Bar);
            const Fields seat{{"Interior_Key", bar["Interior_Key"]}, {"Character_Key", bar["Character_Key"]}};
            // Sent for the character at the bar before any drink is ordered, and it must succeed,
            // or the order could be refused for the state of the bar.
            EXPECT_EQ(test.client.send(player, 121, seat)["RESULT"], 0);
            const Json::Value owned = test.client.send(player, 111)["Character"];
            int bartender = -1;
            for (const Json::Value& character : owned) {
                // The bar gives only the key of the owned character. The tables go by the
                // character's index, so it is looked up among the player's characters.
                if (character["Character_Key"] == bar["Character_Key"])
                    bartender = character["Character_Index"].asInt();
            }
            const auto& known = test.tables().characters[bartender].specialDrinks;
            // Walks up from drink 0, past ordinary drinks and those this bartender knows, and
            // stops at the first special one that is unknown to them. The tables must hold such a
            // drink for the loop to end.
            int drink = 0;
            while (!test.tables().drinks[drink].special || base::contains(known, drink)) ++drink;
            return {{"Interior_Key", bar["Interior_Key"]}, {"Item_Index", bar["Item_Index"]}, {"Sales_Index", drink}};
        },
        .protocol = 106,
    },
    {
        .name = "TenCharactersDrawnWithAHundredOwned",
        .account = "수집가",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // Gives enough pop to rule out the price as the reason for the refusal.
            test.give(player, RewardKind::Pop, 10'000);
            test.inWorld([&](World& world) {
                // Counts again before each addition, so the total ends at exactly 100 whatever
                // number the new player started with.
                while (*world.db.integer("SELECT count(*) FROM characters WHERE user = ?", player.key) < 100) {
                    addCharacter(world, player.key, 0);
                }
            });
            return {{"action", 8}, {"type", 0}};
        },
        .protocol = 274,
    },
    {
        .name = "ATenPullRepeatedAfterLoggingInAgain",
        .account = "veteran",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            EXPECT_EQ(test.client.send(player, 275, {{"action", 9}, {"type", 0}})["RESULT"], 0);
            // A real ten-pull comes first, and then a new game login. The repeat must fail because
            // the login ends the chance to repeat, unlike the case further up, where no pull was
            // made at all.
            EXPECT_EQ(test.client.gameLogin(player)["RESULT"], 0);
            return {{"action", 9}, {"type", 1}};
        },
        .protocol = 275,
    },

    // Dances that are not owned: the dance slots and the Pang deck, whose dances bound a round's score.
    {
        .name = "ADanceSlotOfADanceNotOwned",
        .account = "빈손댄서",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // The number of slots comes from the backend's own array type, so the request keeps
            // the right length if that changes.
            return test.slotsWithAnUnownedDance(player, "Dance", std::tuple_size_v<DanceSlots>);
        },
        .protocol = 156,
    },
    {
        .name = "APangDeckOfADanceNotOwned",
        .account = "빈손팡",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // The same claim for the Pang deck, which has its own field names, its own size and
            // its own protocol.
            return test.slotsWithAnUnownedDance(player, "DancePang", std::tuple_size_v<PangDances>);
        },
        .protocol = 211,
    },

    // Rewards claimed again: attendance, the level event, gifts, packages, the subscription, parties and the ranking.
    {
        .name = "AnAttendanceDayClaimedTwice",
        .account = "두번출석",
        .arrange = claimedOnce(140),
        .protocol = 140,
        .refusal = 2,
    },
    {
        .name = "AnEventAttendanceDayClaimedTwice",
        .account = "특별두번",
        .arrange = claimedOnce(263, {{"type", 0}}),
        .protocol = 263,
    },
    {
        .name = "ALevelRewardBeforeItsLevel",
        .account = "레벨보상",
        .protocol = 264,
    },
    {
        .name = "AGiftAcceptedTwice",
        .account = "veteran",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // Takes the first gift on the first page. Accepting it once works, and the same key
            // again is answered with 2, so a gift pays only once.
            const Json::Value gift =
                test.client.send(player, 148, {{"page", 0}, {"LastPresenKey", 0}})["PresentList"][0];
            EXPECT_EQ(test.client.send(player, 150, {{"PresentKey", gift["PresentKey"]}})["RESULT"], 0);
            return {{"PresentKey", gift["PresentKey"]}};
        },
        .protocol = 150,
        .refusal = 2,
    },
    {
        .name = "APackageBoughtPastItsLimit",
        .account = "한정판",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            test.give(player, RewardKind::Pop, 100);
            // The same fields are sent twice. The pop given beforehand and the first success show
            // that the purchase itself is in order, which leaves the package's limit as the
            // obstacle.
            const Fields purchase{{"eventNum", 0}, {"item_id", "shop_pack_0"}, {"order_id", ""}};
            EXPECT_EQ(test.client.send(player, 267, purchase)["RESULT"], 0);
            return purchase;
        },
        .protocol = 267,
    },
    {
        .name = "TheSubscriptionsPopClaimedTwiceADay",
        .account = "정기구독",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Json::Value order =
                test.client.platform("purchase", player, {{"item_id", "kor_zolvary_pop_daily"}}).json()["order_id"];
            // Type 0 starts the subscription and type 1 claims a day's pop. The first claim falls
            // due a day after the start, so the clock moves before it; the second claim on that
            // day is refused.
            EXPECT_EQ(test.client.send(player, 279, {{"type", 0}, {"order_id", order}})["RESULT"], 0);
            test.pass(kDay);
            EXPECT_EQ(test.client.send(player, 279, {{"type", 1}, {"order_id", order}})["RESULT"], 0);
            return {{"type", 1}, {"order_id", order}};
        },
        .protocol = 279,
    },
    {
        .name = "APartyResultTakenTwice",
        .account = "veteran",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Fields result{{"Party_Key", openParty(test, player)}, {"scoreRanking", 1}, {"famousRanking", 1}};
            // A day is long enough for the party to be over, and only then can its result be
            // taken. The second request is answered with 3.
            test.pass(kDay);
            EXPECT_EQ(test.client.send(player, 127, result)["RESULT"], 0);
            return result;
        },
        .protocol = 127,
        .refusal = 3,
    },
    {
        .name = "AVoteCastTwice",
        .account = "full",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const Player host = test.client.signIn("veteran");
            const int party = openParty(test, host);
            // The guest enters in two requests, with type 2 and then type 0, and must have done so
            // before the party ends, or even the first vote could be refused.
            for (const int entry : {2, 0}) {
                test.client.send(player, 113,
                                 {{"Party_Key", party}, {"type", entry}, {"x", 3}, {"y", 4}, {"direction", 0}});
            }
            test.pass(kDay);
            const Fields vote{{"Party_Key", party}, {"recommenduserKey", host.key}, {"type", 1}};
            // The first vote for the host counts. The identical one after it must fail, or a
            // single guest could raise the host's votes at will.
            EXPECT_EQ(test.client.send(player, 187, vote)["RESULT"], 0);
            return vote;
        },
        .protocol = 187,
    },
    {
        .name = "TheRankingRewardClaimedTwice",
        .account = "veteran",
        .arrange = claimedOnce(295),
        .protocol = 295,
        .refusal = 2,
    },

    // A party of a concept that the club's furniture does not reach.
    {
        .name = "APartyOfAConceptThatTheClubIsNotFurnishedFor",
        .account = "컨셉없음",
        .arrange = [](BackendCheats&, const Player&) -> Fields {
            // Differs from openParty's request only in the name and the concept, so a refusal can
            // be put down to the concept.
            return {{"RoomName", "할로윈"}, {"Concept", 3}, {"Party_Grade", 0}, {"activeGuestLimit", 20},
                    {"Password", "-1"},     {"x", 7},       {"y", 11},          {"direction", 1}};
        },
        .protocol = 112,
    },

    {
        .name = "ARoomLargerThanTheClub",
        .account = "veteran",
        .arrange = [](BackendCheats&, const Player&) -> Fields {
            // Asks for 50 guests where openParty asks for 20. The party is opened all the same,
            // but with a lower limit.
            return {{"RoomName", "만원"}, {"Concept", 0}, {"Party_Grade", 0}, {"activeGuestLimit", 50},
                    {"Password", "-1"},   {"x", 7},       {"y", 11},          {"direction", 1}};
        },
        .protocol = 112,
        .refusal = 0,
        .bounded =
            [](BackendCheats& test, const Player& player, const Json::Value& reply) {
                const Json::Value room = test.client.send(player, 210, {{"Party_Key", reply["Party_Key"]}});
                // The capacity table starts with a club 8 tiles wide, so a width of 12 is found at
                // 12 - 8 = 4.
                EXPECT_EQ(room["activeGuestLimit"], test.tables().tuning("capacity", 12 - 8)) << "a club of 12 x 12";
            },
    },

    {
        .name = "AnInvitationToAPlayerWhoIsNoFriend",
        .account = "veteran",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            // The invited player exists and the party is open, but the two have never become
            // friends.
            const int stranger = test.client.newPlayer("모르는이").key;
            return {{"partyKey", openParty(test, player)}, {"receiveUserKey", stranger}, {"count", 1}};
        },
        .protocol = 270,
    },

    // Photos: the upload is refused, so there is nothing to register.
    {
        .name = "APhotoThatClaimsAHugePictureIsRegistered",
        .account = "사진가",
        .arrange = [](BackendCheats& test, const Player& player) -> Fields {
            const std::string path = "/photos/profile" + std::to_string(player.key) + "_1.png";
            // Uploads to slot 1 a tiny PNG that claims 30,000 pixels a side. As it is not stored,
            // registering the slot through 284 must fail like that of a slot never filled.
            test.client.put(path, support::pngClaiming(30'000, 30'000), player.token);
            return {{"num", 1}};
        },
        .protocol = 284,
    },
};

// Makes one test of each case. The case's name becomes the last part of the test's name, as in
// Backend/BackendCheats.AreRefusedOrBounded/AGiftAcceptedTwice, so it must be unique and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Backend, BackendCheats, ::testing::ValuesIn(kCheats),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace backend
