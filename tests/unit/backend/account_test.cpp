/*
 * Follows an account over HTTP from the platform login through the game login and the character to
 * its withdrawal, and checks purchases and photo uploads on the way. A platform login yields a
 * member number and a token; the game login turns these into the user key that later requests
 * name. Most checks read the reply's "RESULT" or the HTTP status, while balances and leftover rows
 * are read from the server or its database directly.
 */
#include <algorithm>

#include "backend/families/platform.h"
#include "engine/image.h"
#include "support/pictures.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using BackendAccount = BackendTest;

constexpr int kPhotoSide = 128;  // as the game uploads
const std::string kPng = engine::Image::filled(kPhotoSide, kPhotoSide, {255, 0, 0}).encodePng();

std::string photoPath(const Player& player, int slot) {
    return "/photos/profile" + std::to_string(player.key) + '_' + std::to_string(slot) + ".png";
}

// The order of the steps is what is tested. The game login answers 3 until protocol 101 has made
// the account, and a second 101 answers 2 instead of making another. The nickname reads "-1" until
// a character is created.
TEST_F(BackendAccount, ANewPlayerIsLedThroughAccountAndCharacterAndOutlivesARestart) {
    Player player = client.platformLogin("새 손님");
    const Fields id = {{"strId", std::to_string(player.member)}};
    EXPECT_EQ(client.gameLogin(player)["RESULT"], 3);
    EXPECT_EQ(client.send(101, id, player.token)["RESULT"], 0);
    EXPECT_EQ(client.send(101, id, player.token)["RESULT"], 2);

    const Json::Value login = client.gameLogin(player);
    EXPECT_EQ(login["PROTOCOL"], -102);
    EXPECT_EQ(login["strNickName"], "-1");
    // The login assigns the key, and the requests below are sent under it.
    player.key = login["userKey"].asInt();
    EXPECT_GE(player.key, 100);
    EXPECT_EQ(client.send(239, {{"member_no", player.member}}, player.token)["character_info_list"].size(), 1u);
    EXPECT_EQ(client.createCharacter(player, "춤추는곰")["RESULT"], 0);

    // The folder and the clock outlive the server, so the new one finds the same database; the old
    // token is refused all the same, and only a new sign-in leads back to the same key.
    restart();
    EXPECT_EQ(client.gameData(player)["STATUS"], 401) << "tokens are kept in memory only";
    const Player again = client.signIn("새 손님");
    EXPECT_EQ(again.key, player.key);
    const Json::Value data = client.gameData(again);
    EXPECT_EQ(data["strNickName"], "춤추는곰");
    EXPECT_EQ(data["age"], 1996);
    EXPECT_EQ(data["lv"], 1);
    EXPECT_EQ(data["gold"], balances(player).gold);
    EXPECT_EQ(data["checkReward"], 0);
    for (const char* none : {"photo0", "photo6", "PartyKey"}) EXPECT_EQ(data[none], -1) << none;
}

TEST_F(BackendAccount, NicknamesAreCheckedAndTheStartingKitIsGivenOnce) {
    const Player player = client.signIn("a");
    // Result 2 marks a nickname that is taken or reserved, 3 one that breaks the rules: one
    // letter, seven letters, punctuation, bare consonants, or an insult inside a longer name.
    const std::pair<const char*, int> refusals[] = {
        {"베테랑", 2}, {"ZUD", 2}, {"가", 3}, {"일곱글자닉네임", 3}, {"a';--", 3}, {"ㅇㅋ", 3}, {"멍청이곰", 3},
    };
    for (const auto& [nickname, result] : refusals) {
        EXPECT_EQ(client.createCharacter(player, nickname)["RESULT"], result) << nickname;
    }
    // A refused nickname must not pay out the kit, or a player could collect it by failing.
    EXPECT_EQ(balances(player), Balances{});

    EXPECT_EQ(client.createCharacter(player, "DJ곰7")["RESULT"], 0);
    const Balances kit = balances(player);
    EXPECT_EQ(client.createCharacter(player, "두번째")["RESULT"], 1);
    EXPECT_EQ(balances(player), kit);
}

TEST_F(BackendAccount, OnlyTheMembersCurrentTokenOpensAnything) {
    const Player stale = client.signIn("veteran");
    const Player current = client.signIn("veteran");
    // The veteran's member number with another player's token. Both halves are real, so only a
    // check that they belong together refuses it.
    const Player thief{current.member, client.signIn("full").token};
    for (const Player& wrong : {stale, thief, Player{current.member}}) {
        EXPECT_EQ(client.gameLogin(wrong)["RESULT"], 11236);
        EXPECT_EQ(client.platform("withdraw", wrong).status, 401);
    }
    EXPECT_EQ(client.send(101, {{"strId", "9999"}})["RESULT"], 1);

    EXPECT_EQ(client.platform("logout", current).status, 200);
    EXPECT_EQ(client.gameLogin(current)["RESULT"], 11236);
}

TEST_F(BackendAccount, WithdrawalRemovesTheUserWithAllTracesAndFreesTheNickname) {
    const Player veteran = client.signIn("veteran");
    // Protocol 250 tells whether the user is gone: 1 while the user exists, 0 after the
    // withdrawal.
    EXPECT_EQ(client.send(veteran, 250)["RESULT"], 1);
    EXPECT_EQ(client.platform("withdraw", veteran).status, 200);
    EXPECT_EQ(client.send(veteran, 250)["RESULT"], 0);

    EXPECT_FALSE(server->balances(veteran.key));
    // SQLite returns a row for each reference that points at nothing, so no rows means that no
    // table still refers to the deleted user.
    inWorld([](World& world) { EXPECT_FALSE(world.db.exists("PRAGMA foreign_key_check")); });
    const Player again = client.signIn("veteran");
    EXPECT_NE(again.key, veteran.key);
    // Would answer 2, as in the nickname test, if the withdrawn user still held the name.
    EXPECT_EQ(client.createCharacter(again, "베테랑")["RESULT"], 0);
}

TEST_F(BackendAccount, AnOrderIsTakenOnceByItsBuyerForItsProduct) {
    const Json::Value products = client.get("/platform/products").json()["products"];
    const Offer& pack = tables().offers[70001];
    const auto listed =
        std::find_if(products.begin(), products.end(), [&](auto& it) { return it["item_id"] == pack.productId; });
    // Must stop the test on failure, as the next line dereferences the iterator.
    ASSERT_NE(listed, products.end());
    EXPECT_EQ((*listed)["amount"], pack.amount);

    const Player buyer = client.signIn("veteran");
    EXPECT_EQ(client.platform("purchase", buyer, {{"item_id", "nothing"}}).status, 404);
    const Json::Value order = client.platform("purchase", buyer, {{"item_id", pack.productId}}).json();
    EXPECT_EQ(client.send(268, {{"member_no", std::to_string(buyer.member)}}, buyer.token)["price"], pack.price.amount);

    // Calls redeemOrder in a transaction of its own, with the purchase's reply as the request, so
    // that a Refusal reaches the test as an exception.
    const auto redeem = [&](const Player& player, const std::string& product) {
        inWorld([&](World& world) {
            Call call{world, Request::parse(order.toStyledString()), {}, player.key};
            redeemOrder(call, product);
        });
    };
    // The order of these four matters. The wrong buyer and the wrong product come first and must
    // leave the order unused, since the third call still succeeds; the fourth finds it spent.
    EXPECT_THROW(redeem(client.signIn("full"), pack.productId), Refusal);
    EXPECT_THROW(redeem(buyer, "kor_zolvary_pop_tier_60"), Refusal);
    EXPECT_NO_THROW(redeem(buyer, pack.productId));
    EXPECT_THROW(redeem(buyer, pack.productId), Refusal);
}

TEST_F(BackendAccount, APhotoIsStoredByItsOwnerAndSeenByAll) {
    const Player owner = client.newPlayer("사진가");
    // An unknown token gives 401, another player's 403, a body that is no PNG 400, and slot 7 does
    // not exist. None of them may leave a picture behind, as the last line checks.
    EXPECT_EQ(client.put(photoPath(owner, 0), kPng, "guess").status, 401);
    EXPECT_EQ(client.put(photoPath(owner, 0), kPng, client.signIn("full").token).status, 403);
    EXPECT_EQ(client.put(photoPath(owner, 0), "<html>", owner.token).status, 400);
    EXPECT_EQ(client.put(photoPath(owner, 7), kPng, owner.token).status, 404);
    EXPECT_EQ(client.get(photoPath(owner, 0)).status, 404);

    EXPECT_EQ(client.put(photoPath(owner, 2), kPng, owner.token).status, 200);
    EXPECT_TRUE(client.get(photoPath(owner, 2)).body == kPng);
    const Json::Value data = client.gameData(owner);
    // The game data shows -1 for an empty slot and 0 for one with a photo. Likewise, protocol 284
    // accepts slot 2, which was uploaded, and refuses slot 3.
    EXPECT_EQ(data["photo0"], -1);
    EXPECT_EQ(data["photo2"], 0);
    EXPECT_EQ(client.send(owner, 284, {{"num", 2}})["RESULT"], 0);
    EXPECT_EQ(client.send(owner, 284, {{"num", 3}})["RESULT"], 1);
}

TEST_F(BackendAccount, APhotoIsAWholePngOfThePhotosSizeAtMost) {
    const Player owner = client.newPlayer("사진가");
    std::string damaged = kPng;
    damaged[damaged.size() / 2] ^= 1;
    // The refused uploads must stay ahead of the accepted ones, because after each refusal the
    // slot is expected to be empty. Cutting 12 bytes removes exactly the closing IEND chunk:
    // length, type and checksum of 4 bytes each, with no data.
    const struct {
        const char* name;
        std::string png;
        int status;
    } uploads[] = {
        {"claiming 30,000 pixels a side", support::pngClaiming(30'000, 30'000), 400},
        {"a pixel wider than a photo", support::pngClaiming(kPhotoSide + 1, kPhotoSide), 400},
        {"cut short", kPng.substr(0, kPng.size() - 12), 400},
        {"damaged", damaged, 400},
        {"with more than an upload holds", support::withChunk(kPng, "tEXt", std::string(210'000, 'a')), 400},
        {"a small one", support::pngClaiming(1, 1), 200},
        {"one of the size", kPng, 200},
    };
    for (const auto& upload : uploads) {
        EXPECT_EQ(client.put(photoPath(owner, 1), upload.png, owner.token).status, upload.status) << upload.name;
        if (upload.status != 200) {
            EXPECT_EQ(client.get(photoPath(owner, 1)).status, 404) << upload.name;
        }
    }
    // The last upload replaced the small picture that was accepted before it.
    EXPECT_TRUE(client.get(photoPath(owner, 1)).body == kPng);
}

TEST_F(BackendAccount, ASeededPhotoComesFromTheContentUntilItIsReplaced) {
    const Player owner = client.signIn("veteran");
    // These four bytes open the PNG signature, so a picture is served before anything was
    // uploaded.
    EXPECT_TRUE(client.get(photoPath(owner, 0)).body.starts_with("\x89PNG"));
    client.put(photoPath(owner, 0), kPng, owner.token);
    EXPECT_TRUE(client.get(photoPath(owner, 0)).body == kPng);
}

}  // namespace
}  // namespace backend
