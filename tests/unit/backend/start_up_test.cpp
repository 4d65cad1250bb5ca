// What the game asks for while it starts and enters a club.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "backend/families/friends.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

using BackendStartUp = BackendTest;

// Checks the shape of the replies rather than their content: a list must be an array even when a
// new player has nothing in it, because a missing member would read as null and fail.
TEST_F(BackendStartUp, EveryListIsAnsweredForNewAndSeededPlayers) {
    const std::pair<int, const char*> lists[] = {
        {111, "Character"},      {104, "Interior"},       {153, "StageCharacterList"}, {160, "StorageList"},
        {179, "Guest"},          {183, "Music"},          {207, "SocialList"},         {157, "DanceList"},
        {151, "QuestList"},      {254, "EventQuestList"}, {257, "MissionQuestList"},   {260, "DateQuestList"},
        {269, "InvitationList"}, {272, "ThemeList"},      {253, "hotTimeList"},
    };
    for (const Player& player : {client.newPlayer("새내기"), client.signIn("veteran"), client.signIn("full")}) {
        for (const auto& [protocol, list] : lists) {
            EXPECT_TRUE(client.send(player, protocol)[list].isArray()) << protocol;
        }
        EXPECT_TRUE(tables().hotDeals.has(client.send(player, 265)["hotDealCode"].asInt()));
        EXPECT_TRUE(client.send(player, 286)["rose"].isInt());

        const Json::Value partner = client.send(player, 224);
        EXPECT_EQ(partner["DancePang4"], 4);
        // The partner also heads the list of friends, so the two replies must name the same
        // player.
        EXPECT_EQ(client.send(player, 142, {{"Type", 2}})["FriendlyList"][0]["friend_userKey"], partner["NikitaKey"]);
    }
}

TEST_F(BackendStartUp, FacilitiesStartAtTheFirstLoginAndCountEachInItsOwnWay) {
    // A day goes by before the first login, which must not use up any of the time on the
    // facilities.
    pass(kDay);
    Player veteran = client.signIn("veteran");
    const auto clockOf = [&](const Player& owner, ItemKind kind) {
        return firstOfKind(client.send(owner, 104), kind)["Complete_Time"].asInt();
    };
    // These two are remembered as they stand right after the login, since their length depends on
    // the seeded club; the checks below need only the difference.
    const int performance = clockOf(veteran, ItemKind::DjBooth);
    const int recipe = clockOf(veteran, ItemKind::MusicBox);

    pass(40);
    veteran = client.signIn("veteran");
    EXPECT_EQ(clockOf(veteran, ItemKind::DjBooth), performance - 40);
    EXPECT_EQ(clockOf(veteran, ItemKind::MusicBox), recipe - 40);
    // These kinds count upwards from the login, so 40 seconds later they show 40, while the two
    // above have lost 40.
    for (const ItemKind kind : {ItemKind::Bar, ItemKind::Stage, ItemKind::TicketBooth}) {
        EXPECT_EQ(clockOf(veteran, kind), 40);
    }

    pass(kDay);
    // A countdown stops at zero instead of going negative.
    EXPECT_EQ(clockOf(veteran, ItemKind::DjBooth), 0);
    // The partner's club is looked at with the veteran's token. Its owner has not signed in during
    // this test, so its performance is still waiting to start, although more than two days have
    // passed.
    const Player partner{.token = veteran.token, .key = client.send(veteran, 224)["NikitaKey"].asInt()};
    EXPECT_GT(clockOf(partner, ItemKind::DjBooth), 0);
}

TEST_F(BackendStartUp, AVisitCountsOnceADayMakesAcquaintancesAndShowsNoBalances) {
    const Player owner = client.newPlayer("주인");
    const Player visitor = client.newPlayer("손님");
    // Enters the club the way the client does and returns the visits of today and of all time. The
    // data is asked for about the owner but by the visitor, which is why it must not hold a
    // balance.
    const auto visit = [&] {
        client.send(visitor, 228, {{"friend_userKey", owner.key}});
        const Json::Value data = client.sendAbout(visitor, owner.key, 103, {{"visitor_userKey", visitor.key}});
        EXPECT_FALSE(data.isMember("gold"));
        return std::pair(data["visitCount"].asInt(), data["visitCountAll"].asInt());
    };
    EXPECT_EQ(visit(), std::pair(1, 1));
    // The second visit on the same day changes neither number.
    EXPECT_EQ(visit(), std::pair(1, 1));
    pass(kDay);
    // Today's count starts again at 1, while the total goes on to 2.
    EXPECT_EQ(visit(), std::pair(1, 2));

    const auto listed = [&](int type) {
        return column(client.send(owner, 142, {{"Type", type}})["FriendlyList"], "friend_userKey");
    };
    // The visit puts the visitor into the owner's list of type 0 only; the lists of types 1 and 2
    // stay without them.
    EXPECT_THAT(listed(0), Contains(visitor.key));
    EXPECT_THAT(listed(1), ElementsAre());
    EXPECT_THAT(listed(2), Not(Contains(visitor.key)));
}

TEST_F(BackendStartUp, AllowancesAreUsedUpByClubAndReturnNextDay) {
    const Player veteran = client.signIn("veteran");
    const auto friends = [&] { return client.send(veteran, 142, {{"Type", 2}})["FriendlyList"]; };
    const int hearts = client.gameData(veteran)["social_Heart"].asInt();
    // Entry 0 is the partner, so entries 1 and 2 serve as the club that was helped and one that
    // was not.
    const int helped = friends()[1]["friend_userKey"].asInt();

    // Records the heart directly, without a request, and ties it to one club: the player's
    // allowance falls by one, that club's drops to 0, and its neighbour in the list keeps its own.
    inWorld([&](World& world) { countToday(world, veteran.key, Daily::HeartsGiven, helped); });
    EXPECT_EQ(client.gameData(veteran)["social_Heart"], hearts - 1);
    EXPECT_EQ(friends()[1]["social_Heart"], 0);
    EXPECT_EQ(friends()[2]["social_Heart"], 1);

    pass(kDay);
    EXPECT_EQ(client.gameData(veteran)["social_Heart"], hearts);
}

TEST_F(BackendStartUp, TheGuestBookIsPagedNewestFirstAndHidesSecretsFromThirdParties) {
    const Player owner = client.signIn("veteran");
    // A page holds entries older than the given key; -1 asks for the newest page.
    const auto page = [&](const Player& reader, int after) {
        const Fields fields{{"visitor_userKey", reader.key}, {"LastVisitorbook", after}};
        return client.sendAbout(reader, owner.key, 130, fields)["Visitorbook"];
    };
    const auto keys = [&](const Player& reader, int after) { return column(page(reader, after), "Visitorbook_Key"); };
    const std::vector<int> first = keys(owner, -1);
    // The last key of one page is the starting point of the next. The checks below make sure that
    // keys fall within a page and across the border, so no entry shows up twice there, and that
    // nothing follows the second page.
    const std::vector<int> second = keys(owner, first.back());
    ASSERT_FALSE(second.empty());
    EXPECT_GT(first.front(), first.back());
    EXPECT_GT(first.back(), second.front());
    EXPECT_THAT(keys(owner, second.back()), ElementsAre());

    const Player writer = client.signIn("full");
    client.sendAbout(
        writer, owner.key, 131,
        {{"writerKey", writer.key}, {"Content", "비밀"}, {"secret", 1}, {"type", 0}, {"Visitorbook_Key", 0}});
    // Read by the owner, who sees the secret entry at the top as the newest. The writer must find
    // it too, but an uninvolved player must not.
    const int secret = keys(owner, -1).front();
    EXPECT_GT(secret, first.front());
    EXPECT_THAT(keys(writer, -1), Contains(secret));
    EXPECT_THAT(keys(client.newPlayer("행인"), -1), Not(Contains(secret)));

    const Json::Value messages = client.send(owner, 281, {{"LastMessageKey", -1}})["Message"];
    EXPECT_EQ(messages[0]["RContent"], "-1");
}

TEST_F(BackendStartUp, APartyIsFoundByItsMembersAndItsPasswordStaysOnTheServer) {
    const Player host = client.signIn("veteran");
    const Player invited = client.signIn("full");
    // Without a party the request has a result of its own, 2, rather than the general failure of
    // 1.
    EXPECT_EQ(client.send(host, 210, {{"Party_Key", -1}})["RESULT"], 2);

    int party = 0;
    // The party is written straight into the database. The key that insert returns links the
    // member and the invitation to it, so the party's row has to come first.
    inWorld([&](World& world) {
        party = world.db.insert(R"(
            INSERT INTO parties (host, name, concept, level, guest_limit, password, ends_at)
            VALUES (?, '불금', 0, 0, 20, '1234', ?))",
                                host.key, world.now + 100);
        world.db.run("INSERT INTO party_members (party, user, score) VALUES (?, ?, 70)", party, host.key);
        world.db.run("INSERT INTO invitations (party, user, sender) VALUES (?, ?, ?)", party, invited.key, host.key);
    });
    pass(30);
    EXPECT_EQ(client.gameData(host)["PartyKey"], party);
    const Json::Value room = client.send(host, 210, {{"Party_Key", party}});
    // The party ends 100 seconds after its creation, and 30 have passed. The score below is also
    // 70, but comes from the member's row.
    EXPECT_EQ(room["Time"], 70);
    EXPECT_EQ(room["PartyExcitingScore"], 70);
    // Even the host gets a star in place of the password, which still shows that there is one.
    EXPECT_EQ(room["Password"], "*");
    const Json::Value invitations = client.send(invited, 269)["InvitationList"];
    EXPECT_THAT(column(invitations, "partyKey"), Contains(party));
    EXPECT_EQ(invitations[0]["Password"], "*");

    // This reaches the very second at which the party ends, and the invitation must already be
    // gone.
    pass(70);
    EXPECT_THAT(column(client.send(invited, 269)["InvitationList"], "partyKey"), Not(Contains(party)));
}

TEST_F(BackendStartUp, HotTimeRunsInTheEvening) {
    const Player player = client.signIn("veteran");
    const auto hotTimesAt = [&](int hour) {
        // Moves to the given hour of the following day, so the clock only ever runs forward, even
        // from 22 to 21. From 10 in the morning, hour 19 is 24 + 19 - 10 = 33 hours away.
        pass(startOfDay(clock.epochSeconds()) + kDay + hour * kHour - clock.epochSeconds());
        return client.send(player, 253)["hotTimeList"];
    };
    EXPECT_TRUE(hotTimesAt(19).empty());
    // The end is exclusive: at 22 sharp it is already over.
    EXPECT_TRUE(hotTimesAt(22).empty());
    const Json::Value gold = hotTimesAt(21)[0];
    EXPECT_EQ(gold["hotTimeValue"], 0.5);
    // Start and end are given relative to now: seen from 21, one hour back is 20 and one hour
    // ahead is 22.
    EXPECT_EQ(gold["hotStartDate"], -kHour);
    EXPECT_EQ(gold["hotEndDate"], kHour);
    EXPECT_EQ(gold["hotEndhour"], 22);
}

TEST_F(BackendStartUp, ADatabaseFromBeforeAColumnWasAddedGetsItAndGoesOn) {
    const Player player = client.newPlayer("오래된이");
    // The server has to let go of the database before the test opens the file itself and alters
    // its tables.
    server.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() + "backend.db").c_str(), &db), SQLITE_OK);
    // Dropping the columns turns the file into one of an older form, with the player's rows still
    // in it.
    for (const char* drop :
         {"ALTER TABLE quest_lines DROP COLUMN opened_at", "ALTER TABLE quest_lines DROP COLUMN bought",
          "ALTER TABLE pang_rounds DROP COLUMN started_at"}) {
        EXPECT_EQ(sqlite3_exec(db, drop, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    sqlite3_close(db);

    restart();
    const Player again = client.signIn("오래된이");
    // The same key shows that the player was found in the old data and not created anew.
    EXPECT_EQ(again.key, player.key);
    EXPECT_TRUE(client.send(again, 151)["QuestList"].isArray());
    int added = 0;
    inWorld([&](World& world) {
        added = world.db
                    .integer(R"(
            SELECT count(*) FROM pragma_table_info('quest_lines') WHERE name IN ('opened_at', 'bought'))")
                    .value();
        added +=
            world.db.integer("SELECT count(*) FROM pragma_table_info('pang_rounds') WHERE name = 'started_at'").value();
    });
    // Two columns come from quest_lines and one from pang_rounds.
    EXPECT_EQ(added, 3);
}

}  // namespace
}  // namespace backend
