/*
 * Checks the infinite dance floors: scoring a deck, casting it from a preset, the show between two
 * sides, and the friends listed on each floor, as well as the dance battle's teams and ranking.
 * The fixture strips floor 0 of its buffs and gives it the largest deck, so a test adds only what
 * it measures. cast() puts a character into the deck and setOpponents() fills the other side.
 * initInfiniteBattle() then lays out the turns and playShow() runs the frames to the end.
 * DanceBattleTest needs none of this and works on replies and request bodies alone.
 */
#include "minigames/infinite.h"

#include "backend/families/infinite_score.h"
#include "club/world_map.h"
#include "engine/node.h"
#include "minigames/infinite/battle.h"
#include "minigames/infinite/pages.h"
#include "minigames/infinite/score.h"
#include "minigames/infinite/team_buffs.h"
#include "runtime/game.h"
#include "runtime/numbers.h"
#include "runtime/touch.h"
#include "server/messages/dance_battle.h"
#include "server/messages/infinite.h"
#include "social/friends.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::ElementsAre;

// One-star rows of the character table.
constexpr int kMaleDj = 0;  // power 100
constexpr int kFemaleBartender = 1;
constexpr int kDancer = 6;
// A row of the dance table. kDancer can wear this dance with no copy of it in xInventoryDance.
constexpr int kDancersOwnDance = 4;

class InfiniteTest : public MessageTest {
protected:
    InfiniteTest() {
        support::loadRealTables();
        xInfiniteDeck.fill(kEmptyPreset);
        xInfiniteSetting.deck.fill(kNone);
        floor.deckSize = kMaxDeckSize;
        floor.buffs.clear();
    }

    // Fills the slots from the front and leaves kNone in the rest. The list must not be longer
    // than kDanceSlots, as the copy does not check.
    static DanceSlots slots(const std::vector<int>& dances) {
        DanceSlots filled = filledArray<int, kDanceSlots>(kNone);
        std::ranges::copy(dances, filled.begin());
        return filled;
    }

    int own(int character) {
        gainCharacter(++lastKey_, character);
        return lastKey_;
    }

    // Sets the dances directly, without asking whether copies are owned, so a test can score
    // dances the player does not have.
    int cast(int character, const std::vector<int>& dances = {}) {
        const int key = own(character);
        meetUserCharacter(key)->infiniteDances = slots(dances);
        addToDeck(key);
        return key;
    }

    // Makes all opponents alike, each with the same dances. An empty list gives opponents who have
    // nothing to dance.
    void setOpponents(int count, const std::vector<int>& dances) {
        floor.opponents.clear();
        for (int i = 0; i < count; ++i) {
            InfiniteOpponent& opponent = *floor.opponents.add({kMaleDj});
            for (const int dance : dances) opponent.dances.add(dance);
        }
        initInfinite();
    }

    // Runs on past the end of the show, so the state and gauges read afterwards must be ones that
    // last.
    static void playShow() {
        xGame.ticks = 10;
        for (int frame = 0; frame < 1000; ++frame) prcInfiniteBattle();
    }

    // Bound before the constructor's body loads the tables, so loading has to fill xInfiniteData
    // in place.
    XINFINITEDATA& floor = xInfiniteData[0];

private:
    int lastKey_ = 0;
};

TEST_F(InfiniteTest, AScoreIsPowerAndGradedDancesRaisedByTheBuffsThatAreMet) {
    const int sixStars = xDance.byGrade[5][0];
    xDanceData[sixStars].score = 201;
    // Each counted dance brings 150, but the one in the seventh slot brings nothing, so three
    // dances give 100 + 150 + 150 = 400.
    const int dj = cast(kMaleDj, {sixStars, kNone, sixStars, kNone, kNone, kNone, sixStars});
    EXPECT_EQ(getInfiniteScore(dj), 100 + 150 + 150);

    floor.buffs.add({.kind = 0, .percent = 10});  // male
    floor.buffs.add({.kind = 1, .percent = 20});  // female
    floor.buffs.add({.kind = 51, .percent = 5});  // twins
    // Only the buff for males is met: 400 raised by 10 percent is 440. Twins need a second copy of
    // the character in the deck.
    EXPECT_EQ(getInfiniteScore(dj), 440);
    // The second DJ completes the twins, and the percentages add up: 100 raised by 10 + 5 is 115.
    EXPECT_EQ(getInfiniteScore(cast(kMaleDj)), 115);
    // With room for one, the second DJ no longer counts. The twins are broken up and the first DJ
    // is back at 440.
    floor.deckSize = 1;
    EXPECT_EQ(infiniteDeckScore(), 440);
}

TEST_F(InfiniteTest, BuffsAreWordedWithOrWithoutTheirParameter) {
    // The parameter 3 is left out here, as this kind of buff has no use for it. Kind 35 words it
    // as a number of characters and kind 67 as a limit on points.
    EXPECT_EQ(getInfiniteInfo({9, 3, 15}), "티케터 캐릭터 +15%");
    EXPECT_EQ(getInfiniteInfo({35, 3, 15}), "6성 캐릭터 3명 이상 +15%");
    EXPECT_EQ(getInfiniteInfo({67, 300, 15}), "장착 댄스 300점 이하 +15%");
    for (const int kind : {66, 68, -2}) EXPECT_EQ(getInfiniteInfo({kind, 3, 15}), "");
}

// The game and the backend each have their own code for the score, and both must come to the same
// number. A change to one side's rules fails here until the other follows.
TEST_F(InfiniteTest, TheBackendScoresEveryKindOfBuffAlike) {
    const backend::Catalogue tables = backend::loadCatalogue(base::contentFolder() + "server/DATA/114");
    // A fixed seed gives the same decks on each run, so a failure can be repeated.
    seedRandom(1);
    for (int round = 0; round < 30; ++round) {
        xInfiniteSetting.deck.fill(kNone);
        std::vector<backend::DeckMember> deck(1 + round % kMaxDeckSize);
        // Bound by reference, so what is drawn is stored in the backend's deck while cast() puts
        // the same into the game's.
        for (auto& [character, dances] : deck) {
            // One character is drawn on purpose now and then, which makes decks with several
            // copies of it more likely.
            character = ranDom(0, 3) == 0 ? kDancer : randomElement(xStreetCharacters.all);
            for (int count = ranDom(1, 6); count > 0; --count) dances.push_back(randomElement(xDance.all));
            cast(character, dances);
        }
        for (int kind = 0; kind <= 68; ++kind) {
            // The parameters run from 0 to values beyond any deck, so thresholds are tried when
            // met and when out of reach.
            for (const int parameter : {0, 1, 2, 3, 12, 400}) {
                floor.buffs.clear();
                floor.buffs.add({kind, parameter, 17});
                ASSERT_EQ(infiniteDeckScore(), backend::deckScore(tables, {.buffs = {{kind, parameter, 17}}}, deck))
                    << "kind " << kind << ", parameter " << parameter;
            }
        }
    }
    for (const int id : tables.floors.ids()) {
        EXPECT_EQ(floorScore(infiniteData(id)), backend::floorScore(tables, tables.floors[id]));
    }
}

TEST_F(InfiniteTest, APresetIsCastFromWhatIsOwnedAndFitsTheFloor) {
    const int dancer = own(kDancer);
    const int dj = own(kMaleDj);
    own(kFemaleBartender);
    // The single copy of dance 2 goes to the dancer, who is cast first, so the DJ who also asks
    // for it goes without.
    xInventoryDance[2] = 1;
    floor.deckSize = 3;
    // The preset asks for the dancer's own dance twice, but only one is granted, and dance 2 stays
    // in its slot.
    xInfiniteDeck[1][0] = {kDancer, slots({kDancersOwnDance, 2, kDancersOwnDance})};
    xInfiniteDeck[1][1] = {kDancer, slots({})};
    xInfiniteDeck[1][2] = {kMaleDj, slots({2, 5000})};
    xInfiniteDeck[1][3] = {kFemaleBartender, slots({})};

    settingInfiniteDeck(1);
    // Only one dancer is owned, so the second place stays empty and the DJ keeps the third. The
    // bartender is fourth on a floor for three and is left out.
    EXPECT_THAT(std::span(xInfiniteSetting.deck).first(4), ElementsAre(dancer, kNone, dj, kNone));
    EXPECT_EQ(userCharacter(dancer).infiniteDances, slots({kDancersOwnDance, 2}));
    EXPECT_EQ(userCharacter(dj).infiniteDances, slots({}));
}

TEST_F(InfiniteTest, LoadedPresetsReplaceTheOldOnesAndStayInsideTheirTable) {
    xInfiniteDeck[0][0].character = kDancer;
    // The first three entries lie outside the table. In a table laid out row after row, place 9 of
    // team 0 would be place 0 of team 1, which is why that one is checked below.
    receive(Protocol::GetDecks, R"("teamAllInfo": [{"team": 3, "num": 0}, {"team": 0, "num": 9}, {"team": -1},
                                                   {"team": 2, "num": 8, "CharacterIndex": 7, "DanceIndex9": 3}])");
    // The reply does not mention this place, so the old preset has to be gone.
    EXPECT_EQ(xInfiniteDeck[0][0].character, kNone);
    EXPECT_EQ(xInfiniteDeck[1][0].character, kNone);
    EXPECT_EQ(xInfiniteDeck[2][8].character, 7);
    EXPECT_EQ(xInfiniteDeck[2][8].dances[9], 3);
    EXPECT_TRUE(onScreen(Screen::Infinite));
}

TEST_F(InfiniteTest, AChallengeNeedsItsHearts) {
    cast(kMaleDj, {0});
    startChallenge();
    EXPECT_EQ(xPopup.type, Popup::NoHearts);
    EXPECT_EQ(netEventCount(), 0);
}

TEST_F(InfiniteTest, TheShowEndsAsTheServerSaysWhateverItsOwnTotals) {
    xPlayer.heart = floor.hearts;
    cast(kMaleDj, {0});
    initInfinite();
    startChallenge();
    EXPECT_TRUE(xWorldMap.connecting);  // or a second tap on start would pay for another challenge
    sendQueued();
    // The result given here is a defeat, and it has to hold although the player's own gauge ends
    // higher.
    answerQueued(R"("RESULT": 4, "heart": 0, "BattleMission": 0)");
    EXPECT_FALSE(xWorldMap.connecting);
    ASSERT_EQ(xInfinite.state, InfiniteState::Battle);
    playShow();
    EXPECT_GT(gaugeOf(Side::Own).shown, gaugeOf(Side::Opponents).shown);
    EXPECT_EQ(xInfinite.state, InfiniteState::FloorList);
}

TEST_F(InfiniteTest, EverybodyHasOneTurnAndTheLargerSideTheLast) {
    for (int i = 0; i < 3; ++i) cast(kMaleDj, {0});
    // Three dancers face five, three and one. The larger side dances last, and with equal numbers
    // the player's side does.
    for (const auto& [opponents, last] : {std::pair{5, Side::Opponents}, {3, Side::Own}, {1, Side::Own}}) {
        setOpponents(opponents, {0});
        initInfiniteBattle(true);
        const auto& turns = xInfiniteBattle.turns;
        ASSERT_EQ(turns.size(), 3 + opponents);
        // Together with the size checked above, finding each dancer once means that nobody dances
        // twice.
        for (int dancer = 0; dancer < turns.size(); ++dancer) EXPECT_TRUE(contains(turns, dancer));
        EXPECT_EQ(xInfiniteBattle.dancers[turns.back()].side, last);
        // The two final turns belong to different sides.
        EXPECT_NE(xInfiniteBattle.dancers[turns[turns.size() - 2]].side, last);
    }
}

TEST_F(InfiniteTest, AShortTurnOrderIsNotShuffled) {
    cast(kMaleDj, {0});
    setOpponents(2, {0});
    initInfiniteBattle(true);
    std::vector<Side> sides;
    for (const int dancer : xInfiniteBattle.turns) sides.push_back(xInfiniteBattle.dancers[dancer].side);
    EXPECT_THAT(sides, ElementsAre(Side::Opponents, Side::Own, Side::Opponents));
}

TEST_F(InfiniteTest, MissingOpponentsAndDancesSkipTheirTurns) {
    cast(kMaleDj, {0});
    // Without opponents, or with two who have no dances, only the player's dancer gets a turn. The
    // opponents' gauge must still reach the floor's score, although nobody danced for it.
    for (const int opponents : {0, 2}) {
        setOpponents(opponents, {});
        initInfiniteBattle(true);
        EXPECT_EQ(xInfiniteBattle.turns.size(), 1);
        playShow();
        EXPECT_EQ(xInfiniteBattle.state, ShowState::Won);
        EXPECT_EQ(gaugeOf(Side::Opponents).shown, floor.score);
    }
}

TEST_F(InfiniteTest, TheOpponentsGaugeReachesTheFloorScoreDespiteRounding) {
    cast(kMaleDj, {0});
    floor.opponentPercent = 99;
    setOpponents(9, {0});
    initInfiniteBattle(false);
    playShow();
    // 9 * 120 * 99 / 100 is 1069. Rounding each opponent's 118.8 down to 118 would end at 1062,
    // seven points short.
    EXPECT_EQ(gaugeOf(Side::Opponents).shown, 9 * 120 * 99 / 100);
}

TEST_F(InfiniteTest, TheListStaysOnTheTopFloorOnceAllAreCleared) {
    // One past the last floor, the value reached when the top one is cleared, so it must be held
    // to the last row before it is used as an index.
    xDanceBattleMission.reachedFloor = xInfiniteData.size();
    initInfinite();
    EXPECT_EQ(xInfinite.floor, xInfiniteData.size() - 1);
}

TEST_F(InfiniteTest, AFloorListsTenKnownFriendsOnceEach) {
    // Neither 128 nor -1 may end up on a floor, and friend 3 has no user record to read one from.
    // Friend 10 is entered twice, here and in the loop below.
    addUser(1).unLimitedStage = 128;
    addUser(2).unLimitedStage = -1;
    for (const int key : {1, 2, 3, 10}) xFriend.rows.add({key});
    for (int key = 10; key <= 20; ++key) {
        addUser(key).unLimitedStage = 4;
        xFriend.rows.add({key});
    }
    initInfiniteSocialInfo();
    // Eleven friends stand on floor 4. The first ten are kept in the order of the friends' rows
    // and 20 is left out.
    EXPECT_THAT(std::span(xInfiniteSocialInfo.friends[4]), ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
    EXPECT_TRUE(xInfiniteSocialInfo.friends[0].empty());
}

// The tower shows the chosen floor and a few above it; the rows further up lie under the panel's top, hidden.
TEST_F(InfiniteTest, OnlyAFloorInSightOpensItsFriends) {
    constexpr int kFloorInSight = 1;  // its row at y 444
    constexpr int kFloorHidden = 5;   // its row at y 100, above the list's window
    for (int key = 10; key < 14; ++key) {
        // Both floors have two friends, so only being out of sight can keep the upper one from
        // opening.
        addUser(key).unLimitedStage = key < 12 ? kFloorInSight : kFloorHidden;
        xFriend.rows.add({key});
    }
    initInfiniteSocialInfo();
    xDanceBattleMission.reachedFloor = 0;
    initInfinite();
    freeLoadImg(Screen::Infinite, true);
    xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
    // Draws before touching, so that the tap is tested against the rows as they now stand.
    const auto tap = [](int y) {
        drawInfinite();
        xTouch = {60, y, 2, 2};
        touchType = TouchType::Began;
        keyInfinite();
        touchType = TouchType::Ended;
        keyInfinite();
    };

    // The hidden row goes first, since a tap that works leaves the floor list.
    tap(100);
    EXPECT_EQ(xInfinite.state, InfiniteState::FloorList);
    tap(444);
    EXPECT_EQ(xInfinite.state, InfiniteState::Friends);
    EXPECT_EQ(xInfiniteSocialInfo.floor, kFloorInSight);
}

class DanceBattleTest : public MessageTest {
protected:
    static constexpr char kTeam[] = R"("InteriorIdx": 5, "characterIdx0": 1203042, "dance0_a": 1002999,
                                       "dance0_b": 999999999, "characterIdx1": 99900000, "characterIdx2": 100000)";
};

TEST_F(DanceBattleTest, ATeamIsUnpackedAndPackedAgain) {
    receive(Protocol::GetDanceBattle, kTeam);
    ASSERT_EQ(xDanceBattle.opponent.members.size(), 1);
    const BattleMember& member = xDanceBattle.opponent.members[0];
    // 1203042 holds character 12 and tile 3, 4 in its digits. Dances are packed in groups of three
    // digits, so 1002999 is dance 1, dance 2 and an empty slot, with 999 meaning none.
    EXPECT_EQ(member.character, 12);
    EXPECT_EQ(member.tile, (Tile{3, 4}));
    EXPECT_THAT(member.dances, ElementsAre(1, 2, kNone, kNone, kNone, kNone));

    xNetSetDanceBattle = xDanceBattle.opponent;
    const Reply request = *Reply::parse(requestBody(Protocol::SetDanceBattle));
    EXPECT_EQ(request["characterIdx0"], 1'203'042);
    EXPECT_EQ(request["dance0_a"], 1'002'999);
    // Places without a member are written out as empty too, up to the ninth, in the same form that
    // the reply used for them.
    EXPECT_EQ(request["characterIdx8"], 99'900'000);
    EXPECT_EQ(request["dance8_b"], 999'999'999);

    // This refusal means that there is no opponent: the team read before is emptied and no popup
    // opens.
    receive(Protocol::GetDanceBattle, R"("RESULT": 2)");
    EXPECT_EQ(xDanceBattle.opponent.stageItem, kNone);
    EXPECT_FALSE(isPopupOpen());
}

TEST_F(DanceBattleTest, TheRankingKeepsItsFirstTen) {
    std::string list;
    for (int key = 1; key <= 11; ++key)
        list += format(R"(%s{"userKey": %d, "strNickName": "춤꾼", %s})", key > 1 ? "," : "", key, kTeam);
    receive(Protocol::GetDanceBattleRank, R"("DanceBattle": [)" + list + "]");
    EXPECT_EQ(xDanceBattle.best[9].userKey, 10);
    EXPECT_EQ(userOf(10).strNickName.str(), "춤꾼");
    // The eleventh entry is dropped before its user is recorded, so it leaves no trace in the user
    // table either.
    EXPECT_EQ(findUser(11), nullptr);
}

}  // namespace
