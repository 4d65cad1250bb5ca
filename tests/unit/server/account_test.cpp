/*
 * Plays the platform and the game server against the account and purchase code. vantoRecv delivers
 * platform answers and receive delivers server replies, while sent() and xNet.protocol show the
 * request that followed. Purchases take a queued path instead: sendQueued sends the waiting
 * request and answerQueued replies to it. The steps within a test depend on their order, since
 * each answer acts on state left by the one before.
 */
#include "server/messages/account.h"
#include "club/world_map.h"
#include "progress/deals.h"
#include "runtime/game.h"
#include "runtime/tables.h"
#include "server/game_make.h"
#include "server/messages/storage.h"
#include "server/platform.h"
#include "server/purchases.h"
#include "server/title.h"
#include "unit/server/message_fixture.h"

class AccountTest : public MessageTest {
protected:
    static void logInOnPlatform() {
        vantoRecv(R"({"api_id": 1, "login_info": {"member_no": 42, "account_type": 1, "game_access_token": "t0k"}})");
    }
};

TEST_F(AccountTest, AnUnknownAccountIsCreatedAndSignedInWithItsToken) {
    logInOnPlatform();
    // Result 1 means the account is not known yet, so the member number from the platform is used
    // to create one, and the login is then sent again.
    receive(Protocol::Login, R"("RESULT": 1)");
    EXPECT_EQ(xNet.protocol, Protocol::IdMake);
    EXPECT_EQ(sent().text("strId"), "42");

    receive(Protocol::IdMake);
    EXPECT_EQ(xNet.protocol, Protocol::Login);
    EXPECT_EQ(sent().text("game_access_token"), "t0k");

    // A nickname of "-1" stands for a player who has not chosen one; the request then uses a name
    // built from the member number, VANTO42.
    receive(Protocol::Login, R"("userKey": 105, "shardingKey": 2, "strNickName": "-1")");
    EXPECT_EQ(sent().text("nickname"), "VANTO42");
    receive(Protocol::VantoGetCharacter, R"("character_info_list": [{"nickname_no": 9}, {"nickname_no": 1}])");
    EXPECT_EQ(xPlayer.nicknameNo, 9);
    EXPECT_EQ(xMainMenu.state, TitleState::CharacterCreation);
}

// Only a club switch names the visitor's shard; the title's request for the own club leaves it as it was.
TEST_F(AccountTest, TheTitlesGameDataLeavesTheVisitorsShard) {
    // A request for a known user's club takes the shard from that user's entry, which puts 5 into
    // the field checked again below.
    addUser(200).shardingKey = 5;
    requestGameData(200, 200);
    EXPECT_EQ(sent()["Friend_shardingKey"], 5);

    // With a nickname already set, the character reply leads on to the game data instead of
    // character creation.
    xPlayer.nickname = "춤추는별";
    receive(Protocol::VantoGetCharacter);
    EXPECT_EQ(xNet.protocol, Protocol::GameData);
    EXPECT_EQ(sent()["userKey"], kUserKey);
    EXPECT_EQ(sent()["visitor_userKey"], kUserKey);
    EXPECT_EQ(sent()["Friend_shardingKey"], 5);
}

// A token that ran out before this start: the refreshed one comes without the member it belongs to.
TEST_F(AccountTest, AnExpiredLoginSignsInAsItsOwnMemberOnceRefreshed) {
    // Clearing the number ensures that the 42 sent later can only come from the expired login's
    // answer.
    xPlayer.memberNo = 0;
    vantoRecv(R"({"api_id": 1, "return_code": 39008, "login_info": {"member_no": 42, "account_type": 1}})");
    EXPECT_NE(xNet.protocol, Protocol::Login) << "not before the token is refreshed";

    vantoRecv(R"({"api_id": 10, "return_code": 0, "game_access_token": "new"})");
    EXPECT_EQ(xNet.protocol, Protocol::Login);
    EXPECT_EQ(sent().text("strId"), "42");
    EXPECT_EQ(sent().text("game_access_token"), "new");
}

TEST_F(AccountTest, ABanIsShownAsItCameAndGoesNoFurther) {
    logInOnPlatform();
    // The reason contains printf conversions on purpose. Used as a format string, it would ask for
    // arguments that do not exist; it has to appear in the popup unchanged.
    receive(Protocol::Login, R"("RESULT": 4, "TIME": "7월 1일", "CONTENT": "%s%n")");
    EXPECT_EQ(takePopup(Popup::Fatal), "7월 1일까지\n[%s%n]\n해당사유로 이용제한 되었습니다.");
    // The protocol is still Login, so neither account creation nor the next sign-in step was
    // started.
    EXPECT_EQ(xNet.protocol, Protocol::Login);
}

TEST_F(AccountTest, LongServerAddressesAreCut) {
    vantoRecv(format(R"({"api_id": 6, "config_info": {"LoginServer": "%s", "GameServer": "g"}})",
                     std::string(300, 'a').c_str()));
    // An address of 300 characters keeps its first 127.
    EXPECT_EQ(xNet.loginServer.view().size(), 127u);
    EXPECT_EQ(xNet.gameServer, "g");
}

TEST_F(AccountTest, WithdrawalReturnsToTheLoginButtonAndForgetsTheAccount) {
    // Sets up a player inside a club, with a visitor and a waiting event, so that every reset
    // checked below has something to clear.
    xLoading.state = GameState::Club;
    xWorldMap.clubEntered = true;
    addUser(200);
    addNetEvent(NetEvent::HotDeal);

    vantoRecv(R"({"api_id": 3})");
    EXPECT_EQ(xNet.protocol, Protocol::Withdraw);
    // The return to the title happens even though the reply carries this result code.
    receive(Protocol::Withdraw, R"("RESULT": 10147)");
    EXPECT_EQ(xLoading.state, GameState::Title);
    EXPECT_EQ(xMainMenu.state, TitleState::LoginButton);
    EXPECT_FALSE(xWorldMap.clubEntered || xWorldMap.connecting);
    EXPECT_TRUE(xUserData.empty());
    EXPECT_EQ(netEventCount(), 0);
}

class PurchaseTest : public MessageTest {
protected:
    PurchaseTest() {
        // Gives the packs their amounts; the 50 is what buying pack 1 credits below.
        vantoRecv(R"({"api_id": 15, "context": {"item_info": [{"item_id": "kor_zolvary_pop_tier_5", "amount": 50},
                      {"item_id": "kor_zolvary_pop_gift_3", "amount": 30}, {"item_id": "other", "amount": 1}]}})");
        // Marks the row that the gift test buys, so that its payment goes to a friend.
        xPopData.rows[6].gift = true;
    }

    // The order id is the same on every call, so a second pay() repeats the first payment's
    // message.
    static void pay() { vantoRecv(R"({"api_id": 5, "order_id": "order-1"})"); }
};

TEST_F(PurchaseTest, APaidPackIsCreditedOnceAndReported) {
    xWorldMap.firstPurchaseOffered = true;
    purchasePopPack(1);
    pay();
    // The repeated message must neither raise the balance to 100 nor queue a second report.
    pay();
    EXPECT_EQ(xPlayer.pop, 50);
    EXPECT_FALSE(xWorldMap.firstPurchaseOffered);
    EXPECT_EQ(netEventCount(), 1);

    const Reply request = sendQueued();
    EXPECT_EQ(request["popIndex"], 1);
    EXPECT_EQ(request["firstPayment"], 0);
    EXPECT_EQ(request.text("order_id"), "order-1");
    // The connecting flag stays up from sending the report until its answer arrives.
    EXPECT_TRUE(xWorldMap.connecting);
    answerQueued(R"("total_balance": 50)");
    EXPECT_FALSE(xWorldMap.connecting);
}

TEST_F(PurchaseTest, ACancelledPurchaseGrantsNothing) {
    purchasePopPack(1);
    // A failed payment also ends the wait, or the game would stay in its connecting state.
    vantoRecv(R"({"api_id": 5, "return_code": -1})");
    EXPECT_EQ(xPlayer.pop, 0);
    EXPECT_EQ(netEventCount(), 0);
    EXPECT_FALSE(xWorldMap.connecting);
}

TEST_F(PurchaseTest, AGiftGoesToTheFriendAlone) {
    addUser(200).memberNo = 7002;
    purchasePopGift(6, 200);
    pay();
    const Reply request = sendQueued();
    // The buyer's own balance stays at zero; the report names the friend by both user key and
    // member number.
    EXPECT_EQ(xPlayer.pop, 0);
    EXPECT_EQ(request["RuserKey"], 200);
    EXPECT_EQ(request["Rmember_no"], 7002);
}

// Hearts and notes are bought for pop in the game; only a pack paid on the platform is confirmed aloud.
TEST_F(PurchaseTest, APackIsNamedByItsShelfAndCheckedInItsOwnCurrencies) {
    // The sales index determines the item id: 90'003 is the third heart pack and 100'005 the fifth
    // beat pack.
    const struct {
        int salesIndex;
        const char* itemId;
        const char* balances;
        const char* notice;
    } cases[] = {
        {90'003, "shop_heart_3", R"("heart": 10, "total_balance": 20)", ""},
        {100'005, "shop_beat_5", R"("beat": 30, "total_balance": 20)", ""},
        {60'003, "shop_gold_3", R"("gold": 40)", "정상 구매 되었습니다."},
    };
    // The player's amounts match the balances in the replies, so no difference between the two
    // disturbs the notices being tested.
    xPlayer.heart = 10;
    xPlayer.beat = 30;
    xPlayer.pop = 20;
    xPlayer.gold = 40;
    for (const auto& [salesIndex, itemId, balances, notice] : cases) {
        requestBuyBuyBuy(salesIndex);
        const Reply request = sendQueued();
        EXPECT_EQ(request["Sales_Index"], salesIndex);
        EXPECT_EQ(request.text("item_id"), itemId);
        EXPECT_EQ(request.text("order_id"), "");
        answerQueued(balances);
        EXPECT_EQ(takePopup(Popup::Notice), notice) << itemId;
    }
}

// Every request after it names the player by the new nickname, before the game data comes back.
TEST_F(AccountTest, ANewCharactersNicknameIsThePlayersAtOnce) {
    initGameMake();
    setGameMakeNickname("춤추는별");
    // No server reply is delivered after this call, so the new name has to be in place as soon as
    // the request goes out.
    okGameMake();
    EXPECT_EQ(xNet.protocol, Protocol::GameMake);
    EXPECT_EQ(sent().text("strNickName"), "춤추는별");
    EXPECT_EQ(xPlayer.nickname, "춤추는별");
}
