#include "server/messages/party_rooms.h"

#include "club/world_map.h"
#include "runtime/popup.h"
#include "social/party.h"

namespace {

constexpr int kNoPartyRunning = 2;

struct XNETMYPARTYTIME {
    int ownerKey = 0;
    int partyKey = 0;
};

XNETMYPARTYTIME xNetMyPartyTime;

// A room as every list and lookup describes it; this also fills its host's directory entry.
XPARTYSLOT readRoom(const Reply& reply, int partyKey) {
    readUser(reply["Party_MasterKey"], reply, {"lv", "Party_photo0", "strNickname", "Party_sex", "Party_famous"});
    return {.phase = reply.oneOf("Party_achieve", PartyPhase::Running, PartyPhase::Failed),
            .hostKey = reply["Party_MasterKey"],
            .key = partyKey,
            .name = reply.text("Party_Name"),
            .capacity = reply.count("activeGuestLimit"),
            .activeMembers = reply.count("activeUser_Count"),
            .waitingMembers = reply.count("awaitGuestLimit"),
            .secondsLeft = reply.count("Time"),
            .level = reply.count("Party_Grade"),
            .partyConcept = reply.oneOf("Concept", PartyConcept::Free, PartyConcept::Sweet),
            .score = reply.count("PartyExcitingScore"),
            .strPass = reply.text("Password")};
}

}  // namespace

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
    if (reply.result() == kNoPartyRunning) (own ? xPartyTime.partyKey : xWorldMap.ownerPartyKey) = kNone;
    if (!reply.ok()) return;

    const XPARTYSLOT& room = xPartyTime.room = readRoom(reply, xNetMyPartyTime.partyKey);
    xPartyTime.phase = room.phase;
    xPartyTime.partyConcept = room.partyConcept;
    xPartyTime.level = room.level;
    xPartyTime.score = room.score;
    xPartyTime.password = room.strPass;
    if (own) xPartyTime.participantsKey = reply["Participants_Key"];
}
