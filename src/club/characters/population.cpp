// Who is there when a club opens.

#include "club/characters/door_queue.h"
#include "club/characters/guest.h"
#include "club/characters/guest_drag.h"
#include "club/characters/seats.h"
#include "club/characters/street.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "progress/tutorial.h"
#include "runtime/numbers.h"
#include "server/users.h"
#include "social/party.h"
#include "social/profiles.h"

namespace {

constexpr int kPlaceDraws = 10;
// The couple is there up to and including this tutorial step.
constexpr int kLastCoupleStep = 3;

struct Lover {
    int characterIndex;
    Tile fromMiddle;
    Point offset;
    Facing facing;
};

// fromMiddle counts from the floor's middle tile. On a floor 20 wide and 20 high the first lover
// stands at the origin plus (10, 10) plus (-5, 7), which is (5, 17), and the second at (4, 17).
// The offsets then shift these neighbours in opposite directions, and their facings are opposite
// too.
constexpr Lover kCouple[] = {{300, {-5, 7}, {6, -3}, Facing::UpRight}, {204, {-6, 7}, {-6, 3}, Facing::DownLeft}};

void startWandering(XSHOPNPC& guest, Facing facing) {
    guest.tile = setRandomPos();
    guest.facing = facing;
    setShopNpcStateAi(guest, NpcState::Wandering, Motion::Walk);
}

// A saved guest comes back with its stay and mood but not its place: it starts wandering from a
// random tile. One that gets no slot is skipped, and the rest are still tried.
void makeShopNpcRanDom() {
    for (const SavedGuest& saved : xMakeWorldMapNpc.savedGuests) {
        XSHOPNPC model = newNpc({saved.kind, saved.characterIndex, saved.ownerKey, saved.userCharacterKey});
        model.guestKey = saved.guestKey;
        model.staySeconds = saved.staySeconds;
        model.mood = saved.mood;
        if (XSHOPNPC* guest = elementAt(xShopNpc, makeShopNpc(model))) startWandering(*guest, Facing::UpRight);
    }
}

void makeTutorialCouple() {
    for (const Lover& lover : kCouple) {
        XSHOPNPC* guest = elementAt(xShopNpc, makeShopNpc(newNpc({.characterIndex = lover.characterIndex})));
        if (!guest) return;
        setShopNpcStateAi(*guest, NpcState::TutorialCouple, Motion::Embrace);
        guest->mood = Mood::InLove;
        guest->tile = floorOrigin() + Tile{xMap.w / 2, xMap.h / 2} + lover.fromMiddle;
        guest->offset = lover.offset;
        faceTowards(*guest, lover.facing);
        guest->timer = ranDom(0, 10);
    }
}

// The member's state decides the table: AtDoor goes into the queue, Inside into the club, and with
// any other state nobody is made.
void makePartyMember(const PartyMember& member) {
    const UserCharacter& character = userCharacter(member.characterKey);
    XSHOPNPC model =
        newNpc({.kind = VisitorKind::User, .ownerKey = member.userKey, .userCharacterKey = member.characterKey});
    model.tile = floorOrigin() + character.tile;
    model.facing = character.facing;
    model.timer = 1;

    if (member.state == MemberState::AtDoor) {
        xWaitNpc.limit = countOf(xWaitNpc.npcs);
        makeWaitNpc(getWaitSlot(), model);
    }
    if (member.state != MemberState::Inside) return;

    const bool isPlayer = member.userKey == xPlayer.userKey;
    // The player always takes the owner's slot, while other members get whatever slot makeShopNpc
    // finds, or none.
    XSHOPNPC* guest = isPlayer ? &(xShopNpc[kOwnerSlot] = model) : elementAt(xShopNpc, makeShopNpc(model));
    if (!guest) return;
    setShopNpcStateAi(*guest, NpcState::Standing, Motion::Stand);
    // Needs the chair list, so prcChair must have run before. Standing remains for a member whose
    // tile holds no chair.
    if (takeSeatHere(*guest)) setShopNpcStateAi(*guest, NpcState::Sitting, Motion::Sit);
}

}  // namespace

// The occupied tiles are listed anew on each call, so people placed one after another avoid those
// before them. If all ten draws fail, the result is the tile inside the door, which is not tested
// and may be taken.
Tile setRandomPos() {
    prcOverRap();
    for (int draw = 0; draw < kPlaceDraws; ++draw) {
        const Tile tile = randomFloorTile();
        if (isFreeFloor(tile) && !isCheckOverLap(tile)) return tile;
    }
    return tileInsideDoor();
}

// Fills the owner's slot. In somebody else's club that slot shows the club's owner as a Guest,
// using the main character from that user's record, and the player gets no avatar here.
void makeUserNpc() {
    const bool visiting = xWorldMap.visiting;
    XSHOPNPC& avatar = xShopNpc[kOwnerSlot];
    avatar = newNpc({.kind = VisitorKind::User,
                     .ownerKey = visiting ? xWorldMap.ownerKey : xPlayer.userKey,
                     .userCharacterKey = visiting ? xWorldMap.ownerCharacterKey : xPlayer.mainCharacter});
    avatar.type = visiting ? NpcType::Guest : NpcType::Owner;
    if (visiting) avatar.userCharacterKey = userOf(xWorldMap.ownerKey).mainCharacter;
    startWandering(avatar, Facing::DownRight);
}

// The slots must be freed before prcChair, which marks a seat for each guest still present. The
// seats must be listed before anyone is made, because party members sit down at once. A party
// replaces the usual crowd entirely: neither the avatar nor the saved guests are made.
void initMakeNpc() {
    for (const std::span<XSHOPNPC> table : {std::span<XSHOPNPC>(xShopNpc), {xWaitNpc.npcs}, {xWorldMapNpc}}) {
        for (XSHOPNPC& npc : table) npc.state = NpcState::Free;
    }
    // Nothing of the club that was left: a lift or an instant entry would take whoever has that slot now, and its
    // chairs and blocked tiles would seat and place this club's people.
    xDragAndDropNpc = {};
    xGuestProfile.instantEntry = false;
    checkMapDataAstar(Layer::Object);
    prcChair();

    if (xWorldMap.inParty) {
        for (const PartyMember& member : xPartyTime.members) makePartyMember(member);
        return;
    }
    makeUserNpc();
    makeShopNpcRanDom();
    const bool atTutorialFriend = xWorldMap.visiting && xWorldMap.ownerKey == xWorldMap.operatorKey;
    if (atTutorialFriend && xTuto.active && xTuto.step <= kLastCoupleStep) makeTutorialCouple();
}

// Nobody is merely moved: everyone is freed and made again, so states and walks start over.
void reFreshPartyTimePos() { initMakeNpc(); }
