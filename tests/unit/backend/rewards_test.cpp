/*
 * Hands rewards and gifts straight to a fresh player inside the backend's world, then reads them
 * back through the client's own requests, so a grant passes only if the matching list shows it.
 * give() returns what grant() reported, while listed() and giftBox() look at the replies. The gift
 * tests cover the box's order, its cap and the expiry of its entries.
 */
#include <gmock/gmock.h>

#include "backend/families/gifts.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using ::testing::Contains;

class BackendRewards : public BackendTest {
protected:
    Granted give(RewardKind kind, int value) {
        Granted granted{};
        // The result leaves the lambda by reference, so give() relies on inWorld having run it
        // before it returns.
        inWorld([&](World& world) { granted = grant(world, player.key, {kind, value}); });
        return granted;
    }

    std::vector<int> listed(int protocol, const char* list, const char* key) {
        return column(client.send(player, protocol)[list], key);
    }

    Json::Value giftBox() { return client.send(player, 148, {{"page", 0}, {"LastPresenKey", 0}})["PresentList"]; }

    const Player player = client.newPlayer("받는이");
};

TEST_F(BackendRewards, EachKindArrivesWhereTheClientLooksForIt) {
    const int pop = balances(player).pop;
    // For this kind the returned value is the new balance, not the amount granted.
    EXPECT_EQ(give(RewardKind::UnboxedPop, 7).value, pop + 7);
    give(RewardKind::Roses, 2);
    EXPECT_EQ(client.send(player, 286)["rose"], 2);

    give(RewardKind::Interior, 80012);
    EXPECT_THAT(listed(160, "StorageList", "Item_Index"), Contains(80012));
    const int character = give(RewardKind::Character, 204).key;
    EXPECT_THAT(listed(111, "Character", "Character_Key"), Contains(character));
    const int song = give(RewardKind::Song, 5).key;
    EXPECT_THAT(listed(183, "Music", "musicKey"), Contains(song));
    EXPECT_EQ(give(RewardKind::Song, 5).key, song);

    // The value changes its meaning on the way: 110 goes in as the ticket, and the index of the
    // drawn dance comes out, while the kind stays DrawTicket.
    const Granted drawnDance = give(RewardKind::DrawTicket, 110);
    EXPECT_EQ(drawnDance.kind, RewardKind::DrawTicket);
    EXPECT_GE(tables().dances[drawnDance.value].grade, 3);
    EXPECT_THAT(listed(157, "DanceList", "DanceIndex"), Contains(drawnDance.value));
    EXPECT_GE(tables().characters[give(RewardKind::DrawTicket, 38).value].grade, 3);

    give(RewardKind::Package, 0);
    EXPECT_EQ(giftBox().size(), tables().packages[0].contents.size());
    EXPECT_THROW(give(RewardKind::Character, 99'999), Refusal);
}

TEST_F(BackendRewards, TheOnePageTheClientAsksForHoldsAsManyGiftsAsItsBox) {
    inWorld([&](World& world) {
        for (int i = 0; i < 510; ++i) sendGift(world, player.key, {{RewardKind::Gold, 1}, "선물"});
    });
    const Json::Value gifts = giftBox();
    // Of 510 gifts sent, 502 are listed, so the last valid index below is 501.
    ASSERT_EQ(gifts.size(), 502u);
    EXPECT_GT(gifts[0]["PresentKey"].asInt(), gifts[501]["PresentKey"].asInt());
}

TEST_F(BackendRewards, TheGiftBoxListsNewestFirstNamesBoxesAndDropsWhatHasExpired) {
    inWorld([&](World& world) {
        sendGift(world, player.key, {{RewardKind::GiftBox, 1}, "상자"});
        sendGift(world, player.key, {.reward = {RewardKind::Gold, 5}, .text = "곧 사라짐", .lifetime = 60});
    });
    const Json::Value gifts = giftBox();
    // The gold was sent second and so comes first, with -1 because it is no box.
    EXPECT_EQ(column(gifts, "giftboxType"), (std::vector{-1, 1}));
    EXPECT_EQ(column(gifts, "timeLimit"), (std::vector{0, 1}));
    EXPECT_EQ(gifts[0]["Time"], 60);
    EXPECT_EQ(gifts[0]["strNickName"], "zud");
    EXPECT_NE(gifts[1]["PresentType"], static_cast<int>(RewardKind::GiftBox));

    // A lifetime of 60 is over once exactly 60 seconds have passed.
    pass(60);
    EXPECT_EQ(giftBox().size(), 1u);
}

}  // namespace
}  // namespace backend
