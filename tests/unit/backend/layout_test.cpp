/*
 * Drives the backend with a game's requests and checks that the pieces of a club pass between
 * shop, floor and storage without being doubled, lost or wrongly priced. The fixture makes a
 * player, notes the starting gold and table, and wraps the requests in small helpers, while
 * inWorld reaches the stored state directly for set-up. The order of requests matters, because a
 * piece leaves the floor in one request and is stored by another. Reading the layout also counts
 * as a new start of the game, which settles or undoes whatever was half done.
 */
#include <gmock/gmock.h>

#include "backend/families/floor.h"
#include "backend/families/storage.h"
#include "backend/families/wallet.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Not;

// Values of ACTION in a change request. kStore takes a piece off the floor and no more: a store()
// request has to follow before storage counts the piece, unless a new start settles it first.
constexpr int kBuy = 0, kFromStorage = 1, kMove = 2, kStore = 3;

class BackendLayout : public BackendTest {
protected:
    // Long enough in play to buy anything that the shop sells.
    BackendLayout() {
        // The members are initialised before this body runs, so gold and table were read before
        // the experience was credited.
        inWorld([&](World& world) { credit(world, player.key, RewardKind::Exp, kEveryLevel); });
    }

    // With the fame that the game counts before the change, which an honest request may carry.
    Json::Value change(const Player& who, int action, int code, int key, int x, int y) {
        int fame = 0;
        inWorld([&](World& world) { fame = fameOf(world, who.key); });
        return client.send(
            who, 105,
            {{"ACTION", action}, {"item_Index", code}, {"Interior_Key", key}, {"x", x}, {"y", y}, {"famous2", fame}});
    }

    // jsoncpp compares types first, so a reply that lacks either field gives null, which differs
    // from 0 and counts as refused.
    static bool accepted(const Json::Value& reply) { return reply["STATUS"] == 0 && reply["RESULT"] == 0; }

    Json::Value store(int code, int amount) {
        return client.send(player, 161, {{"Item_Index", code}, {"amount", amount}});
    }

    int stored(int code) {
        const Json::Value list = client.send(player, 160)["StorageList"];
        for (const Json::Value& item : list) {
            if (item["Item_Index"] == code) return item["amount"].asInt();
        }
        return 0;
    }

    std::vector<int> codes() { return column(client.send(player, 104)["Interior"], "Item_Index"); }

    // The piece that the layout shows at a place, as {code, key}, or {0, 0}.
    std::pair<int, int> pieceAt(ItemKind kind, int x, int y) {
        // A place that shows the fill has no entry of its own and gives {0, 0}. If several entries
        // matched, the last would win.
        std::pair<int, int> found{0, 0};
        const Json::Value layout = client.send(player, 104)["Interior"];
        for (const Json::Value& item : layout) {
            if (kindOf(item["Item_Index"].asInt()) == kind && item["x"] == x && item["y"] == y) {
                found = {item["Item_Index"].asInt(), item["Interior_Key"].asInt()};
            }
        }
        return found;
    }

    const Player player = client.newPlayer("꾸미는이");
    const int gold = balances(player).gold;
    const Json::Value table = firstOfKind(client.send(player, 104), ItemKind::Table);
};

TEST_F(BackendLayout, APurchaseIsChargedWithItsDiscountOrNotPlacedAtAll) {
    const Item& onSale = tables().items[80007];
    ASSERT_LT(onSale.price.amount, onSale.listPrice.amount);
    // The request names the piece with a million on top of the table's id 80007, and the charge is
    // the price of that id.
    EXPECT_EQ(change(player, kBuy, 1'080'007, 0, 7, 7)["gold"], gold - onSale.price.amount);
    EXPECT_THAT(codes(), Contains(1'080'007));

    EXPECT_EQ(change(player, kBuy, 30008, 0, 0, 0)["RESULT"], kCannotPay);
    EXPECT_THAT(codes(), Not(Contains(30008)));
}

TEST_F(BackendLayout, MusicBoxesStandAsManyAsTheLevelAllowsFromTheShopOrFromStorage) {
    const int allowed = tables().levels[50].musicBoxes;
    std::vector<int> boxes;
    for (int x = 0; x < allowed; ++x) boxes.push_back(change(player, kBuy, 11, 0, x, 5)["Interior_Key"].asInt());
    EXPECT_EQ(change(player, kBuy, 11, 0, 0, 6)["RESULT"], kFailed);

    // Putting one box away makes room, and bringing it back from storage takes that room again, so
    // the purchase after it is refused like the one before.
    ASSERT_TRUE(accepted(change(player, kStore, 11, boxes[0], 0, 0)));
    ASSERT_EQ(store(11, 1)["RESULT"], 0);
    EXPECT_TRUE(accepted(change(player, kFromStorage, 11, 0, 0, 6)));
    EXPECT_EQ(change(player, kBuy, 11, 0, 1, 6)["RESULT"], kFailed);
}

TEST_F(BackendLayout, AnItemIsSoldForGoldOnceTheExperienceReachesItsLevelBeforeTheLevelUpIsCelebrated) {
    const Player novice = client.newPlayer("새내기");
    EXPECT_EQ(tables().items[40008].level, 8);
    EXPECT_EQ(change(novice, kBuy, 40008, 0, 2, 5)["RESULT"], kFailed);
    // The levels are indexed from 0: entry 7 holds the experience that opens level 8, the level of
    // the item.
    inWorld([&](World& world) { credit(world, novice.key, RewardKind::Exp, tables().levels[7].exp); });
    EXPECT_TRUE(accepted(change(novice, kBuy, 40008, 0, 2, 5)));
    EXPECT_EQ(client.gameData(novice)["lv"], 1);
}

TEST_F(BackendLayout, AnItemStaysInItsClubAndRemainsWhatItIs) {
    const int key = table["Interior_Key"].asInt();
    const Player other = client.newPlayer("이웃");
    EXPECT_FALSE(accepted(change(other, kStore, 40001, key, 0, 0)));
    EXPECT_FALSE(accepted(change(other, kMove, 40001, key, 0, 0)));
    // Here the key is right but the code names another item, which would turn one piece into
    // another.
    EXPECT_FALSE(accepted(change(player, kMove, 40012, key, 0, 0)));
    // The floor of a new club runs from 0 to 7 both ways, so 8 lies outside.
    EXPECT_FALSE(accepted(change(player, kMove, 40001, key, 8, 0)));
    EXPECT_FALSE(accepted(change(player, kBuy, 100001, 0, 8, 8)));
    EXPECT_TRUE(accepted(change(player, kStore, 40001, key, -23, -23)));
    EXPECT_EQ(balances(player).gold, gold);
}

TEST_F(BackendLayout, WhatLeavesTheFloorIsStoredOnceAndPlacedOnce) {
    ASSERT_TRUE(accepted(change(player, kStore, 40001, table["Interior_Key"].asInt(), 0, 0)));
    EXPECT_FALSE(accepted(store(40001, 2)));
    EXPECT_TRUE(accepted(store(40001, 1)));
    EXPECT_FALSE(accepted(store(40001, 1)));
    EXPECT_EQ(stored(40001), 1);

    // The placement takes the copy; the game's word that it took it out changes nothing more.
    EXPECT_TRUE(accepted(change(player, kFromStorage, 40001, 40001, 2, 2)));
    EXPECT_TRUE(accepted(client.send(player, 162, {{"Item_Index", 40001}, {"amount", 1}, {"gold", 0}, {"type", 0}})));
    EXPECT_EQ(stored(40001), 0);
    EXPECT_FALSE(accepted(change(player, kFromStorage, 40001, 40001, 3, 3)));
}

TEST_F(BackendLayout, AFillChargesThePlacesThatShowAnotherPieceAndFreesWhatTheyShowed) {
    ASSERT_TRUE(accepted(change(player, kBuy, 70002, 0, 1, 1)));
    ASSERT_TRUE(accepted(change(player, kBuy, 90001, 0, 1001, 1001)));
    const int left = balances(player).gold;
    inWorld([&](World& world) { storeItem(world, player.key, 70008, 4); });
    const auto fill = [&](int code, int amount) {
        return client.send(player, 165, {{"Item_Index", code}, {"TileAmount", amount}, {"type", 0}});
    };
    EXPECT_EQ(fill(70016, 64)["RESULT"], kCannotPay);
    EXPECT_EQ(fill(90001, 1)["RESULT"], kFailed);
    EXPECT_EQ(fill(70008, 64)["RESULT"], kFailed);  // four come from storage
    // The amount is what the shop must supply: 64 places less the four copies in storage make 60.
    // The refused fills before it cost nothing, as left is still the balance that is charged.
    EXPECT_EQ(fill(70008, 60)["gold"], left - 60 * tables().items[70008].price.amount);
    // Of the 64 places 63 showed 70112 and one showed 70002. Once the 63 are stored, a claim of
    // two more is refused.
    EXPECT_TRUE(accepted(store(70112, 63)));
    EXPECT_FALSE(accepted(store(70112, 2)));
    EXPECT_TRUE(accepted(store(70002, 1)));

    EXPECT_THAT(codes(), AllOf(Contains(90001), Not(Contains(70002))));
    EXPECT_EQ(client.gameData(player)["allTile"], 70008);
    EXPECT_EQ(stored(70008), 0);
    EXPECT_EQ(stored(70112), 63);
    EXPECT_EQ(stored(70002), 1);
}

TEST_F(BackendLayout, TheStorageSellsWhatItHoldsAtItsOwnPrice) {
    const auto sell = [&](int amount) {
        return client.send(player, 162, {{"Item_Index", 40012}, {"amount", amount}, {"gold", 999'999}, {"type", 1}});
    };
    inWorld([&](World& world) { storeItem(world, player.key, 40012, 2); });
    EXPECT_EQ(sell(3)["RESULT"], kFailed);
    // The gold named in the request is ignored. With a list price of 5, two copies would bring 2 *
    // 100 * 5 = 1000.
    EXPECT_EQ(sell(2)["gold"], gold + 2 * 100 * tables().items[40012].listPrice.amount);
    EXPECT_TRUE(client.send(player, 160)["StorageList"].empty());
}

// The game stores what a tile covers just before it lays the tile: a tile of the fill has no key to store it by.
TEST_F(BackendLayout, ACoverStoresWhatThePlaceShowedOnceTheTileIsLaid) {
    // Accepted ahead of the cover, but not counted until a tile is laid over the fill at 1, 1.
    EXPECT_TRUE(accepted(store(70112, 1)));
    EXPECT_EQ(stored(70112), 0);
    EXPECT_TRUE(accepted(change(player, kBuy, 70008, 0, 1, 1)));
    EXPECT_EQ(stored(70112), 1);

    // The key is read before the tile is taken up, because a read of the layout in the middle of a
    // cover would undo it.
    const int key = pieceAt(ItemKind::FloorTile, 1, 1).second;
    ASSERT_TRUE(accepted(change(player, kStore, 70008, key, 0, 0)));
    EXPECT_TRUE(accepted(store(70008, 1)));
    EXPECT_FALSE(accepted(change(player, kFromStorage, 70112, 0, 2, 2)));  // the place of the one just stored waits
    EXPECT_TRUE(accepted(change(player, kFromStorage, 70112, 0, 1, 1)));
    EXPECT_EQ(stored(70008), 1);
    EXPECT_EQ(stored(70112), 0);
    EXPECT_EQ(pieceAt(ItemKind::FloorTile, 1, 1).first, 70112);
}

TEST_F(BackendLayout, AGameThatStopsInTheMiddleOfACoverFindsTheClubAsBefore) {
    ASSERT_TRUE(accepted(change(player, kBuy, 70008, 0, 1, 1)));
    ASSERT_TRUE(accepted(change(player, kStore, 70008, pieceAt(ItemKind::FloorTile, 1, 1).second, 0, 0)));
    ASSERT_TRUE(accepted(store(70008, 1)));
    EXPECT_FALSE(accepted(client.send(player, 162, {{"Item_Index", 70008}, {"amount", 1}, {"gold", 2}, {"type", 1}})));

    // Reading the layout is the new start: the tile is back in its place, and so it must not be in
    // storage as well.
    EXPECT_EQ(pieceAt(ItemKind::FloorTile, 1, 1).first, 70008);
    EXPECT_EQ(stored(70008), 0);
    EXPECT_TRUE(accepted(store(70112, 1)));
    EXPECT_EQ(pieceAt(ItemKind::FloorTile, 2, 2).first, 0);  // a new start: what was stored ahead stays out
    EXPECT_EQ(stored(70112), 0);

    // A piece put away whose storing was cut off is in storage at the next start.
    ASSERT_TRUE(accepted(change(player, kStore, 40001, table["Interior_Key"].asInt(), 0, 0)));
    // Unlike the tile, the table is not put back: its old place at 6, 2 is empty and the copy has
    // gone to storage by itself, so storing it again is refused.
    EXPECT_EQ(pieceAt(ItemKind::Table, 6, 2).first, 0);
    EXPECT_EQ(stored(40001), 1);
    EXPECT_FALSE(accepted(store(40001, 1)));
}

TEST_F(BackendLayout, SwapsMoveTilesAndWallsWithoutMakingAny) {
    // A single tile onto a place of the fill: the fill's tile comes to where the single one was.
    ASSERT_TRUE(accepted(change(player, kBuy, 70002, 0, 2, 2)));
    const int moved = pieceAt(ItemKind::FloorTile, 2, 2).second;
    EXPECT_TRUE(accepted(change(player, kMove, 70002, moved, 3, 3)));
    const auto [code, key] = pieceAt(ItemKind::FloorTile, 2, 2);
    EXPECT_EQ(code, 70112);
    EXPECT_EQ(change(player, kFromStorage, 70112, 0, 2, 2)["Interior_Key"], key);
    EXPECT_EQ(pieceAt(ItemKind::FloorTile, 3, 3).second, moved);

    // Two places of the walls that show the fill and the first look, after the club grew.
    client.send(player, 165, {{"Item_Index", 90001}, {"TileAmount", 16}, {"type", 1}});
    inWorld([&](World& world) { world.db.run("UPDATE clubs SET enlarged = 1 WHERE user = ?", player.key); });
    // First half of a swap: the fill at 3 gives way to the first look, which has to come from a
    // place that still shows it. Place 5 shows the fill, so the second half is refused there;
    // place 8 came with the larger club and shows the first look.
    EXPECT_TRUE(accepted(change(player, kFromStorage, 1'090'127, 1'090'127, 3, 3)));
    EXPECT_FALSE(accepted(change(player, kFromStorage, 1'090'001, 1'090'001, 5, 5)));
    EXPECT_TRUE(accepted(change(player, kFromStorage, 1'090'001, 1'090'001, 8, 8)));
    EXPECT_EQ(pieceAt(ItemKind::InnerWall, 3, 0).first, 1'090'127);
    EXPECT_EQ(pieceAt(ItemKind::InnerWall, 8, 0).first, 1'090'001);

    // Half a swap is undone when the game starts again.
    EXPECT_TRUE(accepted(change(player, kFromStorage, 90127, 90127, 1004, 1004)));
    EXPECT_EQ(pieceAt(ItemKind::InnerWall, 1004, 0).first, 0);
    EXPECT_EQ(stored(90001), 0);
    EXPECT_EQ(stored(90127), 16);  // what the fill covered, which the test never stored
}

TEST_F(BackendLayout, TheFameIsThatOfTheFloorTheInnerWallsTheFurnitureAndTheMainCharacter) {
    int mainCharacter = 0;
    int fame = 0;
    const auto count = [&] { inWorld([&](World& world) { fame = fameOf(world, player.key); }); };
    inWorld([&](World& world) {
        mainCharacter = *world.db.integer(
            "SELECT character FROM characters WHERE id = (SELECT main_character FROM users WHERE id = ?)", player.key);
    });
    const auto fameOfItem = [&](int code) { return tables().items[code].fame; };
    const int furniture = fameOfItem(60001) + fameOfItem(40001) + 2 * fameOfItem(50001);
    count();
    // The tiles and inner walls that a new club starts with are left out of the sum, so the check
    // also holds that they bring no fame.
    EXPECT_EQ(fame, furniture + tables().characters[mainCharacter].fame);

    ASSERT_TRUE(accepted(change(player, kBuy, 70008, 0, 1, 1)));
    ASSERT_TRUE(accepted(client.send(player, 165, {{"Item_Index", 90001}, {"TileAmount", 16}, {"type", 1}})));
    const int before = fame;
    count();
    // One tile and 16 places of wall are added: the wall's fame counts once for each place that
    // the fill covers.
    EXPECT_EQ(fame, before + fameOfItem(70008) + 16 * fameOfItem(90001));
    EXPECT_EQ(client.gameData(player)["famous2"], fame);
}

}  // namespace
}  // namespace backend
