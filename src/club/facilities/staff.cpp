/*
 * Moves the staff through their animations and chooses what they do next. prcStaff runs each tick
 * and calls staffNpcAi once an action is over; that asks nextAction, which decides by type and
 * present state, and then sets the timer, state and motion. The other two functions place staff at
 * their furniture.
 */
#include "club/facilities/staff.h"

#include <cstdio>

#include "club/characters/overlays.h"
#include "club/floor/map.h"
#include "club/inventory.h"
#include "manage/cards.h"
#include "runtime/game.h"
#include "runtime/numbers.h"
#include "runtime/sound.h"
#include "runtime/sprite.h"

namespace {

constexpr int kCounterActionSeconds = 3;
constexpr int kDanceSeconds = 1;
constexpr int kSpeechTicks = 40;
constexpr std::array<std::string_view, 3> kDjShouts{"다같이\n빠세~~호옷!", "소리질러!!!", "잔테리코!!"};

// An action that names no state leads back to StaffIdle, and one without seconds lasts a single
// round of its animation.
struct Action {
    Motion motion = Motion::None;
    int seconds = 0;
    NpcState state = NpcState::StaffIdle;
};

bool isIdle(const XSHOPNPC& staff) { return staff.state == NpcState::StaffIdle; }
bool isBusy(const XSHOPNPC& staff) { return staff.state == NpcState::StaffBusy; }
bool isDancing(const XSHOPNPC& staff) { return staff.state == NpcState::StaffDancing; }

bool feelsLikeTalking() { return ranDom(0, 100) <= 49; }

Action nextDjAction(XSHOPNPC& dj) {
    if (!isIdle(dj)) {
        std::printf("ERR>>djBoothNpc->state>>%d\n", toInt(dj.state));
        return {};
    }
    if (feelsLikeTalking()) setSpeak(dj.speak, randomElement(kDjShouts), kSpeechTicks);
    return {xSound.jukebox ? Motion::SpinRecords : Motion::Stand, kCounterActionSeconds};
}

Action nextBartenderAction(XSHOPNPC& bartender) {
    if (isIdle(bartender)) return {Motion::Stand, kCounterActionSeconds};
    if (!isBusy(bartender)) {
        std::printf("ERR>>barBoothNpc->state>>%d\n", toInt(bartender.state));
        return {};
    }
    if (feelsLikeTalking()) setSpeak(bartender.speak, "맛잇게 드세용!", kSpeechTicks);
    // No state is named, so a busy bartender serves once and is then idle.
    return {Motion::ServeDrink, kCounterActionSeconds};
}

Action nextDancerAction(XSHOPNPC& dancer) {
    if (!isIdle(dancer) && !isBusy(dancer) && !isDancing(dancer)) return {};
    // With no seconds set, the dancer chooses again after each round and so starts dancing soon
    // after the music does.
    if (!xSound.jukebox) return {Motion::Stand};

    const int slot = getNextDanceSlot(getUserCharacterData(dancer.userCharacterKey), dancer.danceSlot);
    dancer.danceSlot = std::max(slot, 0);
    // kNone must not be used as an index, so a dancer without a next dance passes it on to
    // danceMotion instead.
    const int dance = slot == kNone ? kNone : userCharacter(dancer.userCharacterKey).dances[slot];
    return {danceMotion(dance), kDanceSeconds, NpcState::StaffDancing};
}

Action nextAction(XSHOPNPC& staff) {
    switch (staff.type) {
        case NpcType::Dj: return nextDjAction(staff);
        case NpcType::Bartender: return nextBartenderAction(staff);
        case NpcType::Dancer: return nextDancerAction(staff);
        case NpcType::Ticketer: return {isIdle(staff) || isBusy(staff) ? Motion::Stand : Motion::None};
        default: return {};
    }
}

// A busy dancer is walking and chooses on arrival, not by the timer, so that state is left out for
// dancers.
bool choosesWhenDone(const XSHOPNPC& staff) {
    if (staff.type == NpcType::Dj) return isIdle(staff);
    return isIdle(staff) || (staff.type == NpcType::Dancer ? isDancing(staff) : isBusy(staff));
}

}  // namespace

void staffNpcAi(XSHOPNPC& staff) {
    // A requested facing is used once; without one the old facing stays.
    staff.facing = std::exchange(staff.nextFacing, std::nullopt).value_or(staff.facing);
    const Action action = nextAction(staff);
    staff.timer = action.seconds;
    setStaffState(staff, action.state, action.motion);
}

void prcStaff(XSHOPNPC& staff) {
    staff.timer = std::max(staff.timer - secondsThisTick(), 0);
    staff.view = viewOf(staff.facing);
    const bool wrapped = prcSprit(spriteOf(staff.anim, staff.view), staff.frame);
    const bool walks = staff.type == NpcType::Dancer && isBusy(staff);
    // A walking dancer chooses when walkNpc reports true. The others need the timer at 0 and a
    // finished animation round, so no motion is cut off halfway.
    if (walks ? walkNpc(staff) : wrapped && staff.timer == 0 && choosesWhenDone(staff)) staffNpcAi(staff);
}

void standBehind(XSHOPNPC& staff, int code, Tile tile) {
    const auto [w, h] = interiorFootprint(code);
    // One place outside the middle of each side, in the order of the facing's values. For a 3 by 2
    // footprint at (10, 5), facing value 2 picks (3, 1) and so tile (13, 6).
    const std::array<Tile, kRotationCount> places{{{-1, h / 2}, {w / 2, -1}, {w, h / 2}, {w / 2, h}}};
    staff.facing = facingOf(interiorRotation(code));
    staff.tile = tile + places[toInt(staff.facing)];
}

void standBesideDoor(XSHOPNPC& ticketer) {
    ticketer.facing = facingOf(ticketBoothRotation());
    // One step against the facing, which therefore has to be set first.
    ticketer.tile = ticketBoothTile() - stepOf(ticketer.facing);
}
