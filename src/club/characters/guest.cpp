/*
 * Runs a guest's life in the club as a state machine that is stepped tick by tick. prcShopNpc
 * animates and walks the guest, and when a walk or a timed state ends it calls shopNpcAi, which
 * lets go of what the old state held and starts the next step. The next state is then set through
 * setShopNpcStateAi, which also plans the walk of a walking state. If the guest already stands on
 * its goal, that function calls shopNpcAi at once, so the two can nest, and the guest may be in
 * yet another state when the call returns.
 */
#include "club/characters/guest.h"

#include <cstdio>

#include "club/characters/guest_ai.h"
#include "club/characters/mood.h"
#include "club/characters/overlays.h"
#include "club/characters/seats.h"
#include "club/characters/stances.h"
#include "club/characters/street.h"
#include "club/counters.h"
#include "club/facilities/facilities.h"
#include "club/help_marks.h"
#include "club/world_map.h"
#include "progress/quests.h"
#include "runtime/draw.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables/characters.h"
#include "server/messages/guests.h"

namespace {

constexpr int kBoredWithin = 30;  // seconds of patience
// Each try may cost a path search, so a guest that finds no free tile within reach soon gives up
// and stands instead.
constexpr int kWanderDraws = 5;
constexpr int kCoupleSeconds = 4;

bool offersPopGift(const XSHOPNPC& guest) {
    return !xWorldMap.restrictedVisit && guest.ownerKey == xWorldMap.ownerKey && xPlayer.socialPop > 0 &&
           userOf(guest.ownerKey).socialPop > 0;
}

// The order of the tests sets the priority. A helped guest at home shows its help mark even when
// bored, and a bored guest with patience 0 shows nothing, as it is too late to keep it.
Bubble bubbleOf(const XSHOPNPC& guest, bool helped) {
    if (xWorldMap.visiting) {
        if (helped) return xSaveGame.showPhotos ? Bubble::HelpMark : Bubble::None;
        return offersPopGift(guest) ? Bubble::PopGift : Bubble::None;
    }
    if (xWorldMap.inParty) return Bubble::None;
    if (helped) return Bubble::HelpMark;
    return guest.bored && guest.patience > 0 && guest.state != NpcState::Leaving ? Bubble::BoredGuest : Bubble::None;
}

void chooseBubble(XSHOPNPC& guest) {
    const int mark = getSocialData(HelpKind::Pop, guest.userCharacterKey);
    const Bubble type = bubbleOf(guest, mark != kNone);
    XEVENTBOX& box = guest.eventBox;
    // Compared before setBubble, while the box still holds the type of the last tick.
    const bool changed = box.type != type;
    setBubble(box, type);
    // At home the mark is refreshed on each call; on a visit it is taken only when the help bubble
    // first appears.
    if (type == Bubble::HelpMark && (changed || !xWorldMap.visiting)) box.helpMark = mark;
    if (type == Bubble::BoredGuest && changed) box.index = guest.slot;
}

// Patience is the stay that the character table allows, less the seconds stayed, and never below
// 0. With 300 allowed and 275 stayed it is 25, under the limit of 30, so a guest of the player's
// own club turns bored.
void countStay(XSHOPNPC& guest) {
    guest.staySeconds = saturatedSum(guest.staySeconds, secondsThisTick());
    guest.patience = std::max(characterData(guest.face.id).staySeconds - guest.staySeconds, 0);

    const bool bored = inOwnClub() && guest.slot != kOwnerSlot && guest.patience < kBoredWithin;
    // Only on the tick when boredom begins, or the guest would repeat its complaint on every tick.
    if (bored && !guest.bored) {
        guest.boredTicks = 0;
        say(guest, "이 클럽은 손님에게\n별로 관심이 없나봐");
    }
    guest.bored = bored;
}

bool planWalk(XSHOPNPC& guest, Tile goal) {
    const auto walkTo = [&](Tile tile) { return planPath(guest, tile, Obstacles::Objects); };
    // Far from the door the short search can lose its way round the furniture; a guest on the way out looks over the
    // whole floor rather than be shut in a club whose door is open.
    if (guest.state == NpcState::Leaving)
        return walkTo(goal) || planPath(guest, goal, Obstacles::Objects, kWholeFloorExpansions);
    if (goal.x == kNone) {
        for (int draw = 0; draw < kWanderDraws; ++draw) {
            const Tile tile = randomFloorTile();
            if (!isCheckOverLap(tile) && walkTo(tile)) return true;
        }
        return false;
    }
    // Must come before the goal is used as an index into xMap.blocked.
    if (!onFloor(goal)) return false;
    // Until the blocking is rebuilt on the next tick.
    if (guest.state == NpcState::WalkingToChair) xMap.blocked[toInt(Layer::Object)][goal.x][goal.y] = false;
    return walkTo(goal);
}

// True when a riot gave the guest something else to do, false when it was left standing. The tests
// go by the state of the failed walk, so they have to run before a new one is set.
bool giveUpWalk(XSHOPNPC& guest) {
    // A bar or booth that it cannot reach would stay closed to everyone else until it leaves.
    if (inState(guest, {NpcState::WalkingToBar, NpcState::WalkingToDj})) releaseFacilities(guest);
    endApproach(guest);
    if (guest.state == NpcState::Leaving) {
        setMood(guest, -kMoodSwing);
        say(guest, "입구가 막혀 나갈 수가 없잖아!", 5);
        if (startRiot(guest)) return true;
    }
    setShopNpcStateAi(guest, NpcState::Standing, Motion::Stand);
    return false;
}

// With the street full there is no outside record, and the guest is simply gone from the club.
void walkOut(XSHOPNPC& guest) {
    XSHOPNPC* outside = dismissGuest(guest);
    if (outside) setWorldMapNpcState(*outside, NpcState::StreetWalking, Motion::Walk, tileOutsideDoor());
}

// What the guest has done with: the booth or the bar it used, the partner it talked to.
void endUse(XSHOPNPC& guest) {
    using enum NpcState;
    // Goes by the state that is just ending, so it must run before shopNpcAi sets the next one.
    if (guest.state == AtDj) xDjBooth.reservedBy = kNone;
    if (guest.state == AtBar) {
        if (Facility* bar = elementAt(xBar, guest.facilitySlot)) bar->reservedBy = kNone;
    }
    if (guest.state == WithPartner) {
        guest.partnerState = PartnerState::None;
        partnerRecord(guest).partnerState = PartnerState::None;
    }
}

}  // namespace

void prcShopNpc(XSHOPNPC& guest) {
    if (!guest.present()) return;
    chooseBubble(guest);
    ++guest.tickCount;
    const bool finished = animateNpc(guest);
    // Counted before the steps below, so that a decision made on this tick sees the current
    // boredom and patience.
    countStay(guest);

    // A walk ends on arrival, not with its animation, so finished is ignored here.
    if (isWalkingGuest(guest)) {
        const bool atDoor = guest.tile == xDoor.tile || guest.tile == tileInsideDoor();
        if (guest.state == NpcState::Leaving && atDoor) xDoor.open = true;
        if (walkNpc(guest)) shopNpcAi(guest);
    } else if (finished && guest.state == NpcState::TutorialCouple) {
        // The tutorial couple never reaches shopNpcAi; its timer is refilled and it stays as it
        // is.
        guest.timer = kCoupleSeconds;
    } else if (finished && !inState(guest, {NpcState::Dragged, NpcState::Held})) {
        shopNpcAi(guest);
    }
    guest.view = viewOf(guest.facing);
}

bool setShopNpcStateAi(XSHOPNPC& guest, NpcState state, Motion anim, Tile goal) {
    using enum NpcState;
    if (anim == Motion::None) std::puts("actType == 0");
    guest.prevState = std::exchange(guest.state, state);
    guest.anim = anim;
    guest.frame = 0;
    guest.offset = {};  // a walk cut short ends in the middle of the tile that the guest is counted on
    if (!isWalkingGuest(guest)) return true;
    // planWalk reads guest.state, which is why the new state is stored before the search.
    if (!planWalk(guest, goal)) return giveUpWalk(guest);
    if (guest.path.empty()) shopNpcAi(guest);
    return true;
}

void shopNpcAi(XSHOPNPC& guest) {
    using enum NpcState;
    // The facing stored when the guest set out is taken first, since the arrival steps, such as
    // talkToPartner, build on it.
    takeNextFacing(guest);
    endUse(guest);
    if (isWish(guest.state)) return giveUpWish(guest);

    switch (guest.state) {
        case Acting:
        case Wandering:
        case AtDj:
        case AtBar:
        case Standing:
        case WithPartner:
        case Sitting:
        case ActingSeated: return chooseNextAction(guest);
        case Leaving: return walkOut(guest);
        case WalkingToAction: return performOnArrival(guest, Acting);
        case WalkingToChair: return performOnArrival(guest, ActingSeated);
        case WalkingToDj: return performOnArrival(guest, AtDj);
        case WalkingToBar: return performOnArrival(guest, AtBar);
        case WalkingToTalk: return talkToPartner(guest);
        case WalkingToPartner: return courtPartner(guest);
        case BesidePartner: return followOrGiveUp(guest);
        case WalkingToHold: setShopNpcStateAi(guest, Held, Motion::Stand); break;
        // The second half of ActThenWander: the animation has played, now the walk begins.
        case AboutToWander: setOut(guest, Wandering); break;
        default: std::printf("ERR>>xNpc->state>>%d\n", toInt(guest.state));
    }
}

void standIdle(XSHOPNPC& guest) {
    // Drops the time left over from an earlier action.
    guest.timer = 0;
    setShopNpcStateAi(guest, NpcState::Standing, Motion::Stand);
}

XSHOPNPC* admitGuest(const XSHOPNPC& newcomer) {
    XSHOPNPC* guest = elementAt(xShopNpc, makeShopNpc(newcomer));
    if (!guest) return nullptr;
    playSnd(Sound::GuestEnters);
    // Reset before the first state is set, because a walk that ends at once goes straight on to a
    // decision, and that reads the boredom.
    guest->staySeconds = 0;
    guest->leaving = false;
    guest->bored = false;
    setShopNpcStateAi(*guest, NpcState::Wandering, Motion::Walk);
    return guest;
}

void countAdmission(const XSHOPNPC& guest) {
    setQuest(QuestCode::AdmitGuests, kNone, 1);
    setQuest(QuestCode::AdmitGuestsOfGrade, characterData(guest.face.id).grade, 1);
    setQuest(guest.gender == Gender::Male ? QuestCode::AdmitMaleGuests : QuestCode::AdmitFemaleGuests, kNone, 1);
}

XSHOPNPC* dismissGuest(XSHOPNPC& guest) {
    delShopNpcLink(guest);
    requestShopOut(guest.guestKey);
    XSHOPNPC* outside = elementAt(xWorldMapNpc, makeWorldMapNpc(guest));
    // Comes last, since the calls above still read the guest's record, and Free gives up the slot.
    setShopNpcStateAi(guest, NpcState::Free, Motion::Stand);
    return outside;
}

// The square of the stars plus 2: grade 0 costs 3 notes, grade 1 costs 6, grade 4 costs 27.
int keepGuestCost(const XSHOPNPC& guest) {
    const int stars = characterData(guest.face.id).grade + 1;
    return stars * stars + 2;
}

void keepBoredGuest() {
    // Nobody pays for a guest who has gone, or is on its way out, while the question was open.
    XSHOPNPC* guest = elementAt(xShopNpc, xPopup.extra);
    if (!guest || !guest->present() || guest->state == NpcState::Leaving) return;
    const int cost = keepGuestCost(*guest);
    if (!canPay(Currency::Notes, cost)) return;

    pay(Currency::Notes, cost, "게스트 리셋");
    guest->bored = false;
    // Patience is not set here; countStay works it out again from the zeroed stay on the next
    // tick.
    guest->staySeconds = 0;
    requestResetShopOut(*guest);
}
