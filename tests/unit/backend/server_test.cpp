/*
 * Talks to a running server through the client and checks how it answers at its limits: unknown
 * paths, malformed bodies, refused actions, stalled requests and a failed start. Most requests
 * carry the token of a player signed in first, so that a refusal comes from the request itself.
 * The stall and refuse switches on the server let a test choose which protocol is held back or
 * turned down.
 */
#include <future>

#include "backend/families/wallet.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using BackendServer = BackendTest;

TEST_F(BackendServer, ServesItsContentFolderAndNothingElse) {
    EXPECT_FALSE(client.get("/content/DATA/114/initfile.dat").body.empty());
    for (const char* path :
         {"/content/../package/a.ttf", "/content/%2e%2e/package/a.ttf", "/content//etc/passwd",
          "/content/DATA/114/initfile.dat%00x", "/content/DATA", "/content/none.dat", "/backend.db"}) {
        // A folder, a file outside the content and a missing file all get the same answer.
        EXPECT_EQ(client.get(path).status, 404) << path;
    }
}

TEST_F(BackendServer, AMalformedRequestGetsAnErrorReply) {
    const Player player = client.signIn("veteran");
    const std::string key = std::to_string(player.key);
    // The cases range from broken JSON and deep nesting to values of the wrong type or range, an
    // embedded null character and a character cut off after two of its three bytes.
    const std::string bodies[] = {
        "",
        "[1]",
        "{\"PROTOCOL\":",
        std::string(5000, '['),
        R"({"PROTOCOL": "111"})",
        R"({"PROTOCOL": -2147483648})",
        R"({"PROTOCOL": 309, "userKey": )" + key + "}",
        R"({"PROTOCOL": 102, "strId": "1", "game_access_token": ""})",  // belongs to the login server
        R"({"PROTOCOL": 111})",
        R"({"PROTOCOL": 111, "userKey": 1e30})",
        R"({"PROTOCOL": 142, "userKey": )" + key + R"(, "Type": 3})",
        R"({"PROTOCOL": 268, "member_no": "1\u0000"})",
        "{\"PROTOCOL\": 268, \"member_no\": \"\xEA\xB0\"}",
    };
    for (const std::string& body : bodies) {
        const Json::Value reply = client.post("/game", body, player.token).json();
        EXPECT_EQ(reply["STATUS"], 400) << body;
        EXPECT_EQ(reply["RESULT"], 1) << body;
    }
    EXPECT_EQ(client.post("/platform/login", R"({"account": 1})").status, 400);
    EXPECT_EQ(client.send(111, {{"userKey", 7}}, player.token)["RESULT"], 1);
}

TEST_F(BackendServer, ARefusalUndoesWhatCameBeforeIt) {
    const Player player = client.newPlayer("지갑");
    const Balances before = balances(player);
    const auto buyNotes = [&](int gold) {
        inWorld([&](World& world) {
            Call call{world, Request::parse("{}"), {}, player.key};
            // The credit comes first on purpose: when pay() then throws, the notes already added
            // must vanish with it, which the comparison with the earlier balances shows.
            credit(call, call.user, RewardKind::Notes, INT_MAX);
            pay(call, {RewardKind::Gold, gold});
        });
    };
    EXPECT_THROW(buyNotes(before.gold + 1), Refusal);
    EXPECT_THROW(buyNotes(-1), Refusal);
    EXPECT_EQ(balances(player), before);

    buyNotes(before.gold);
    const Json::Value reply = client.send(player, 246);
    EXPECT_EQ(reply["gold"], 0);
    // The balance stops at INT_MAX, whatever notes the player had before.
    EXPECT_EQ(reply["beat"], INT_MAX);
}

TEST_F(BackendServer, AStalledRequestWaitsWhileOthersAreAnswered) {
    const Player player = client.signIn("veteran");
    // Returns only once the server holds the request. The stall must be set before sending, and
    // the launch must be asynchronous: a deferred call would not start until get(), and the loop
    // would wait forever.
    const auto stalledRequest = [&] {
        server->stall(111);
        auto reply = std::async(std::launch::async, [&] { return client.send(player, 111); });
        while (server->stalledRequests() == 0) std::this_thread::yield();
        return reply;
    };

    auto resumed = stalledRequest();
    EXPECT_EQ(client.send(player, 157)["RESULT"], 0);
    server->resume();
    EXPECT_EQ(resumed.get()["RESULT"], 0);

    auto abandoned = stalledRequest();
    // Destroying the server has to release the held request, or get() below would never return.
    server.reset();
    EXPECT_NE(abandoned.get()["RESULT"], 0);
}

TEST_F(BackendServer, ARefusalForAProtocolAnswersItsNextRequestOnly) {
    const Player player = client.signIn("veteran");
    server->refuse(128, 1);
    // Another protocol does not use up the pending refusal.
    EXPECT_EQ(client.send(player, 157)["RESULT"], 0);
    const Json::Value refused = client.send(player, 128, {{"Party_Key", -1}});
    EXPECT_EQ(refused["STATUS"], 0);
    EXPECT_EQ(refused["RESULT"], 1);
    EXPECT_EQ(refused["PROTOCOL"], -128);
    EXPECT_FALSE(refused.isMember("ActionPopupList"));
    EXPECT_EQ(client.send(player, 128, {{"Party_Key", -1}})["RESULT"], 0);
}

TEST_F(BackendServer, ATakenPortOrMissingTablesAreReported) {
    ServerOptions samePort = options;
    // Takes the port from behind the last colon of the running server's address, so a second
    // server is bound to collide with it.
    samePort.port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
    EXPECT_THROW(Server(samePort, clock), std::runtime_error);
    EXPECT_THROW(Server({folder.path(), folder.path()}, clock), std::runtime_error);
}

}  // namespace
}  // namespace backend
