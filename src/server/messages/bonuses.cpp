#include "server/messages/bonuses.h"

#include "club/world_map.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "social/guest_book.h"

namespace {

void readGift(const Reply& element) {
    readUser(element["SenduserKey"], element, {"strNickName", "photo0"});
    const RewardKind kind{element["PresentType"]};
    const int secondsLeft = element.flag("timeLimit") ? kNeverExpires : element["Time"];
    if (secondsLeft < 0) return;
    xMail.gifts.add({.key = element["PresentKey"],
                     .sendType = element["SendType"],
                     .senderKey = element["SenduserKey"],
                     .box = kind == RewardKind::UnboxedPop ? kNone : element["giftboxType"],
                     .reward = {kind, element["Value"]},
                     .secondsLeft = secondsLeft,
                     .text = element.text("Content")});
}

}  // namespace

// The first page holds them all.
void buildGetGiftList(Request& request) { request.addOwnKeys().add("page", 0).add("LastPresenKey", 0); }

void recvGetGiftList(const Reply& reply) {
    xWorldMap.connecting = false;
    if (reply.result() == 1) showFatal(format("Recv(%d)실패\n", reply.result()));
    if (!reply.ok()) return;

    xMail.gifts.clear();
    for (const Reply& element : reply.list("PresentList")) readGift(element);
    if (xMail.gifts.empty()) return;

    const int newest = xMail.gifts[0].key;
    if (onScreen(Screen::Mail)) {
        xSaveGame.lastGiftKey = newest;
        gameSave(SaveSlot::Game);
    } else if (newest != xSaveGame.lastGiftKey) {
        xMail.newGift = true;
    }
}
