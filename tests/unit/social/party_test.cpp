/*
 * Follows a party through its life: making, listing, entering, joining from the door, running out
 * of time and showing the result, with the chat beside it. Each test puts the globals into a
 * state, lets a call or a tick queue requests, and answers them in order through exchange, which
 * also checks the protocol at the head of the queue. Many answers are refusals or arrive after the
 * player has moved on, because the state they find then differs from the one they were asked in.
 * netEventCount tells whether a step queued too much or too little.
 */
#include "club/characters/npc.h"
#include "club/counters.h"
#include "club/floor/select_tile.h"
#include "club/world_map.h"
#include "runtime/game.h"
#include "runtime/text.h"
#include "server/messages/party_rooms.h"
#include "social/chat.h"
#include "social/friends.h"
#include "social/party_result.h"
#include "social/party_rooms.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::ElementsAre;

// The player starts outside any party with 10 hearts; a party here lasts 180 seconds, costs 3
// hearts to open and 1 to join.
class PartyTest : public MessageTest {
protected:
    static constexpr int kParty = 7;

    PartyTest() {
        xPartyData[0][0] = {.targetScore = 1500, .seconds = 180, .openHearts = 3, .joinHearts = 1};
        xPlayer.heart = 10;
        xPartyTime.partyKey = kNone;
        // Tests count the queued requests exactly, so the chat's countdown starts far from its
        // end.
        xChatting.pollCountdown = 1000;
    }

    static void beInParty() {
        // The host is 5, so the player is a guest in this party.
        chooseParty({.hostKey = 5, .key = kParty});
        xWorldMap.inParty = true;
    }

    static void tick(int seconds = 0) {
        // The seconds are those passed since the last tick and add up; the default of 0 runs the
        // logic without moving the time.
        xGame.seconds = seconds;
        prcPartyTime();
    }

    // Sends the head of the queue, which has to be of that protocol, and answers it.
    static Reply exchange(Protocol protocol, const std::string& members = "") {
        // The request is what gets returned, so a caller can check its fields after the answer has
        // been handled.
        const Reply request = sendQueued();
        EXPECT_EQ(xNet.protocol, protocol);
        answerQueued(members);
        return request;
    }

    // A reward of 0 means the player's result is still to be fetched, 1 that nothing more is due.
    static std::string endedWithMe(int reward) {
        return format(R"("Party_achieve": 1, "ParticipantsUser": [{"userKey": %d, "reward": %d}])", kUserKey, reward);
    }

    template <class Range>
    static std::vector<int> toVector(const Range& range) {
        return {range.begin(), range.end()};
    }
};

TEST_F(PartyTest, ARefusedPartyGivesItsHeartsBack) {
    for (const int result : {2, 3, 4}) {
        // The request itself takes no hearts, so the test spends the opening price first: 10 - 3 =
        // 7, and the refusal has to bring it back to 10. A missing refund would also show in the
        // later rounds.
        setHeart(-3);
        requestPartyMake();
        exchange(Protocol::PartyMake, format(R"("RESULT": %d)", result));
        EXPECT_NE(takePopup(Popup::Notice), "");
        EXPECT_EQ(xPlayer.heart, 10);
    }
}

TEST_F(PartyTest, ANewPartyForgetsTheLastOnesResult) {
    // Both leftovers would make the new party look finished: its phase would be an ended one, and
    // its result would count as already asked for.
    xPartyTime.resultRequested = true;
    xPartyTime.phase = PartyPhase::Failed;
    requestPartyMake();
    exchange(Protocol::PartyMake, R"("heart": 10, "Party_Key": 8)");
    EXPECT_FALSE(xPartyTime.resultRequested);
    EXPECT_TRUE(partyRunning() && hostingParty() && xWorldMap.inParty);
    EXPECT_EQ(xPartyTime.ownRoom.key, 8);
}

TEST_F(PartyTest, ARefusedEntryLeavesThePlayerInTheListWithoutAParty) {
    xPartyList.rooms.add({.key = kParty, .strPass = "*"});
    for (int result = 1; result <= 7; ++result) {
        // Set again in each round, because every refusal has to clear it. A flag left standing
        // would keep the player waiting for an entry that will not come.
        xFriend.loading = true;
        setEnterParty(PartyDoor::List, "1234");
        const Reply request = exchange(Protocol::EnterParty, format(R"("RESULT": %d)", result));
        EXPECT_EQ(request["type"], 2);
        EXPECT_EQ(request.text("Password"), "1234");
        // Result 7 is the one refusal that shows no notice.
        EXPECT_EQ(takePopup(Popup::Notice).empty(), result == 7);
        EXPECT_FALSE(xPartyList.entering || xWorldMap.connecting || xWorldMap.inParty || xFriend.loading);
        EXPECT_EQ(xPartyTime.partyKey, kNone);
    }
}

// From the list a player always asks at the door; only the visited club's party may be theirs already. Neither sends
// the player's participants key.
TEST_F(PartyTest, TheDoorDecidesWhetherAnEntryArrivesOrRefreshes) {
    struct Case {
        PartyDoor door;
        int myParty;
        int type;
        int participantsKey;
    };
    constexpr int kMe = 33;
    // Type 1 refreshes a party the player is already in, type 2 arrives at one. Only the visited
    // friend's door compares the room's key with the player's own party, so the list sends 2 even
    // when both are 7.
    for (const auto [door, myParty, type, participantsKey] :
         {Case{PartyDoor::List, kParty, 2, kNone}, Case{PartyDoor::List, kNone, 2, kNone},
          Case{PartyDoor::VisitedFriend, kParty, 1, kNone}, Case{PartyDoor::VisitedFriend, kNone, 2, kNone}}) {
        xPartyList.rooms.clear();
        xPartyList.rooms.add({.key = kParty});
        xPartyList.selected = 0;
        // The list and the visited club offer the same key, so Party_Key is 7 through either door.
        xPartyTime.room = {.key = kParty};
        xPartyTime.partyKey = myParty;
        // A real key is set so that kNone in the request proves it was left out on purpose.
        xPartyTime.participantsKey = kMe;
        setEnterParty(door);
        // Refusing with 7 ends the entry without a popup, so nothing is left open for the next
        // case.
        const Reply request = exchange(Protocol::EnterParty, R"("RESULT": 7)");
        EXPECT_EQ(request["type"], type);
        EXPECT_EQ(request["Participants_Key"], participantsKey);
        EXPECT_EQ(request["Party_Key"], kParty);
    }
}

TEST_F(PartyTest, AnyListReplyEndsTheSearch) {
    initPartyList();
    requestPartyList(kNone);
    xPartyList.searching = true;  // opened while the first page is on its way
    exchange(Protocol::GetPartyList, R"("RESULT": 3)");
    EXPECT_FALSE(xPartyList.searching);
    EXPECT_TRUE(xPartyList.rooms.empty());
}

TEST_F(PartyTest, ARefusedListOfActionsIsANotice) {
    addUser(5).actionPopups.add({.popupKey = 1, .score = 30});
    receive(Protocol::ActionList, R"("RESULT": 1)");
    EXPECT_EQ(takePopup(Popup::Notice), "액션리스트얻기(1)실패\n");
    // A failed answer must leave the actions already held untouched, not replace them with an
    // empty list.
    EXPECT_EQ(userOf(5).actionPopups.size(), 1);
}

TEST_F(PartyTest, AJoinRefusedAtTheDoorPutsTheAvatarBackInLineAndTakesNoHearts) {
    beInParty();
    xPartyTime.myState = MemberState::AtDoor;
    XSHOPNPC& avatar = xWaitNpc.npcs[2];
    avatar.ownerKey = kUserKey;
    // Carried onto the floor, the avatar would otherwise stay hanging whatever the refusal.
    for (const int result : {1, 2, 3, 4, 5}) {
        avatar.state = NpcState::Dragged;
        joinParty();
        const Reply request = exchange(Protocol::EnterParty, format(R"("RESULT": %d)", result));
        // Type 0 is the join from the door, beside 1 for a refresh and 2 for an arrival.
        EXPECT_EQ(request["type"], 0);
        EXPECT_NE(takePopup(Popup::Notice), "");
        EXPECT_EQ(avatar.state, NpcState::QueueWaiting);
        // Joining costs 1 heart, but a refused join must leave all 10.
        EXPECT_EQ(xPlayer.heart, 10);
        EXPECT_FALSE(xWorldMap.connecting);
    }
}

TEST_F(PartyTest, GoingBackFromAVisitLeadsToTheOwnPartyNotTheFriends) {
    chooseParty({.hostKey = 5, .key = kParty});
    xWorldMap.visiting = true;
    xWorldMap.ownerKey = 6;
    xWorldMap.ownerPartyKey = 9;
    requestMyPartyTime();
    // This answer describes the visited club's party. Its host 6 and grade 4 must not be written
    // over the player's own party, which the refresh below asks for by key 7.
    exchange(Protocol::MyPartyTime, R"("Party_MasterKey": 6, "Party_Grade": 4)");

    reFreshPartyTime(false);
    EXPECT_EQ(exchange(Protocol::EnterParty)["Party_Key"], kParty);
    EXPECT_EQ(xPartyTime.hostKey, 5);
    EXPECT_EQ(xPartyTime.level, 0);
}

// "No party" is about the club that was asked about, wherever the player has gone since.
TEST_F(PartyTest, ALookupThatFindsNoPartyForgetsOnlyTheOneAskedFor) {
    for (const bool askedAtHome : {true, false}) {
        xPartyTime.partyKey = kParty;
        xWorldMap.ownerKey = 6;
        xWorldMap.ownerPartyKey = 9;
        xWorldMap.visiting = !askedAtHome;
        requestMyPartyTime();
        // The player changes places between request and answer. Asked at home and answered on a
        // visit, the own party is forgotten and the owner's 9 stays; the other way round, 9 is
        // forgotten and the own 7 stays.
        xWorldMap.visiting = askedAtHome;
        exchange(Protocol::MyPartyTime, R"("RESULT": 2)");
        EXPECT_EQ(xPartyTime.partyKey, askedAtHome ? kNone : kParty);
        EXPECT_EQ(xWorldMap.ownerPartyKey, askedAtHome ? 9 : kNone);
    }
}

TEST_F(PartyTest, ALateRefreshDoesNotFetchThePlayerBackFromHome) {
    beInParty();
    reFreshPartyTime(false);
    // The player leaves while the refresh is under way; a successful answer must not set the flag
    // again.
    xWorldMap.inParty = false;
    exchange(Protocol::EnterParty);
    EXPECT_FALSE(xWorldMap.inParty);
}

TEST_F(PartyTest, TheEndOfTheTimeIsReportedOnceAndLeadsToOneResultRequest) {
    beInParty();
    // 179 seconds are just short of 180; the next 3 make 182 and queue the report, and the tick
    // after that must not queue a second one.
    tick(179);
    EXPECT_EQ(netEventCount(), 0);
    tick(3);
    tick();
    EXPECT_EQ(netEventCount(), 1);
    exchange(Protocol::PartyTimeFail, R"("Party_achieve": 1)");

    // With the report answered, this tick opens the end screen and queues the list of actions,
    // then a refresh of the party.
    tick();
    EXPECT_TRUE(onScreen(Screen::PartyEnded));
    exchange(Protocol::ActionList);
    // Reward 0 leaves a result to fetch, so the two ticks below have to queue one request between
    // them, not one each.
    exchange(Protocol::EnterParty, endedWithMe(0));
    tick();
    tick();
    EXPECT_EQ(netEventCount(), 1);
    EXPECT_TRUE(onScreen(Screen::PartyEnded));
}

TEST_F(PartyTest, ARefusedReportOfTheEndIsNotSentAgainEachTick) {
    beInParty();
    tick(183);
    ASSERT_EQ(netEventCount(), 1);
    exchange(Protocol::PartyTimeFail, R"("RESULT": 2)");
    ASSERT_TRUE(isPopupOpen());
    EXPECT_EQ(xPopup.type, Popup::Fatal);
    EXPECT_EQ(xPopup.message.str(), "Recv(2)실패\n");
    // The time is still past its end, so only the remembered report keeps this tick from queueing
    // it again.
    tick();
    EXPECT_EQ(netEventCount(), 0) << "the game ends on the popup's answer";
}

TEST_F(PartyTest, WithNoResultToComeThePlayerReturnsToTheFloor) {
    // Two ways to have no result coming: the reward is already settled, or the refresh itself is
    // refused.
    for (const std::string& refresh : {endedWithMe(1), std::string(R"("RESULT": 5)")}) {
        beInParty();
        xPartyTime.phase = PartyPhase::Succeeded;
        // The first round leaves this flag set, and the second needs it clear to ask again.
        xPartyTime.resultRequested = false;
        tick();
        exchange(Protocol::ActionList);
        exchange(Protocol::EnterParty, refresh);
        tick();
        tick();
        EXPECT_TRUE(onScreen(Screen::Floor));
        EXPECT_EQ(netEventCount(), 0);
    }
}

// Only the two states that the club knows place a member, inside or at the door; any other is counted as present.
TEST_F(PartyTest, AMembersStateIsTakenAsItComes) {
    beInParty();
    reFreshPartyTime(false);
    exchange(Protocol::EnterParty, format(R"("ParticipantsUser": [
        {"userKey": 1, "Character_Key": 11, "State": 0}, {"userKey": 2, "Character_Key": 12, "State": 1},
        {"userKey": 3, "Character_Key": 13, "State": 2}, {"userKey": %d, "Character_Key": 14, "State": -1}])",
                                          kUserKey));
    // Users 1 and 3 and the player count; only state 1, at the door, does not. State -1 therefore
    // counts as present although it has no place on the floor or in the line.
    EXPECT_EQ(xPartyTime.presentCount, 3);
    EXPECT_EQ(toInt(xPartyTime.myState), -1);
    EXPECT_FALSE(insideParty() || waitingAtPartyDoor());
    // Collects the owners of the occupied slots in slot order, skipping the empty ones.
    const auto placed = [](std::span<const XSHOPNPC> npcs) {
        std::vector<int> owners;
        for (const XSHOPNPC& npc : npcs) {
            if (npc.present()) owners.push_back(npc.ownerKey);
        }
        return owners;
    };
    EXPECT_THAT(placed(xShopNpc), ElementsAre(1));
    EXPECT_THAT(placed(xWaitNpc.npcs), ElementsAre(2));
}

// An ended party is one that has succeeded or failed; a phase of any other value leads nowhere.
TEST_F(PartyTest, APhaseOfAnotherValueDoesNothing) {
    for (const int phase : {3, -1}) {
        beInParty();
        xPartyTime.resultRequested = false;
        // 500 is far past the 180 seconds, so a phase mistaken for a running one would queue the
        // report of the end, and one mistaken for an ended one would leave the floor.
        xPartyTime.elapsed = 500;
        xPartyTime.phase = static_cast<PartyPhase>(phase);
        tick();
        tick();
        EXPECT_EQ(netEventCount(), 0) << phase;
        EXPECT_TRUE(onScreen(Screen::Floor));
    }
}

// The avatar at the door comes in on the tile that the join chose, cheering, as the player's own; nobody else moves.
TEST_F(PartyTest, AJoinBringsOnlyTheAvatarIn) {
    beInParty();
    xPartyTime.myState = MemberState::AtDoor;
    XSHOPNPC& waiting = xWaitNpc.npcs[0];
    waiting = {.ownerKey = kUserKey};
    waiting.state = NpcState::QueueWaiting;
    // Another member already on the floor, who must keep both tile and state when the answer lists
    // everyone again.
    XSHOPNPC& other = xShopNpc[1];
    other = {.slot = 1, .ownerKey = 2};
    other.state = NpcState::Wandering;
    other.tile = {4, 4};
    xSelectTile.tile = {3, 5};

    joinParty();
    // The 9 hearts are the player's 10 less the 1 for joining.
    exchange(Protocol::EnterParty, format(R"("heart": 9, "ParticipantsUser": [{"userKey": 2, "Character_Key": 12},
        {"userKey": %d, "Character_Key": 14}])",
                                          kUserKey));
    const XSHOPNPC& avatar = xShopNpc[kOwnerSlot];
    EXPECT_EQ(avatar.ownerKey, kUserKey);
    EXPECT_EQ(avatar.slot, kOwnerSlot);
    EXPECT_EQ(avatar.tile, (Tile{3, 5}));
    EXPECT_EQ(avatar.state, NpcState::Sitting);
    EXPECT_EQ(avatar.anim, Motion::Cheer);
    EXPECT_FALSE(waiting.present());
    EXPECT_EQ(other.state, NpcState::Wandering);
    EXPECT_EQ(other.tile, (Tile{4, 4}));
    // The two members once each: the avatar must not be placed a second time from the member list.
    EXPECT_EQ(std::ranges::count_if(xShopNpc, [](const XSHOPNPC& npc) { return npc.present(); }), 2);
}

TEST_F(PartyTest, MembersAreOrderedByScoreWithThoseAtTheDoorLast) {
    xPartyTime.participantsKey = 30;
    // The highest score by far, but at the door, so it must sort last and take no place in the
    // results.
    xPartyTime.members.add({.state = MemberState::AtDoor, .score = 900, .userKey = 1});
    xPartyTime.members.add({.popularity = 40, .score = 50, .userKey = kUserKey, .participantsKey = 30});
    xPartyTime.members.add({.popularity = 10, .score = 70, .userKey = 3});
    xPartyTime.members.add({.popularity = 20, .score = 60, .userKey = 4});
    sortPartyTimeGuestSlot();

    EXPECT_EQ(xPartyTime.presentCount, 3);
    // Slot 1 gives user 3, the best score; slot 3 holds no guest and gives 0.
    EXPECT_EQ(getPartyTimeGuestSlotUserKey(3), 0);
    EXPECT_EQ(getPartyTimeGuestSlotUserKey(1), 3);
    // The first entry is the player's own row, then come all present by rank, as indexes into the
    // sorted members: 0 is user 3, 1 is user 4 and 2 the player. By popularity 40, 20 and 10 the
    // rest reads 2, 1, 0.
    EXPECT_THAT(toVector(xPartyResult.scoreOrder), ElementsAre(2, 0, 1, 2));
    EXPECT_THAT(toVector(xPartyResult.popularityOrder), ElementsAre(2, 2, 1, 0));
    EXPECT_EQ(xPartyResult.myScorePlace, 3);
    EXPECT_EQ(xPartyResult.myPopularityPlace, 1);
}

TEST_F(PartyTest, ARoomsLevelIsCutToTheLevelsThereAre) {
    initPartyList();
    requestPartyList(kNone);
    exchange(Protocol::GetPartyList, R"("PartyRoomList": [{"Party_Key": 2, "Party_Grade": 2147483647},
                                                          {"Party_Key": 1, "Party_Grade": -5}])");
    ASSERT_EQ(xPartyList.rooms.size(), 2);
    // The largest int and a negative number must both end within 0 and kPartyLevelRows - 1.
    EXPECT_EQ(xPartyList.rooms[0].level, kPartyLevelRows - 1);
    EXPECT_EQ(xPartyList.rooms[1].level, 0);
}

TEST_F(PartyTest, TheListHoldsAHundredRoomsAndDropsThePageOfAnOldFilter) {
    std::string page = R"("PartyRoomList": [{"Party_Key": 150})";
    for (int key = 149; key > 0; --key) page += format(R"(, {"Party_Key": %d})", key);
    page += "]";

    initPartyList();
    requestPartyList(kNone);
    // The filter changes while the page is on its way, so its rooms belong to the old filter and
    // must be dropped.
    xPartyList.filter = PartyConcept::Sweet;
    exchange(Protocol::GetPartyList, page);
    EXPECT_TRUE(xPartyList.rooms.empty());

    requestPartyList(kNone);
    EXPECT_EQ(exchange(Protocol::GetPartyList, page)["Type"], 5);
    EXPECT_EQ(xPartyList.rooms.size(), 100);
    // Keys come down from 150, so a hundred rooms end at 51. The mark is the last room kept, not
    // the last one sent; at 1, rooms 50 to 1 would pass for loaded.
    EXPECT_EQ(xPartyList.lastLoadedKey, 51);
}

TEST_F(PartyTest, TheChatShowsEachLineOnceAndKeepsTheNewest) {
    const auto poll = [](const std::vector<int>& keys) {
        std::string lines;
        for (const int key : keys) lines += format(R"(,{"Chatting_Key": %d, "Content": "%d"})", key, key);
        // Every line begins with a comma and substr drops the first, so keys must not be empty:
        // substr(1) throws on an empty string.
        receive(Protocol::ChattingList, R"("ChattingList": [)" + lines.substr(1) + "]");
    };
    xChatting.nextKey = 6;
    xWorldMap.screen = Screen::Chatting;
    // Key 5 is below nextKey 6 and counts as seen; 7 and 9 are new, and the second poll repeats
    // them without effect. The ticker stays empty while the chat is open.
    poll({7, 5, 9});
    poll({7, 9});
    EXPECT_EQ(xChatting.log.size(), 2);
    EXPECT_TRUE(xChatting.ticker.empty());

    xWorldMap.screen = Screen::Floor;
    for (int key = 10; key < 70; ++key) poll({key});
    // Of the 62 lines the log keeps the newest 50, keys 20 to 69. The ticker does the opposite: it
    // keeps the first 48, from 10 on, and takes no more once full.
    EXPECT_EQ(xChatting.log[0].text.view(), "20");
    EXPECT_EQ(xChatting.ticker.size(), 48);
    EXPECT_EQ(xChatting.ticker[0].view(), "10");
}

// The log colours notices and talk; a kind it does not know is kept as it came, not taken for one of those.
TEST_F(PartyTest, AChatLineKeepsItsKind) {
    // Starts the chat afresh, so that the low keys below count as new.
    xChatting = {};
    receive(Protocol::ChattingList, R"("ChattingList": [{"Chatting_Key": 1, "Content": "a", "Type": 0},
        {"Chatting_Key": 2, "Content": "b", "Type": 1}, {"Chatting_Key": 3, "Content": "c", "Type": 2},
        {"Chatting_Key": 4, "Content": "d", "Type": -1}])");
    std::vector<int> kinds;
    for (const ChatLine& line : xChatting.log) kinds.push_back(toInt(line.type));
    EXPECT_THAT(kinds, ElementsAre(0, 1, 2, -1));
}

// A line may hold a nickname and 64 Hangul letters: far more than a row of the log can show, or hold.
TEST_F(PartyTest, ALongChatLineIsShownWholeOverSeveralRows) {
    constexpr int kLogWidth = 800;  // pixels, at the log's size 25
    xChatting = {};
    std::string letters;
    for (int i = 0; i < 60; ++i) letters += i % 2 ? "나" : "가";
    const std::string content = R"(춤추는별: ^\n^)" + letters;  // a backslash typed as it stands
    // JSON needs the backslash doubled; decoded, it is again the backslash and n of content, which
    // must not turn into a line break.
    receive(Protocol::ChattingList,
            R"("ChattingList": [{"Chatting_Key": 1, "Content": "춤추는별: ^\\n^)" + letters + R"(", "Type": 1}])");

    std::string shown;
    for (const ChatLine& row : xChatting.log) {
        EXPECT_LE(getLabelWidth(row.text.view(), 25), kLogWidth) << row.text.view();
        EXPECT_EQ(row.type, ChatType::Talk);
        shown += row.text.view();
    }
    // Joined together, the rows must give the line back exactly, with nothing lost, added or
    // repeated where it was broken.
    EXPECT_EQ(shown, content);
}

}  // namespace
