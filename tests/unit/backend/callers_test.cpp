// A request is taken only from the holder of a live token, for the user whom it names as its sender.

#include <gmock/gmock.h>

#include "backend/families/floor.h"
#include "backend/families/party_state.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

// Expected as "STATUS" inside the reply's JSON when the token does not entitle its sender.
constexpr int kUnauthorized = 401;
constexpr int kHeartPack = 90'000;

// What the veteran has that another player might want to spend, delete, take or move.
constexpr Sql kOwnersRows[] = {
    "SELECT gold, pop, hearts, notes, exp, roses, fame FROM users WHERE id = ?",
    "SELECT id, writer, content, answer FROM posts WHERE user = ? ORDER BY id",
    "SELECT id, content FROM messages WHERE user = ? ORDER BY id",
    "SELECT id, kind, value FROM gifts WHERE user = ? ORDER BY id",
    "SELECT id, code, x, y, staff FROM items WHERE user = ? ORDER BY id",
    "SELECT dancers.id, character FROM dancers JOIN items ON items.id = stage WHERE user = ? ORDER BY dancers.id",
    "SELECT party, rewarded FROM party_members WHERE user = ? ORDER BY party",
};

// One request kept as data, so that the same fields can be sent again under several tokens. `what`
// only labels a failure.
struct Attempt {
    const char* what;
    int protocol;
    Fields fields;
};

class BackendCallers : public BackendTest {
protected:
    // Turns the owner's rows into one text, a line of name=value pairs for each row, so that two
    // moments can be compared as strings. The queries for lists are ordered, so equal rows give
    // equal text.
    std::string ownersRows() {
        std::string dump;
        inWorld([&](World& world) {
            for (const Sql query : kOwnersRows) {
                for (const Row& row : world.db.rows(query, owner.key)) {
                    for (const Row::Column& column : row.columns())
                        dump += column.name + "=" + row.text(column.name) + " ";
                    dump += "\n";
                }
            }
        });
        return dump;
    }

    // Finds the key that a request has to name. The queries with max(id) give the newest post,
    // message or gift, so the requests point at rows that exist.
    int first(Sql query) {
        int key = 0;
        inWorld([&](World& world) { key = world.db.integer(query, owner.key).value(); });
        return key;
    }

    // Layout requests carry the club's fame as the game counts it, and a wrong figure would get
    // them refused for another reason than the token.
    int fame() {
        int fame = 0;
        inWorld([&](World& world) { fame = fameOf(world, owner.key); });
        return fame;
    }

    // A party of the veteran and `full` that has just ended in success, its results not taken yet.
    int endedParty() {
        int key = 0;
        inWorld([&](World& world) {
            Party party = addParty(world, {.host = owner.key, .name = "파티", .guestLimit = 20});
            letIn(world, party.key, owner.key, {});
            letIn(world, party.key, other.key, {});
            // The whole target score of the first party level at once is what ends the party.
            addPartyScore(world, party, owner.key, tables().partyLevels[0].targetScore);
            key = party.key;
        });
        return key;
    }

    // Each would change the veteran's rows, sent with the veteran's key, or under the veteran's name.
    std::vector<Attempt> attempts() {
        // Turning adds kRotationStep and wraps at twice that: a code below the step moves up by
        // one step, and one already turned goes back to its plain code.
        const Json::Value table = firstOfKind(client.send(owner, 104), ItemKind::Table);
        return {
            {"spends", 144, {{"userKey", owner.key}, {"Sales_Index", kHeartPack}}},
            {"posts in the owner's name",
             131,
             {{"userKey", owner.key},
              {"writerKey", owner.key},
              {"Content", "사칭"},
              {"secret", 0},
              {"type", 0},
              {"Visitorbook_Key", 0}}},
            {"deletes a post as the owner",
             132,
             {{"userKey", owner.key},
              {"writerKey", owner.key},
              {"Visitorbook_Key", first("SELECT max(id) FROM posts WHERE user = ?")},
              {"type", 0}}},
            {"deletes a message",
             283,
             {{"userKey", owner.key}, {"MessageKey", first("SELECT max(id) FROM messages WHERE user = ?")}}},
            {"takes a gift",
             150,
             {{"userKey", owner.key}, {"PresentKey", first("SELECT max(id) FROM gifts WHERE user = ?")}}},
            {"turns furniture",
             105,
             {{"userKey", owner.key},
              {"ACTION", 2},
              {"Interior_Key", table["Interior_Key"]},
              {"item_Index", (table["Item_Index"].asInt() + kRotationStep) % (2 * kRotationStep)},
              {"x", table["x"]},
              {"y", table["y"]},
              {"famous2", fame()}}},
            {"sends a dancer off the stage",
             155,
             {{"userKey", owner.key},
              {"stageKey", first("SELECT dancers.id FROM dancers JOIN items ON items.id = stage WHERE user = ?")}}},
            {"takes the party's result",
             127,
             {{"userKey", owner.key}, {"Party_Key", endedParty()}, {"scoreRanking", 1}, {"famousRanking", 100}}},
            {"empties the guest book", 289, {{"userKey", owner.key}, {"Type", 1}}},
        };
    }

    // Sends the requests one by one and expects the same refusal for each. The reply carries the
    // request's protocol negated, so 144 is answered as -144.
    void expectRefused(const std::vector<Attempt>& tries, const std::string& token, const char* sender) {
        for (const Attempt& attempt : tries) {
            const Json::Value reply = client.send(attempt.protocol, attempt.fields, token);
            EXPECT_EQ(reply["STATUS"], kUnauthorized) << sender << " " << attempt.what;
            EXPECT_EQ(reply["RESULT"], 1) << sender << " " << attempt.what;
            EXPECT_EQ(reply["PROTOCOL"], -attempt.protocol);
        }
    }

    // Not const, since a test logs the owner out and signs in again for a new token. The other
    // player's token is just as live, but it belongs to someone else.
    Player owner = client.signIn("veteran");
    const Player other = client.signIn("full");
};

TEST_F(BackendCallers, OnlyTheOwnersLiveTokenActsForTheOwner) {
    // Building the requests already adds an ended party to the database, so the snapshot has to be
    // taken after it.
    const std::vector<Attempt> tries = attempts();
    const std::string before = ownersRows();

    expectRefused(tries, "", "nobody");
    expectRefused(tries, "0123456789abcdef0123456789abcdef", "a guess");
    expectRefused(tries, other.token, "another player");
    // Kept to be sent again once the logout has ended it, as a token that was good until a moment
    // ago.
    const std::string ended = owner.token;
    ASSERT_EQ(client.platform("logout", owner).status, 200);
    expectRefused(tries, ended, "a logged out owner");
    // Covers the four rounds of refusals together: none of them may have touched the owner's rows.
    EXPECT_EQ(ownersRows(), before);

    owner = client.signIn("veteran");
    // The same requests succeed with a live token, which proves that the refusals came from the
    // token and not from malformed fields. They run in their listed order, so the single post is
    // deleted before the guest book is emptied.
    for (const Attempt& attempt : tries) {
        const Json::Value reply = client.send(attempt.protocol, attempt.fields, owner.token);
        EXPECT_EQ(reply["STATUS"], 0) << attempt.what;
        EXPECT_EQ(reply["RESULT"], 0) << attempt.what;
    }
    // Shows that the dump notices such changes; otherwise the equality above would prove nothing.
    EXPECT_NE(ownersRows(), before);
}

TEST_F(BackendCallers, AVisitorSeesWhatAnyoneMayButNotTheOwnersBalances) {
    const Fields asTheOwner{{"visitor_userKey", owner.key}};
    EXPECT_TRUE(client.sendAbout(owner, owner.key, 103, asTheOwner).isMember("gold"));
    // The field claims that the owner is looking, but the token says otherwise. The request is
    // still answered, only without the balances.
    const Json::Value seen = client.sendAbout(other, owner.key, 103, asTheOwner);
    EXPECT_EQ(seen["RESULT"], 0);
    EXPECT_FALSE(seen.isMember("gold"));
    EXPECT_FALSE(seen.isMember("total_balance"));

    // Any signed-in player may ask for these about another's club. The empty Player has no token,
    // so the same requests are refused for it.
    for (const int protocol : {104, 111, 153, 179, 183, 207}) {
        EXPECT_EQ(client.sendAbout(other, owner.key, protocol)["RESULT"], 0) << protocol;
        EXPECT_EQ(client.sendAbout({}, owner.key, protocol)["STATUS"], kUnauthorized) << protocol;
    }
    // Here the field names the reader, so another player who fills in the owner's key is refused,
    // unlike with protocol 103 above.
    const Fields reading{{"visitor_userKey", owner.key}, {"LastVisitorbook", -1}};
    EXPECT_EQ(client.sendAbout(other, owner.key, 130, reading)["STATUS"], kUnauthorized) << "reads as the owner";
}

TEST_F(BackendCallers, AWithdrawalIsConfirmedAfterItsTokenHasEnded) {
    ASSERT_EQ(client.platform("withdraw", owner).status, 200);
    // The withdrawal has ended the token, so an ordinary request is refused, yet 250 must still
    // answer, as the game can ask for the confirmation only afterwards.
    EXPECT_EQ(client.send(owner, 246)["STATUS"], kUnauthorized);
    EXPECT_EQ(client.send(owner, 250)["RESULT"], 0);
}

}  // namespace
}  // namespace backend
