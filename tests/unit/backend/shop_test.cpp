/*
 * Buys things as a client would and checks the balance, the gift box and the result code after
 * each attempt. Real-money purchases first fetch an order id from the platform through order() and
 * then hand it to the game with the purchase; other purchases are paid from the balance. The tests
 * use two players: a new one with little money, and a seeded one who can afford the prices.
 */
#include <gmock/gmock.h>

#include "backend/families/wallet.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using testing::ElementsAre;

class BackendShopTest : public BackendTest {
protected:
    std::string order(const Player& player, const std::string& product) {
        return client.platform("purchase", player, {{"item_id", "kor_zolvary_" + product}})
            .json()["order_id"]
            .asString();
    }

    int resultOf(const Player& player, int protocol, const Fields& fields) {
        return client.send(player, protocol, fields)["RESULT"].asInt();
    }

    std::vector<int> giftValues(const Player& player) {
        return column(client.send(player, 148, {{"LastPresenKey", 0}})["PresentList"], "Value");
    }

    const Player buyer = client.newPlayer("손님");
    const Player rich = client.signIn("veteran");
};

TEST_F(BackendShopTest, AnOrderPaysOnceForItsOwnProductAndItsOwnBuyer) {
    const int before = balances(buyer).gold;
    const Fields purchase{{"Sales_Index", 60000}, {"order_id", order(buyer, "gold_tier_5")}};
    // purchase[1] is the order's field, so the same order is tried here for a different product.
    // This refusal and the next must leave the order unspent, because the rightful purchase after
    // them still has to succeed.
    EXPECT_EQ(resultOf(buyer, 144, {{"Sales_Index", 60004}, purchase[1]}), kFailed);
    EXPECT_EQ(resultOf(rich, 144, purchase), kFailed);
    EXPECT_EQ(resultOf(buyer, 144, purchase), 0);
    EXPECT_EQ(resultOf(buyer, 144, purchase), kFailed);
    EXPECT_EQ(resultOf(rich, 144, {{"Sales_Index", 50000}, {"order_id", ""}}), kFailed);
    // Five attempts were made, but the gold arrives for one.
    EXPECT_EQ(balances(buyer).gold, before + 25000);
}

TEST_F(BackendShopTest, TheFirstPurchasesBonusGoesToTheGiftBoxOnce) {
    const int before = balances(buyer).pop;
    for (int time = 0; time < 2; ++time) {
        client.send(buyer, 227, {{"popIndex", 0}, {"firstPayment", 0}, {"order_id", order(buyer, "pop_tier_3")}});
    }
    // The two orders add 60 pop to the balance, while the gift box holds a single bonus of 30.
    EXPECT_EQ(balances(buyer).pop, before + 60);
    EXPECT_THAT(giftValues(buyer), ElementsAre(30));
    EXPECT_EQ(client.gameData(buyer)["firstPayment"], 1);
}

TEST_F(BackendShopTest, AGiftReachesTheReceiverAndLeavesTheBuyersPopAlone) {
    const Balances before = balances(rich);
    const std::string paid = order(rich, "pop_gift_5");
    const int receiver = client.send(rich, 222, {{"strNickName", "손님"}})["friend_userKey"].asInt();
    // A gift to oneself is refused without spending the order, which then pays for the real
    // receiver.
    EXPECT_EQ(resultOf(rich, 280, {{"eventNum", 7}, {"RuserKey", rich.key}, {"order_id", paid}}), kFailed);
    EXPECT_EQ(resultOf(rich, 280, {{"eventNum", 7}, {"RuserKey", receiver}, {"order_id", paid}}), 0);
    EXPECT_EQ(balances(rich), before);
    EXPECT_THAT(giftValues(buyer), ElementsAre(55));
}

TEST_F(BackendShopTest, APackageGoesByItsNumberAndKeepsItsLimit) {
    const Fields purchase{{"eventNum", 0}, {"item_id", "shop_pack_1"}, {"order_id", ""}};
    const std::size_t gifts = giftValues(rich).size();
    EXPECT_EQ(client.send(rich, 267, purchase)["amount"], 1);
    // The same package a second time is over its limit, so the pop and the gifts below reflect one
    // purchase.
    EXPECT_EQ(resultOf(rich, 267, purchase), kFailed);
    EXPECT_EQ(resultOf(rich, 267, {{"eventNum", 2}, {"order_id", ""}}), kFailed);
    EXPECT_EQ(balances(rich).pop, 4970);
    EXPECT_EQ(giftValues(rich).size(), gifts + 3);
}

TEST_F(BackendShopTest, OnlyTheNextSizeCanBeBought) {
    // Lifts the player past every level requirement, so the refusals below can only come from the
    // order of the steps.
    inWorld([&](World& world) { credit(world, rich.key, RewardKind::Exp, kEveryLevel); });
    const Json::Value layout = client.send(rich, 104)["Interior"];
    // 50016 is refused here and sold below, once 50015 has been bought.
    for (const int step : {50006, 50010, 50016}) EXPECT_EQ(resultOf(rich, 164, {{"Sales_Index", step}}), kFailed);
    for (const int step : {50008, 50011, 50012, 50014, 50015, 50016}) {
        EXPECT_EQ(resultOf(rich, 164, {{"Sales_Index", step}}), 0) << step;
    }
    EXPECT_EQ(client.gameData(rich)["Enlarged"], 10);
    // The six steps cost 440,000 gold in all, which leaves 1,560,000; the refused ones cost
    // nothing.
    EXPECT_EQ(balances(rich).gold, 2'000'000 - 90'000 - 350'000);
    EXPECT_EQ(client.send(rich, 104)["Interior"], layout);
}

TEST_F(BackendShopTest, ASizeIsSoldFromItsLevelOn) {
    EXPECT_EQ(resultOf(buyer, 164, {{"Sales_Index", 50000}}), 0);  // level 1
    EXPECT_EQ(resultOf(buyer, 164, {{"Sales_Index", 50003}}), kFailed);
    // The experience in levels[1] is enough for level 2, and the step refused just before is now
    // sold.
    inWorld([&](World& world) { credit(world, buyer.key, RewardKind::Exp, tables().levels[1].exp); });
    EXPECT_EQ(resultOf(buyer, 164, {{"Sales_Index", 50003}}), 0);  // level 2
}

TEST_F(BackendShopTest, ASkinIsPaidOnceAndWornOnlyWhenOwned) {
    // Type 0 buys a skin and type 1 puts it on.
    const auto skin = [](int number, int type) { return Fields{{"Item_Index", number}, {"type", type}}; };
    EXPECT_EQ(resultOf(buyer, 252, skin(4, 0)), kCannotPay);
    EXPECT_EQ(resultOf(rich, 252, skin(2, 1)), kFailed);
    EXPECT_EQ(resultOf(rich, 252, skin(2, 0)), 0);
    EXPECT_EQ(resultOf(rich, 252, skin(2, 0)), kFailed);
    EXPECT_EQ(resultOf(rich, 252, skin(0, 1)), 0);
    EXPECT_EQ(client.gameData(rich)["worldMapOpen"], 101);
    // One price of 60,000 has gone from 2,000,000: neither the refused second purchase nor the
    // change of skin took any gold.
    EXPECT_EQ(balances(rich).gold, 1'940'000);
}

}  // namespace
}  // namespace backend
