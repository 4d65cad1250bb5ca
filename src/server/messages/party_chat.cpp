/*
 * Builds the requests that a member sends from inside a party room and applies the replies to the
 * shared party and chat state. Requests with arguments first go into a record through addNetEvent,
 * and the matching build function reads that record back, while the party keys come from
 * xPartyTime at the time of building. Two of the replies can also carry the party's phase, which
 * then replaces the local one.
 */
#include "server/messages/party_chat.h"

#include "club/inventory.h"
#include "club/world_map.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "social/chat.h"

namespace {

constexpr int kBannedLine = 2;

struct XNETUSEREDIT {
    UserCharacter avatar;
    AvatarChange change = AvatarChange::Place;
};

struct XNETDELACTIONLIST {
    int popupKey = 0;
};

struct XNETSETCHATTING {
    Text<256> line;
};

base::Record<XNETUSEREDIT> xNetUserEdit;
base::Record<XNETDELACTIONLIST> xNetDelActionList;
base::Record<XNETSETCHATTING> xNetSetChatting;

Request& addMembership(Request& request) {
    request.add("userKey", xPlayer.userKey).add("Party_Key", xPartyTime.partyKey);
    return request.add("Participants_Key", xPartyTime.participantsKey);
}

void readPhase(const Reply& reply) { xPartyTime.phase = static_cast<PartyPhase>(reply["Party_achieve"]); }

}  // namespace

void requestUserEdit(AvatarChange change) {
    addNetEvent(NetEvent::UserEdit, xNetUserEdit, {userCharacter(xPlayer.mainCharacter), change});
}

void buildUserEdit(Request& request) {
    const auto& [avatar, change] = xNetUserEdit;
    addMembership(request).add("mainCharacter", avatar.key).add("Character_Index", avatar.index);
    request.add("x", avatar.tile.x).add("y", avatar.tile.y).add("direction", avatar.facing).add("type", change);
}

void requestDelActionList(int popupKey) { addNetEvent(NetEvent::DelActionList, xNetDelActionList, {popupKey}); }

void buildDelActionList(Request& request) {
    addMembership(request).add("PopupKey", xNetDelActionList.popupKey);
    request.add("Party_Grade", xPartyTime.level).add("Concept", xPartyTime.partyConcept);
}

void recvDelActionList(const Reply& reply) {
    readPhase(reply);
    failOnRecvError(reply);
}

void buildPartyTimeFail(Request& request) {
    request.add("userKey", xPlayer.userKey).add("Party_Key", xPartyTime.partyKey);
}

// Any refusal ends the game as RESULT 1 does, and keeps the connecting flag: with the clock at zero, the report
// would otherwise go out again each tick.
void recvPartyTimeFail(const Reply& reply) {
    if (!reply.ok()) return showFatal(format("Recv(%d)실패\n", reply.result()));
    xWorldMap.connecting = false;
    readPhase(reply);
}

void requestSetChatting(std::string_view line) { addNetEvent(NetEvent::SetChatting, xNetSetChatting, {line}); }

void buildSetChatting(Request& request) { addMembership(request).add("Content", xNetSetChatting.line); }

// The sent line is not added to the chat here. It appears when a chat list brings it back, so the
// poll countdown is set to zero to avoid waiting out the rest of it.
void recvSetChatting(const Reply& reply) {
    if (reply.result() == kBannedLine) showBannedWords();
    if (!reply.ok()) return;
    xChatting.pollCountdown = 0;
    setTabjoyEventQV("소셜/유저", "글쓰기", kNoDetail, kNoDetail, "채팅 입력", 1);
}

void buildChattingList(Request& request) { addMembership(request); }

void recvChattingList(const Reply& reply) {
    if (!reply.ok()) return;
    for (const Reply& element : reply.list("ChattingList")) {
        const int key = element["Chatting_Key"];
        // A list may repeat lines that were already taken. With nextKey at 8, keys 6 and 7 are
        // skipped, 8 and 9 are added, and nextKey ends at 10. This relies on ascending keys: if 9
        // came before 8, then 8 would be dropped.
        if (key < xChatting.nextKey) continue;
        addChatting(element.text("Content"), static_cast<ChatType>(element["Type"]));
        if (!onScreen(Screen::Chatting)) addChattingBar(element.text("Content"));
        xChatting.nextKey = saturatedSum(key, 1);
    }
}
