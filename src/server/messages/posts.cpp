/*
 * Each request stores its arguments in a record and queues an event; the matching build function
 * turns the record into request fields, and the recv function applies the reply. The book's owner
 * is looked up once, when the request is made, so a reply is still read against the book that was
 * asked for. A write or deletion that goes through drops the loaded posts instead of patching
 * them, so they have to be requested anew.
 */
#include "server/messages/posts.h"

#include "club/world_map.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "social/guest_book.h"

namespace {

struct XNETGETMESSAGELIST {
    int ownerKey = 0;
    int lastKey = 0;
};

struct XNETSENDMESSAGE {
    int ownerKey = 0;
    PostDraft draft;
};

struct XNETDELETEMESSAGE {
    int ownerKey = 0;
    Post post;
};

struct XNETMAILALLDEL {
    bool keepSecretPosts = false;
};

struct XNETMAILVIEW {
    int ownerKey = 0;
    int postKey = 0;
    int postIndex = 0;
};

struct XNETTODAY {
    Text<256> word;
};

base::Record<XNETGETMESSAGELIST> xNetGetMessageList;
base::Record<XNETSENDMESSAGE> xNetSendMessage;
base::Record<XNETDELETEMESSAGE> xNetDeleteMessage;
base::Record<XNETMAILALLDEL> xNetMailAllDel;
base::Record<XNETMAILVIEW> xNetMailView;
base::Record<OwnerRecord> xNetMailJiIn;
base::Record<OwnerRecord> xNetMailLately;
base::Record<XNETTODAY> xNetToday;

// A post, and under it the owner's answer if there is one.
void readPost(const Reply& element) {
    Post post{.key = element["Visitorbook_Key"],
              .visitorKey = element["user_VisitorKey"],
              .secret = element.flag("secret"),
              .writerKey = element["writerKey"],
              .text = element.text("Content"),
              .time = element.text("writeTime")};
    readUser(post.writerKey, element, {"shardingKey", "lv", "photo0", "strNickName"});
    xMail.posts.add(post);
    // Marks how far the list has come; posts that are skipped for want of room do not move it.
    xMailPaging.lastReceived = post.key;
    if (element.text("user_Content") == kNoText) return;

    // The second row keeps key, visitorKey and secret of the first. Its writer is the owner of the
    // book that was requested, not of whichever club is shown by now.
    post.isReply = true;
    post.writerKey = xNetGetMessageList.ownerKey;
    post.text = element.text("user_Content");
    post.time = element.text("user_writeTime");
    xMail.posts.add(post);
}

// Replaces the list with at most Slots people and stores each one's sharding key and photo.
// Clearing waits for the refusal check, so a refused reply leaves the previous people in place.
// The field names are parameters because the two lists name them differently.
template <int Slots>
void readPeople(List<int, Slots>& people, const Reply& reply, std::string_view list, std::string_view userKey,
                std::string_view photo) {
    if (refusedFatally(reply)) return;
    people.clear();
    for (const Reply& element : reply.list(list, Slots)) {
        people.add(element[userKey]);
        readUser(element[userKey], element, {"shardingKey", photo});
    }
}

void trackWriting(std::string_view label) { setTabjoyEventQV("소셜/유저", "글쓰기", kNoDetail, kNoDetail, label, 1); }

}  // namespace

void requestPosts(int lastKey) { addNetEvent(NetEvent::GetMessageList, xNetGetMessageList, {bookOwnerKey(), lastKey}); }

void buildGetMessageList(Request& request) {
    request.addKeys(xNetGetMessageList.ownerKey).add("visitor_userKey", xPlayer.userKey);
    request.add("LastVisitorbook", xNetGetMessageList.lastKey);
}

void recvGetMessageList(const Reply& reply) {
    if (pageRefused(reply) || !xMailPaging.continuesWith(xNetGetMessageList.lastKey)) return;
    // Has to be taken before the loop fills the list.
    const bool firstPage = xMail.posts.empty();
    for (const Reply& element : reply.list("Visitorbook")) {
        // One element can add two rows, the post and its answer, so there must be room for both:
        // with 9 of 10 rows taken, 9 + 2 exceeds 10 and the post is left out.
        if (xMail.posts.size() + 2 <= xMail.posts.capacity()) readPost(element);
    }
    // lastPostKey is about the player's own book alone; a key from another club's book must not
    // reach it.
    if (xMail.posts.empty() || xNetGetMessageList.ownerKey != xPlayer.userKey) return;

    const int newest = xMail.posts[0].key;
    // On the mail screen the newest post counts as seen and is saved. Elsewhere only the mark is
    // raised and the saved key stays, so a later first page raises it again until a list arrives
    // on that screen.
    if (onScreen(Screen::Mail)) {
        xSaveGame.lastPostKey = newest;
        gameSave(SaveSlot::Game);
    } else if (firstPage && newest != xSaveGame.lastPostKey) {
        xMail.newPost.pending = true;
    }
}

void requestWritePost(const PostDraft& draft) {
    addNetEvent(NetEvent::SendMessage, xNetSendMessage, {bookOwnerKey(), draft});
}

void buildSendMessage(Request& request) {
    const auto& [ownerKey, draft] = xNetSendMessage;
    // The owner goes out as userKey and Friend_shardingKey, the player as writerKey and
    // User_shardingKey. The fields about the answered post are sent for a new post too; type tells
    // the two apart.
    request.add("userKey", ownerKey).add("Friend_shardingKey", getUserShardingKey(ownerKey));
    request.add("writerKey", xPlayer.userKey).add("User_shardingKey", xPlayer.shardingKey);
    request.add("strNickName", xPlayer.nickname).add("photo0", ownUser().photos[0]).add("lv", xPlayer.lv);
    request.add("Content", draft.text).add("secret", draft.secret).add("type", draft.isReply);
    request.add("Visitorbook_Key", draft.postKey).add("re_userKey", draft.postWriterKey);
}

void requestDeletePost(const Post& post) {
    addNetEvent(NetEvent::DeleteMessage, xNetDeleteMessage, {bookOwnerKey(), post});
}

void buildDeleteMessage(Request& request) {
    const auto& [ownerKey, post] = xNetDeleteMessage;
    request.addKeys(ownerKey).add("Visitorbook_Key", post.key).add("type", post.isReply);
    request.add("user_VisitorKey", post.visitorKey).add("writerKey", xPlayer.userKey);
}

void recvGuestBookChange(const Reply& reply) {
    constexpr int kBannedWords = 3;
    if (reply.result() == kBannedWords) showBannedWords();
    if (refusedFatally(reply)) return;
    forgetPosts();
    trackWriting("방명록에 글 쓰기");
}

void requestDeleteAllPosts(bool keepSecretPosts) {
    addNetEvent(NetEvent::DeleteAllPosts, xNetMailAllDel, {keepSecretPosts});
}

// The flag on the wire is the inverse of the record's: keeping the secret posts sends false.
void buildDeleteAllPosts(Request& request) { request.addOwnKeys().add("Type", !xNetMailAllDel.keepSecretPosts); }

void recvDeleteAllPosts(const Reply& reply) {
    if (refused(reply)) return;
    forgetPosts();
    xWorldMap.connecting = false;
}

void requestPostText(int postIndex) {
    addNetEvent(NetEvent::RecvMailView, xNetMailView, {bookOwnerKey(), rowAt(xMail.posts, postIndex).key, postIndex});
}

void buildMailView(Request& request) {
    request.addKeys(xNetMailView.ownerKey).add("writerKey", xPlayer.userKey);
    request.add("Visitorbook_Key", xNetMailView.postKey);
}

void recvMailView(const Reply& reply) {
    constexpr int kDeleted = 2;
    if (refusedFatally(reply) && reply.result() != kDeleted) return;
    // The list may have changed since the request, so a missing row or one with another key drops
    // the text. Result 2 gets this far as well, and the row then says that its message was
    // deleted.
    Post* post = elementAt(xMail.posts, xNetMailView.postIndex);
    if (post && post->key == xNetMailView.postKey)
        post->text = reply.ok() ? reply.text("Content") : "삭제된 메시지입니다.";
}

void requestBestFriends() { addNetEvent(NetEvent::MailJiIn, xNetMailJiIn, {bookOwnerKey()}); }

void buildMailJiIn(Request& request) { request.add("userKey", xNetMailJiIn.userKey); }

void recvMailJiIn(const Reply& reply) {
    readPeople(xMail.bestFriends, reply, "FriendRankList", "friend_userKey", "photo0");
}

void requestRecentVisitors() { addNetEvent(NetEvent::MailLately, xNetMailLately, {bookOwnerKey()}); }

void buildMailLately(Request& request) { request.addKeys(xNetMailLately.userKey); }

void recvMailLately(const Reply& reply) {
    readPeople(xMail.visitors, reply, "VisitorInfoList", "visitor_userKey", "visitor_photo0");
}

void requestWordOfTheDay(std::string_view word) { addNetEvent(NetEvent::Today, xNetToday, {word}); }

void buildToday(Request& request) { request.addOwnKeys().add("strTalk", xNetToday.word); }

void recvToday(const Reply& reply) {
    constexpr int kBannedWords = 2;
    if (reply.ok()) trackWriting("한마디");
    if (reply.result() != kBannedWords) return;
    // A banned word is the one refusal that is undone here: the earlier word returns to the
    // player's profile.
    ownUser().strTalk = xMail.previousWord;
    showBannedWords();
}
