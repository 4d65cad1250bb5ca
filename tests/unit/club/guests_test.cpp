#include <set>

#include "base/clock.h"
#include "club/characters/stances.h"
#include "club/club.h"
#include "club/floor/layout.h"
#include "engine/director.h"
#include "progress/tutorial.h"
#include "runtime/game.h"
#include "runtime/numbers.h"
#include "runtime/popup.h"
#include "runtime/sound.h"
#include "runtime/sprite.h"
#include "runtime/tables.h"
#include "server/queue.h"
#include "social/party.h"
#include "social/profiles.h"
#include "support/real_tables.h"
#include "support/sandbox.h"
#include "unit/club/small_club.h"

namespace {

using enum NpcState;

// Rows of the action table.
constexpr int kWantChair = 16;
constexpr int kCourt = 23;
constexpr int kSitDown = 32;
constexpr int kGoToBar = 42;
constexpr int kOrderDrink = 43;
constexpr int kTalk = 48;
constexpr int kLookAround = 53;
constexpr int kGoHome = 55;

// The small club with the game's own behaviour tables. Every animation is one tick long.
class Guests : public SmallClub {
protected:
    static constexpr int kChair = interiorCode(InteriorKind::Chair, 1);

    Guests() : SmallClub(true) {
        define(kChair, {1, 1});
        for (auto& views : xSpritNpc) views[0].frames.resize(1);
        seedRandom(1);
    }

    static XSHOPNPC& addGuest(Tile tile) {
        XSHOPNPC& guest = xShopNpc[makeShopNpc(newNpc({}))];
        guest.tile = tile;
        standIdle(guest);
        guest.timer = 1000;
        return guest;
    }

    static StaffedFacility& openBar() {
        put(kBar, at(1, 1));
        StaffedFacility& bar = *addBar(kBar, 5, at(1, 1));
        bar.state = FacilityState::Running;
        return bar;
    }

    static void finishWalk(XSHOPNPC& guest) {
        for (int tick = 0; tick < 1000 && isWalkingGuest(guest); ++tick) prcShopNpc(guest);
    }

    static void drop(XSHOPNPC& guest, DropTarget target, bool valid = true) {
        setShopNpcStateAi(guest, Dragged, Motion::Stand);
        xDragAndDropNpc = {.phase = DragPhase::Dropped, .slot = guest.slot, .valid = valid, .target = target};
        prcDragAndDropNpc();
    }

    // Runs street and queue for a second, and returns whether anyone stood on the floor meanwhile, but at the door.
    static bool runOutside() {
        bool trespassed = false;
        ++xCalendar.epochSeconds;
        for (int tick = 0; tick < 30; ++tick) {
            xGame.seconds = tick == 0;
            makeWorldMapNpcPrc();
            for (XSHOPNPC& npc : xWorldMapNpc) prcWorldMapNpc(npc);
            for (XSHOPNPC& npc : xWaitNpc.npcs) prcWaitNpc(npc);
            for (const std::span<XSHOPNPC> table : {std::span<XSHOPNPC>(xWorldMapNpc), {xWaitNpc.npcs}}) {
                for (const XSHOPNPC& npc : table) {
                    const bool street = npc.type == NpcType::Street;
                    const bool real = street ? npc.present() : holdsQueuePlace(npc);
                    const bool entering = street ? isEntering(npc) : npc.state == QueueEntering;
                    trespassed |= real && onFloor(npc.tile) && !(entering && npc.tile == tileInsideDoor());
                }
            }
        }
        return trespassed;
    }
};

TEST_F(Guests, WalkATileInTwelveTicksInEveryDirection) {
    for (int side = 0; side < 4; ++side) {
        XSHOPNPC& guest = addGuest(at(4, 4));
        const Tile next = guest.tile + stepOf(facingOf(side));
        ASSERT_TRUE(planPath(guest, next, Obstacles::Objects));
        for (int tick = 1; tick <= 12; ++tick) {
            EXPECT_EQ(walkNpc(guest), tick == 12);
            EXPECT_EQ(guest.tile == next, tick >= 6);
        }
        EXPECT_EQ(guest.offset, Point{});
    }

    // Told to walk where it stands, a passer-by decides at once, and takes no step on in its old direction.
    XSHOPNPC& passerBy = xWorldMapNpc[makeWorldMapNpc(newNpc({}), at(9, 2))];
    setWorldMapNpcState(passerBy, StreetWalking, Motion::Walk, passerBy.tile);
    EXPECT_EQ(stepAlongPath(passerBy), WalkStep::Arrived);
    EXPECT_EQ(passerBy.tile, at(9, 2));
    EXPECT_EQ(passerBy.offset, Point{});
}

// A club that opens is peopled afresh: from its own chairs, with nobody on the finger or being let in at once, and
// with an avatar that brings nothing along from the club that was left.
TEST_F(Guests, AClubThatOpensIsPeopledAfresh) {
    XSHOPNPC& avatar = xShopNpc[kOwnerSlot];
    avatar.mood = Mood::Riot;
    avatar.speak.shown = true;
    avatar.eventBox.type = Bubble::PopGift;
    xDragAndDropNpc.phase = DragPhase::Dragging;
    xGuestProfile.instantEntry = true;
    initMakeNpc();
    EXPECT_EQ(avatar.mood, Mood::Normal);
    EXPECT_FALSE(avatar.speak.shown);
    EXPECT_EQ(avatar.eventBox.type, Bubble::None);
    EXPECT_EQ(xDragAndDropNpc.phase, DragPhase::None);
    EXPECT_FALSE(xGuestProfile.instantEntry);

    put(kChair, at(0, 0));
    xChair.clear();  // as the last club left it
    xWorldMap.inParty = true;
    xPartyTime.members.add({.state = MemberState::Inside, .userKey = 9, .characterKey = 90});
    initMakeNpc();
    EXPECT_EQ(xShopNpc[1].tile, at(0, 0));
    EXPECT_EQ(xShopNpc[1].state, Sitting);
}

TEST_F(Guests, AWalkThatIsCutShortDoesNotShortenTheNext) {
    XSHOPNPC& guest = addGuest(at(0, 0));
    setShopNpcStateAi(guest, WalkingToHold, Motion::Walk, at(5, 0));
    for (int tick = 0; tick < 8; ++tick) prcShopNpc(guest);
    setShopNpcStateAi(guest, WalkingToHold, Motion::Walk, at(7, 0));
    finishWalk(guest);
    EXPECT_EQ(guest.tile, at(7, 0));

    setShopNpcStateAi(guest, WalkingToHold, Motion::Walk, guest.tile);
    EXPECT_EQ(guest.state, Held);
}

TEST_F(Guests, WhoFindsNoSlotIsDropped) {
    for (int i = 0; i < 49; ++i) addGuest(at(0, 0));
    EXPECT_EQ(admitGuest(newNpc({})), nullptr);

    xWorldMap.inParty = true;
    for (int key = 1; key <= 100; ++key) xPartyTime.members.add({.state = MemberState::AtDoor, .userKey = key});
    initMakeNpc();
    EXPECT_EQ(countPresent(xWaitNpc.npcs), 64);
    EXPECT_EQ(getWaitSlot(), kNone);
}

TEST_F(Guests, MoodReachesItsExtremesOnlyByOvershooting) {
    const struct {
        Mood from;
        int delta;
        Mood to;
    } cases[] = {{Mood::Good, 1, Mood::Good}, {Mood::Good, 2, Mood::InLove}, {Mood::Normal, 2, Mood::Good},
                 {Mood::Bad, -1, Mood::Bad},  {Mood::Bad, -2, Mood::Riot},   {Mood::Riot, 1, Mood::Bad}};
    for (const auto& [from, delta, to] : cases) {
        XSHOPNPC guest{.guestKey = 9, .mood = from};
        const int requests = netEventCount();
        setMood(guest, delta);
        EXPECT_EQ(guest.mood, to);
        EXPECT_TRUE(guest.moodFxOn);
        EXPECT_EQ(netEventCount() - requests, from != to);
    }
}

TEST_F(Guests, TheTreeReachesEveryFreeChoiceAndNeverFails) {
    std::set<int> rows;
    for (const Mood mood : {Mood::Riot, Mood::Normal, Mood::InLove}) {
        for (int draw = 0; draw < 30000; ++draw) rows.insert(getAi({.mood = mood}));
    }
    EXPECT_EQ(*rows.begin(), 0);
    EXPECT_EQ(*rows.rbegin(), kGoHome);
    EXPECT_EQ(rows.size(), 55U);  // all but the seated guest's

    xAi.weights = {};
    XSHOPNPC& guest = addGuest(at(0, 0));
    shopNpcAi(guest);
    EXPECT_EQ(guest.state, Standing);
}

// Neighbours go by what each slot around holds, even one whose guest has just gone; a guest's own choice starts
// afresh, so a riot does not go on of itself.
TEST_F(Guests, ARiotScaresTheSlotsAroundAndEndsWithTheRiotersNextChoice) {
    xAi.weights[88] = xAi.weights[97] = 100;
    XSHOPNPC& rioter = addGuest(at(3, 3));
    XSHOPNPC& bystander = addGuest(at(4, 4));
    ASSERT_TRUE(setAi(rioter, 0));
    EXPECT_TRUE(isRioting(rioter));
    EXPECT_TRUE(setAiBefore(bystander));

    rioter.state = Free;
    bystander.mood = Mood::Normal;
    EXPECT_TRUE(setAiBefore(bystander));

    rioter.state = Acting;
    shopNpcAi(rioter);
    EXPECT_FALSE(isRioting(rioter));
}

TEST_F(Guests, SeatsKnowTheirTablesAndTheirCompany) {
    define(kChair, {1, 2});
    put(kChair, at(2, 2));
    put(kTable, at(3, 2));
    prcChair();
    ASSERT_EQ(xChair.size(), 2);
    EXPECT_EQ(getWaitTableChairSlotNum(), 0);
    EXPECT_EQ(getWaitTableChairSlotNumREQUEST(), kNone);

    XSHOPNPC& guest = addGuest(at(7, 7));
    ASSERT_TRUE(setAi(guest, kSitDown));
    EXPECT_FALSE(isBlocked(Layer::Object, at(2, 3)));  // opened for the way there, until the next tick
    prcChair();
    EXPECT_EQ(getWaitChairSlotNum(), kNone);
    finishWalk(guest);
    EXPECT_EQ(guest.state, ActingSeated);
    EXPECT_EQ(guest.tile, at(2, 3));
    EXPECT_EQ(guest.facing, Facing::DownLeft);
}

// A bar is held from the order until the drink is served, or until the guest goes home. One that its guest cannot
// reach is let go at once, and the owner's avatar, who never goes home, lets go at its next choice.
TEST_F(Guests, ABarIsHeldUntilItHasServedOrItsGuestHasGone) {
    xAi.weights = {};  // every free choice is to stand
    Facility& bar = openBar();
    XSHOPNPC& drinker = addGuest(at(7, 7));
    ASSERT_TRUE(setAi(drinker, kGoToBar));
    finishWalk(drinker);
    EXPECT_EQ(drinker.state, AtBar);
    EXPECT_EQ(bar.reservedBy, drinker.slot);
    shopNpcAi(drinker);
    EXPECT_EQ(bar.reservedBy, kNone);

    XSHOPNPC& carried = addGuest(at(7, 7));
    ASSERT_TRUE(setAi(carried, kGoToBar));
    drop(carried, {DropKind::Blocked});
    shopNpcAi(carried);
    EXPECT_EQ(bar.reservedBy, carried.slot);
    setAi(carried, kGoHome);
    EXPECT_EQ(bar.reservedBy, carried.slot);
    finishWalk(carried);
    EXPECT_FALSE(carried.present());
    EXPECT_EQ(bar.reservedBy, kNone);

    XSHOPNPC& avatar = xShopNpc[kOwnerSlot] = newNpc({});
    avatar.tile = at(7, 7);
    ASSERT_TRUE(setAi(avatar, kGoToBar));
    drop(avatar, {DropKind::Blocked});
    EXPECT_EQ(bar.reservedBy, kOwnerSlot);
    shopNpcAi(avatar);
    EXPECT_EQ(bar.reservedBy, kNone);

    XSHOPNPC& walledIn = addGuest(at(7, 7));
    put(kTable, at(6, 7));
    put(kTable, at(7, 6));
    setAi(walledIn, kGoToBar);
    EXPECT_EQ(walledIn.state, Standing);
    EXPECT_EQ(bar.reservedBy, kNone);
}

// Guests at a bar know it by its place in the list, which changes when another bar is put into storage.
TEST_F(Guests, StoringABarLeavesEveryOtherBarHeldByItsOwnGuest) {
    xAi.weights = {};
    Facility& first = openBar();
    first.state = FacilityState::Idle;  // so that the first guest goes to the second
    put(kBar, at(1, 5));
    addBar(kBar, 6, at(1, 5))->state = FacilityState::Running;
    XSHOPNPC& atSecond = addGuest(at(7, 7));
    ASSERT_TRUE(setAi(atSecond, kGoToBar));
    first.state = FacilityState::Running;
    XSHOPNPC& atFirst = addGuest(at(7, 0));
    ASSERT_TRUE(setAi(atFirst, kGoToBar));
    finishWalk(atSecond);
    finishWalk(atFirst);
    ASSERT_EQ(xBar[1].reservedBy, atSecond.slot);
    ASSERT_EQ(xBar[0].reservedBy, atFirst.slot);

    confirmStoredItem(kBar, first.key);
    EXPECT_EQ(atFirst.state, Standing);
    shopNpcAi(atFirst);  // whose own bar went: it frees no other
    EXPECT_EQ(xBar[0].reservedBy, atSecond.slot);
    EXPECT_EQ(atSecond.state, AtBar);
    shopNpcAi(atSecond);  // served: its bar takes the next guest
    EXPECT_EQ(xBar[0].reservedBy, kNone);
}

// An action that nobody is to answer is done alone: drawn among no answers, the bartender's would be anything.
TEST_F(Guests, AnOrderThatHasNoAnswerIsServedInSilence) {
    const auto actions = xAi.actions;
    xAi.actions[kOrderDrink].responses.clear();
    StaffedFacility& bar = openBar();
    bar.staff.state = StaffIdle;
    XSHOPNPC& drinker = addGuest(at(7, 7));
    ASSERT_TRUE(setAi(drinker, kOrderDrink));
    finishWalk(drinker);
    EXPECT_EQ(drinker.state, AtBar);
    EXPECT_EQ(bar.staff.state, StaffIdle);
    xAi.actions = actions;
}

// Answering, or being made to stand when a partner goes, would bring back a guest who has gone, or take one out of
// the player's hand.
TEST_F(Guests, AGuestOnTheFingerOrGoneIsLeftAsItIs) {
    for (const NpcState partnerState : {Dragged, Free}) {
        SCOPED_TRACE(toInt(partnerState));
        XSHOPNPC& guest = addGuest(at(0, 0));
        XSHOPNPC& other = addGuest(at(5, 5));
        prcOverRap();
        ASSERT_TRUE(setAi(guest, kTalk));
        other.state = partnerState;
        finishWalk(guest);
        EXPECT_EQ(guest.state, WithPartner);
        EXPECT_EQ(other.state, partnerState);
        delShopNpcLink(guest);
        EXPECT_EQ(other.state, partnerState);
    }
}

// Two actions that each repeat the one before would hand the guest back and forth for ever.
TEST_F(Guests, ARepeatDoesNotRepeatARepeat) {
    constexpr int kRepeat = 98;
    constexpr int kRepeatAgain = 99;
    const auto actions = xAi.actions;
    xAi.actions[kRepeat].kind = AiKind::Repeat;
    xAi.actions[kRepeatAgain].kind = AiKind::RepeatAgain;
    XSHOPNPC& guest = addGuest(at(3, 3));
    for (const auto& [last, next] : {std::pair{kRepeatAgain, kRepeat}, {kRepeat, kRepeatAgain}, {kRepeat, kRepeat}}) {
        guest.aiAction = last;
        guest.prevAiAction = next;
        EXPECT_FALSE(setAi(guest, next));
    }
    guest.aiAction = kLookAround;
    EXPECT_TRUE(setAi(guest, kRepeat));
    EXPECT_EQ(guest.aiAction, kLookAround);
    xAi.actions = actions;
}

// The floor's edge has no way back in: a guest is put down beyond it neither beside a bar that faces out, nor where
// the finger was last over the street.
TEST_F(Guests, ADropNeverPutsAGuestOffTheFloor) {
    put(kBar, at(7, 1));
    Facility& bar = *addBar(kBar, 6, at(7, 1));
    XSHOPNPC& guest = addGuest(at(3, 3));
    drop(guest, {DropKind::Bar, bar.tile});
    EXPECT_EQ(guest.tile, at(3, 3));
    EXPECT_EQ(bar.reservedBy, guest.slot);

    for (const Tile last : {xDoor.tile, at(5, 5)}) {
        xSelectTile.tile = last;
        drop(guest, {}, false);
        EXPECT_EQ(guest.state, Standing);
        EXPECT_EQ(guest.tile, onFloor(last) ? last : at(3, 3));
    }
}

TEST_F(Guests, AGuestThrownOutComplainsOnTheStreetAndIsGone) {
    XSHOPNPC& guest = addGuest(at(3, 3));
    guest.guestKey = 12;
    guest.eventBox.type = Bubble::BoredGuest;
    drop(guest, {DropKind::Door});
    EXPECT_FALSE(guest.present());
    EXPECT_TRUE(guest.leaving);
    EXPECT_EQ(xWorldMapNpc[0].state, StreetThrownOut);
    EXPECT_EQ(xWorldMapNpc[0].tile, xDoor.tile);
    // Tapped on the street, the bubble would offer to keep whoever has the guest's slot by then.
    EXPECT_EQ(xWorldMapNpc[0].eventBox.type, Bubble::None);
    EXPECT_EQ(netEventCount(), 1);
}

TEST_F(Guests, PartnersTalkAndPartAgain) {
    XSHOPNPC& guest = addGuest(at(0, 0));
    XSHOPNPC& other = addGuest(at(5, 5));
    prcOverRap();
    ASSERT_TRUE(setAi(guest, kTalk));
    shopNpcAi(other);
    EXPECT_EQ(other.state, Standing);
    finishWalk(guest);
    EXPECT_EQ(guest.state, WithPartner);
    EXPECT_EQ(guest.tile, other.tile + stepOf(other.facing));
    EXPECT_EQ(other.state, Acting);

    for (const bool dropped : {false, true}) {
        if (dropped) drop(guest, {DropKind::Friend, other.tile, other.slot});
        EXPECT_TRUE(isApproached(other));
        guest.bored = true;
        guest.patience = 5;
        shopNpcAi(guest);
        EXPECT_FALSE(isApproached(other));
    }

    // A follower whose way was cut off does not stand waiting for good.
    guest.partnerState = PartnerState::Approached;
    guest.partnerSlot = other.slot;
    standIdle(guest);
    guest.bored = false;
    shopNpcAi(guest);
    EXPECT_EQ(guest.partnerState, PartnerState::None);

    // Dropped on one who has no free side, a guest stays where it was lifted: no spot looked for before, such as the
    // far side of a bar, is taken for one beside its partner.
    for (const Facing side : {Facing::DownLeft, Facing::DownRight, Facing::UpRight, Facing::UpLeft}) {
        put(kTable, other.tile + stepOf(side));
    }
    guest.tile = at(1, 6);
    drop(guest, {DropKind::Friend, other.tile, other.slot});
    EXPECT_EQ(guest.tile, at(1, 6));
    EXPECT_EQ(guest.state, Acting);
}

TEST_F(Guests, BoredomComesHalfAMinuteBeforeLeaving) {
    XSHOPNPC& guest = addGuest(at(3, 3));
    const int stay = characterData(0).staySeconds;
    for (const int left : {30, 29}) {
        guest.staySeconds = stay - left;
        prcShopNpc(guest);
        prcShopNpc(guest);
        EXPECT_EQ(guest.eventBox.type, left == 29 ? Bubble::BoredGuest : Bubble::None);
    }
    guest.staySeconds = stay;
    guest.timer = 0;
    prcShopNpc(guest);
    EXPECT_EQ(guest.state, Leaving);
    finishWalk(guest);
    EXPECT_FALSE(guest.present());
    EXPECT_EQ(xWorldMapNpc[0].tile, xDoor.tile);
    EXPECT_EQ(netEventCount(), 1);
}

// Nobody pays to keep a guest who has gone, or is on its way out, while the question was open.
TEST_F(Guests, KeepingABoredGuestIsPaidOnlyWhileItIsThere) {
    XSHOPNPC& guest = addGuest(at(3, 3));
    xPopup.extra = guest.slot;
    const int cost = keepGuestCost(guest);
    for (const NpcState state : {Leaving, Free, Standing}) {
        SCOPED_TRACE(toInt(state));
        xPlayer.beat = 100;
        guest.state = state;
        guest.bored = true;
        keepBoredGuest();
        const bool kept = state == Standing;
        EXPECT_EQ(xPlayer.beat, kept ? 100 - cost : 100);
        EXPECT_EQ(guest.bored, !kept);
        EXPECT_EQ(netEventCount(), kept ? 1 : 0);
    }
}

// The riot starts on the way to the door; what the guest shows last is the leaving row's own.
TEST_F(Guests, WhoCannotGetOutRiots) {
    put(kTable, tileInsideDoor());
    XSHOPNPC& guest = addGuest(at(3, 3));
    setAi(guest, kGoHome);
    EXPECT_EQ(guest.mood, Mood::Riot);
    EXPECT_LE(guest.aiAction, 14);
    EXPECT_EQ(guest.prevAiAction, kGoHome);
    EXPECT_EQ(guest.emoticon.type, aiActionData(kGoHome).emoticon);
    EXPECT_EQ(guest.aiCategory, aiActionData(kGoHome).category);
    EXPECT_TRUE(guest.leaving);  // until it comes in again
}

// The occupied tiles are those of every guest, so a partner is one who does not sit.
TEST_F(Guests, AGuestToTalkToStandsOrActsOffTheChairs) {
    XSHOPNPC& guest = addGuest(at(0, 0));
    XSHOPNPC& standing = addGuest(at(5, 5));
    XSHOPNPC& seated = addGuest(at(2, 2));
    put(kChair, seated.tile);
    prcOverRap();
    ASSERT_TRUE(isCheckOverLap(standing.tile));
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(getShopNpcWait(guest.slot), standing.slot);
    standing.state = WithPartner;
    EXPECT_EQ(getShopNpcWait(guest.slot), kNone);
}

TEST_F(Guests, OnTheWayOutALongDetourIsNoBlockedDoor) {
    setFloorSize(kLargestFloor);
    xDoor.tile = at(kLargestFloor, kLargestFloor - 2);
    // A wall of tables with a gap at the far end: the way out first leads away from the door.
    for (int x = 1; x < kLargestFloor; ++x) put(kTable, at(x, 1));
    const Tile corner = at(kLargestFloor - 1, 0);
    ASSERT_FALSE(setAstar(corner - floorOrigin(), xDoor.tile - floorOrigin(), Obstacles::Objects));

    XSHOPNPC& guest = addGuest(corner);
    setAi(guest, kGoHome);
    EXPECT_EQ(guest.state, Leaving);
    EXPECT_NE(guest.mood, Mood::Riot);
    finishWalk(guest);
    EXPECT_FALSE(guest.present());
}

TEST_F(Guests, ADropPleasesUnlessSomethingElseWasWishedFor) {
    put(kChair, at(5, 5));
    prcChair();
    const std::pair<int, Mood> cases[] = {{kWantChair, Mood::Good}, {kWantChair + 1, Mood::Bad}, {kNone, Mood::Good}};
    for (const auto& [wish, mood] : cases) {
        xTuto = {.active = true, .step = 100001};
        XSHOPNPC& guest = addGuest(at(0, 0));
        if (wish != kNone) setAi(guest, wish);
        drop(guest, {DropKind::Chair, at(5, 5)});
        EXPECT_EQ(guest.mood, mood);
        EXPECT_EQ(guest.tile, at(5, 5));
        EXPECT_EQ(xTuto.phase, TutoPhase::GoalMet);
        EXPECT_EQ(xTuto.dropFailed, mood == Mood::Bad);
    }
}

// A dropped guest is always let go: when the row it is given does not take, or what it was dropped on has gone, it
// stands; and one lifted between two tiles is put down in the middle of one.
TEST_F(Guests, ADroppedGuestIsNeverLeftOnTheFinger) {
    const base::Held<decltype(xDance)> dances = xDance;
    xDance.all.clear();
    XSHOPNPC& dancer = addGuest(at(3, 3));
    setAi(dancer, kWantChair + 4);  // room to dance, which it cannot without a dance
    drop(dancer, {DropKind::Floor, dancer.tile});
    EXPECT_EQ(dancer.state, Standing);
    xDance = dances;

    XSHOPNPC& drinker = addGuest(at(3, 3));
    drop(drinker, {DropKind::Bar, at(1, 1)});
    EXPECT_EQ(drinker.state, Standing);
    EXPECT_EQ(drinker.tile, at(3, 3));
    XSHOPNPC& gone = addGuest(at(5, 5));
    gone.state = Free;
    drop(drinker, {DropKind::Friend, gone.tile, gone.slot});
    EXPECT_EQ(drinker.state, Standing);
    EXPECT_FALSE(gone.present());

    put(kChair, at(5, 5));
    prcChair();
    XSHOPNPC& walker = addGuest(at(3, 3));
    setShopNpcStateAi(walker, WalkingToHold, Motion::Walk, at(3, 6));
    for (int tick = 0; tick < 3; ++tick) prcShopNpc(walker);
    ASSERT_NE(walker.offset, Point{});
    drop(walker, {DropKind::Chair, at(5, 5)});
    EXPECT_EQ(walker.tile, at(5, 5));
    EXPECT_EQ(walker.offset, Point{});
}

// A second finger's long press while a guest is held lifts nobody else: the first would be held for good.
TEST_F(Guests, OnlyALongPressLiftsAndAGuestIsNoTargetForItself) {
    XSHOPNPC& guest = addGuest(at(3, 3));
    XSHOPNPC& other = addGuest(at(6, 6));
    setAi(guest, kWantChair + 2);
    const auto pressOn = [](const XSHOPNPC& npc) {
        const Point body = getMapPos(npc.tile);
        xTouchS = {body.x, body.y - 50, 2, 2};
        xWorldMap.tapValid = true;
        xWorldMap.pressTicks = 0;
    };
    pressOn(guest);
    for (int tick = 1; tick <= 10; ++tick) {
        prcMoveEventTime();
        EXPECT_EQ(guest.state == Dragged, tick == 10);
    }
    xTouch = {cx, cy, 2, 2};
    prcDragAndDropNpc();
    EXPECT_TRUE(xDragAndDropNpc.phase == DragPhase::Dragging);
    EXPECT_FALSE(xDragAndDropNpc.valid);

    pressOn(other);
    for (int tick = 1; tick <= 10; ++tick) prcMoveEventTime();
    EXPECT_EQ(other.state, Standing);
    EXPECT_EQ(xDragAndDropNpc.slot, guest.slot);
}

// The club scrolls under a carried guest while the finger is near the edge of the screen, at any zoom.
TEST_F(Guests, ACarriedGuestScrollsTheClubAtTheScreensEdge) {
    XSHOPNPC& guest = addGuest(at(3, 3));
    setShopNpcStateAi(guest, Dragged, Motion::Stand);
    const struct {
        float zoom;
        Point finger;
        Point scroll;
    } cases[] = {{0.63f, {200, 300}, {0, 0}},
                 {0.63f, {20, 300}, {10, 0}},
                 {2.0f, {20, 700}, {10, -10}},
                 {2.0f, {1270, 20}, {-10, 10}},
                 {1.0f, {cx, cy}, {0, 0}}};
    for (const auto& [zoom, finger, scroll] : cases) {
        SCOPED_TRACE(format("zoom %.2f at %d, %d", zoom, finger.x, finger.y));
        xDragAndDropNpc = {.phase = DragPhase::Dragging, .slot = guest.slot};
        xWorldMap.zoom = zoom;
        xTouch = {finger.x, finger.y, 2, 2};
        const Point inMap = getWorldMapPosTouch(finger);
        xTouchS = {inMap.x, inMap.y, 2, 2};
        const Point before = xMap.origin;
        prcDragAndDropNpc();
        EXPECT_EQ(xMap.origin.x - before.x, scroll.x);
        EXPECT_EQ(xMap.origin.y - before.y, scroll.y);
    }
}

// A clock that is put back does not keep the street empty until it has caught up again.
TEST_F(Guests, PassersByStillComeAfterTheClockIsSetBack) {
    const base::Held<decltype(xChs)> tuned = xChs;
    xChs[toInt(Tuning::VisitorWeightByKind)] = 100;
    xChs[toInt(Tuning::SpawnSeconds)] = 5;
    xMakeWorldMapNpc = {};
    initMakeNpc();
    xMakeWorldMapNpc.lastSpawnTime = xCalendar.epochSeconds;
    makeWorldMapNpcPrc();
    EXPECT_EQ(xMakeWorldMapNpc.phase, SpawnPhase::Idle) << "too soon after the last one";

    xCalendar.epochSeconds -= 3600;
    makeWorldMapNpcPrc();
    makeWorldMapNpcPrc();
    EXPECT_EQ(countPresent(xWorldMapNpc), 1);
    xChs = tuned;
}

// Nobody steps on the floor before the ticket is bought: the way to the door turns at the club's corner, and one who
// is turned away leaves by the door's front and the lanes.
TEST_F(Guests, TheQueueFillsAroundAnyDoorWithoutCrossingTheFloor) {
    // For the sound of the door.
    support::TemporaryFolder folder;
    base::ManualClock clock{support::kStartMillis};
    engine::Director director({.packageFolder = base::contentFolder() + "package",
                               .dataFolder = folder.path(),
                               .display = engine::Display::Headless},
                              clock);

    xChs[toInt(Tuning::VisitorWeightByKind)] = 100;
    xChs[toInt(Tuning::CapacityByExtraWidth)] = 12;
    for (const Tile door : {at(8, 0), at(8, 4), at(8, 7), at(0, 8), at(4, 8), at(7, 8)}) {
        SCOPED_TRACE(format("door at %d, %d", door.x, door.y));
        xDoor.tile = door;
        initMakeNpc();
        xSound.jukebox = false;
        for (int second = 0; second < 60; ++second) runOutside();
        EXPECT_EQ(xWaitNpc.count, 0);

        xSound.jukebox = true;
        for (int second = 0; second < 300; ++second) ASSERT_FALSE(runOutside());
        EXPECT_EQ(xWorldMap.guestCount, 12);
        for (int position = 0; position < 6; ++position) {
            EXPECT_EQ(xWaitNpc.npcs[position].state, QueueWaiting);
            EXPECT_EQ(xWaitNpc.npcs[position].tile, queueSpot(position).tile);
        }

        // With room for one more, the head of the queue buys its ticket, finds the way in blocked, and goes.
        xShopNpc[1].state = Free;
        xSpritNpc[toInt(Motion::BuyTicket)][0].frames.resize(90);  // three seconds at the door
        const XSHOPNPC& head = xWaitNpc.npcs[0];
        for (int second = 0; second < 60 && head.state != QueueBuyingTicket; ++second) ASSERT_FALSE(runOutside());
        ASSERT_EQ(head.state, QueueBuyingTicket);
        put(kTable, tileInsideDoor());
        for (int second = 0; second < 60; ++second) ASSERT_FALSE(runOutside());
        EXPECT_EQ(xWorldMap.guestCount, 11);
        EXPECT_EQ(head.tile, queueSpot(0).tile);
        placedAt(Layer::Object, tileInsideDoor())->code = 0;
        dropWaitingNetEvents();
    }
}

// A place in the queue is kept only for the passer-by on its way to it; and a kept place no longer counts as the one
// who stood there last.
TEST_F(Guests, AQueuePlaceIsKeptOnlyForWhoIsOnItsWay) {
    const base::Held<decltype(xChs)> tuned = xChs;
    xChs[toInt(Tuning::VisitorWeightByKind)] = 100;
    xChs[toInt(Tuning::CapacityByExtraWidth)] = 12;
    xChs[toInt(Tuning::SpawnSeconds)] = 1;
    const auto spawnJoiner = [] {
        xMakeWorldMapNpc.phase = SpawnPhase::Ready;
        xMakeWorldMapNpc.kind = VisitorKind::Common;
        xMakeWorldMapNpc.characterIndex = 0;
        makeWorldMapNpcPrc();
        return std::ranges::find_if(xWorldMapNpc, &XSHOPNPC::joinQueue);
    };
    initMakeNpc();
    xSound.jukebox = true;
    const int visitPercent = std::exchange(xCharacterData[0].visitPercent, 100);

    xWaitNpc.npcs[0].ownerKey = 5;  // who stood there last
    XSHOPNPC* comer = spawnJoiner();
    ASSERT_NE(comer, xWorldMapNpc.end());
    EXPECT_EQ(xWaitNpc.npcs[0].state, QueueReserved);
    EXPECT_NE(xWaitNpc.npcs[0].ownerKey, 5);

    // Let in at once from the street, or gone, it needs the place no more.
    for (const auto& leave :
         {+[](XSHOPNPC& npc) { npc.state = Free; }, +[](XSHOPNPC& npc) { npc.joinQueue = false; }}) {
        leave(*comer);
        makeWorldMapNpcPrc();
        EXPECT_EQ(getWaitSlot(), 0);
        comer->state = Free;
        comer = spawnJoiner();
        ASSERT_NE(comer, xWorldMapNpc.end());
        EXPECT_EQ(comer->queueSlot, 0);
    }
    xChs = tuned;
    xCharacterData[0].visitPercent = visitPercent;
}

}  // namespace

// In a party the player's own avatar waits at the door, and is let down on the floor to ask to come in.
TEST_F(Guests, TheWaitingAvatarIsCarriedOntoTheFloorToJoinAndGoesBackInLineOtherwise) {
    xWorldMap.inParty = true;
    xPartyTime.myState = MemberState::AtDoor;
    xPartyTime.elapsed = 0;
    xPartyData[0][0] = {.targetScore = 100, .seconds = 180, .joinHearts = 2};
    xPartyTime.secondsLeft = 180;
    xPlayer.userKey = 77;
    const auto waitWith = [](int ownerKey, int position) -> XSHOPNPC& {
        XSHOPNPC model = newNpc({});
        model.ownerKey = ownerKey;
        makeWaitNpc(position, model);
        return xWaitNpc.npcs[position];
    };
    const auto pressOn = [](const XSHOPNPC& npc) {
        const Point body = getMapPos(npc.tile);
        xTouchS = {body.x, body.y - 50, 2, 2};
        xWorldMap.tapValid = true;
        xWorldMap.pressTicks = 0;
        for (int tick = 0; tick < 10; ++tick) prcMoveEventTime();
    };
    const auto carryTo = [](Tile tile) {
        const Point point = getMapPos(tile);
        xTouchS = {point.x, point.y + 32, 2, 2};
        prcDragAndDropNpc();
    };
    const auto letGo = [] {
        xDragAndDropNpc.phase = DragPhase::Dropped;
        prcDragAndDropNpc();
    };
    XSHOPNPC& other = waitWith(78, 0);
    XSHOPNPC& mine = waitWith(77, 3);

    pressOn(other);
    EXPECT_EQ(xDragAndDropNpc.phase, DragPhase::None);

    const struct {
        int hearts;
        Tile to;
        bool asks;
    } cases[] = {{5, at(4, 4), true}, {5, at(12, 12), false}, {1, at(4, 4), false}};
    for (const auto& [hearts, to, asks] : cases) {
        SCOPED_TRACE(format("%d hearts, to %d, %d", hearts, to.x, to.y));
        xPlayer.heart = hearts;
        playState = PlayState::None;
        pressOn(mine);
        ASSERT_EQ(xDragAndDropNpc.phase, DragPhase::Dragging);
        EXPECT_TRUE(isLifted(mine));
        EXPECT_EQ(mine.state, Dragged);

        carryTo(to);
        EXPECT_EQ(xDragAndDropNpc.valid, onFloor(to));
        letGo();
        EXPECT_FALSE(isLifted(mine));
        EXPECT_EQ(isPopupOpen() && xPopup.type == Popup::JoinParty, asks);
        EXPECT_EQ(isPopupOpen() && xPopup.type == Popup::NoHearts, hearts < 2);
        if (asks) {
            EXPECT_EQ(mine.state, Dragged);
            EXPECT_EQ(xSelectTile.tile, tileInsideDoor());
            xPopup.answer = PopupAnswer::No;
            setPopupResult();
        }
        EXPECT_EQ(mine.state, QueueWaiting);
        EXPECT_EQ(xPlayer.heart, hearts);
    }
}
