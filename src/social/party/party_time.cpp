// A running party: its members, its clock, and the way to its result.

#include "club/characters/guest.h"
#include "club/characters/overlays.h"
#include "club/effects/rewards.h"
#include "club/floor/map.h"
#include "club/floor/select_tile.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "progress/quests.h"
#include "runtime/analytics.h"
#include "runtime/names.h"
#include "runtime/text_format.h"
#include "server/club_loading.h"
#include "server/messages/guest_book.h"
#include "server/messages/party_chat.h"
#include "server/messages/party_results.h"
#include "server/messages/party_rooms.h"
#include "social/chat.h"
#include "social/party.h"
#include "social/party_result.h"

namespace {

// A party starts with this value, so no burst plays on entry; showPoints sets the ticks to 0 to
// start one.
constexpr int kBurstOver = 99;   // ticks
constexpr int kSpeechEvery = 8;  // seconds
constexpr int kSpeechTicks = 40;
constexpr int kChatPollSeconds = 10;
constexpr int kBonusHeight = 120;

void requestEntry(PartyEntry entry, std::string_view password) {
    // A newcomer has no participant key yet; later requests send the one held in xPartyTime.
    const int participantsKey = entry == PartyEntry::Arrive ? kNone : xPartyTime.participantsKey;
    requestEnterParty(entry, password, floorOrigin() + Tile{xMap.w / 2, xMap.h / 2}, Facing::DownRight,
                      participantsKey);
}

// Null when the player has nobody waiting at the door, so callers test the result before using it.
XSHOPNPC* ownAvatarAtDoor() {
    const auto isOwn = [](const XSHOPNPC& npc) { return npc.present() && npc.ownerKey == xPlayer.userKey; };
    return elementAt(xWaitNpc.npcs, findIndex(xWaitNpc.npcs, isOwn));
}

void showPoints(Point at, int points) {
    setBonus(at, Icon::PartyScore, points);
    setDropIcon(at, {{Icon::PartyScore, points}});
    xPartyTime.burstTicks = 0;
}

// One bubble at a time: a guest still speaking ends the search. The others are gathered first so
// that the draw is among present guests only. If the guest drawn has no words set, nobody speaks
// this time.
void letSomebodySpeak() {
    List<XSHOPNPC*, countOf(xShopNpc)> guests;
    for (XSHOPNPC& guest : xShopNpc) {
        if (!guest.present()) continue;
        if (guest.speak.shown) return;
        guests.add(&guest);
    }
    if (guests.empty()) return;
    XSHOPNPC& speaker = *randomElement(guests);
    const std::string_view word = userOf(speaker.ownerKey).strTalk;
    if (!word.empty()) setSpeak(speaker.speak, setStringCrop(word), kSpeechTicks);
}

// The countdown runs in prcPartyTime and may fall below 0 while other messages are queued; the
// poll then goes out as soon as the queue is empty.
void pollChat() {
    if (netEventCount() > 0 || xChatting.pollCountdown > 0) return;
    xChatting.pollCountdown = kChatPollSeconds;
    addNetEvent(NetEvent::ChattingList);
}

// Runs only on the floor screen, so a bonus that arrives elsewhere waits. The exchange empties it,
// which makes it show once.
void showPendingBonus() {
    if (xPartyTime.pendingBonus <= 0) return;
    const Point avatar = getWorldMapPos(getMapPos(xShopNpc[kOwnerSlot].tile));
    showPoints({avatar.x, avatar.y - kBonusHeight}, std::exchange(xPartyTime.pendingBonus, 0));
}

void watchForTheEnd() {
    const XPARTYTIME& party = xPartyTime;
    if (partyRunning()) {
        // The flag is touched only once the clock is at 0. If another request is under way, the
        // exchange returns true and the next tick tries again; if not, it is raised here, so the
        // message is queued once and not on each tick.
        if (party.secondsLeft > 0 || std::exchange(xWorldMap.connecting, true)) return;
        addNetEvent(NetEvent::PartyTimeFail);
    } else if (partyEnded() && !party.resultRequested && insideParty()) {
        // The refresh raises the connecting flag before the screen changes, so awaitResult holds
        // back from its first tick there.
        reFreshPartyTime(true);
        setWorldMapState(Screen::PartyEnded);
    }
}

// Every refresh is waited for, since each one's reply says anew whether the result has been taken.
void awaitResult() {
    if (xWorldMap.connecting || netEventCount() > 0) return;
    // The first pass marks the result as requested and goes on to ask for it. A pass that finds it
    // already marked returns to the floor, where watchForTheEnd sees the same mark and does not
    // come back here.
    if (std::exchange(xPartyTime.resultRequested, true)) return setWorldMapState(Screen::Floor);
    xWorldMap.connecting = true;
    requestPartyResult();
}

// Entry 0 is the pinned one and is skipped, so the index found is the place itself, counted from
// 1.
int myPlaceIn(const MemberOrder& order) {
    for (int place = 1; place < order.size(); ++place) {
        if (xPartyTime.members[order[place]].userKey == xPlayer.userKey) return place;
    }
    return kUnplaced;
}

// Needs members already sorted by score, as sortPartyTimeGuestSlot leaves them. Entry 0 is the
// player's own slot and the present members follow: in slot 2 of 4 the order is 2, 0, 1, 2, 3 and
// the player's place is 3.
void orderResults() {
    const auto& members = xPartyTime.members;
    XPARTYRESULT& result = xPartyResult;
    result.scoreOrder.clear();
    // A player not found among the members falls back to slot 0, which keeps the entry a valid
    // index.
    result.scoreOrder.add(std::max(getPartyTimeGuestSlot(xPartyTime.participantsKey), 0));
    for (int i = 0; i < xPartyTime.presentCount; ++i) result.scoreOrder.add(i);

    result.popularityOrder = result.scoreOrder;
    // Sorts from entry 1 on, so the player's own pinned entry stays at the front.
    exchangeSort(std::span(result.popularityOrder).subspan(1),
                 [&](int a, int b) { return members[a].popularity > members[b].popularity; });
    result.myScorePlace = myPlaceIn(result.scoreOrder);
    result.myPopularityPlace = myPlaceIn(result.popularityOrder);
}

}  // namespace

void chooseParty(const XPARTYSLOT& room) {
    XPARTYTIME& party = xPartyTime;
    party.ownRoom = room;
    party.partyKey = room.key;
    party.hostKey = room.hostKey;
    party.partyConcept = room.partyConcept;
    party.level = room.level;
}

void enterParty(const XPARTYSLOT& room, std::string_view password) {
    chooseParty(room);
    // Keeps the room's own password for later refreshes and for joining; the one passed in goes
    // only with this request.
    xPartyTime.password = room.strPass;
    requestEntry(PartyEntry::Arrive, password);
}

void enterVisitedParty(std::string_view password) {
    // Must be read before chooseParty, which copies the room's key into partyKey and would make
    // the two equal every time.
    const bool mine = xPartyTime.partyKey == xPartyTime.room.key;
    chooseParty(xPartyTime.room);
    requestEnterParty(mine ? PartyEntry::Refresh : PartyEntry::Arrive, password,
                      floorOrigin() + Tile{xMap.w / 2, xMap.h / 2}, Facing::DownRight, kNone);
}

void initPartyTime() {
    for (const Screen screen : {Screen::Friends, Screen::PartyList, Screen::PartyMake}) freeLoadImg(screen, false);
    xWorldMap.inParty = true;
    xWorldMap.visiting = xWorldMap.restrictedVisit = false;
    xChatting = {};
    xPartyTime.room = xPartyTime.ownRoom;
    xPartyTime.burstTicks = kBurstOver;
    startClubSwitch(ClubSwitch::ToParty);
}

void prcPartyTime() {
    // The party's clock and the chat countdown stand still while the loading screen is up.
    if (onScreen(Screen::SubLoading)) return;
    XPARTYTIME& party = xPartyTime;
    xChatting.pollCountdown -= secondsThisTick();
    party.elapsed = saturatedSum(party.elapsed, secondsThisTick());
    // Worked out in 64 bits so that the subtraction cannot overflow, then held between 0 and
    // INT_MAX: 600 seconds of party with 650 elapsed leave 0, not -50.
    party.secondsLeft = static_cast<int>(std::clamp(1LL * partyRules().seconds - party.elapsed, 0LL, 1LL * INT_MAX));

    // secondsLeft can stay the same over several ticks, so the tick test keeps one eighth second
    // from setting off several speeches.
    if (xGame.tickIndex == 0 && party.secondsLeft % kSpeechEvery == 0) letSomebodySpeak();
    pollChat();
    if (onScreen(Screen::Floor)) {
        showPendingBonus();
        watchForTheEnd();
    } else if (onScreen(Screen::PartyEnded)) {
        awaitResult();
    }
}

// The slot holds only until the next sortPartyTimeGuestSlot, which reorders the members; keep the
// key, not the index.
int getPartyTimeGuestSlot(int participantsKey) {
    return findIndex(xPartyTime.members,
                     [&](const PartyMember& one) { return one.participantsKey == participantsKey; });
}

int getPartyTimeGuestSlotUserKey(int userKey) {
    return findIndex(xPartyTime.members, [&](const PartyMember& one) { return one.userKey == userKey; });
}

// The steps depend on each other: count those inside, move those at the door to the back, sort the
// front part by score, then build the result orders from it.
void sortPartyTimeGuestSlot() {
    auto& members = xPartyTime.members;
    xPartyTime.presentCount = static_cast<int>(
        std::ranges::count_if(members, [](const PartyMember& member) { return member.state != MemberState::AtDoor; }));
    // Asks whether a later member should trade places with the one ahead. It is true even for two
    // members at the door, so it is no strict ordering and std::sort could not take it.
    exchangeSort(members,
                 [](const PartyMember&, const PartyMember& ahead) { return ahead.state == MemberState::AtDoor; });
    exchangeSort(std::span(members).first(xPartyTime.presentCount),
                 [](const PartyMember& a, const PartyMember& b) { return a.score > b.score; });
    orderResults();
}

// Only a refresh with actions raises the connecting flag; without them the request goes out and
// leaves the flag alone.
void reFreshPartyTime(bool withActions) {
    if (withActions) {
        requestActionList(Route::Queued);
        xWorldMap.connecting = true;
    }
    requestEntry(PartyEntry::Refresh, xPartyTime.password);
}

void netUserEdit(AvatarChange change) {
    if (change == AvatarChange::Dances) return reFreshPartyTime(true);
    if (UserCharacter* character = meetUserCharacter(xPlayer.mainCharacter)) {
        // The floor counts tiles from the map's origin, while the saved character keeps them
        // relative to floorOrigin().
        character->tile = xShopNpc[kOwnerSlot].tile - floorOrigin();
        character->facing = xShopNpc[kOwnerSlot].facing;
    }
    requestUserEdit(change);
}

void takePartyAction(XEVENTBOX& bubble) {
    XUSERDATA* sender = elementAt(xUserData, bubble.index);
    // Decided before the removal below: with one action left, this tap takes it and the bubble has
    // nothing more to offer.
    if (!sender || sender->actionPopups.size() <= 1) bubble.type = Bubble::None;
    if (!sender || sender->actionPopups.empty()) return;
    // A copy, since remove(0) takes the entry out of the list while its key and score are still
    // needed.
    const ActionPopup action = sender->actionPopups[0];
    sender->actionPopups.remove(0);
    requestDelActionList(action.popupKey);
    reFreshPartyTime(false);

    // The points are added here without waiting for the reply, to popularity, own score and party
    // score alike. If the player is not among the members, only the party's score grows.
    if (PartyMember* me = elementAt(xPartyTime.members, getPartyTimeGuestSlot(xPartyTime.participantsKey))) {
        me->popularity = saturatedSum(me->popularity, action.score);
        me->score = saturatedSum(me->score, action.score);
    }
    xPartyTime.score = saturatedSum(xPartyTime.score, action.score);
    // The player's score may now beat others, so slots and result places are rebuilt; the pointer
    // to the member is stale from here on.
    sortPartyTimeGuestSlot();
    showPoints({xTouch.x, xTouch.y}, action.score);
    setQuest(QuestCode::CoupleBonus, kNone, 1);
}

void renameParty(std::string_view name) {
    xPartyTime.previousName = std::exchange(xPartyTime.name, name);
    xWorldMap.connecting = true;
    addNetEvent(NetEvent::PartyRename);
}

int partyJoinCost() { return partyRules().joinHearts; }

void joinParty() {
    const XSHOPNPC* avatar = ownAvatarAtDoor();
    xWorldMap.connecting = true;
    requestEnterParty(PartyEntry::Join, xPartyTime.password, xSelectTile.tile,
                      avatar ? avatar->facing : Facing::DownRight, xPartyTime.participantsKey);
}

// Turns the avatar waiting at the door into the guest in kOwnerSlot. It is copied before its
// waiting place is freed, placed in whatever slot makeShopNpc gives, then swapped with the
// occupant of kOwnerSlot.
void comeInFromPartyDoor(Tile tile) {
    XSHOPNPC* waiting = ownAvatarAtDoor();
    if (!waiting) return;
    XSHOPNPC model = *waiting;
    model.tile = tile;
    setWaitNpcState(*waiting, NpcState::Free, Motion::Stand);
    const int slot = makeShopNpc(model);
    XSHOPNPC* guest = elementAt(xShopNpc, slot);
    if (!guest) return;
    setShopNpcStateAi(*guest, NpcState::Sitting, Motion::Cheer);
    std::swap(*guest, xShopNpc[kOwnerSlot]);
    // The swap carries the slot numbers along with the guests, so both are set again: after a swap
    // with slot 7, the former occupant must say 7.
    guest->slot = slot;
    xShopNpc[kOwnerSlot].slot = kOwnerSlot;
}

void cancelJoinParty() {
    if (XSHOPNPC* avatar = ownAvatarAtDoor()) setWaitNpcState(*avatar, NpcState::QueueWaiting, Motion::Stand);
}

void leaveParty() {
    const XPARTYTIME& party = xPartyTime;
    // Only a host who leaves while the party is still running is reported as cancelling. The level
    // is sent counted from 0, although the cards show it from 1.
    if (partyRunning() && hostingParty()) {
        const std::string name = format("%s %d", getPartyConceptName(toInt(party.partyConcept)), party.level);
        trackContent("파티 결과", name, "취소", name);
    }
    requestOutParty();
    xWorldMap.inParty = false;
    startClubSwitch(ClubSwitch::HomeFromParty);
}
