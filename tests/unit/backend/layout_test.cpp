#include <gmock/gmock.h>

#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Not;

constexpr int kBuy = 0, kFromStorage = 1, kMove = 2, kStore = 3;

class BackendLayout : public BackendTest {
protected:
    Json::Value change(const Player& who, int action, int code, int key, int x, int y) {
        return client.send(
            who, 105,
            {{"ACTION", action}, {"item_Index", code}, {"Interior_Key", key}, {"x", x}, {"y", y}, {"famous2", 77}});
    }

    static bool accepted(const Json::Value& reply) { return reply["STATUS"] == 0 && reply["RESULT"] == 0; }

    std::vector<int> codes() { return column(client.send(player, 104)["Interior"], "Item_Index"); }

    const Player player = client.newPlayer("꾸미는이");
    const int gold = balances(player).gold;
};

TEST_F(BackendLayout, APurchaseIsChargedWithItsDiscountOrNotPlacedAtAll) {
    const Item& onSale = tables().items[80007];
    ASSERT_LT(onSale.price.amount, onSale.listPrice.amount);
    EXPECT_EQ(change(player, kBuy, 1'080'007, 0, 7, 7)["gold"], gold - onSale.price.amount);
    EXPECT_THAT(codes(), Contains(1'080'007));

    EXPECT_EQ(change(player, kBuy, 30008, 0, 0, 0)["RESULT"], kCannotPay);
    EXPECT_THAT(codes(), Not(Contains(30008)));
}

TEST_F(BackendLayout, AnItemStaysInItsClubAndRemainsWhatItIs) {
    const int key = change(player, kFromStorage, 40002, 0, 1, 1)["Interior_Key"].asInt();
    const Player other = client.newPlayer("이웃");
    EXPECT_FALSE(accepted(change(other, kStore, 40002, key, 0, 0)));
    EXPECT_FALSE(accepted(change(other, kMove, 40002, key, 0, 0)));
    EXPECT_FALSE(accepted(change(player, kMove, 40012, key, 0, 0)));
    EXPECT_FALSE(accepted(change(player, kMove, 40002, key, 8, 0)));
    EXPECT_FALSE(accepted(change(player, kBuy, 100001, 0, 8, 8)));
    EXPECT_TRUE(accepted(change(player, kStore, 40002, key, -23, -23)));
    EXPECT_EQ(balances(player).gold, gold);
}

TEST_F(BackendLayout, AFillChargesItsPiecesAndDropsTheSingleOnesOfItsKind) {
    change(player, kFromStorage, 70002, 0, 1, 1);
    change(player, kFromStorage, 90001, 0, 1001, 1001);
    const auto fill = [&](int code, int amount) {
        return client.send(player, 165, {{"Item_Index", code}, {"TileAmount", amount}, {"type", 0}});
    };
    EXPECT_EQ(fill(70016, 64)["RESULT"], kCannotPay);
    EXPECT_EQ(fill(90001, 1)["RESULT"], kFailed);
    EXPECT_EQ(fill(70008, 60)["gold"], gold - 60 * tables().items[70008].price.amount);
    EXPECT_THAT(codes(), AllOf(Contains(90001), Not(Contains(70002))));
    EXPECT_EQ(client.gameData(player)["allTile"], 70008);
}

TEST_F(BackendLayout, TheStorageSellsWhatItHoldsAtItsOwnPrice) {
    const auto sell = [&](int amount) {
        return client.send(player, 162, {{"Item_Index", 40012}, {"amount", amount}, {"gold", 999'999}, {"type", 1}});
    };
    client.send(player, 161, {{"Item_Index", 40012}, {"amount", 2}});
    EXPECT_EQ(sell(3)["RESULT"], kFailed);
    EXPECT_EQ(sell(2)["gold"], gold + 2 * 100 * tables().items[40012].listPrice.amount);
    EXPECT_TRUE(client.send(player, 160)["StorageList"].empty());
}

TEST_F(BackendLayout, AStageTakesEachDancerOnceAndNoMoreThanItHolds) {
    const Player veteran = client.signIn("veteran");
    const Json::Value first = client.send(veteran, 153)["StageCharacterList"][0];
    const auto add = [&](const Json::Value& character) {
        return accepted(client.send(veteran, 154,
                                    {{"Interior_Key", first["Interior_Key"]},
                                     {"Character_Key", character},
                                     {"x", 0},
                                     {"y", 1},
                                     {"direction", 3},
                                     {"type", 0}}));
    };
    EXPECT_FALSE(add(first["Character_Key"]));

    std::vector<int> owned;
    inWorld([&](World& world) { owned = world.db.integers("SELECT id FROM characters WHERE user = ?", veteran.key); });
    EXPECT_EQ(std::ranges::count_if(owned, add), 1);

    EXPECT_FALSE(accepted(client.send(player, 155, {{"stageKey", first["stageKey"]}})));
    EXPECT_TRUE(accepted(client.send(veteran, 155, {{"stageKey", first["stageKey"]}})));
    EXPECT_TRUE(add(first["Character_Key"]));
}

}  // namespace
}  // namespace backend
