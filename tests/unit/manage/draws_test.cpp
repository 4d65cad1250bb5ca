/*
 * Follows a draw from its start to the screen that shows the prize, and checks the lists of what a
 * draw can give. startDraw refuses on the character limit, the waiting time or the balance;
 * otherwise it takes the price at once and queues one request. The reply confirms the balance,
 * puts the prizes in the inventory and moves xCashShop to its next screen. The tests rewrite rows
 * of the shared tables and counters, so the constructor loads the tables again and refills the
 * purse before each one.
 */
#include "manage/draws.h"

#include "club/inventory.h"
#include "engine/node.h"
#include "manage/collection.h"
#include "manage/interior_shop.h"
#include "manage/new_marks.h"
#include "manage/shop/view.h"
#include "manage/ten_pull.h"
#include "runtime/tables.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

constexpr int kFreeCharacter = 0;
constexpr int kCharacterForGold = 4;
constexpr int kDanceForPop = 7;
constexpr int kTenCharacters = 8;
constexpr int kTenDances = 9;

class DrawsTest : public MessageTest {
protected:
    DrawsTest() {
        support::loadRealTables();
        // Enough for the draws below, so that a refusal comes from some other rule unless a test
        // lowers the balance itself.
        xPlayer.gold = xPlayer.pop = 100'000;
    }

    // Fills up to the count and removes nobody, so a test can raise the number step by step but
    // not lower it.
    static void ownCharacters(int count) {
        while (xInventoryCharacter.size() < count) xInventoryCharacter.add();
    }

    // Numbers the dances from 0 to cards - 1, and gives an empty list for no cards. It has to be
    // called after startDraw, since it reports the balance with the price already taken.
    static std::string tenPullReply(int cards) {
        std::string list;
        for (int card = 0; card < cards; ++card) list += format(R"(%s{"DanceIndex": %d})", card ? "," : "", card);
        return format(R"("total_balance": %d, "Dances": [%s])", xPlayer.pop, list.c_str());
    }
};

TEST_F(DrawsTest, AGoldDrawTakesTheLastCoinAndIsCheckedAgainstMoney) {
    const int price = drawProductData(kCharacterForGold).price;
    xPlayer.gold = price - 1;
    startDraw(kCharacterForGold);
    EXPECT_EQ(xPopup.type, Popup::NoGold);
    EXPECT_EQ(netEventCount(), 0);

    // The popup was looked at but not taken, so the play state is cleared by hand before the next
    // draw.
    playState = PlayState::None;
    xPlayer.gold = price;
    startDraw(kCharacterForGold);
    EXPECT_EQ(xPlayer.gold, 0);
    EXPECT_EQ(sendQueued()["action"], 0);
    // The balance to compare is in the field money, which agrees with the 0 left. The 7 in gold
    // differs on purpose: compared with that, the draw would look like a mismatch.
    answerQueued(R"("money": 0, "gold": 7, "Character_Key": 55, "Character_Index": 12)");
    EXPECT_EQ(xCashShop, CashShop::Character);
    EXPECT_EQ(xNewCharacter.item, 12);
    EXPECT_EQ(userCharacter(55).ownerKey, kUserKey);
    EXPECT_TRUE(checkNewCharacter(55));
}

TEST_F(DrawsTest, TheCharacterLimitStopsOnlyPaidCharacterDraws) {
    // The limit looks at what is owned before the draw, not at what the draw would add, so ten
    // more are still allowed at 99 and none at 100.
    ownCharacters(99);
    startDraw(kTenCharacters);
    EXPECT_EQ(netEventCount(), 1);

    ownCharacters(100);
    for (const int product : {kCharacterForGold, kTenCharacters}) {
        startDraw(product);
        EXPECT_EQ(takePopup(Popup::Notice), "최대치 초과(100명)");
    }
    EXPECT_EQ(xPlayer.gold, 100'000);

    // Makes the free draw due, so that the waiting time cannot be what stops it. With the ten-pull
    // from before, the free draw and the dance draw bring the queue to 3; the two refused ones
    // added nothing and cost nothing.
    xInteriorShop.freeDrawSeconds.fill(INT_MAX);
    startDraw(kFreeCharacter);
    startDraw(kDanceForPop);
    EXPECT_EQ(netEventCount(), 3);
}

TEST_F(DrawsTest, AFreeDrawIsDueASecondAfterItsInterval) {
    int& waited = xInteriorShop.freeDrawSeconds[kFreeCharacter];
    // Having waited exactly the interval is not enough; one second more is. Starting the draw sets
    // the count back to 0 without waiting for the reply.
    waited = drawProductData(kFreeCharacter).freeSeconds;
    startDraw(kFreeCharacter);
    EXPECT_NE(takePopup(Popup::Notice), "");

    ++waited;
    startDraw(kFreeCharacter);
    EXPECT_EQ(xCashShop, CashShop::AwaitingCharacter);
    EXPECT_EQ(waited, 0);
}

TEST_F(DrawsTest, RepeatsOfATenPullGetCheaperThreeTimes) {
    xPremiumData[kTenDances].price = 300;
    // Each repeat takes a further tenth of 300 off, down to 210, where both the price and the
    // repeat count sent stay. The count goes up with each answered pull, so every request has to
    // be answered before the next.
    for (const auto& [repeats, price] : {std::pair{0, 300}, {1, 270}, {2, 240}, {3, 210}, {3, 210}}) {
        const int before = xPlayer.pop;
        startDraw(kTenDances);
        EXPECT_EQ(before - xPlayer.pop, price);
        EXPECT_EQ(sendQueued()["type"], repeats);
        answerQueued(tenPullReply(kTenPullCards));
    }
    // Dance 9 is the last card of a full reply, so 5 here means that no pull lost its end.
    EXPECT_EQ(xInventoryDance[9], 5);
}

TEST_F(DrawsTest, AnUnknownResultIsFatal) {
    for (const int product : {kCharacterForGold, kDanceForPop, kTenCharacters, kTenDances}) {
        startDraw(product);
        const int protocol = sendQueued()["PROTOCOL"];
        answerQueued(R"("RESULT": 7)");
        // The message gives the protocol number with the opposite sign to the one in the request.
        EXPECT_EQ(takePopup(Popup::Fatal), format("Recv(%d)(7)실패\n", -protocol));
    }
}

TEST_F(DrawsTest, AShortTenPullShowsACardForEachPrizeAndAnEmptyOneNone) {
    loadPictures({Atlas{0}});
    xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
    xGame.ticks = 1;
    // Each press is preceded by a drawing, and both buttons are pressed at the same place. Which
    // of them the press means depends on whether a card is still closed.
    const auto pressOpenAll = [] {
        drawShopScreen();
        xTouch = {lcdW - 100, lcdH - 50, 2, 2};
        touchType = TouchType::Began;
        touchTypeTemp = TouchEvent::Press;
        keyShopScreen({});
    };
    for (const int cards : {kTenPullCards - 1, 0}) {
        startDraw(kTenDances);
        sendQueued();
        answerQueued(tenPullReply(cards));
        EXPECT_EQ(xCashShop, CashShop::Ten);
        EXPECT_EQ(xGacha10.dealt, cards);
        if (cards > 0) pressOpenAll();  // "전부 열기"
        pressOpenAll();                 // "확인", since no card is left closed
        EXPECT_EQ(xCashShop, CashShop::Shop) << cards;
    }
    // Left as it was, the shop would wait for characters that never come.
    startDraw(kTenCharacters);
    sendQueued();
    answerQueued(format(R"("total_balance": %d, "Characters": [])", xPlayer.pop));
    EXPECT_EQ(xCashShop, CashShop::Ten);
    EXPECT_EQ(xGacha10.dealt, 0);
    EXPECT_FALSE(isPopupOpen());
    // The pull of nine gave dances 0 to 8 once each, and the empty one added nothing.
    EXPECT_THAT((std::array{xInventoryDance[0], xInventoryDance[8], xInventoryDance[9]}),
                testing::ElementsAre(1, 1, 0));
}

TEST_F(DrawsTest, ContentsListEachPrizeOnceAndTheBestFirst) {
    xStreetCharacters.all.clear();
    for (const int group : {3, 1, 4, 5}) {  // the ten-pull's two tables share groups 4 and 5, and neither has 1
        // Row, group and grade are the same number, so the list can be read directly as the order
        // of grades.
        xCharacterData[group].gachaGroup = xCharacterData[group].grade = group;
        xStreetCharacters.all.add(group);
    }
    const auto contents = drawContents(drawProduct(kTenCharacters));
    EXPECT_THAT(std::vector(contents.begin(), contents.end()), testing::ElementsAre(5, 4, 3));
}

// A character is listed by an entry of its group whose job filter admits its job; a filter past the four jobs admits
// nobody. Dances go by their group alone.
TEST_F(DrawsTest, ContentsListOnlyTheJobsThatAnEntryAdmits) {
    constexpr int kGroup = 90;
    xStreetCharacters.all.clear();
    for (const Job job : {Job::Dj, Job::Bartender, Job::Dancer, Job::Ticketer}) {
        // The rows follow the order of the jobs above: 0 is the DJ, 1 the bartender, 2 the dancer
        // and 3 the ticket seller.
        const int row = xStreetCharacters.all.size();
        xCharacterData[row].gachaGroup = kGroup;
        xCharacterData[row].job = job;
        xStreetCharacters.all.add(row);
    }
    // Both tables of the ten-pull are emptied and one entry is put back, so the filter under test
    // alone decides who is listed.
    const auto listed = [](int filter) {
        xGachaData[37].entries = {};
        xGachaData[38].entries = {};
        xGachaData[37].entries.add({kGroup, GachaJobs{filter}});
        const auto contents = drawContents(drawProduct(kTenCharacters));
        return std::vector(contents.begin(), contents.end());
    };
    EXPECT_THAT(listed(0), testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_THAT(listed(1), testing::ElementsAre(2));
    EXPECT_THAT(listed(2), testing::ElementsAre(0));
    EXPECT_THAT(listed(3), testing::ElementsAre(1));
    EXPECT_THAT(listed(4), testing::ElementsAre(3));
    EXPECT_THAT(listed(5), testing::IsEmpty());

    xDance.all.clear();
    xDance.all.add(7);
    xDanceData[7].gachaGroup = kGroup;
    xGachaData[109].entries = {};
    xGachaData[110].entries = {};
    // Filter 5 admitted no character above, yet the dance of this group is listed.
    xGachaData[109].entries.add({kGroup, GachaJobs{5}});
    EXPECT_EQ(drawContents(drawProduct(kTenDances)).size(), 1);
}

TEST_F(DrawsTest, TheBookOpensOnItsFirstItemOrOnNone) {
    xDance.all.clear();
    initCollection();
    EXPECT_EQ(xCollection.picked, kNone);

    for (const auto& [dance, grade] : {std::pair{1, 0}, {2, 3}, {3, 3}}) {
        xDanceData[dance].grade = grade;
        xDance.all.add(dance);
    }
    // Dances 2 and 3 share the highest grade, and the earlier of them comes first; dance 1 was
    // added before both but has a lower grade.
    initCollection();
    EXPECT_EQ(xCollection.picked, 2);
}

}  // namespace
