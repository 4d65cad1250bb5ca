// Asking for the lists of posts, gifts and messages.

#include "club/world_map.h"
#include "server/messages/posts.h"
#include "server/messages/private_messages.h"
#include "social/guest_book.h"
#include "social/messages.h"

void Paging::follow(int lastShownRow, int rows, void (*request)(int lastKey)) {
    constexpr int kRowsAhead = 4;
    if (lastShownRow < rows - kRowsAhead || lastRequested == lastReceived) return;
    lastRequested = lastReceived;
    request(lastReceived);
}

int bookOwnerKey() { return xWorldMap.visiting ? xWorldMap.ownerKey : xPlayer.userKey; }

void forgetPosts() {
    xMail.posts.clear();
    xMail.postList = {};
    xMailPaging = {};
}

void forgetMessages() {
    xMessage.messages.clear();
    xMessagePaging = {};
}

void initMailTabB(MailTab tab) {
    if (tab != MailTab::Gifts) return;
    xMail.gifts.clear();
    xMail.giftList = {};
    xWorldMap.connecting = true;
    addNetEvent(NetEvent::GetGiftList);
}

void reloadOwnMail() {
    forgetPosts();
    forgetMessages();
    requestPosts(kNone);
    initMailTabB(MailTab::Gifts);
    requestMessages(kNone);
}
