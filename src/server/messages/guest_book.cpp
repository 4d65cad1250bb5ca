#include "server/messages/guest_book.h"

#include "club/world_map.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "server/start_up.h"
#include "social/messages.h"
#include "social/party.h"

namespace {

// In place of the answer to a post that has none.
constexpr std::string_view kNoAnswer = "-1";

struct PageRecord {
    int ownerKey = 0;
    int lastKey = 0;
};

struct XNETPROFILEUPLOAD {
    int photoNumber = 0;
};

struct XNETGIFTPOP {
    int pack = 0;
    Text<128> orderId;
    int receiverKey = 0;
};

XNETPROFILEUPLOAD xNetProfileUpLoad;
XNETGIFTPOP xNetGiftPop;
PageRecord xNetGetMessageList;
PageRecord xNetMessageList;

bool pageRefused(const Reply& reply) {
    if (reply.result() == 1) showNotice(format("(실패코드 : %d)", toInt(xNet.protocol)));
    return !reply.ok();
}

// A post, and under it the owner's answer if there is one.
void readPost(const Reply& element) {
    Post post{.key = element["Visitorbook_Key"],
              .visitorKey = element["user_VisitorKey"],
              .answered = element.flag("type"),
              .secret = element.flag("secret"),
              .writerKey = element["writerKey"],
              .text = element.text("Content"),
              .time = element.text("writeTime")};
    readUser(post.writerKey, element, {"shardingKey", "lv", "photo0", "strNickName"});
    xMail.posts.add(post);
    xMailPaging.lastReceived = post.key;
    if (element.text("user_Content") == kNoAnswer) return;

    post.isReply = true;
    post.writerKey = xNetGetMessageList.ownerKey;
    post.text = element.text("user_Content");
    post.time = element.text("user_writeTime");
    xMail.posts.add(post);
}

void readMessage(const Reply& element) {
    readUser(element["SenduserKey"], element, {"SShardingKey", "SstrNickName", "Sphoto0"});
    xMessage.messages.add({.key = element["MessageKey"],
                           .senderKey = element["SenduserKey"],
                           .text = element.text("SContent"),
                           .date = element.text("Sdate"),
                           .answered = element.flag("state"),
                           .earlierText = element.text("RContent"),
                           .earlierDate = element.text("Rdate")});
    xMessagePaging.lastReceived = element["MessageKey"];
}

}  // namespace

void requestActionList(Route route) {
    route == Route::Direct ? netSend(Protocol::ActionList) : addNetEvent(NetEvent::ActionList);
}

void buildActionList(Request& request) {
    request.add("userKey", xPlayer.userKey).add("Party_Key", xPartyTime.partyKey);
}

void recvActionList(const Reply& reply) {
    if (reply.result() == 1) showFatal(format("액션리스트얻기(%d)실패\n", reply.result()));
    if (!reply.ok()) return;

    for (XUSERDATA& user : xUserData) user.actionPopups.clear();
    for (const Reply& element : reply.list("ActionPopupList")) {
        XUSERDATA& sender = readUser(element["SenduserKey"], element, {"SenduserNickName"});
        sender.actionPopups.add({element["PopupKey"], element["ActionNum"], element["ActionScore"]});
    }
}

void requestPosts(int lastKey) { addNetEvent(NetEvent::GetMessageList, xNetGetMessageList, {bookOwnerKey(), lastKey}); }

void buildGetMessageList(Request& request) {
    request.addKeys(xNetGetMessageList.ownerKey).add("visitor_userKey", xPlayer.userKey);
    request.add("LastVisitorbook", xNetGetMessageList.lastKey);
}

void recvGetMessageList(const Reply& reply) {
    if (pageRefused(reply)) return;
    const bool firstPage = xMail.posts.empty();
    for (const Reply& element : reply.list("Visitorbook")) {
        if (xMail.posts.size() + 2 <= xMail.posts.capacity()) readPost(element);
    }
    if (xMail.posts.empty() || xNetGetMessageList.ownerKey != xPlayer.userKey) return;

    const int newest = xMail.posts[0].key;
    if (onScreen(Screen::Mail)) {
        xSaveGame.lastPostKey = newest;
        gameSave(SaveSlot::Game);
    } else if (firstPage && newest != xSaveGame.lastPostKey) {
        xMail.newPost.pending = true;
    }
}

void requestMessages(int lastKey) { addNetEvent(NetEvent::MessageList, xNetMessageList, {xPlayer.userKey, lastKey}); }

void buildMessageList(Request& request) {
    request.addKeys(xNetMessageList.ownerKey).add("LastMessageKey", xNetMessageList.lastKey);
}

void recvMessageList(const Reply& reply) {
    if (pageRefused(reply)) return;
    auto& messages = xMessage.messages;
    for (const Reply& element : reply.list("Message", messages.capacity() - messages.size())) readMessage(element);
    if (messages.empty() || messages[0].key == xSaveGame.lastMessageKey) return;

    xMessage.newMessage.pending = true;
    xSaveGame.lastMessageKey = messages[0].key;
    gameSave(SaveSlot::Game);
}

void requestProfileUpLoad(int photoNumber) { addNetEvent(NetEvent::ProfileUpLoad, xNetProfileUpLoad, {photoNumber}); }

// A photo's id is the number under which the photo storage keeps it.
void buildProfileUpLoad(Request& request) {
    request.addOwnKeys().add("num", xNetProfileUpLoad.photoNumber).add("photo", xNetProfileUpLoad.photoNumber);
}

void requestGiftPop(int pack, std::string_view orderId, int receiverKey) {
    addNetEvent(NetEvent::GiftPop, xNetGiftPop, {pack, orderId, receiverKey});
}

void buildGiftPop(Request& request) {
    const int receiverKey = xNetGiftPop.receiverKey;
    request.addOwnKeys().addMemberKeys().add("strNickName", xPlayer.nickname).add("photo0", ownUser().photos[0]);
    request.add("eventNum", xNetGiftPop.pack).add("order_id", xNetGiftPop.orderId);
    request.add("RuserKey", receiverKey).add("RshardingKey", getUserShardingKey(receiverKey));
    request.add("Rmember_no", userOf(receiverKey).memberNo);
}

void recvGiftPop(const Reply& reply) {
    xWorldMap.connecting = false;
    if (!refused(reply)) showNotice("친구 선물함으로 팝을 보냈습니다");
}

void recvRoseCount(const Reply& reply) {
    if (refused(reply)) return;
    xPlayer.rose = reply.count("rose");
    continueStartUp();
}
