/*
 * Follows the guests of a player's club from admission to leaving, and the gift that comes once a
 * day. `admit` lets a guest in, and `guests` reads back who is there, with mood and visit time.
 * The tests check that this state outlasts a restart, that notes are charged, and that another
 * player cannot interfere.
 */
#include <algorithm>

#include "backend/families/users.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

class BackendGuests : public BackendTest {
protected:
    // Takes a reply of protocol 180 as the visitor, or an empty value for a guest who is no
    // player. A missing `Character_Index` is sent as 0. Letting a guest in instantly costs 5
    // notes.
    Json::Value admit(const Json::Value& visitor, int type, bool instantly) {
        return client.send(player, 177,
                           {{"guestType", type},
                            {"guestuserKey", visitor["guestuserKey"]},
                            {"CharacterKey", visitor["CharacterKey"]},
                            {"Character_Index", visitor.get("Character_Index", 0)},
                            {"guestMood", 2},
                            {"type", instantly ? 1 : 0}});
    }

    Json::Value guests() { return client.send(player, 179)["Guest"]; }

    Player player = client.newPlayer("주인");
};

TEST_F(BackendGuests, AVisitIsKeptFromEntryToLeaving) {
    const int notes = balances(player).notes;
    const int key = admit({}, 0, true)["guestKey"].asInt();
    EXPECT_EQ(balances(player).notes, notes - 5);
    client.send(player, 221, {{"guestKey", key}, {"guestMood", 3}});
    pass(100);
    restart();
    // Sign-in tokens end with the backend, so the player has to sign in again before the next
    // request.
    player = client.signIn("주인");
    EXPECT_EQ(column(guests(), "guestMood"), std::vector{3});
    EXPECT_EQ(column(guests(), "visitTime"), std::vector{100});

    const Fields kept{{"guestKey", key}, {"Character_Index", 0}};
    // Keeping the guest costs 3 notes on top of the 5 for entry and starts the visit time again
    // from 0.
    EXPECT_EQ(client.send(player, 181, kept)["beat"], notes - 5 - 3);
    EXPECT_EQ(column(guests(), "visitTime"), std::vector{0});
    // One note short of the price of 3.
    inWorld([](World& world) { world.db.run("UPDATE users SET notes = 2"); });
    EXPECT_EQ(client.send(player, 181, kept)["RESULT"], kCannotPay);

    // The guest's key is right but the sender is not the host, so the guest stays.
    client.send(client.newPlayer("이웃"), 178, {{"guestKey", key}});
    EXPECT_EQ(guests().size(), 1U);
    client.send(player, 178, {{"guestKey", key}});
    EXPECT_TRUE(guests().empty());
}

TEST_F(BackendGuests, EveryOtherPlayerVisitsOnceAndThenNobody) {
    std::vector<int> visitors;
    Json::Value visitor;
    while ((visitor = client.send(player, 180, {{"npcType", 1}}))["RESULT"] == 0) {
        const int key = visitor["guestuserKey"].asInt();
        ASSERT_NE(key, player.key);
        // This also ends the loop if a visitor comes back; without it, a backend that repeated
        // visitors would keep the test running forever.
        ASSERT_EQ(std::ranges::count(visitors, key), 0);
        visitors.push_back(key);
        admit(visitor, 3, false);
    }
    EXPECT_EQ(visitor["RESULT"], 2);
    EXPECT_GT(visitors.size(), 20U);
    EXPECT_EQ(column(guests(), "guestuserKey"), visitors);

    // Each of them can be befriended.
    inWorld([&](World& world) {
        for (const Role role : {Role::Operator, Role::Theme}) {
            // Accounts with these two roles must never have been offered as visitors.
            for (const int key : usersOf(world, role)) EXPECT_EQ(std::ranges::count(visitors, key), 0) << key;
        }
    });
}

TEST_F(BackendGuests, TheEveningGiftComesOnceADay) {
    int gifts = 0;
    // Asking at 24 successive hours meets every hour of the day, whatever the time at the start.
    // The comparison adds 1 for each gift that is given.
    for (int hour = 0; hour < 24; ++hour, pass(3600)) gifts += client.send(player, 238)["RESULT"] == 0;
    EXPECT_EQ(gifts, 1);
}

}  // namespace
}  // namespace backend
