/*
 * Checks how characters and dances are sold, composed into better ones and put into slots. The
 * helpers add characters straight to the database and build the numbered fields that the protocols
 * expect, while the requests go through the client. Most refusals are followed by a request that
 * would fail, or a listing that would differ, if the refusal had taken something.
 */
#include <algorithm>

#include "backend/families/characters.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

class BackendInventoryTest : public BackendTest {
protected:
    // Appends one field per value, counted from 0: the prefix `Dance` with 7 and 9 adds `Dance0` =
    // 7 and `Dance1` = 9. The given fields stay in front.
    static Fields numbered(const std::string& prefix, const std::vector<int>& values, Fields fields) {
        for (int i = 0; const int value : values) fields.emplace_back(prefix + std::to_string(i++), value);
        return fields;
    }

    int result(int protocol, Fields fields) {
        return client.send(player, protocol, std::move(fields))["RESULT"].asInt();
    }
    std::vector<int> ownedKeys() { return column(client.send(player, 111)["Character"], "Character_Key"); }

    // Adds the first character of that grade in the table and returns its key. It costs the player
    // nothing. The table must have such a grade, since `front` needs a match.
    int own(int grade) {
        const int row = tables().characters.idsWhere([&](const Character& it) { return it.grade == grade; }).front();
        int key = 0;
        inWorld([&](World& world) { key = addCharacter(world, player.key, row); });
        return key;
    }

    Json::Value compose(const std::vector<int>& keys, int discounted = 0) {
        return client.send(player, 213, numbered("Character_Key", keys, {{"Type", 0}, {"eventState", discounted}}));
    }

    Player player = client.newPlayer("합성왕");
    // Must stay below `player`, because members are initialized in the order of their declaration
    // and the listing is asked for with that player. The first character of a new player is the
    // main one.
    int mainKey = ownedKeys().front();
};

TEST_F(BackendInventoryTest, CompositionTakesFiveFreeCharactersOfOneGrade) {
    const int a = own(0), b = own(0), c = own(0), d = own(0);
    const int strangers = client.send(client.newPlayer("이웃"), 111)["Character"][5]["Character_Key"].asInt();
    const int higher = own(1);
    const std::vector<int> before = ownedKeys();
    // The fifth is in turn a repeated key, the main character, another player's character and one
    // of a higher grade.
    for (const int fifth : {a, mainKey, strangers, higher}) EXPECT_EQ(compose({a, b, c, d, fifth})["RESULT"], 1);
    EXPECT_EQ(ownedKeys(), before);
    // The highest grade cannot be composed at all, whereas grade 4 can and fails only on its
    // price.
    EXPECT_EQ(compose({own(5), own(5), own(5), own(5), own(5)})["RESULT"], 1);
    EXPECT_EQ(compose({own(4), own(4), own(4), own(4), own(4)})["RESULT"], kCannotPay);

    const Json::Value reply = compose({a, b, c, d, own(0)});
    EXPECT_EQ(reply["gold"], 9500);
    const Character& gained = tables().characters[reply["Character_Index"].asInt()];
    EXPECT_EQ(gained.grade, 1);
    EXPECT_EQ(gained.job, Job::Dj);
    // A new character is listed last, and the five that were given are gone.
    EXPECT_EQ(ownedKeys().back(), reply["Character_Key"].asInt());
    EXPECT_EQ(std::ranges::count(ownedKeys(), a), 0);
}

TEST_F(BackendInventoryTest, TheDiscountHoldsOnlyInTheEvening) {
    const std::vector<int> keys{own(0), own(0), own(0), own(0), own(0)};
    const auto passUntil = [&](int hour) {
        // Goes to that hour of the following day, so the step is always forward: from 15:00,
        // `passUntil(10)` lets 24 + 10 - 15 = 19 hours pass.
        inWorld([&](World& world) { pass(startOfDay(world.now) + kDay + hour * kHour - world.now); });
    };
    passUntil(10);
    // A claimed discount outside its hours is refused, not charged in full. The same five
    // characters are used again below, so none may be taken here.
    EXPECT_EQ(compose(keys, 1)["RESULT"], 1);
    passUntil(21);
    // 100 gold more is left than in the test above, which composes the same grade at the full
    // price.
    EXPECT_EQ(compose(keys, 1)["gold"], 9600);
}

TEST_F(BackendInventoryTest, DancesAreSoldAndComposedByTheCopy) {
    const auto sell = [&](int dance, int amount) { return result(214, {{"DanceIndex", dance}, {"amount", amount}}); };
    // The kit has two copies of dance 0, so three are too many. After the sale of one, the first
    // composition fails because it asks for two.
    EXPECT_EQ(sell(0, 3), 2);
    EXPECT_EQ(sell(40, 1), 3);
    EXPECT_EQ(sell(0, 1), 0);
    EXPECT_EQ(result(215, numbered("DanceIndex", {0, 0, 1, 1, 2}, {{"eventState", 0}})), 1);

    const Json::Value reply = client.send(player, 215, numbered("DanceIndex", {0, 1, 1, 2, 2}, {{"eventState", 0}}));
    EXPECT_EQ(reply["gold"], 9600);
    const int gained = reply["DanceIndex"].asInt();
    EXPECT_EQ(tables().dances[gained].grade, 1);
    // The composition used up dances 0, 1 and 2. The list has one entry per dance, so 3 and 4
    // appear once despite their two copies.
    EXPECT_EQ(column(client.send(player, 157)["DanceList"], "DanceIndex"), (std::vector{3, 4, gained}));
}

TEST_F(BackendInventoryTest, TheMainCharacterCanBeSoldOnceReplaced) {
    EXPECT_EQ(result(212, {{"Character_Key", mainKey}}), 1);
    EXPECT_EQ(result(114, {{"Character_Key", own(0)}}), 0);
    EXPECT_EQ(result(212, {{"Character_Key", mainKey}}), 0);
    // The character is gone, so the second sale is refused and the gold below holds one payment.
    EXPECT_EQ(result(212, {{"Character_Key", mainKey}}), 1);
    EXPECT_EQ(balances(player).gold, 10'100);
}

TEST_F(BackendInventoryTest, SlotsTakeTheCopiesThatTheOtherCharactersLeaveAndTheCharactersSpecialDances) {
    const auto slots = [&](int key, std::vector<int> dances) {
        dances.resize(10, kNoDance);
        return result(156, numbered("Dance", dances, {{"Character_Key", key}}));
    };
    inWorld([&](World& world) { addDance(world, player.key, 40, 2); });
    const int other = own(0);
    EXPECT_EQ(slots(mainKey, {kNoDance, 40}), 0);
    EXPECT_EQ(slots(other, {40}), 0);
    // The main character holds one of the two copies, which leaves one. The slots being replaced
    // do not count against the request.
    EXPECT_EQ(slots(other, {40, 40}), kFailed) << "both copies are in use";
    EXPECT_EQ(slots(mainKey, {999}), kFailed) << "not in the table";
    // The refused request has not touched the slots, which still hold the dance in slot 1.
    EXPECT_EQ(client.send(player, 111)["Character"][0]["Dance1"], 40);

    // A sold copy leaves the dance in the slots that hold it; it cannot be put in another.
    ASSERT_EQ(result(214, {{"DanceIndex", 40}, {"amount", 2}}), 0);
    // The dance only moves from slot 1 to slot 0, so no further copy is needed. Two of them would
    // need one, and none is left.
    EXPECT_EQ(slots(mainKey, {40}), 0);
    EXPECT_EQ(slots(mainKey, {40, 40}), kFailed);

    const Character& character =
        tables().characters[client.send(player, 111)["Character"][0]["Character_Index"].asInt()];
    const int special = character.specialDances[0];
    // Without a special dance, the next check would pass with an empty slot and prove nothing.
    ASSERT_NE(special, kNoDance);
    EXPECT_EQ(slots(mainKey, {special}), 0) << "a special dance takes no copy";
    EXPECT_EQ(slots(mainKey, {special, special}), kFailed);
}

}  // namespace
}  // namespace backend
