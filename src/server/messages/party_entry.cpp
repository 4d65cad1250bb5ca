// The two ways into a party: opening it, and entering it.

#include "club/counters.h"
#include "club/floor/map.h"
#include "club/world_map.h"
#include "manage/user_edit.h"
#include "progress/levels.h"
#include "progress/quests.h"
#include "progress/tutorial.h"
#include "runtime/analytics.h"
#include "runtime/names.h"
#include "runtime/popup.h"
#include "runtime/push.h"
#include "server/character_reader.h"
#include "server/messages/party_rooms.h"
#include "social/friends.h"
#include "social/party_rank.h"
#include "social/party_rooms.h"

namespace {

// The values are the result codes of the reply, which are cast straight to these enums.
// Renumbering one changes which refusal the player is told about.
enum class MakeRefusal { Failed = 1, NoHearts = 2, HasParty = 3, BannedName = 4 };
enum class EntryRefusal { Failed = 1, NoHearts = 2, Full = 3, Ended = 4, NoSuchParty = 5, WrongPassword = 6 };

constexpr std::string_view kPartyEndPush = "파티종료! 아잉~ 파티가 벌써 끝나버렸어요~ 새로운 파티 즐기러 가볼까요?";

// Where the player's avatar is to stand, from the floor's origin.
struct Stand {
    Tile tile;
    Facing facing = Facing::DownLeft;
};

// Kept until the reply arrives, because becomeHost takes the room and the stand from here and
// refuseMake looks up the price by this room.
struct XNETPARTYMAKE {
    XPARTYSLOT room;
    Stand stand;
    int famous = 0;
};

// The entry kind decides what the reply may do: Join pays and walks in through the door, Refresh
// inside a party only updates positions, and a refused Arrive forgets the party key.
struct XNETENTERPARTY {
    PartyEntry entry = PartyEntry::Join;
    int participantsKey = 0;
    Stand stand;
    Text<64> password;
    bool fromOutside = false;  // of the host's club
};

base::Record<XNETPARTYMAKE> xNetPartyMake;
base::Record<XNETENTERPARTY> xNetEnterParty;

// What the other members get to see of the player.
void addAvatar(Request& request, Stand stand) {
    const UserCharacter& character = userCharacter(xPlayer.mainCharacter);
    request.addOwnKeys().add("strNickName", xPlayer.nickname).add("strTalk", ownUser().strTalk).add("lv", xPlayer.lv);
    request.add("mainCharacter", xPlayer.mainCharacter).add("Character_Index", character.index);
    request.add("sex", xPlayer.sex).add("photo0", xPlayer.photos[0]).add("age", xPlayer.age);
    request.add("x", stand.tile.x).add("y", stand.tile.y).add("direction", stand.facing);
    request.addNumbered("Dance", character.dances).addNumbered("DancePang", character.pangDances);
    request.add("member_no", xPlayer.memberNo).add("lastweekTier", xPartyRank.lastWeekTier);
}

// Also for a refusal: the list would otherwise keep its spinner, and take no touch.
void endWaiting() { xWorldMap.connecting = xPartyList.entering = xFriend.loading = false; }

// Sets both halves of the clock from the time left. With a party of 1800 seconds and 600 left,
// elapsed becomes 1200. The subtraction is done in 64 bits and clamped, since an extreme value
// from the server would overflow an int.
void setPartyClock(int secondsLeft) {
    xPartyTime.secondsLeft = secondsLeft;
    xPartyTime.elapsed =
        static_cast<int>(std::clamp(1LL * partyRules().seconds - secondsLeft, 1LL * INT_MIN, 1LL * INT_MAX));
}

void refuseMake(MakeRefusal refusal) {
    switch (refusal) {
        // This case returns at once and so skips the setHeart call below, which the other refusals
        // reach.
        case MakeRefusal::Failed: return showFatal(format("파티방개설(%d)실패\n", toInt(refusal)));
        case MakeRefusal::NoHearts: showNotice(format("파티방개설 재화부족(%d)\n", toInt(refusal))); break;
        case MakeRefusal::HasParty: showNotice("이미 만드신 파티방이있습니다.\n"); break;
        case MakeRefusal::BannedName: showBannedWords(); break;
    }
    // The price goes by the concept and level in the request's record, not by xPartyTime, which
    // may have changed while the reply was on its way.
    setHeart(partyData(xNetPartyMake.room.partyConcept, xNetPartyMake.room.level).openHearts);
}

// Turns the accepted request into the running party. The room comes from the record, and the reply
// supplies only what the server decides: the keys, the room name and the count of special partner
// uses.
void becomeHost(const Reply& reply) {
    XPARTYTIME& party = xPartyTime;
    XPARTYSLOT room = xNetPartyMake.room;
    // The recorded room has no key yet, so it must get the server's key before chooseParty takes
    // it.
    room.key = reply["Party_Key"];
    chooseParty(room);
    party.phase = PartyPhase::Running;
    party.name = reply.text("RoomName");
    party.password = room.strPass;
    party.score = party.pendingBonus = xPartyRank.pangGames = 0;
    // A new party starts with its full time, so elapsed becomes 0. This comes after chooseParty
    // because partyRules() takes no room and can only go by shared state.
    setPartyClock(partyRules().seconds);

    party.participantsKey = reply["Participants_Key"];
    party.myState = MemberState::Inside;
    party.specialPartnerUses = reply["nikita"];
    party.resultRequested = false;
    // The stand was sent as a tile counted from the floor's origin, and the avatar's record uses
    // the same form, so it is copied without conversion.
    if (UserCharacter* avatar = meetUserCharacter(xPlayer.mainCharacter)) {
        avatar->tile = xNetPartyMake.stand.tile;
        avatar->facing = xNetPartyMake.stand.facing;
    }
    // Members of an earlier party must go first. The host is then the only member, and further
    // ones come with the list that readParty reads.
    party.members.clear();
    party.members.add(
        {.userKey = xPlayer.userKey, .characterKey = xPlayer.mainCharacter, .participantsKey = party.participantsKey});
    sortPartyTimeGuestSlot();
}

// Its host has deleted the account: there is nothing left to wait for.
void loseParty() {
    xPartyTime.partyKey = kNone;
    xPartyTime.phase = PartyPhase::Failed;
    xPartyTime.resultRequested = true;
}

// Undoes what the entry kind had prepared before telling the player why. A refused Refresh undoes
// nothing by itself, but NoSuchParty ends the party for any entry kind.
void refuseEntry(EntryRefusal refusal) {
    if (xNetEnterParty.entry == PartyEntry::Arrive) xPartyTime.partyKey = kNone;
    if (xNetEnterParty.entry == PartyEntry::Join) cancelJoinParty();
    switch (refusal) {
        case EntryRefusal::Failed: return showNotice(format("파티참가(%d)실패\n", toInt(refusal)));
        case EntryRefusal::NoHearts: return showNotice(format("재화부족(%d)\n", toInt(refusal)));
        case EntryRefusal::Full: return showNotice("파티방이 가득차서 입장하실수 없습니다.");
        case EntryRefusal::Ended: return showNotice("파티가 종료되어 입장하실수 없습니다.");
        case EntryRefusal::NoSuchParty: loseParty(); return showNotice("파티가 이미 종료 되었습니다.");
        case EntryRefusal::WrongPassword: return showNotice("비밀번호가 일치하지 않습니다.");
    }
}

// Takes one participant from the reply into three places: the member list, the character's record
// and the user directory. For the player's own row it also updates the player's standing in the
// party.
void readMember(const Reply& element) {
    XPARTYTIME& party = xPartyTime;
    const PartyMember member{.state = static_cast<MemberState>(element["State"]),
                             .popularity = element["receiveScore"],
                             .score = element["userExcitingScore"],
                             .userKey = element["userKey"],
                             .characterKey = element["Character_Key"],
                             .participantsKey = element["Participants_Key"]};
    party.members.add(member);
    // The party's score is the sum of its members' scores, so readParty has to zero it first.
    // Scores of 30, 50 and 20 give 100, and a sum too large for an int stops at the limit.
    party.score = saturatedSum(party.score, member.score);

    if (UserCharacter* character = readCharacter(member.characterKey, member.userKey, element)) {
        // Positions come from other players' games, so both coordinates are held within 0 and
        // kLargestFloor - 1 before anything uses them as a tile.
        character->tile = {element.within("x", 0, kLargestFloor - 1), element.within("y", 0, kLargestFloor - 1)};
        character->facing = facingOf(element["direction"]);
        character->dances = readDances(element);
        character->pangDances = readPangDances(element);
    }
    XUSERDATA& user = readUser(member.userKey, element,
                               {"shardingKey", "member_no", "lv", "sex", "age", "Onoff_Time", "lastweekTier",
                                "strNickName", "strTalk", "photo0"});
    user.mainCharacter = member.characterKey;

    // What follows belongs to the player alone. Without this check the last member in the list
    // would overwrite the player's participant key, state and remaining votes.
    if (member.userKey != xPlayer.userKey) return;
    party.participantsKey = member.participantsKey;
    party.myState = member.state;
    party.resultRequested = element.flag("reward");
    party.votesLeft = element["recommend"];
    xPartyRank.pangGames = element["PangCount"];
}

// Rebuilds the party from the server's description, for all entry kinds. The score and member list
// are emptied before the rows are read, so that repeating it for a refresh does not count anyone
// twice.
void readParty(const Reply& reply) {
    XPARTYTIME& party = xPartyTime;
    chooseParty(party.ownRoom);
    setPartyClock(reply["Time"]);
    party.phase = static_cast<PartyPhase>(reply["Party_achieve"]);
    party.name = reply.text("RoomName");
    party.password = reply.text("Password");
    party.specialPartnerUses = reply["nikita"];

    party.score = 0;
    party.members.clear();
    // The list is limited to what the member array can hold. Guest slots are sorted only after the
    // last row, when all members are known.
    for (const Reply& element : reply.list("ParticipantsUser", party.members.capacity())) readMember(element);
    sortPartyTimeGuestSlot();
}

// Runs only for a Join, after readParty has set the phase and clock that the push below depends
// on.
void comeInFromDoor() {
    // The stand was made relative to the floor's origin when the request was sent. Adding the
    // origin back gives the map tile: with the origin at (10, 10), a stand of (3, 4) is tile (13,
    // 14).
    comeInFromPartyDoor(floorOrigin() + xNetEnterParty.stand.tile);
    setQuest(QuestCode::JoinParty, kNone, 1);
    trackContent("추가 콘텐츠 이용", "친구 파티 참가", levelLabel(), "친구 파티 참가");
    // A push is scheduled only for a party that still has time to run, since its delay is the
    // number of seconds left.
    if (partyRunning() && xPartyTime.secondsLeft > 0) {
        sendPush(kPartyEndPushSlot, xPartyTime.secondsLeft, kPartyEndPush, kPushSound);
    }
    // During the tutorial the editing screen stays closed, so that it does not open over the
    // tutorial's own steps.
    if (xTuto.active) return;
    openScreen(Screen::UserEdit);
    initUserEdit();
}

}  // namespace

void requestPartyMake() {
    const XPARTYSLOT room{.hostKey = xPlayer.userKey,
                          .name = xPartyMake.name,
                          .capacity = xWorldMap.guestCapacity,
                          .level = xPartyTime.level,
                          .partyConcept = xPartyTime.partyConcept,
                          .strPass = xPartyMake.password};
    // Positions are sent relative to the floor's origin, so that they do not depend on where the
    // floor lies in the sender's map.
    const Stand stand{tileInsideDoor() - floorOrigin(), Facing::DownRight};
    addNetEvent(NetEvent::PartyMake, xNetPartyMake,
                {room, stand, xInteriorTotals.conceptScores[toInt(room.partyConcept)]}, {.heart = xPlayer.heart});
}

void buildPartyMake(Request& request) {
    const auto& [room, stand, famous] = xNetPartyMake;
    addAvatar(request, stand);
    request.add("Party_Grade", room.level).add("Concept", room.partyConcept).add("activeGuestLimit", room.capacity);
    request.add("RoomName", room.name).add("famous", famous).add("Password", room.strPass);
}

void recvPartyMake(const Reply& reply) {
    // The waiting flags are cleared before the result is looked at, so accepted and refused
    // requests both release the screen.
    endWaiting();
    if (!reply.ok()) return refuseMake(MakeRefusal{reply.result()});
    // If the heart balance does not agree with the reply, the party is not set up locally at all.
    if (!checkBalances(reply, {Balance::Heart})) return;

    // becomeHost has to run before initPartyTime, which starts the screen from the state that
    // becomeHost fills in.
    becomeHost(reply);
    initPartyTime();
    sendPush(kPartyEndPushSlot, partyRules().seconds, kPartyEndPush, kPushSound);
    xWorldMap.ticksSinceEntry = 0;
    xPartyTime.openSoundPending = true;

    const char* conceptName = getPartyConceptName(toInt(xPartyTime.partyConcept));
    trackContent("파티 개설", format("%s %d", conceptName, xPartyTime.level), kNoDetail, conceptName);
    trackContent("추가 콘텐츠 이용", "파티개설", levelLabel(), "파티개설");
}

void requestEnterParty(PartyEntry entry, std::string_view password, Tile tile, Facing facing, int participantsKey) {
    // The tile is given in map coordinates and stored relative to the floor's origin. Whether the
    // player is outside is noted now, because that may change before the reply arrives.
    addNetEvent(NetEvent::EnterParty, xNetEnterParty,
                {.entry = entry,
                 .participantsKey = participantsKey,
                 .stand = {tile - floorOrigin(), facing},
                 .password = password,
                 .fromOutside = !xWorldMap.inParty});
}

void buildEnterParty(Request& request) {
    // The room is not part of the record: it is read from ownRoom when the request is built, so
    // ownRoom must already hold the room to be entered.
    const XPARTYSLOT& room = xPartyTime.ownRoom;
    addAvatar(request, xNetEnterParty.stand);
    request.add("Party_Key", room.key).add("Party_Grade", room.level).add("Concept", room.partyConcept);
    request.add("type", xNetEnterParty.entry).add("Participants_Key", xNetEnterParty.participantsKey);
    request.add("Password", xNetEnterParty.password);
}

void recvEnterParty(const Reply& reply) {
    const PartyEntry entry = xNetEnterParty.entry;
    endWaiting();
    if (!reply.ok()) return refuseEntry(EntryRefusal{reply.result()});
    if (entry == PartyEntry::Join) {
        // Hearts are taken only once the server has let the player in, and the result must then
        // equal the server's figure. With 10 hearts and a cost of 2, the reply has to say 8, or
        // the party is not read.
        pay(Currency::Hearts, partyJoinCost(), "파티 참가");
        if (!checkSame(xPlayer.heart, reply["heart"])) return;
    }

    readParty(reply);
    if (!xWorldMap.inParty) {
        // A refresh that was asked for inside does not fetch back a player who has gone home since.
        if (xNetEnterParty.fromOutside) initPartyTime();
    } else if (entry == PartyEntry::Refresh) {
        // Already inside, a refresh only moves the avatars to the positions just read and does not
        // start the party screen again.
        reFreshPartyTimePos();
    }
    if (entry == PartyEntry::Join) comeInFromDoor();
}
