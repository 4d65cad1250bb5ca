// Finding rooms, and the small requests about one's own.

#include "server/messages/party_rooms.h"

#include "club/world_map.h"
#include "runtime/popup.h"
#include "runtime/push.h"
#include "social/party_rooms.h"

namespace {

// The same code answers both the lookup of a known party and the search by nickname.
constexpr int kNoPartyRunning = 2;
constexpr int kBannedName = 2;

struct XNETMYPARTYTIME {
    int ownerKey = 0;
    int partyKey = 0;
};

// Names the page that was asked for. recvGetPartyList compares both fields with the current list
// to tell whether the reply still fits.
struct XNETGETPARTYLIST {
    int lastPartyKey = 0;
    std::optional<PartyConcept> filter;
};

struct XNETPARTYSEARCH {
    Text<64> nickName;
};

struct XNETOUTPARTY {
    int partyKey = 0;
    int participantsKey = 0;
    MemberState state = MemberState::Inside;
};

struct XNETPARTYCLEARGIFT {
    PartyConcept partyConcept = PartyConcept::Free;
};

base::Record<XNETMYPARTYTIME> xNetMyPartyTime;
base::Record<XNETGETPARTYLIST> xNetGetPartyList;
base::Record<XNETPARTYSEARCH> xNetPartySearch;
base::Record<XNETOUTPARTY> xNetOutParty;
base::Record<XNETPARTYCLEARGIFT> xNetPartyClearGift;

// A room as every list and lookup describes it; this also fills its host's directory entry.
XPARTYSLOT readRoom(const Reply& reply, int partyKey) {
    // The host's details arrive within the room's own fields, so they are stored under the host's
    // key before the room is returned.
    readUser(reply["Party_MasterKey"], reply, {"lv", "Party_photo0", "strNickname", "Party_sex", "Party_famous"});
    return {.phase = static_cast<PartyPhase>(reply["Party_achieve"]),
            .hostKey = reply["Party_MasterKey"],
            .key = partyKey,
            .name = reply.text("Party_Name"),
            .capacity = reply["activeGuestLimit"],
            .activeMembers = reply["activeUser_Count"],
            .waitingMembers = reply["awaitGuestLimit"],
            .secondsLeft = reply["Time"],
            .level = reply.within("Party_Grade", 0, kPartyLevelRows - 1),
            .partyConcept = reply.oneOf("Concept", PartyConcept::Free, PartyConcept::Sweet),
            .score = reply["PartyExcitingScore"],
            .strPass = reply.text("Password")};
}

// Lists and searches also send the host's sharding key and the room's key. The lookup of a known
// party takes the key from its request instead.
XPARTYSLOT readListedRoom(const Reply& reply) {
    readUser(reply["Party_MasterKey"], reply, {"shardingKey"});
    return readRoom(reply, reply["Party_Key"]);
}

}  // namespace

// Asks about the party of the club on screen: the owner's while visiting, otherwise the player's
// own. The owner key in the record later tells the two apart.
void requestMyPartyTime() {
    const XNETMYPARTYTIME visited{xWorldMap.ownerKey, xWorldMap.ownerPartyKey};
    const XNETMYPARTYTIME own{xPlayer.userKey, xPartyTime.partyKey};
    addNetEvent(NetEvent::MyPartyTime, xNetMyPartyTime, xWorldMap.visiting ? visited : own);
}

void buildMyPartyTime(Request& request) {
    request.add("userKey", xNetMyPartyTime.ownerKey).add("Party_Key", xNetMyPartyTime.partyKey);
}

void recvMyPartyTime(const Reply& reply) {
    // The player may have left for another club meanwhile.
    const bool own = xNetMyPartyTime.ownerKey == xPlayer.userKey;
    if (reply.result() == 1) showFatal(format("내파티검색(%d)실패\n", reply.result()));
    // Only the key of the party that was asked about is forgotten. A visited club without a party
    // must not clear the player's own key.
    if (reply.result() == kNoPartyRunning) (own ? xPartyTime.partyKey : xWorldMap.ownerPartyKey) = kNone;
    if (!reply.ok()) return;

    // The room on view is replaced for either owner, and its phase, concept, level, score and
    // password are copied to the fields that the rest of the party code reads.
    const XPARTYSLOT& room = xPartyTime.room = readRoom(reply, xNetMyPartyTime.partyKey);
    xPartyTime.phase = room.phase;
    xPartyTime.partyConcept = room.partyConcept;
    xPartyTime.level = room.level;
    xPartyTime.score = room.score;
    xPartyTime.password = room.strPass;
    // For another player's party it ends here, so that a visit does not overwrite the player's own
    // room or participant key.
    if (!own) return;
    xPartyTime.ownRoom = room;
    xPartyTime.participantsKey = reply["Participants_Key"];
}

void requestPartyList(int lastKey) {
    addNetEvent(NetEvent::GetPartyList, xNetGetPartyList, {lastKey, xPartyList.filter});
}

void buildGetPartyList(Request& request) {
    const auto& [lastKey, filter] = xNetGetPartyList;
    // Without a filter kNone is sent, which stands for rooms of every concept.
    request.add("userKey", xPlayer.userKey).add("LastParty_Key", lastKey).add("Type", filter ? toInt(*filter) : kNone);
}

// Appends a page of rooms, provided that the list still has the filter and last key of the
// request. If two requests go out after key 120 and the first reply moves the list to 140, the
// second no longer matches and is dropped, so no room is added twice.
void recvGetPartyList(const Reply& reply) {
    XPARTYLIST& list = xPartyList;
    list.entering = list.searching = false;
    if (reply.result() == 1) showFatal(format("이미등록된유저(%d)실패\n", reply.result()));
    // The list may have been started anew meanwhile.
    if (!reply.ok() || xNetGetPartyList.filter != list.filter || xNetGetPartyList.lastPartyKey != list.lastLoadedKey) {
        return;
    }
    // Only as many rooms are read as there is space left, which is why the pointer from add() can
    // be used directly.
    for (const Reply& element : reply.list("PartyRoomList", list.rooms.capacity() - list.rooms.size())) {
        // The last key follows each room added, so the next request continues after the final one.
        // An empty page leaves it unchanged.
        list.lastLoadedKey = list.rooms.add(readListedRoom(element))->key;
    }
}

void requestPartySearch(std::string_view nickname) { addNetEvent(NetEvent::PartySearch, xNetPartySearch, {nickname}); }

void buildPartySearch(Request& request) {
    request.add("userKey", xPlayer.userKey).add("strNickname", xNetPartySearch.nickName);
}

// Finding nothing is an ordinary answer and only sets a flag for the list. Any other refusal is
// fatal.
void recvPartySearch(const Reply& reply) {
    xWorldMap.connecting = false;
    if (reply.ok()) {
        xPartyList.found = readListedRoom(reply);
    } else if (reply.result() == kNoPartyRunning) {
        xPartyList.searchFailed = true;
    } else {
        showFatal(format("파티검색실패(%d)\n", reply.result()));
    }
}

// Keys and state are copied because leaving can reset xPartyTime before the message is built.
void requestOutParty() {
    addNetEvent(NetEvent::OutParty, xNetOutParty,
                {xPartyTime.partyKey, xPartyTime.participantsKey, xPartyTime.myState});
}

void buildOutParty(Request& request) {
    request.addOwnKeys().add("Party_Key", xNetOutParty.partyKey).add("Participants_Key", xNetOutParty.participantsKey);
    request.add("State", xNetOutParty.state).add("strNickName", xPlayer.nickname);
}

void recvOutParty(const Reply& reply) {
    failOnRecvError(reply);
    // The announcement of the party's end is dropped only once the server confirms the departure.
    // After a refusal the player may still be a member.
    if (reply.ok()) canclePush(kPartyEndPushSlot);
}

void buildPartyRename(Request& request) {
    request.add("userKey", xPlayer.userKey).add("Party_Key", xPartyTime.partyKey).add("RoomName", xPartyTime.name);
}

// The new name is already in xPartyTime when the request is built, so a banned one has to be
// replaced by the previous name. Other refusals leave through showRecvFailure and keep the name as
// it is.
void recvPartyRename(const Reply& reply) {
    if (!reply.ok() && reply.result() != kBannedName) return showRecvFailure(reply);
    xWorldMap.connecting = false;
    if (reply.ok()) return;
    xPartyTime.name = xPartyTime.previousName;
    showBannedWords();
}

void requestPartyClearGift(PartyConcept partyConcept) {
    addNetEvent(NetEvent::PartyClearGift, xNetPartyClearGift, {partyConcept});
}

void buildPartyClearGift(Request& request) { request.addOwnKeys().add("ConceptNum", xNetPartyClearGift.partyConcept); }

void recvPartyClearGift(const Reply& reply) {
    // Cleared first, so that the player is not left waiting when the gift is refused.
    xWorldMap.connecting = false;
    if (!reply.ok()) showRecvFailure(reply);
}
