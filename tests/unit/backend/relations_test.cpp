/*
 * Checks how players relate to each other: friends, blocks, acquaintances, help marks, roses and
 * reports. The tests mostly act as one new player towards another or towards seeded users, then
 * read the lists again or look into the database. A block is seen from both sides: the blocker's
 * lists change, while the blocked player's requests still succeed but have no effect on the owner.
 * Limits on friends and on deletions are tested at their exact edge.
 */
#include <gmock/gmock.h>

#include "backend/families/friends.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The values are sent as the Type of a list request, so their order matters.
enum List { kAcquaintances, kBlocked, kFriends };
// Sent as the Type of a change. These are separate from the numbers of List: 1 blocks here and
// asks for the blocked there.
enum Change { kUnblock = 0, kBlock = 1, kDelete = 3 };

class BackendRelations : public BackendTest {
protected:
    int add(int other) { return client.send(me, 186, {{"friend_userKey", other}})["RESULT"].asInt(); }

    int change(int other, Change type) {
        return client.send(me, 143, {{"friend_userKey", other}, {"Type", type}})["RESULT"].asInt();
    }

    // Keeps the order of the reply, which the ElementsAre checks rely on: the operator first, then
    // friends as they were added.
    std::vector<int> listed(List type) {
        return column(client.send(me, 142, {{"Type", type}})["FriendlyList"], "friend_userKey");
    }

    std::vector<int> seeded(Role role) {
        std::vector<int> users;
        inWorld([&](World& world) { users = usersOf(world, role); });
        return users;
    }

    Player me = client.newPlayer("나그네");
    Player you = client.newPlayer("길동무");
    // The operator is a friend of each new player from the start, so the lists below contain guide
    // although no test adds it. It is found through client, which therefore has to be ready before
    // this member.
    int guide = seeded(Role::Operator).at(0);
};

TEST_F(BackendRelations, AFriendIsAddedOnceAndIsHiddenWhileBlocked) {
    // Each refusal has its own code: 3 for oneself, 1 for a theme's user and, below, 2 for
    // somebody who is a friend already.
    EXPECT_EQ(add(me.key), 3);
    EXPECT_EQ(add(seeded(Role::Theme).at(0)), 1);
    // The operator cannot be removed from the friends.
    EXPECT_EQ(change(guide, kDelete), 1);
    EXPECT_EQ(add(you.key), 0);
    EXPECT_EQ(add(you.key), 2);
    // The repeated add did not count as a second follower.
    EXPECT_EQ(client.send(me, 226, {{"friend_userKey", you.key}})["followCount"], 1);

    EXPECT_EQ(change(you.key, kBlock), 0);
    EXPECT_THAT(listed(kFriends), ElementsAre(guide));
    EXPECT_THAT(listed(kAcquaintances), ElementsAre(guide));
    EXPECT_THAT(listed(kBlocked), ElementsAre(you.key));

    EXPECT_EQ(change(you.key, kUnblock), 0);
    // Unblocking brings the friendship back without a new add, so a block hides the friendship and
    // does not delete it.
    EXPECT_THAT(listed(kFriends), ElementsAre(guide, you.key));
    EXPECT_THAT(listed(kBlocked), IsEmpty());
}

// So the game shows no help bubble, and no song to request, where the backend would refuse them.
TEST_F(BackendRelations, TheListsOfferHelpAtFriendsAndNothingWhereThePlayerIsBlocked) {
    const auto offered = [&](List type, const char* key) {
        const Json::Value list = client.send(me, 142, {{"Type", type}})["FriendlyList"];
        for (const Json::Value& entry : list) {
            if (entry["friend_userKey"] == you.key) return entry[key].asInt();
        }
        // Tells a player who is not in the list from one who is listed with nothing to offer,
        // which gives 0.
        return -1;
    };
    // Makes the other player an acquaintance without making a friend, so the zeros below are about
    // the missing friendship.
    client.send(me, 228, {{"friend_userKey", you.key}});
    EXPECT_EQ(offered(kAcquaintances, "social_Help"), 0);
    EXPECT_EQ(offered(kAcquaintances, "social_Heart"), 0);
    EXPECT_EQ(offered(kAcquaintances, "social_Song"), 0);

    ASSERT_EQ(add(you.key), 0);
    EXPECT_EQ(offered(kFriends, "social_Help"), 3);
    EXPECT_EQ(offered(kFriends, "social_Pop"), 1);
    EXPECT_EQ(offered(kFriends, "social_Song"), 1);

    // This time the other side does the blocking. The player's own list still shows the friend,
    // but offers neither help nor songs.
    ASSERT_EQ(client.send(you, 143, {{"friend_userKey", me.key}, {"Type", kBlock}})["RESULT"], 0);
    EXPECT_EQ(offered(kFriends, "social_Help"), 0);
    EXPECT_EQ(offered(kFriends, "social_Song"), 0);
}

// The sender's list came before the block, so the game sends them as it should; they use up what the sender gives,
// and the owner hears of none of them.
TEST_F(BackendRelations, HelpASongOrARoseSentAfterTheOwnerBlockedTheSenderReachesNobody) {
    const Player owner = client.signIn("veteran");
    // The friendship has to exist before the block, as it does for a sender whose list is out of
    // date.
    ASSERT_EQ(add(owner.key), 0);
    ASSERT_EQ(client.send(owner, 143, {{"friend_userKey", me.key}, {"Type", kBlock}})["RESULT"], 0);
    inWorld([&](World& world) { world.db.run("UPDATE users SET roses = 1 WHERE id = ?", me.key); });
    const auto intimacy = [&] { return client.send(me, 222, {{"strNickName", "베테랑"}})["friendly"].asInt(); };
    const int before = intimacy();
    const int pop = balances(me).pop;

    const Json::Value avatar = client.send(me, 226, {{"friend_userKey", owner.key}})["mainCharacter"];
    EXPECT_EQ(client.send(me, 188, {{"help_userKey", owner.key}, {"socialType", 0}, {"key", avatar}})["RESULT"], 0);
    // The sender is paid as for any help, and the repeat below is refused because the allowance is
    // spent.
    EXPECT_EQ(balances(me).pop, pop + tables().tuning("social_pop"));
    EXPECT_EQ(client.send(me, 188, {{"help_userKey", owner.key}, {"socialType", 0}, {"key", avatar}})["RESULT"], 1);
    EXPECT_THAT(column(client.sendAbout(me, owner.key, 207)["SocialList"], "help_userKey"),
                testing::Not(Contains(me.key)));

    const Json::Value song = client.sendAbout(me, owner.key, 183)["Music"][0];
    EXPECT_EQ(client.send(me, 205, {{"music_userKey", owner.key}, {"musicKey", song["musicKey"]}})["RESULT"], 0);
    // Compares the whole entry, so any trace of the request in the owner's list would show.
    EXPECT_EQ(client.sendAbout(me, owner.key, 183)["Music"][0], song);

    // With pushType 0 a rose may bring a box, so the missing gift below comes from the block. The
    // sender's one rose is spent all the same.
    const Json::Value rose = client.send(me, 288, {{"frienduserKey", owner.key}, {"pushType", 0}});
    EXPECT_EQ(rose["rose"], 0);
    EXPECT_EQ(rose["friendly"], before);
    EXPECT_EQ(intimacy(), before);
    inWorld([&](World& world) {
        EXPECT_FALSE(world.db.exists("SELECT 1 FROM gifts WHERE sender = ?", me.key));
        // The sender's daily counts towards this owner are kept even though nothing arrived.
        EXPECT_EQ(
            *world.db.integer("SELECT count(*) FROM daily_counts WHERE user = ? AND toward = ?", me.key, owner.key), 2);
    });
}

TEST_F(BackendRelations, TenFriendsMayBeDeletedInADay) {
    const std::vector<int> residents = seeded(Role::Resident);
    for (int i = 0; i <= 10; ++i) {
        ASSERT_EQ(add(residents[i]), 0);
        // Indexes 0 to 9 are the ten deletions allowed; the eleventh gets 2, and its friend stays
        // in the list.
        EXPECT_EQ(change(residents[i], kDelete), i < 10 ? 0 : 2) << i;
    }
    EXPECT_THAT(listed(kFriends), ElementsAre(guide, residents[10]));
    pass(kDay);
    EXPECT_EQ(change(residents[10], kDelete), 0);
}

TEST_F(BackendRelations, TheOperatorDoesNotCountTowardsTheHundredFriends) {
    // 99 strangers and the next add make a hundred. With the operator the list holds 101, and one
    // more is refused with 4.
    for (int i = 0; i < 99; ++i) ASSERT_EQ(add(client.signIn("stranger" + std::to_string(i)).key), 0);
    EXPECT_EQ(add(you.key), 0);
    EXPECT_EQ(add(seeded(Role::Resident).at(0)), 4);
}

TEST_F(BackendRelations, ARoseIsSpentOnIntimacyAndMayBringABox) {
    const auto gifts = [&] {
        int count = 0;
        inWorld(
            [&](World& world) { count = *world.db.integer("SELECT count(*) FROM gifts WHERE sender = ?", me.key); });
        return count;
    };
    const auto send = [&](int pushType) {
        return client.send(me, 288, {{"frienduserKey", you.key}, {"pushType", pushType}});
    };
    inWorld([&](World& world) { world.db.run("UPDATE users SET roses = 2 WHERE id = ?", me.key); });

    EXPECT_EQ(send(1)["rose"], 1);
    EXPECT_EQ(gifts(), 0);
    // The reply gives the total so far, so the second rose shows twice the tuning value: 5 a rose
    // would give 10.
    EXPECT_EQ(send(0)["friendly"], 2 * tables().tuning("rose_intimacy"));
    EXPECT_EQ(gifts(), 1);
    // No rose is left. The request fails before it can write another gift.
    EXPECT_NE(send(0)["RESULT"], 0);
    EXPECT_EQ(gifts(), 1);
}

TEST_F(BackendRelations, AReportIsKeptAndBlocksTheReported) {
    ASSERT_EQ(add(you.key), 0);
    // The quote and the semicolon would end a string inside an SQL statement. Reading the same
    // text back below shows that it is stored as plain data.
    EXPECT_EQ(client.send(me, 290, {{"blacklist_userKey", you.key}, {"Type", 5}, {"Content", "'; 도배"}})["RESULT"], 0);
    EXPECT_THAT(listed(kBlocked), ElementsAre(you.key));
    EXPECT_THAT(listed(kFriends), ElementsAre(guide));
    inWorld([&](World& world) {
        // In this table user is the one reported, and reporter the one who sent the report.
        const Row report = world.db.row("SELECT * FROM reports WHERE user = ?", you.key).value();
        EXPECT_EQ(report.integer("reporter"), me.key);
        EXPECT_EQ(report.text("content"), "'; 도배");
    });
}

TEST_F(BackendRelations, OnlySeededOwnersCollectTheirMarksOvernight) {
    const auto helpers = [&](int owner) {
        return column(client.sendAbout(me, owner, 207)["SocialList"], "help_userKey");
    };
    ASSERT_EQ(add(you.key), 0);
    // Gives the same help to a seeded owner and to an ordinary player, so that the night is the
    // same for both and only the kind of owner differs.
    for (const int owner : {guide, you.key}) {
        const Json::Value avatar = client.send(me, 226, {{"friend_userKey", owner}})["mainCharacter"];
        client.send(me, 188, {{"help_userKey", owner}, {"socialType", 0}, {"key", avatar}});
        EXPECT_THAT(helpers(owner), Contains(me.key));
    }
    pass(kDay);
    const int resident = seeded(Role::Resident).at(0);
    // The mark left by this player is gone, and two from the first seeded resident stand in its
    // place. The ordinary player's mark waits until its owner accepts it.
    EXPECT_THAT(helpers(guide), ElementsAre(resident, resident));
    EXPECT_THAT(helpers(you.key), ElementsAre(me.key));
}

}  // namespace
}  // namespace backend
