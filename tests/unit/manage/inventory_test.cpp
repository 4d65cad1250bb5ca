/*
 * Checks the lists built from the player's characters and dances, and what selling, composing and
 * choosing a main character do to them. The fixture loads the real tables, clears the club and
 * sets known balances. Tests then fill the global inventories, call an init function that builds a
 * list, and read that list back from its own global. Where the server takes part, sendQueued()
 * hands over the request the game has queued and answerQueued() plays the reply, so the two go in
 * that order.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "club/facilities/facilities.h"
#include "club/world_map.h"
#include "engine/node.h"
#include "manage/manage.h"
#include "runtime/save.h"
#include "runtime/tables/tuning.h"
#include "server/messages/inventory.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::ElementsAre;

// Rows of the character table.
constexpr int kNoviceDj = 0;
constexpr int kNoviceBartender = 1;
constexpr int kNoviceDancer = 2;
// A row of the dance table, unlike the three above: it indexes xInventoryDance.
constexpr int kSpecialOfNoviceDancer = 2;

// Searches the table as loaded, so it gives a usable row only after the fixture's constructor has
// run.
int rowOfGrade(int grade) {
    return findIndex(xCharacterData, [&](const XCHARACTERDATA& character) { return character.grade == grade; });
}

class InventoryTest : public MessageTest {
protected:
    // The main character and the dance slots are set to kNone and not to 0, because 0 is a real
    // row of the dance table and a dance left in xDancerEdit.slots lowers what
    // getRemainDanceCount() returns.
    InventoryTest() {
        support::loadRealTables();
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        clearFacilities();
        xPlayer.gold = 10'000;
        xPlayer.pop = 100;
        xPlayer.mainCharacter = kNone;
        xDancerEdit.slots.fill(kNone);
    }

    // Keys count from 1.
    int own(int index) {
        gainCharacter(++lastKey_, index);
        return lastKey_;
    }

    // Gives each key a bar of its own. prcWorking() comes last, so that it sees all the posts
    // filled.
    static void employ(std::initializer_list<int> keys) {
        for (const int key : keys) xBar.add()->staff.userCharacterKey = key;
        prcWorking();
    }

    static std::vector<std::pair<int, int>> keysAndCopies() {
        std::vector<std::pair<int, int>> cards;
        for (const CharacterCard& card : xCharacterShop.cards) cards.emplace_back(card.key, card.copies);
        return cards;
    }

    // The base gets key 1 and the five DJs keys 2 to 6, so candidate i is the character with key i
    // + 2. The toggles put 0 in and take it out again, leaving 3, 1, 4 and 2 in the order they
    // were picked. The last toggle of 0 finds four chosen and adds nothing.
    void chooseFourNovices() {
        xCharacterCompose.base = own(kNoviceDancer);
        for (int i = 0; i < 5; ++i) own(kNoviceDj);
        setWorldMapState(Screen::CharacterCompose);
        for (const int candidate : {3, 0, 1, 0, 4, 2, 0}) xCharacterCompose.toggle(candidate);
    }

private:
    int lastKey_ = 0;
};

// The keys run from 1 in the order of the own() calls: bartender 1, dj 2, star 3, noviceAtWork 4,
// main 5, an unnamed DJ 6 and expertAtWork 7. Only the DJs 2 and 6 are both free and alike, so
// only they share a card.
TEST_F(InventoryTest, CardsAreOrderedByPostThenGradeAndFreeCopiesStack) {
    const int bartender = own(kNoviceBartender);
    const int dj = own(kNoviceDj);
    const int star = own(rowOfGrade(5));
    const int noviceAtWork = own(kNoviceDj);
    const int main = xPlayer.mainCharacter = own(kNoviceDj);
    own(kNoviceDj);
    const int expertAtWork = own(rowOfGrade(2));
    employ({noviceAtWork, expertAtWork});

    initCharacterShop();
    using Card = std::pair<int, int>;
    // The main character leads, then the two at work by falling grade, then the free ones. A
    // five-star character without a post therefore still comes after a novice with one. The stack
    // may carry the key of either of its copies, hence the loose match on its key.
    EXPECT_THAT(keysAndCopies(), ElementsAre(Card{main, 1}, Card{expertAtWork, 1}, Card{noviceAtWork, 1}, Card{star, 1},
                                             testing::Pair(testing::Ge(dj), 2), Card{bartender, 1}));

    xCharacterShop.tab = CharacterTab::Ticketers;
    initCharacterShop();
    for (const CharacterCard& card : xCharacterShop.cards) EXPECT_EQ(characterData(card.index).job, Job::Ticketer);
}

TEST_F(InventoryTest, ListsHoldAllThatCanBeOwned) {
    for (int index = 0; index < 300; ++index) own(index);
    while (!xInventoryCharacter.full()) xCharacterCompose.base = own(kNoviceDj);
    initCharacterShop();
    EXPECT_EQ(xCharacterShop.cards.size(), 300);
    // The first loop gives one DJ and the second fills the inventory with more, all of them free.
    // With 299 single cards beside this stack, 213 copies mean 512 characters in all.
    EXPECT_THAT(keysAndCopies(), testing::Contains(testing::Pair(testing::_, 213)));
    // The base is the last DJ gained, since the filling loop overwrites it on each pass.
    initCharacterCompose();
    EXPECT_EQ(xCharacterCompose.candidates.size(), kMostCharacterCandidates);

    xInventoryDance.fill(1'000'000);
    xPlayer.mainCharacter = own(kNoviceDancer);
    initDancerEdit(Screen::Floor);
    // The list has one entry more than there are dances, and a million copies of each make it no
    // longer.
    EXPECT_EQ(xDancerEdit.dances.size(), 1 + kMaxDances);
}

// The list is built again at once, and would show the former main character at work, and the new one free.
TEST_F(InventoryTest, ANewMainCharacterIsAtWorkInTheListBuiltAtOnce) {
    const int former = xPlayer.mainCharacter = own(kNoviceDj);
    const int chosen = own(rowOfGrade(3));
    // Puts the former main character at work first, so that the checks below see a change and not
    // a starting state.
    prcWorking();
    xCharacterShop.pickedKey = chosen;
    xCharacterShop.detailOpen = true;
    // The point must lie on the button that makes the picked character the main one, so these
    // offsets from the screen's centre have to follow the panel's layout. The press alone is
    // enough; no release is sent.
    xTouch = {cx - 103, cy + 150, 2, 2};
    touchType = TouchType::Began;
    touchTypeTemp = TouchEvent::Press;
    keyCharacterShopInfo();

    ASSERT_EQ(xPlayer.mainCharacter, chosen);
    EXPECT_TRUE(isWorking(chosen));
    EXPECT_FALSE(isWorking(former));
    ASSERT_EQ(xCharacterShop.cards.size(), 2);
    EXPECT_EQ(xCharacterShop.cards[0].key, chosen);
    EXPECT_FALSE(xCharacterShop.cards[1].working);
}

// Nothing stays picked that points at the sold copy.
TEST_F(InventoryTest, ASoldCharacterLeavesTheListAndTheSelection) {
    // The two DJs share one card of two copies, so the sale has to shrink the stack and leave it
    // under the key of the copy that remains.
    const int sold = own(kNoviceDj);
    const int kept = own(kNoviceDj);
    initCharacterShop();
    xCharacterShop.pickedKey = sold;
    xCharacterShop.detailOpen = true;
    // Read before the sale, because the price belongs to the picked character and the sale drops
    // that selection.
    const int price = pickedCharacterSellPrice();
    sellPickedCharacter();

    EXPECT_EQ(xPlayer.gold, 10'000 + price);
    EXPECT_THAT(keysAndCopies(), ElementsAre(std::pair{kept, 1}));
    EXPECT_FALSE(xCharacterShop.detailOpen);
    EXPECT_NE(xCharacterShop.pickedKey, sold);
}

TEST_F(InventoryTest, AHundredNewMarksAreKeptAcrossRuns) {
    // Keys 1 to 101 are gained, one more than there is room to mark, and it is the latest that
    // goes unmarked.
    for (int i = 0; i < 101; ++i) own(kNoviceDj);
    // Emptying the data in memory stands for a restart: a mark can come back only if it had
    // already reached the save slot.
    xSaveRank = {};
    ASSERT_TRUE(gameLoad(SaveSlot::Rank));
    EXPECT_TRUE(checkNewCharacter(100));
    EXPECT_FALSE(checkNewCharacter(101));

    // Clearing has to reach the slot as well, or the load that follows would bring the marks back.
    clearNewCharacterIcons();
    ASSERT_TRUE(gameLoad(SaveSlot::Rank));
    EXPECT_FALSE(checkNewCharacter(100));
}

TEST_F(InventoryTest, ACopyInAnotherCharactersSlotIsNotFree) {
    const int first = own(kNoviceDj);
    const int second = own(kNoviceDancer);
    xInventoryDance[5] = xInventoryDance[kSpecialOfNoviceDancer] = 1;
    meetUserCharacter(first)->dances[0] = 5;
    meetUserCharacter(second)->dances[0] = kSpecialOfNoviceDancer;

    // There is one copy of dance 5 and the first character wears it, so the second has 1 - 1 = 0
    // left. The wearer itself still counts that copy as available, and the infinite count takes no
    // notice of these slots.
    EXPECT_EQ(getRemainDanceCount(second, 5), 0);
    EXPECT_EQ(getRemainDanceCount(first, 5), 1);
    EXPECT_EQ(getRemainDanceCountInfinite(second, 5), 1);
    // The second character wears its own special dance, which uses up no copy, so the first still
    // finds one.
    EXPECT_EQ(getRemainDanceCount(first, kSpecialOfNoviceDancer), 1);
    xDancerEdit.slots[1] = 5;
    // The count may fall below 0: one copy, less the one worn by the first character, less the one
    // in the edited slots, gives -1.
    EXPECT_EQ(getRemainDanceCount(second, 5), -1);
}

TEST_F(InventoryTest, TheBaseCopyOfADanceIsNoMaterial) {
    xInventoryDance[0] = xInventoryDance[7] = 1;
    xInventoryDance[3] = 3;
    xDanceCompose.base = 3;
    initDanceCompose();
    // Three copies of dance 3 less the base leave two materials, each with an entry of its own.
    // Dance 7 is owned too but is not offered.
    EXPECT_THAT(std::span<int>(xDanceCompose.candidates), ElementsAre(0, 3, 3));
}

TEST_F(InventoryTest, EveryCopyOfADanceIsAMaterialUpToFiveHundredAndTwelve) {
    const int grade = danceData(3).grade;
    xDanceCompose.base = 3;
    xInventoryDance[3] = 100;
    initDanceCompose();
    EXPECT_EQ(xDanceCompose.candidates.size(), 99);

    xInventoryDance.fill(1'000'000);
    initDanceCompose();
    const int first = findIndex(xDanceData, [&](const XDANCEDATA& dance) { return dance.grade == grade; });
    EXPECT_EQ(xDanceCompose.candidates.size(), kMostDanceCandidates);
    // The first row of the base's grade has copies enough to fill the list alone, so no later
    // dance gets in.
    EXPECT_EQ(std::ranges::count(xDanceCompose.candidates, first), kMostDanceCandidates);
}

// A discount past 100 would make a price below 0, whose payment adds gold; one below 0 would raise the price.
TEST_F(InventoryTest, ADiscountedPriceIsRoundedDownAndNeverBelowNothing) {
    // The discount is held between 0 and 100 before it is applied: 150 gives a price of 0, and -20
    // leaves 1000 as it is. With 999 and 33, 999 * 67 / 100 is 669.33, which becomes 669.
    for (const auto& [cost, discount, price] :
         {std::array{1000, 30, 700}, {1000, 33, 670}, {999, 33, 669}, {1000, 150, 0}, {1000, -20, 1000}}) {
        xChs[toInt(Tuning::ComposeGoldByGrade)] = cost;
        xEventCompose.danceForGold[0] = discount;
        EXPECT_EQ(danceComposeOffer().price.amount, price);
    }
}

TEST_F(InventoryTest, ACompositionIsSentOnceAndItsResultIsThePlayers) {
    chooseFourNovices();
    xEventCompose.characterForPop[0] = 10;
    composeCharacterForPop();
    xGame.ticks = 10;
    // Nothing may be queued during the first 23 frames, and exactly one request within the next
    // three.
    for (int frame = 0; frame < 23; ++frame) drawCharacterCompose();
    EXPECT_EQ(netEventCount(), 0);
    for (int frame = 0; frame < 3; ++frame) drawCharacterCompose();
    ASSERT_EQ(netEventCount(), 1);

    const Reply request = sendQueued();
    EXPECT_THAT(request.numbered<5>("Character_Key"), ElementsAre(1, 5, 3, 6, 4));
    EXPECT_THAT(request.numbered<2>("Character_Index"), ElementsAre(kNoviceDancer, kNoviceDj));
    EXPECT_EQ(request["Type"], 1);
    EXPECT_EQ(request["eventState"], 1);

    answerQueued(R"("RESULT": 0, "gold": 1, "total_balance": 96, "Character_Key": 77, "Character_Index": 60)");
    EXPECT_EQ(xCharacterCompose.state, ComposeState::Result);
    // Six characters were owned; the base and four materials are used up and the result is added:
    // 6 - 5 + 1 = 2.
    EXPECT_EQ(xInventoryCharacter.size(), 2);
    EXPECT_EQ(userCharacter(77).ownerKey, kUserKey);
    EXPECT_TRUE(checkNewCharacter(77));
}

// The server's answer is shown as it comes; a dance beyond the counts is counted nowhere.
TEST_F(InventoryTest, AComposedDanceIsRevealedAndCountedWithinTheCounts) {
    xInventoryDance = {};
    for (const int dance : {5, kMaxDances + 3}) {
        xDanceCompose.state = ComposeState::Waiting;
        requestComposeDance({}, false);
        sendQueued();
        // The reply repeats the gold the player has, so the balances agree and no Fatal popup is
        // due.
        answerQueued(format(R"("RESULT": 0, "gold": %d, "DanceIndex": %d)", xPlayer.gold, dance));
        EXPECT_EQ(takePopup(Popup::Fatal), "") << dance;
        EXPECT_EQ(xDanceCompose.state, ComposeState::Result) << dance;
        EXPECT_EQ(xNewDance.item, dance);
        xGame.ticks = 10;
        for (int frame = 0; frame < 20; ++frame) newDance(false);  // through the whole reveal
    }
    EXPECT_EQ(xInventoryDance[5], 1);
    // The sum over the whole table shows that the dance beyond the counts did not land in another
    // row.
    EXPECT_EQ(std::accumulate(xInventoryDance.begin(), xInventoryDance.end(), 0), 1);
    EXPECT_TRUE(checkNewDance(5));
}

TEST_F(InventoryTest, RefusalsShowTheirPopups) {
    const auto compose = [] { requestComposeDance({}, false); };
    const auto sell = [] { requestSellDance(0); };
    // The lambdas capture nothing, so they convert to plain function pointers and fit in one
    // table. The same result code can lead to different popups, depending on the request that was
    // refused.
    const std::tuple<void (*)(), int, Popup, const char*> cases[] = {
        {compose, 1, Popup::Fatal, "(215)실패\n"},
        {compose, 2, Popup::Fatal, "Recv(-215)(2)실패\n"},
        {sell, 1, Popup::Notice, "(214)실패\n"},
        {sell, 2, Popup::Notice, "수량부족\n"},
        {sell, 3, Popup::Notice, "댄스없음\n"},
        {[] { requestSetMainCharacter(1); }, 1, Popup::Fatal, "Recv(1)메인캐릭터지정실패\n"},
    };
    for (const auto& [request, result, popup, text] : cases) {
        request();
        sendQueued();
        answerQueued(format(R"("RESULT": %d)", result));
        EXPECT_EQ(takePopup(popup), text);
    }
}

}  // namespace
