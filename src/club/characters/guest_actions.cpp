// How a guest carries out an action, and how others answer.

#include <cstdio>

#include "club/characters/guest.h"
#include "club/characters/guest_ai.h"
#include "club/characters/mood.h"
#include "club/characters/overlays.h"
#include "club/characters/seats.h"
#include "club/characters/spots.h"
#include "club/characters/stances.h"
#include "club/facilities/facilities.h"
#include "club/world_map.h"
#include "runtime/numbers.h"
#include "runtime/tables/characters.h"

namespace {

// Rows of the response table.
constexpr int kMirrorPartner = 3;
constexpr int kDanceAlong = 4;
// Higher rows are for bar and booth staff; setAiResponse sets no guest state for them.
constexpr int kLastGuestResponse = 10;

constexpr int kGiveUpPercent = 30;  // beside the one it follows

// Looks up the row again on each call, so it gives a different one once a nested step has started
// another action.
const AiAction& actionOf(const XSHOPNPC& guest) { return aiActionData(guest.aiAction); }

template <class Row>
int drawSeconds(const Row& row) {
    return ranDom(row.minSeconds, row.maxSeconds);
}

// Nothing for an empty list, which makes perform, and with it setAi, return false so that another
// row gets its turn.
std::optional<Motion> drawDance(std::span<const int> dances) {
    if (dances.empty()) return std::nullopt;
    return danceData(randomElement(dances)).animation;
}

Motion anyDance() { return drawDance(xDance.all).value_or(Motion::Groove); }

// Cuts off as many entries as there are kNone, so the unused ones must stand at the end: {12, 40,
// kNone, kNone} gives 4 - 2 = 2, the first two.
std::span<const int> specialDancesOf(const XSHOPNPC& guest) {
    const auto& dances = characterData(guest.face.id).specialDances;
    return std::span(dances).first(dances.size() - std::ranges::count(dances, kNone));
}

// Takes the row as an argument because leave may have to show the row it began with after
// guest.aiAction has moved on. The category set here is what neighbours look for in
// reactToSurroundings.
void showAction(XSHOPNPC& guest, const AiAction& action) {
    setMood(guest, action.moodChange);
    setEmoticon(guest.emoticon, action.emoticon);
    guest.aiCategory = action.category;
}

void showAction(XSHOPNPC& guest) { showAction(guest, actionOf(guest)); }

// False without a motion to do it with.
bool perform(XSHOPNPC& guest, NpcState state, std::optional<Motion> motion) {
    // Nothing has been touched yet at this point, so a refusal leaves the guest in its old state.
    if (!motion) return false;
    setShopNpcStateAi(guest, state, *motion);
    say(guest, actionOf(guest).line);
    showAction(guest);
    return true;
}

// Draws guest.aiResponse; false for an action that nobody answers.
bool drawResponse(XSHOPNPC& guest) {
    const auto& responses = actionOf(guest).responses;
    // An action without responses leaves the last aiResponse in place, so callers must go by the
    // return value.
    if (!responses.empty()) guest.aiResponse = randomElement(responses);
    return !responses.empty();
}

void letPartnerAnswer(XSHOPNPC& guest) {
    if (!drawResponse(guest)) return;
    // The response is drawn even if the partner turns out to be gone or held; then nobody plays
    // it.
    if (XSHOPNPC* partner = answeringPartner(guest)) setAiResponse(*partner, guest.aiResponse);
}

void letStaffAnswer(XSHOPNPC& guest, StaffedFacility* facility, NpcState state) {
    // The facility is tested first, so no response is drawn when there is no one to give it.
    if (!facility || !drawResponse(guest)) return;
    const AiResponse& response = aiResponseData(guest.aiResponse);
    facility->staff.timer = drawSeconds(response);
    setStaffState(facility->staff, state, response.animation);
    say(facility->staff, response.line);
}

void letBartenderAnswer(XSHOPNPC& guest) {
    letStaffAnswer(guest, elementAt(xBar, guest.facilitySlot), NpcState::StaffBusy);
}

void setOutFor(XSHOPNPC& guest, NpcState walk, Spot spot) {
    // Must precede setOut: with an empty path the arrival runs inside that call and already takes
    // nextFacing.
    guest.nextFacing = spot.facing;
    setOut(guest, walk, spot.tile);
}

// False only when there is no seat. If the way is blocked, giveUpWalk has already set the guest's
// new state, and the action still counts as taken.
bool goToSeat(XSHOPNPC& guest, int index) {
    Seat* seat = elementAt(xChair, index);
    if (!seat) {
        std::puts("빈Chair검색실패");
        return false;
    }
    guest.chairSlot = index;
    // Marked on setting out, not on arrival, so that no other guest picks the seat during the
    // walk.
    seat->occupied = true;
    setOutFor(guest, NpcState::WalkingToChair, setInteriorMoveEnd(seat->code, seat->tile));
    return true;
}

// Serves bars, stages and the single DJ booth, which is passed as a span of one. A key of kNone
// matches nothing, not even a facility whose own key is kNone.
template <class Facilities>
bool goToFacility(XSHOPNPC& guest, Facilities&& facilities, int key, NpcState walk, const char* complaint) {
    guest.facilityWaitKey = key;
    guest.facilitySlot = findIndex(facilities, [&](const Facility& each) { return key != kNone && each.key == key; });
    Facility* facility = elementAt(facilities, guest.facilitySlot);
    if (!facility) {
        std::puts(complaint);
        return false;
    }
    // A stage has room for any number.
    if (walk != NpcState::WalkingToAction) facility->reservedBy = guest.slot;
    setOutFor(guest, walk, setInteriorMoveEnd(facility->code, facility->tile));
    return true;
}

bool leave(XSHOPNPC& guest) {
    // The owner's avatar never walks out, and in someone else's club no guest does by this action;
    // they just stand.
    if (guest.slot == kOwnerSlot || !inOwnClub()) return setShopNpcStateAi(guest, NpcState::Standing, Motion::Stand);
    // A door out of reach sets off a riot on the way, and the row's own line, mood and looks come after it.
    const AiAction& action = actionOf(guest);
    guest.leaving = true;
    setShopNpcStateAi(guest, NpcState::Leaving, action.walkAnimation, xDoor.tile);
    say(guest, action.walkLine);
    showAction(guest, action);
    return true;
}

// setAi has just moved the row before this one into prevAiAction. After row 25, a repeat row R
// leaves prevAiAction at 25, and 25 is started again.
bool repeatLastAction(XSHOPNPC& guest) {
    const AiKind last = aiActionData(guest.prevAiAction).kind;
    // A repeat that follows a repeat is refused, because setAi would come straight back here with
    // the same row and never end.
    return last != AiKind::Repeat && last != AiKind::RepeatAgain && setAi(guest, guest.prevAiAction);
}

bool approach(XSHOPNPC& guest) {
    XSHOPNPC* partner = elementAt(xShopNpc, getShopNpcWait(guest.slot));
    const std::optional<Spot> spot = partner ? setShopNpcMoveEnd(guest, *partner) : std::nullopt;
    // Without a partner or a free place beside it nothing has been linked yet, so there is nothing
    // to undo.
    if (!spot) return false;
    // Linked before the walk is planned: if there is no way, giveUpWalk ends the approach, and a
    // link made afterwards would stay and keep the partner waiting.
    startApproach(guest, *partner);
    setOutFor(guest, NpcState::WalkingToTalk, *spot);
    return true;
}

// The one who is followed does not wait.
bool follow(XSHOPNPC& guest, int slot) {
    XSHOPNPC* partner = elementAt(xShopNpc, slot);
    const std::optional<Spot> spot = partner ? setShopNpcMoveEnd(guest, *partner) : std::nullopt;
    if (!spot) return false;
    // Only the slot is written, not the partner's state, so the partner goes on with its own life.
    // It needs the slot to know whom it answers.
    partner->partnerSlot = guest.slot;
    guest.partnerSlot = slot;
    // Not Approaching, so endApproach leaves this link alone. As the partner is not Approaching
    // either, isApproached stays false for the follower.
    guest.partnerState = PartnerState::Approached;
    setOutFor(guest, NpcState::WalkingToPartner, *spot);
    return true;
}

void stopFollowing(XSHOPNPC& guest) {
    guest.partnerState = PartnerState::None;
    standIdle(guest);
}

// To a new place beside the one it follows.
void followAgain(XSHOPNPC& guest) {
    // One turn of the follower's loop: walk beside the partner, courtPartner on arrival, a while
    // in BesidePartner, then followOrGiveUp. It ends when no place is free, no way leads there, or
    // the draw says so.
    const std::optional<Spot> spot = setShopNpcMoveEnd(guest, partnerRecord(guest));
    if (!spot) return stopFollowing(guest);
    say(guest, actionOf(guest).walkLine);
    guest.partnerState = PartnerState::Approached;
    guest.nextFacing = spot->facing;
    setShopNpcStateAi(guest, NpcState::WalkingToPartner, actionOf(guest).walkAnimation, spot->tile);
}

bool performWithPartner(XSHOPNPC& guest, NpcState state, Motion motion) {
    // Has to come before the answer, since a partner that mirrors the guest copies the animation
    // set here.
    perform(guest, state, motion);
    letPartnerAnswer(guest);
    return true;
}

bool meetPartner(XSHOPNPC& guest) {
    // Puts the guest beside its partner without a walk; with no free place it acts from where it
    // stands.
    if (const auto spot = setShopNpcMoveEnd(guest, partnerRecord(guest))) putOn(guest, *spot);
    return performWithPartner(guest, NpcState::Acting, actionOf(guest).animation);
}

}  // namespace

bool setAi(XSHOPNPC& guest, int row) {
    using enum AiKind;
    // Recorded before it is known whether the action can start, because actionOf reads it below. A
    // row that fails therefore still shifts prevAiAction.
    guest.prevAiAction = std::exchange(guest.aiAction, row);
    const AiAction& action = actionOf(guest);
    // Set for the walk too. performOnArrival draws a new time at the goal, while a talk uses up
    // the rest of this one.
    guest.timer = drawSeconds(action);
    const auto dance = [&](std::span<const int> dances) { return perform(guest, NpcState::Acting, drawDance(dances)); };

    switch (action.kind) {
        case Chair: return goToSeat(guest, getWaitChairSlotNum());
        case ChairBesideGuest: return goToSeat(guest, getWaitChairSlotNumREQUEST());
        case TableChair: return goToSeat(guest, getWaitTableChairSlotNum());
        case TableChairWithGuest: return goToSeat(guest, getWaitTableChairSlotNumREQUEST());
        case Bar:
        case BarOrder: return goToFacility(guest, xBar, getBarWaitKey(), NpcState::WalkingToBar, "빈Bar검색실패");
        case Stage:
            return goToFacility(guest, xStage, getStageWaitKey(), NpcState::WalkingToAction, "빈스테이지검색실패");
        case DjBooth:
        case DjRequest:
            return goToFacility(guest, std::span(&xDjBooth, 1), getDjBoothWaitKey(), NpcState::WalkingToDj,
                                "빈디제이검색실패");

        case Act: return perform(guest, NpcState::Acting, action.animation);
        case ActThenWander: return perform(guest, NpcState::AboutToWander, action.animation);
        case OrderHere:
            perform(guest, NpcState::Acting, action.animation);
            letBartenderAnswer(guest);
            return true;
        // Counts as taken even if no tile could be reached; the guest is then already standing.
        case Wander: setOut(guest, NpcState::Wandering); return true;
        case Leave: return leave(guest);
        case Repeat:
        case RepeatAgain: return repeatLastAction(guest);
        case Heart: std::puts("미구현 하트 미구현 하트"); return true;

        case DanceGrade0:
        case DanceGrade1:
        case DanceGrade2:
        case DanceGrade3:
        // The grade kinds must stay consecutive and in the order of byGrade: DanceGrade3 is 3 past
        // DanceGrade0 and uses byGrade[3].
        case DanceGrade4: return dance(xDance.byGrade[toInt(action.kind) - toInt(DanceGrade0)]);
        case DanceGrade5: return dance(xDance.byGrade.back());
        case AnyDance: return dance(xDance.all);
        case SpecialDance: return dance(specialDancesOf(guest));

        case TalkToGuest:
        case DanceToGuest: return approach(guest);
        case FollowGuest: return follow(guest, getShopNpcStoker(guest.slot));
        case MeetPartner: return meetPartner(guest);
        case DanceWithPartner: return performWithPartner(guest, NpcState::Acting, anyDance());

        default: {
            // Maps the wish kinds onto the wish states by their distance from the first, so both
            // enums must keep the same order: two past WantChair becomes two past WantsChair. A
            // kind outside that run fails isWish, and the action is refused.
            const NpcState wish{toInt(NpcState::WantsChair) + toInt(action.kind) - toInt(WantChair)};
            return isWish(wish) && perform(guest, wish, action.animation);
        }
    }
}

bool setAiResponse(XSHOPNPC& guest, int response) {
    const AiResponse& row = aiResponseData(response);
    guest.aiResponse = response;
    guest.timer = drawSeconds(row);
    setMood(guest, row.moodChange);
    setEmoticon(guest.emoticon, row.emoticon);
    // Timer, mood and emoticon have been applied by now even for a staff row; only the change of
    // state and the line are left out.
    if (response > kLastGuestResponse) return false;

    // Mirroring reads the animation of whoever partnerSlot names, so the asker must have started
    // its own motion and be linked first.
    const Motion motion = response == kMirrorPartner ? partnerRecord(guest).anim
                          : response == kDanceAlong  ? anyDance()
                                                     : row.animation;
    setShopNpcStateAi(guest, NpcState::Acting, motion);
    say(guest, row.line);
    return true;
}

void setOut(XSHOPNPC& guest, NpcState walk, Tile goal) {
    setShopNpcStateAi(guest, walk, actionOf(guest).walkAnimation, goal);
    say(guest, actionOf(guest).walkLine);
}

void performOnArrival(XSHOPNPC& guest, NpcState state) {
    const AiAction& action = actionOf(guest);
    // Drawn anew, so that the length of the walk does not shorten the stay.
    guest.timer = drawSeconds(action);
    perform(guest, state, action.animation);
    if (action.kind == AiKind::DjRequest) letStaffAnswer(guest, &xDjBooth, NpcState::StaffIdle);
    if (action.kind == AiKind::BarOrder) letBartenderAnswer(guest);
}

// The talk lasts what is left of the time drawn when the guest set out.
void talkToPartner(XSHOPNPC& guest) {
    // The guest has already turned to its stored facing in shopNpcAi, so the opposite makes the
    // two look at each other.
    partnerRecord(guest).facing = oppositeOf(guest.facing);
    const AiAction& action = actionOf(guest);
    performWithPartner(guest, NpcState::WithPartner,
                       action.kind == AiKind::DanceToGuest ? anyDance() : action.animation);
}

void courtPartner(XSHOPNPC& guest) {
    XSHOPNPC& partner = partnerRecord(guest);
    // The partner may have moved during the walk. Diagonal neighbours are near enough: from (5,5),
    // (6,6) will do but (5,7) means following again.
    if (std::abs(partner.tile.x - guest.tile.x) > 1 || std::abs(partner.tile.y - guest.tile.y) > 1) {
        return followAgain(guest);
    }
    const AiAction& action = actionOf(guest);
    guest.timer = drawSeconds(action);
    perform(guest, NpcState::BesidePartner, action.kind == AiKind::FollowGuest ? anyDance() : action.animation);
    // A partner that is walking, seated or busy in some other state is not pulled out of it.
    if (!inState(partner, {NpcState::Acting, NpcState::Standing})) return;
    // Written again before the answer, as the partner may have been linked to someone else since.
    partner.partnerSlot = guest.slot;
    letPartnerAnswer(guest);
}

void followOrGiveUp(XSHOPNPC& guest) {
    // Draws 0 to 29 give up and 30 to 99 follow on, so 70 times in 100 it goes after the partner
    // again.
    if (ranDom(0, 99) >= kGiveUpPercent) return followAgain(guest);
    stopFollowing(guest);
}

// Indexes directly, so partnerSlot must hold a real slot even for a guest without a partner.
XSHOPNPC& partnerRecord(const XSHOPNPC& guest) { return xShopNpc[guest.partnerSlot]; }

XSHOPNPC* answeringPartner(const XSHOPNPC& guest) {
    XSHOPNPC& partner = partnerRecord(guest);
    const bool held = inState(partner, {NpcState::Dragged, NpcState::Held});
    // A guest whose partnerSlot names itself has no partner.
    return &partner != &guest && partner.present() && !held ? &partner : nullptr;
}

void startApproach(XSHOPNPC& guest, XSHOPNPC& partner) {
    guest.partnerState = PartnerState::Approaching;
    guest.partnerSlot = partner.slot;
    // From now on the partner stands idle each time it would decide, for as long as isApproached
    // holds.
    partner.partnerState = PartnerState::Approached;
    partner.partnerSlot = guest.slot;
}

void endApproach(XSHOPNPC& guest) {
    // Only the side that approaches can end it; for the one who waits this does nothing.
    if (guest.partnerState != PartnerState::Approaching) return;
    guest.partnerState = PartnerState::None;
    partnerRecord(guest).partnerState = PartnerState::None;
}

bool isApproached(const XSHOPNPC& guest) {
    // Both records have to agree. If guest 3 approached 5 and then turned to 7, its partnerSlot is
    // 7, and 5 no longer counts as approached.
    const XSHOPNPC& other = partnerRecord(guest);
    return guest.partnerState == PartnerState::Approached && &other != &guest && other.present() &&
           other.partnerState == PartnerState::Approaching && other.partnerSlot == guest.slot;
}
