/*
 * Exchanges the party's action popups, profile photo numbers, pop gifts and the rose count with
 * the server. The photo and gift requests keep their arguments in records until the request is
 * built, while the popup request reads the current party key at that moment. Replies update the
 * directory of players or the own balance.
 */
#include "server/messages/guest_book.h"

#include "club/world_map.h"
#include "runtime/popup.h"
#include "server/start_up.h"
#include "social/party.h"

namespace {

struct XNETPROFILEUPLOAD {
    int photoNumber = 0;
};

struct XNETGIFTPOP {
    int pack = 0;
    Text<128> orderId;
    int receiverKey = 0;
};

base::Record<XNETPROFILEUPLOAD> xNetProfileUpLoad;
base::Record<XNETGIFTPOP> xNetGiftPop;

}  // namespace

// A direct request is sent at once, any other waits in the queue. No record is needed, as the
// party key is read when the request is built.
void requestActionList(Route route) {
    route == Route::Direct ? netSend(Protocol::ActionList) : addNetEvent(NetEvent::ActionList);
}

void buildActionList(Request& request) {
    request.add("userKey", xPlayer.userKey).add("Party_Key", xPartyTime.partyKey);
}

void recvActionList(const Reply& reply) {
    if (reply.result() == 1) showNotice(format("액션리스트얻기(%d)실패\n", reply.result()));
    if (!reply.ok()) return;

    // Popups are cleared for the whole directory, so a sender missing from the new list keeps
    // none, while one listed twice collects both.
    for (XUSERDATA& user : xUserData) user.actionPopups.clear();
    for (const Reply& element : reply.list("ActionPopupList")) {
        XUSERDATA& sender = readUser(element["SenduserKey"], element, {"SenduserNickName"});
        sender.actionPopups.add({element["PopupKey"], element["ActionNum"], element["ActionScore"]});
    }
}

void requestProfileUpLoad(int photoNumber) { addNetEvent(NetEvent::ProfileUpLoad, xNetProfileUpLoad, {photoNumber}); }

void buildProfileUpLoad(Request& request) {
    request.addOwnKeys().add("num", xNetProfileUpLoad.photoNumber).add("photo", 0);
}

void requestGiftPop(int pack, std::string_view orderId, int receiverKey) {
    addNetEvent(NetEvent::GiftPop, xNetGiftPop, {pack, orderId, receiverKey});
}

void buildGiftPop(Request& request) {
    const int receiverKey = xNetGiftPop.receiverKey;
    request.addOwnKeys().addMemberKeys().add("strNickName", xPlayer.nickname).add("photo0", ownUser().photos[0]);
    request.add("eventNum", xNetGiftPop.pack).add("order_id", xNetGiftPop.orderId);
    // The receiver's sharding key and member number come from the directory, so the receiver must
    // be known there.
    request.add("RuserKey", receiverKey).add("RshardingKey", getUserShardingKey(receiverKey));
    request.add("Rmember_no", userOf(receiverKey).memberNo);
}

void recvGiftPop(const Reply& reply) {
    xWorldMap.connecting = false;
    if (!refused(reply)) showNotice("친구 선물함으로 팝을 보냈습니다");
}

void recvRoseCount(const Reply& reply) {
    if (refused(reply)) return;
    // The server's count replaces the local one before the start goes on.
    xPlayer.rose = reply["rose"];
    continueStartUp();
}
