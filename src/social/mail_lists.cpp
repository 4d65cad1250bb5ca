// Asking for the lists of posts, gifts and messages.

#include "club/world_map.h"
#include "server/messages/bonuses.h"
#include "server/messages/guest_book.h"
#include "social/guest_book.h"
#include "social/messages.h"

int bookOwnerKey() { return xWorldMap.visiting ? xWorldMap.ownerKey : xPlayer.userKey; }

// Tabs other than Gifts ask for nothing here, and the gifts on show stay as they are.
void initMailTabB(MailTab tab) {
    if (tab != MailTab::Gifts) return;
    xMail.gifts.clear();
    xWorldMap.connecting = true;
    addNetEvent(NetEvent::GetGiftList);
}

void reloadOwnMail() {
    xMail.posts.clear();
    xMessage.messages.clear();
    // The paging is reset with its lists, or it would go on from a page of the emptied ones.
    xMailPaging = xMessagePaging = {};
    requestPosts(kNone);
    initMailTabB(MailTab::Gifts);
    requestMessages(kNone);
}
