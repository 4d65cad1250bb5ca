/*
 * Checks the guest book, the private messages, the visitor lists and the gifts of one owner, as
 * seen by the owner, a guest and a stranger. The helpers wrap the protocols, and the tests compare
 * what each player can read after another has written, answered, deleted or blocked. Keys come
 * from the listings, so a post or message has to be stored before it can be answered or removed.
 * Some states, such as a block or a gift, are put straight into the database with `inWorld`.
 */
#include <gmock/gmock.h>

#include "backend/families/friends.h"
#include "backend/families/gifts.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using ::testing::ElementsAre;

class BackendGuestBook : public BackendTest {
protected:
    // With `answered`, the text is the answer to that post.
    int write(const Player& writer, const std::string& text, bool secret = false, int answered = 0) {
        // The request is signed by the writer but concerns the owner's book. The type is 1 for an
        // answer and 0 for a new post, so an `answered` of 0 means that there is no post to
        // answer.
        const Fields fields{{"writerKey", writer.key},
                            {"Content", text},
                            {"secret", int{secret}},
                            {"type", int{answered != 0}},
                            {"Visitorbook_Key", answered}};
        return client.sendAbout(writer, owner.key, 131, fields)["RESULT"].asInt();
    }

    // With `answer` set, only the owner's answer is deleted and the post stays; otherwise the post
    // itself goes.
    int remove(const Player& asker, int post, bool answer = false) {
        const Fields fields{{"writerKey", asker.key}, {"Visitorbook_Key", post}, {"type", int{answer}}};
        return client.sendAbout(asker, owner.key, 132, fields)["RESULT"].asInt();
    }

    Json::Value posts(const Player& reader) {
        return client.sendAbout(reader, owner.key, 130,
                                {{"visitor_userKey", reader.key}, {"LastVisitorbook", -1}})["Visitorbook"];
    }

    // The list starts with the newest post. On an empty list this yields 0, which `write` takes
    // for a new post, so call it only after a post that was accepted.
    int newestPost() { return posts(owner)[0]["Visitorbook_Key"].asInt(); }

    // Here -1 marks a message that answers none, unlike the 0 in `write`.
    int tell(const Player& sender, const Player& receiver, const std::string& text, int answered = -1) {
        const Fields fields{
            {"RuserKey", receiver.key}, {"SContent", text}, {"state", int{answered != -1}}, {"MessageKey", answered}};
        return client.send(sender, 282, fields)["RESULT"].asInt();
    }

    Json::Value inbox(const Player& player) { return client.send(player, 281, {{"LastMessageKey", -1}})["Message"]; }

    const Player owner = client.newPlayer("주인");
    const Player guest = client.newPlayer("손님");
    const Player stranger = client.newPlayer("행인");
};

TEST_F(BackendGuestBook, OnlyTheOwnerAnswersAndOnlyOwnerOrWriterDeletes) {
    write(guest, "안녕");
    const int post = newestPost();
    // A refused answer must not use up the post: the owner can still answer it on the next line.
    EXPECT_EQ(write(stranger, "사칭", false, post), 1);
    EXPECT_EQ(write(owner, "반가워", false, post), 0);
    EXPECT_EQ(remove(stranger, post), 1);
    // The guest may delete the post he wrote, but not the answer to it.
    EXPECT_EQ(remove(guest, post, true), 1);
    EXPECT_EQ(posts(stranger)[0]["user_Content"], "반가워");

    EXPECT_EQ(remove(owner, post, true), 0);
    // "-1" stands for a post without an answer.
    EXPECT_EQ(posts(stranger)[0]["user_Content"], "-1");
    EXPECT_EQ(remove(guest, post), 0);
    EXPECT_EQ(remove(guest, post), 0) << "a double tap must not end the game";
    EXPECT_EQ(posts(owner).size(), 0);
}

TEST_F(BackendGuestBook, ASecretAnswerHidesItsPostEvenFromADirectRead) {
    write(guest, "안녕");
    const int post = newestPost();
    // The post was open to everyone; the secret flag of the answer alone hides both from third
    // parties.
    write(owner, "귓속말", true, post);
    // Asks for one post by its key, so it does not pass through the filter of the list.
    const auto read = [&](const Player& reader) {
        return client.sendAbout(reader, owner.key, 218, {{"writerKey", reader.key}, {"Visitorbook_Key", post}});
    };
    EXPECT_EQ(read(guest)["Content"], "안녕");
    EXPECT_EQ(read(stranger)["RESULT"], 2);
    EXPECT_EQ(posts(stranger).size(), 0);
}

TEST_F(BackendGuestBook, DeletingAllCanSpareTheSecretPosts) {
    write(guest, "공개");
    write(guest, "비밀", true);
    client.send(owner, 289, {{"Type", 0}});
    EXPECT_THAT(column(posts(owner), "secret"), ElementsAre(1));
    client.send(owner, 289, {{"Type", 1}});
    EXPECT_EQ(posts(owner).size(), 0);
}

TEST_F(BackendGuestBook, BannedWordsAndBlockedWritersNeverReachTheOwner) {
    // Each protocol has its own code for a banned word: 3 for a post, 2 for a message and for the
    // player's own talk line.
    EXPECT_EQ(write(guest, "멍청이"), 3);
    EXPECT_EQ(tell(guest, owner, "멍청이"), 2);
    EXPECT_EQ(client.send(owner, 134, {{"strTalk", "멍청이"}})["RESULT"], 2);
    EXPECT_EQ(client.gameData(owner)["strTalk"], "");

    // The row is written from the owner's side: `user` is the one who blocks and `other` the one
    // who is blocked.
    inWorld([&](World& world) {
        world.db.run("REPLACE INTO relations (user, other, blocked) VALUES (?, ?, 1)", owner.key, stranger.key);
    });
    // The results are not checked, because only what reaches the owner matters here.
    write(stranger, "또 왔어요");
    tell(stranger, owner, "또 왔어요");
    EXPECT_EQ(posts(owner).size(), 0);
    EXPECT_EQ(inbox(owner).size(), 0);
}

TEST_F(BackendGuestBook, AMessageIsAnsweredOnceAndOnlyByItsReceiver) {
    tell(guest, owner, "놀러 와요");
    const int message = inbox(owner)[0]["MessageKey"].asInt();
    // The message went to the owner, so the stranger cannot answer it, and the failed attempt
    // leaves it open for the owner.
    EXPECT_EQ(tell(stranger, guest, "엿보기", message), 1);
    EXPECT_EQ(tell(owner, guest, "갈게요", message), 0);
    EXPECT_EQ(tell(owner, guest, "또 갈게요", message), 1);
    ASSERT_EQ(inbox(guest).size(), 1);
    // An answer arrives as a message of its own and carries the text that it answers in
    // `RContent`.
    EXPECT_EQ(inbox(guest)[0]["RContent"], "놀러 와요");

    EXPECT_EQ(client.send(stranger, 283, {{"MessageKey", message}})["RESULT"], 2);
    // The stranger's attempt to delete has left the message in place, marked as answered.
    EXPECT_EQ(inbox(owner)[0]["state"], 1);
    EXPECT_EQ(client.send(owner, 283, {{"MessageKey", message}})["RESULT"], 0);
    EXPECT_EQ(inbox(owner).size(), 0);
}

TEST_F(BackendGuestBook, TheBookShowsTheEightClosestAndTheTenLatestVisitors) {
    std::vector<int> visitors;
    for (int i = 0; i < 11; ++i) {
        const Player visitor = client.newPlayer("방문" + std::to_string(i));
        client.send(visitor, 228, {{"friend_userKey", owner.key}});
        visitors.push_back(visitor.key);
        // A minute between the visits gives each its own time, so the order of the latest is
        // certain.
        pass(60);
    }
    inWorld([&](World& world) {
        // Intimacy runs from 10 to 110 in the order of the visits, so the last visitor is also the
        // closest.
        for (int i = 0; i < 11; ++i) addIntimacy(world, owner.key, visitors[i], 10 * (i + 1));
    });
    client.send(owner, 143, {{"friend_userKey", visitors[10]}, {"Type", 1}});  // blocked

    // The blocked visitor 10 drops out of the ranking, which leaves 9 down to 2, eight in all. The
    // list of visits still shows him: 10 down to 1, ten in all.
    const std::vector<int> closest(visitors.rbegin() + 1, visitors.rbegin() + 9);
    EXPECT_EQ(column(client.send(owner, 219)["FriendRankList"], "friend_userKey"), closest);
    const std::vector<int> latest(visitors.rbegin(), visitors.rbegin() + 10);
    EXPECT_EQ(column(client.send(owner, 163)["VisitorInfoList"], "visitor_userKey"), latest);
}

// The game stops offering a gift when its time is up; a request on its way by then is still paid.
TEST_F(BackendGuestBook, AGiftIsPaidOnceToItsOwnerBeforeItExpires) {
    inWorld([&](World& world) {
        for (int i = 0; i < 3; ++i) sendGift(world, owner.key, {{RewardKind::Gold, 700}, "선물", {}, kHour});
    });
    const std::vector<int> gifts =
        column(client.send(owner, 148, {{"page", 0}, {"LastPresenKey", 0}})["PresentList"], "PresentKey");
    const auto accept = [&](const Player& player, int gift) {
        return client.send(player, 150, {{"PresentKey", gift}});
    };
    const int gold = balances(owner).gold;

    // A stranger's attempt must not use up the gift, which the owner accepts next.
    EXPECT_EQ(accept(stranger, gifts.at(0))["RESULT"], 2);
    EXPECT_EQ(accept(owner, gifts.at(0))["Value"], gold + 700);
    EXPECT_EQ(accept(owner, gifts.at(0))["RESULT"], 2);
    // Half the slack past the hour is still in time, so the second gift is paid: 2 * 700 = 1400.
    // The next wait makes it one and a half times the slack, and the third is refused.
    pass(kHour + kClockSlack / 2);
    EXPECT_EQ(accept(owner, gifts.at(1))["Value"], gold + 1400);
    pass(kClockSlack);
    EXPECT_EQ(accept(owner, gifts.at(2))["RESULT"], 2);
    EXPECT_EQ(balances(owner).gold, gold + 1400);
}

}  // namespace
}  // namespace backend
