/*
 * Plays a party from opening to end through the requests of a host and a guest, and checks entry,
 * payment, chat, the list of rooms and cleared levels. open() keeps the party's key and the other
 * helpers send it along, so a test opens its party first. Entry goes in steps: a guest arrives,
 * with the password if there is one, and then joins for hearts. A party opened without a password
 * takes in residents too, so some tests lock it.
 */
#include <gmock/gmock.h>

#include <set>

#include "backend/families/party_state.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using testing::Contains;

// Values of type in an entry request. kArrive brings a player to the door, kJoin pays and goes in,
// kRefresh asks for the state; the last two are refused to a guest who has not arrived.
enum Entry { kJoin = 0, kRefresh = 1, kArrive = 2 };

class BackendParty : public BackendTest {
protected:
    Json::Value open(const std::string& password = "-1", const std::string& name = "불금", int level = 0) {
        const Json::Value reply = client.send(host, 112,
                                              {{"RoomName", name},
                                               {"Concept", 0},
                                               {"Party_Grade", level},
                                               {"activeGuestLimit", 20},  // as the veteran's club holds
                                               {"Password", password},
                                               {"x", 7},
                                               {"y", 11},
                                               {"direction", 1}});
        // A reply without a key leaves the one held so far, so a later send() still names the
        // party that is open.
        party = reply.get("Party_Key", party).asInt();
        return reply;
    }

    Json::Value send(const Player& player, int protocol, Fields fields = {}) {
        fields.emplace_back("Party_Key", party);
        return client.send(player, protocol, fields);
    }

    Json::Value enter(const Player& player, Entry entry, const std::string& password = "-1") {
        return send(player, 113, {{"type", entry}, {"Password", password}, {"x", 3}, {"y", 4}, {"direction", 0}});
    }

    // A lastKey continues the list behind that party, and -1 starts at its head. A theme of -1
    // takes all concepts.
    Json::Value rooms(int lastKey = -1, int theme = -1) {
        return client.send(guest, 117, {{"LastParty_Key", lastKey}, {"Type", theme}})["PartyRoomList"];
    }

    void score(const Player& player, int points) {
        inWorld([&](World& world) {
            Party current = currentParty(world, party);
            addPartyScore(world, current, player.key, points);
        });
    }

    Player host = client.signIn("veteran");
    Player guest = client.signIn("full");
    const PartyLevel& rules = tables().partyLevels[0];
    int party = -1;
};

TEST_F(BackendParty, OnlyAPartyThatOpensIsPaidFor) {
    const int hearts = balances(host).hearts;
    EXPECT_EQ(open("-1", "멍청이")["RESULT"], 4);
    EXPECT_EQ(open("-1", "불금", 1)["RESULT"], kFailed) << "the level before it is not cleared";
    EXPECT_EQ(open()["heart"], hearts - rules.openHearts);
    EXPECT_EQ(open()["RESULT"], 3);
    EXPECT_EQ(balances(host).hearts, hearts - rules.openHearts);
    EXPECT_EQ(send(guest, 170, {{"RoomName", "남의 방"}})["RESULT"], kFailed);
}

// A concept's score is the fame of the floor's own items of that concept: the door and the walls bring none.
TEST_F(BackendParty, AConceptsPartyOpensOnlyInAClubFurnishedForIt) {
    constexpr int kHalloween = 3;
    const Player newcomer = client.newPlayer("호박등");
    const auto openHalloween = [&] {
        return client.send(newcomer, 112,
                           {{"RoomName", "할로윈"},
                            {"Concept", kHalloween},
                            {"Party_Grade", 0},
                            {"activeGuestLimit", 20},
                            {"Password", "-1"},
                            {"x", 1},
                            {"y", 1},
                            {"direction", 1}})["RESULT"];
    };
    const auto place = [&](int code, int x, int y) {
        inWorld([&](World& world) {
            world.db.run("INSERT INTO items (user, code, x, y, started_at) VALUES (?, ?, ?, ?, 0)", newcomer.key, code,
                         x, y);
        });
    };
    // The levels of a concept start at its number times 100. The sums below rest on this 20: the
    // door's 24 would be enough if it counted, two tables bring 2 * 9 = 18, and the chair lifts
    // that to 30.
    ASSERT_EQ(tables().partyLevels[kHalloween * 100].conceptScore, 20);
    EXPECT_EQ(openHalloween(), kFailed);

    place(60004, 0, 0);  // a door of 24
    place(40008, 2, 2);  // two tables of 9
    place(40008, 4, 2);
    EXPECT_EQ(openHalloween(), kFailed);
    place(50012, 2, 4);  // a chair of 12
    EXPECT_EQ(openHalloween(), 0);
}

TEST_F(BackendParty, ALockedDoorOpensForThePasswordAnInvitationOrAMember) {
    open("7a7a");
    EXPECT_EQ(client.send(guest, 273, {{"strNickname", "베테랑"}})["Password"], "*");
    // The mask shown in the search is not the password, so sending it back does not open the door.
    EXPECT_EQ(enter(guest, kArrive, "*")["RESULT"], 6);
    EXPECT_EQ(enter(guest, kRefresh)["RESULT"], 5);
    EXPECT_EQ(enter(guest, kJoin)["RESULT"], 5);
    EXPECT_EQ(send(guest, 192)["RESULT"], kFailed);
    EXPECT_EQ(enter(guest, kArrive, "7a7a")["Password"], "7a7a");
    EXPECT_EQ(enter(guest, kArrive)["RESULT"], 0);

    send(guest, 118);
    EXPECT_EQ(enter(guest, kArrive)["RESULT"], 6);
    inWorld([&](World& world) {
        world.db.run("INSERT INTO invitations (party, user, sender) VALUES (?, ?, ?)", party, guest.key, host.key);
    });
    // The host is listed with 0, and the guest, who has arrived but not joined, with 1.
    EXPECT_EQ(column(enter(guest, kArrive)["ParticipantsUser"], "State"), (std::vector{0, 1}));
}

TEST_F(BackendParty, ComingInIsPaidOnceAndLeavingTakesTheScoreAlong) {
    open("7a7a");
    // Read before arriving, so the check also holds that arriving is free and joining alone costs
    // hearts.
    const int hearts = balances(guest).hearts;
    enter(guest, kArrive, "7a7a");
    EXPECT_EQ(enter(guest, kJoin)["heart"], hearts - rules.joinHearts);
    EXPECT_EQ(enter(guest, kJoin)["RESULT"], kFailed);
    EXPECT_EQ(balances(guest).hearts, hearts - rules.joinHearts);

    send(guest, 133, {{"x", 5}, {"y", 6}, {"direction", 2}});
    score(guest, 100);
    pass(20);
    // What is checked after this has to come from what was saved. The 5 is the place the guest
    // moved to, not the 3 of the entry, and the 20 is the time since the guest's last request to
    // the party.
    restart();
    host = client.signIn("veteran");
    guest = client.signIn("full");
    const Json::Value state = enter(host, kRefresh);
    EXPECT_EQ(state["Time"], rules.seconds - 20);
    EXPECT_EQ(column(state["ParticipantsUser"], "x"), (std::vector{7, 5}));
    EXPECT_EQ(column(state["ParticipantsUser"], "Onoff_Time"), (std::vector{0, 20}));

    send(guest, 118);
    EXPECT_EQ(send(host, 210)["PartyExcitingScore"], 0);
    EXPECT_EQ(client.gameData(guest)["PartyKey"], -1);
}

TEST_F(BackendParty, AFullOrEndedPartyKeepsPeopleAtTheDoor) {
    open();
    // The host fills this single place. The guest can still arrive at the door, and it is the join
    // that fails.
    inWorld([&](World& world) { world.db.run("UPDATE parties SET guest_limit = 1 WHERE id = ?", party); });
    enter(guest, kArrive);
    EXPECT_EQ(enter(guest, kJoin)["RESULT"], 3);
    EXPECT_EQ(send(host, 167)["Party_achieve"], 0) << "far too early";
    // The end may be declared two seconds early; from then on the party is over and shows no time
    // left, though the clock has not run out.
    pass(rules.seconds - 2);
    EXPECT_EQ(send(host, 167)["Party_achieve"], 2);
    EXPECT_EQ(enter(guest, kJoin)["RESULT"], 4);
    EXPECT_EQ(enter(guest, kRefresh)["Time"], 0);
    send(guest, 118);
    EXPECT_EQ(enter(guest, kArrive)["RESULT"], 5);
}

TEST_F(BackendParty, ResidentsHelpButDoNotWinAPlayersParty) {
    open();
    pass(rules.seconds - 1);
    const Json::Value state = enter(host, kRefresh);
    EXPECT_EQ(state["Party_achieve"], 0);
    std::set<std::pair<int, int>> stands;
    // Members that share a place would fall together in the set, so its size also proves that they
    // stand apart.
    for (const Json::Value& member : state["ParticipantsUser"])
        stands.emplace(member["x"].asInt(), member["y"].asInt());
    EXPECT_EQ(std::ssize(stands), kLuckyDrawMembers);

    const std::vector<int> actions = column(send(host, 128)["ActionPopupList"], "PopupKey");
    ASSERT_FALSE(actions.empty());
    const int before = send(host, 210)["PartyExcitingScore"].asInt();
    send(guest, 129, {{"PopupKey", actions[0]}});
    EXPECT_EQ(send(host, 210)["PartyExcitingScore"], before) << "not the guest's to take";
    // Taken twice on purpose: the party's score may rise by the action's points once.
    for (int times = 0; times < 2; ++times) send(host, 129, {{"PopupKey", actions[0]}});
    const Json::Value me = enter(host, kRefresh)["ParticipantsUser"][0];
    EXPECT_GT(me["receiveScore"].asInt(), 0);
    EXPECT_EQ(send(host, 210)["PartyExcitingScore"], before + me["receiveScore"].asInt());

    Json::Value last;
    // The residents' scores had not reached the target; with all the host's actions taken it is
    // reached, and the lucky user is drawn.
    for (const int action : actions) last = send(host, 129, {{"PopupKey", action}});
    EXPECT_EQ(last["Party_achieve"], 1);
    inWorld([&](World& world) { EXPECT_NE(currentParty(world, party).luckyUser, -1); });
}

TEST_F(BackendParty, ChatLinesAscendAndCarryTheirSpeakersOwnName) {
    open("7a7a");
    EXPECT_EQ(send(host, 191, {{"Content", "베테랑: 멍청이"}})["RESULT"], 2);
    EXPECT_EQ(send(host, 191, {{"Content", "만원사례: 안녕"}})["RESULT"], kFailed);
    for (int i = 0; i < 60; ++i) send(host, 191, {{"Content", "베테랑: " + std::to_string(i)}});
    const Json::Value lines = send(host, 192)["ChattingList"];
    // Of the 60 lines the newest 50 are sent, the last of them being number 59.
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_TRUE(std::ranges::is_sorted(column(lines, "Chatting_Key")));
    EXPECT_EQ(lines[49]["Content"], "베테랑: 59");
}

TEST_F(BackendParty, TheListAlwaysStartsWithAPartyThatCanBeJoined) {
    // The waits add up, so the list is looked at after 0, 100, 200 and 1200 seconds and then two
    // days later.
    for (const int seconds : {0, 100, 100, 1000, 2 * kDay}) {
        pass(seconds);
        const Json::Value list = rooms();
        EXPECT_EQ(list[0]["Party_achieve"], 0);
        EXPECT_EQ(list[0]["Password"], "-1");
        EXPECT_GE(list[0]["Time"].asInt(), 150);
        EXPECT_LT(list[0]["activeUser_Count"], list[0]["activeGuestLimit"]);
        EXPECT_THAT(column(list, "awaitGuestLimit"), Contains(testing::Gt(0)));
        EXPECT_EQ(rooms(list[0]["Party_Key"].asInt())[0], list[1]);
        EXPECT_THAT(column(rooms(-1, list[0]["Concept"].asInt()), "Concept"),
                    testing::Each(list[0]["Concept"].asInt()));
    }
}

TEST_F(BackendParty, AClearedLevelsRewardIsClaimedOnceAndOpensTheNext) {
    const auto claim = [&] { return client.send(host, 235, {{"ConceptNum", 0}})["RESULT"]; };
    const auto gifts = [&] {
        int count = 0;
        inWorld(
            [&](World& world) { count = *world.db.integer("SELECT count(*) FROM gifts WHERE user = ?", host.key); });
        return count;
    };
    const int before = gifts();
    EXPECT_EQ(claim(), kFailed);
    // Stands for a cleared level whose reward is unclaimed. Without it the claim fails, and after
    // the one claim it fails again.
    inWorld([&](World& world) { world.db.run("INSERT INTO party_concepts VALUES (?, 0, 0, 1)", host.key); });
    EXPECT_EQ(claim(), 0);
    EXPECT_EQ(claim(), kFailed);
    EXPECT_EQ(gifts(), before + 1);
    EXPECT_EQ(open("-1", "불금", 1)["RESULT"], 0);
}

}  // namespace
}  // namespace backend
