/*
 * Plays the infinite mode's challenges and saves its deck presets, both of which send a deck in
 * the layout that `places` builds. The tests cover what a win and a loss cost and bring, which
 * decks are refused, and how presets are replaced. Each starts from a new player's kit, so hearts
 * and owned dances are known beforehand.
 */
#include "backend/families/infinite_score.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

// Of a starting kit, which has one of each, and two copies of the dances 0 to 4.
constexpr int kDj = 0;
constexpr int kBartender = 1;
constexpr int kTicketer = 3;

class BackendInfiniteTest : public BackendTest {
protected:
    // Pads the deck to nine places and each place to ten slots, with -1 for empty. `{{kDj, {0}}}`
    // becomes character 0 with `DanceIndex0` = 0 and `DanceIndex1` to `DanceIndex9` = -1, followed
    // by eight empty places. The deck is taken by value because it is changed here.
    static Json::Value places(std::vector<DeckMember> deck) {
        Json::Value list;
        deck.resize(9, {-1});
        for (auto& [character, dances] : deck) {
            Json::Value& place = list.append(Json::objectValue);
            place["CharacterIndex"] = character;
            dances.resize(10, -1);
            for (int slot = 0; const int dance : dances) place["DanceIndex" + std::to_string(slot++)] = dance;
        }
        return list;
    }

    // The client claims the same high score each time, yet floor 1 is lost with it below, so the
    // outcome does not follow the claim.
    Json::Value challenge(int floor, const std::vector<DeckMember>& deck) {
        return client.send(player, 236,
                           {{"BattleMission", floor}, {"clientScore", 999'999}, {"BattleCharacterInfo", places(deck)}});
    }

    int gifts() {
        int count = 0;
        inWorld(
            [&](World& world) { count = *world.db.integer("SELECT count(*) FROM gifts WHERE user = ?", player.key); });
        return count;
    }

    Player player = client.newPlayer("도전자");
};

TEST_F(BackendInfiniteTest, WinAndLossBothCostHeartsAndOnlyAWinClimbsAndRewards) {
    // A new player may already have gifts, so only the difference is compared.
    const int giftsBefore = gifts();
    const Json::Value won = challenge(0, {{kDj, {0}}});
    EXPECT_EQ(won["RESULT"], 0);
    EXPECT_EQ(won["heart"], 29);
    EXPECT_EQ(won["BattleMission"], 1);

    const Json::Value lost = challenge(1, {{kDj, {0}}});
    EXPECT_EQ(lost["RESULT"], 4);
    EXPECT_EQ(lost["heart"], 28);
    EXPECT_EQ(lost["gold"], 10'000);
    EXPECT_EQ(client.gameData(player)["BattleMission"], 1);
    // One more after a win and a loss, so the loss brought none.
    EXPECT_EQ(gifts(), giftsBefore + 1);
}

TEST_F(BackendInfiniteTest, OnlyAnOwnedDeckThatFitsTheReachedFloorIsAccepted) {
    // In order: no character, one not owned, the same one twice, a dance not owned, three dances
    // on one character, dance 0 used three times with two copies, and three characters. The fifth
    // and the last use only what the player owns, so their size alone is refused.
    const std::vector<DeckMember> refused[] = {
        {},
        {{300, {0}}},
        {{kDj, {0}}, {kDj, {1}}},
        {{kDj, {40}}},
        {{kDj, {0, 1, 2}}},
        {{kDj, {0, 0}}, {kBartender, {0}}},
        {{kDj, {0}}, {kBartender, {1}}, {kTicketer, {2}}},
    };
    for (const auto& deck : refused) EXPECT_EQ(challenge(0, deck)["RESULT"], kFailed);
    // The deck is fine, but floor 1 is not reached until floor 0 is won.
    EXPECT_EQ(challenge(1, {{kDj, {0}}})["RESULT"], kFailed);
    // None of the refusals has cost a heart.
    EXPECT_EQ(client.gameData(player)["heart"], 30);

    inWorld([&](World& world) { world.db.run("UPDATE users SET hearts = 0 WHERE id = ?", player.key); });
    EXPECT_EQ(challenge(0, {{kDj, {0}}})["RESULT"], kCannotPay);
}

TEST_F(BackendInfiniteTest, SavingAPresetReplacesOnlyThatOne) {
    const auto save = [&](int team, const std::vector<DeckMember>& deck) {
        return client.send(player, 292, {{"team", team}, {"teamInfo", places(deck)}})["RESULT"].asInt();
    };
    save(0, {{kDj, {0}}, {kBartender, {1}}});
    // The first place is left empty, so the ticketer stands in place 1 with his dance in slot 1.
    // The listing below leaves out empty places and gives the place as `num`.
    save(2, {{-1}, {kTicketer, {-1, 3}}});
    save(0, {{kBartender, {2}}});
    // A refused save must leave the earlier preset as it was; the listing still shows the
    // bartender alone for team 0.
    EXPECT_EQ(save(0, {{kDj, {5000}}}), kFailed);

    const Json::Value list = client.send(player, 293)["teamAllInfo"];
    EXPECT_EQ(column(list, "team"), (std::vector{0, 2}));
    EXPECT_EQ(column(list, "num"), (std::vector{0, 1}));
    EXPECT_EQ(column(list, "CharacterIndex"), (std::vector{kBartender, kTicketer}));
    EXPECT_EQ(column(list, "DanceIndex1"), (std::vector{-1, 3}));
}

}  // namespace
}  // namespace backend
