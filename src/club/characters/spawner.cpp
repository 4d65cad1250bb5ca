// Who comes down the street, and when.

#include "club/characters/door_queue.h"
#include "club/characters/street.h"
#include "club/facilities/facilities.h"
#include "club/floor/lesson_marks.h"
#include "club/hud/notices.h"
#include "club/world_map.h"
#include "progress/tutorial.h"
#include "runtime/game.h"
#include "runtime/names.h"
#include "runtime/numbers.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables.h"
#include "server/messages/guests.h"
#include "social/profiles.h"

namespace {

constexpr int kCapacitySteps = 12;      // floor widths that the tuning table knows
constexpr int kFullNoticePeriod = 600;  // ticks
constexpr int kVisitorKinds = 4;
constexpr int kGradeDraws = 50;

// Steps of the tutorial.
constexpr int kFirstGuestStep = 16002;
constexpr int kAwaitFriendStep = 23004;

void countGuests() {
    const int extraWidth = xMap.w - kSmallestFloor;
    // The width above the smallest floor is the index into the tuning table, 0 to 11. Outside that
    // range the capacity stays as it was.
    if (extraWidth >= 0 && extraWidth < kCapacitySteps) {
        xWorldMap.guestCapacity = tuning(Tuning::CapacityByExtraWidth, extraWidth);
    }
    xWorldMap.guestCount = countPresent(guestsWithoutOwner());
    // A full club is announced only on ticks that are multiples of 600: one that fills up at tick
    // 601 is announced at 1200 if it is still full.
    if (xWorldMap.guestCount < xWorldMap.guestCapacity || prcCnt % kFullNoticePeriod != 0) return;
    addWorldMapInfoBar(InfoBar::Red, "정원이 초과되어 더 이상 게스트가 방문할 수 없습니다.");
    addWorldMapInfoBar(InfoBar::Red, "게스트들이 클럽 입구에서 대기하게 됩니다.");
}

void countQueue() {
    // A place is not kept for someone who was let in at once.
    for (int position = 0; position < countOf(xWaitNpc.npcs); ++position) {
        XSHOPNPC& place = xWaitNpc.npcs[position];
        if (place.state != NpcState::QueueReserved) continue;
        const XSHOPNPC& comer = xWorldMapNpc[place.reservedBy];
        // The street slot may have been emptied or given to somebody else since, so the
        // reservation holds only while the comer is present, still means to queue and names this
        // very place.
        if (!comer.present() || !comer.joinQueue || comer.queueSlot != position) place.state = NpcState::Free;
    }
    // The division drops the half, so a capacity of 15 lets 7 wait. The count comes after stale
    // reservations are released, so they do not take up room.
    xWaitNpc.limit = xWorldMap.guestCapacity / 2;
    xWaitNpc.count = countPresent(xWaitNpc.npcs);
}

// Takes the weights off a number from 0 to 99 until it drops below zero. With weights 60, 25, 10
// and 5, a draw of 70 leaves 10 after the first and -15 after the second, so kind 1 comes. If the
// weights add up to less than 100, a draw beyond them repeats the previous kind.
VisitorKind drawVisitorKind() {
    int rest = ranDom(0, 99);
    for (int kind = 0; kind < kVisitorKinds; ++kind) {
        rest -= tuning(Tuning::VisitorWeightByKind, kind);
        if (rest < 0) return VisitorKind{kind};
    }
    return xMakeWorldMapNpc.kind;
}

// The tutorial overrides the draw: its first guest is a common one, and in the two friend steps a
// friend comes. showPhotos is set before gameSave so that the save includes it.
VisitorKind chooseVisitorKind() {
    if (atTutoStep(kFirstGuestStep)) return VisitorKind::Common;
    if (!atTutoStep(kAwaitFriendStep) && !atTutoStep(kShowFriendStep)) return drawVisitorKind();
    meetTutoGoal(kAwaitFriendStep);
    xSaveGame.showPhotos = true;
    gameSave(SaveSlot::Game);
    return VisitorKind::Friend;
}

void chooseNextVisitor() {
    XMAKEWORLDMAPNPC& spawner = xMakeWorldMapNpc;
    spawner.streetCount = countPresent(xWorldMapNpc);
    if (spawner.streetCount >= tuning(Tuning::StreetLimit)) return;
    // The absolute difference keeps a clock that was set back from stopping the visitors: with the
    // last one at 1000 and the time now 400, the gap counts as 600 and not as -600.
    if (std::abs(xCalendar.epochSeconds - spawner.lastSpawnTime) < tuning(Tuning::SpawnSeconds)) return;

    // Noted at the choice, not at the arrival, so a visitor who finds no slot in the street still
    // uses up the interval.
    spawner.lastSpawnTime = xCalendar.epochSeconds;
    spawner.kind = chooseVisitorKind();
    if (spawner.kind >= VisitorKind::User) {
        // In this phase makeWorldMapNpcPrc neither chooses nor spawns, so the spawner rests until
        // the phase is changed elsewhere.
        spawner.phase = SpawnPhase::AskingServer;
        requestVisitor(spawner.kind);
    } else {
        spawner.phase = SpawnPhase::Ready;
        spawner.characterIndex = getCharacterCodeRanDom(spawner.kind);
    }
}

// The user must be known, have a nickname other than "-1", and be neither the player nor already
// in the street, the queue or the club, so nobody is seen twice.
bool canVisit(int userKey) {
    const auto isAmong = [&](std::span<const XSHOPNPC> npcs) {
        return std::ranges::any_of(npcs, [&](const XSHOPNPC& npc) { return npc.present() && npc.ownerKey == userKey; });
    };
    const XUSERDATA* user = findUser(userKey);
    return user && user->strNickName.view() != "-1" && userKey != xPlayer.userKey && !isAmong(xWorldMapNpc) &&
           !isAmong(xWaitNpc.npcs) && !isAmong(xShopNpc);
}

void considerQueue(XSHOPNPC& npc) {
    if (!xSound.jukebox || xWaitNpc.count >= xWaitNpc.limit) return;
    const int bonus = xTicketBooth.staffed() ? characterData(xTicketBooth.staff.face.id).jobPercent : 0;
    // The ticket booth's staff add to the visitor's own percentage. With 30 for the visitor and 15
    // for the staff, draws from 0 to 44 join, and a sum of 100 or more always does.
    if (ranDom(0, 99) >= bonus + characterData(npc.face.id).visitPercent) return;

    npc.queueSlot = getWaitSlot();
    npc.joinQueue = npc.queueSlot != kNone;
    if (!npc.joinQueue) return;
    XSHOPNPC& place = xWaitNpc.npcs[npc.queueSlot];
    // Reserved now although the visitor has yet to walk there. The place and the visitor refer to
    // each other, which countQueue checks on every pass.
    place.state = NpcState::QueueReserved;
    place.reservedBy = npc.slot;
    place.ownerKey = npc.ownerKey;  // else it would still count as its last occupant, who may want to visit again
}

// The tutorial's first guest does not queue.
void showFirstGuestIn(XSHOPNPC& npc) {
    meetTutoGoal(kFirstGuestStep);
    xGuestProfile.characterIndex = npc.face.id;
    xGuestProfile.userKey = npc.ownerKey;
    xGuestProfile.characterKey = npc.userCharacterKey;
    // Points at the slot in the street table, not at a copy. The card is filled even when the
    // entrance is busy, but then the instant entry does not start.
    xGuestProfile.npc = &npc;
    if (isEntranceFree()) startInstantEntry(npc);
}

void spawn() {
    XMAKEWORLDMAPNPC& spawner = xMakeWorldMapNpc;
    // Set before anything can fail, so the next visitor can be chosen even if this one finds no
    // slot.
    spawner.phase = SpawnPhase::Idle;
    // A user who may not visit is replaced by a common character, so the turn is not lost.
    if (spawner.kind >= VisitorKind::User && !canVisit(spawner.visitorKey)) {
        spawner.kind = VisitorKind::Common;
        spawner.characterIndex = getCharacterCodeRanDom(spawner.kind);
    }
    if (spawner.kind >= VisitorKind::User) addInWorldMapInfo(spawner.visitorKey);

    const Lane& lane = randomElement(kLanes);
    const NpcIdentity identity{spawner.kind, spawner.characterIndex, spawner.visitorKey, spawner.visitorCharacterKey};
    XSHOPNPC* npc = elementAt(xWorldMapNpc, makeWorldMapNpc(newNpc(identity), lane.start));
    if (!npc) return;
    npc->facing = lane.facing;
    setWorldMapNpcState(*npc, NpcState::StreetStanding, Motion::Stand);
    // Must follow makeWorldMapNpc, which sets the slot that the reservation records and clears
    // joinQueue.
    considerQueue(*npc);
    if (atTutoStep(kFirstGuestStep)) showFirstGuestIn(*npc);
}

}  // namespace

// The order matters: countQueue derives its limit from the capacity that countGuests sets, and
// considerQueue compares against both results. A visitor is chosen in one call and appears in a
// later one at the earliest.
void makeWorldMapNpcPrc() {
    if (!inOwnClub()) return;
    countGuests();
    countQueue();
    if (xMakeWorldMapNpc.phase == SpawnPhase::Idle) {
        chooseNextVisitor();
    } else if (xMakeWorldMapNpc.phase == SpawnPhase::Ready) {
        spawn();
    }
}

int getCharacterCodeRanDom(VisitorKind kind) {
    const auto& rows = kind == VisitorKind::Special ? xStreetCharacters.special : xStreetCharacters.common;
    if (rows.empty()) return 0;
    if (kind == VisitorKind::Special) return randomElement(rows);

    const int highestGrade = getFameGrade(xPlayer.fame) + 1;
    int row = randomElement(rows);
    // Draws again while the character is more than one grade above the player's fame: at fame
    // grade 3, grades up to 4 pass. After 50 draws the last one is kept whatever its grade, so the
    // loop ends even if no row suits.
    for (int draw = 1; draw < kGradeDraws && characterData(row).grade > highestGrade; ++draw) row = randomElement(rows);
    return row;
}
