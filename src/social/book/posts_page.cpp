// The posts of a guest book: reading, writing, answering and deleting them.

#include "club/social_help.h"
#include "club/world_map.h"
#include "progress/quests.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "runtime/text_input.h"
#include "server/messages/posts.h"
#include "social/book/pages.h"
#include "social/guest_book.h"

namespace {

constexpr int kPageFrame = 7005;
constexpr int kPostFrame = 7007;
constexpr int kReplyFrame = 7008;
constexpr int kLockFrame = 7012;
constexpr int kSendFrame = 7013;
constexpr int kDeleteAllFrame = 7014;
constexpr int kReplyButtonFrame = 7015;
constexpr Color kReplyOutline{24, 78, 160};

constexpr XTOUCH kWriteBox = XTOUCH::centered(kPageX - 70, cy - 214, 760, 60);
constexpr XTOUCH kSecretToggle{kWriteBox.x, cy - 184, 200, 60};
constexpr XTOUCH kListArea{kPageX - 460, cy - 124, 920, 424};

constexpr int kCardHeight = 126;
constexpr int kPostHeight = 150;
constexpr int kAnsweredPostHeight = 128;
constexpr int kReplyHeight = 136;
constexpr int kScrollWindow = 420;

struct RowButtons {
    int post = 0;
    XTOUCH photo;
    XTOUCH reply = kNoTouch;
    XTOUCH remove = kNoTouch;
};

struct XMAILALLDEL {
    bool open = false;
    bool keepSecretPosts = false;
    XTOUCH checkBox;
    XTOUCH confirm;
    XTOUCH cancel;
};

base::Record<XMAILALLDEL> xMailAllDel;
base::Record<XTOUCH> sendButton;
base::Record<XTOUCH> deleteAllButton;
base::Record<List<RowButtons, 8>> shownRows;

int rowHeight(int index) {
    if (xMail.posts[index].isReply) return kReplyHeight;
    return rowAt(xMail.posts, index + 1).isReply ? kAnsweredPostHeight : kPostHeight;
}

void drawWriter(const Post& post, int x, int y) {
    const char* nickname = userOf(post.writerKey).strNickName.c_str();
    if (post.secret) drawPacker(kLockFrame, x + 10, y);
    gDrawString(post.secret ? x + 26 : x, y, post.secret ? format("%s(비밀글)", nickname) : nickname, Anchor::Left, 20,
                kTextTan);
}

// A post of four lines fills its card; a shorter one has room for larger letters.
void drawPostText(const Post& post, int x, int y) {
    constexpr int kShortPost = 70;
    ScopedLabelWidth width(600);
    gDrawString(x, y, post.text, Anchor::Left, countCharacters(post.text).total() <= kShortPost ? 24 : 19, kTextBrown);
}

RowButtons drawPost(int index, int y) {
    const Post& post = xMail.posts[index];
    const int photoX = kPageX - (post.isReply ? 338 : 388);
    const int photoPercent = post.isReply ? 60 : 75;
    const int textX = photoX + (post.isReply ? 54 : 66);
    drawPacker(post.isReply ? kReplyFrame : kPostFrame, kPageX, y);
    drawFramedPhoto(photoX, y, photoPercent, post.writerKey);
    drawWriter(post, textX, y - 42);
    gDrawString(kPageX + 290, y - 42, post.time, Anchor::Right, 18, kTextTan);
    drawPostText(post, textX, y + 14);

    RowButtons buttons{index, XTOUCH::centered(photoX, y, 96, 96)};
    const bool ownPost = post.writerKey == xPlayer.userKey;
    if (!xWorldMap.visiting && !ownPost) {
        drawButton(buttons.reply, atlasFrame(kReplyButtonFrame), kPageX + 338, y, "답글\n쓰기", 20, kReplyOutline);
    }
    if (!xWorldMap.visiting || ownPost) drawButton(buttons.remove, imgMailDelete, kPageX + 412, y);
    return buttons;
}

// Rows differ in height, so the scroller is given the whole list as one item.
void drawPosts() {
    int height = 0;
    for (int index = 0; index < xMail.posts.size(); ++index) height += rowHeight(index);
    scrollList(xMail.postList,
               {.itemSize = kScrollWindow,
                .visible = 1,
                .extra = -std::max(height - kScrollWindow, 0),
                .window = windowOver(kListArea)},
               1);

    ScopedClip clip(kListArea.x, kListArea.y, kListArea.w, kListArea.h);
    shownRows.clear();
    int index = 0;
    for (int top = xMail.postList.offset + 4; index < xMail.posts.size() && top < kListArea.h; ++index) {
        if (top + kCardHeight > 0) shownRows.add(drawPost(index, kListArea.y + top + kCardHeight / 2));
        top += rowHeight(index);
    }
    xMailPaging.follow(index - 1, xMail.posts.size(), requestPosts);
}

void drawWriteBox() {
    const PostDraft& draft = xMail.draft;
    const bool empty = draft.text.empty();
    const int size = countCharacters(draft.text).total() <= 60 ? 22 : 14;
    {
        ScopedLabelWidth width(kWriteBox.w - 28);
        gDrawString(kWriteBox.x + 14, kWriteBox.center().y,
                    empty ? "이곳에 내용을 입력하세요.(최대100자)" : draft.text.view(), Anchor::Left, size,
                    empty ? kTextTan : kTextBrown);
    }
    if (draft.secret) drawImg(imgPartyOpen_select, kSecretToggle.x + 28, kSecretToggle.center().y - 4);
    drawButton(sendButton, atlasFrame(kSendFrame), kPageX + 386, cy - 192, "글 남기기", 24, kConfirmOutline);

    deleteAllButton = kNoTouch;
    if (xWorldMap.visiting) return;
    drawButton(deleteAllButton, atlasFrame(kDeleteAllFrame), kPageX + 230, cy - 156, "글 전체삭제", 20, kCancelOutline);
}

void drawDeleteAllDialog() {
    drawPopupBg();
    drawImg(imgMailAllDel, cx, cy);
    xMailAllDel.checkBox = XTOUCH::centered(cx, cy + 26, 300, 60);
    if (xMailAllDel.keepSecretPosts) drawImg(imgPartyOpen_select, cx - 110, cy + 22);
    drawConfirmButton(xMailAllDel.confirm, cx - 100, cy + 112);
    drawCancelButton(xMailAllDel.cancel, cx + 100, cy + 112);
}

void sendPost() {
    if (xMail.draft.text.empty()) return;
    requestWritePost(xMail.draft);
    xMail.draft.text.clear();
    if (!xWorldMap.visiting) return;

    setQuest(QuestCode::WriteGuestBook, kNone, 1);
    tellByMessenger(userOf(xWorldMap.ownerKey), format("%s님이 방명록을 남기셨습니다.", xPlayer.nickname.c_str()));
}

void startPost() {
    xMail.draft.isReply = false;
    setTextField(TextInput::GuestBookEntry);
}

void startReply(const Post& post) {
    xMail.draft = {xMail.draft.text, post.secret, true, post.key, post.writerKey};
    setTextField(TextInput::GuestBookEntry);
}

void keyPosts() {
    const bool tapped = feedListTapped(xMail.postList);
    if (!touchCheck(kListArea)) return;
    for (const RowButtons& row : shownRows) {
        const Post* post = elementAt(xMail.posts, row.post);
        if (!post) return;
        if (pressed(row.reply)) return startReply(*post);
        if (pressed(row.remove)) return requestDeletePost(*post);
        if (tapped && releasedQuietly(row.photo)) return showProfileOf(post->writerKey);
    }
}

}  // namespace

void setMailEntryText(std::string_view text) { xMail.draft.text = text; }

void drawPostsPage() {
    xMail.newPost = {};
    drawPacker(kPageFrame, kPageX, kPageY);
    drawWriteBox();
    drawPosts();
    if (xMailAllDel.open) drawDeleteAllDialog();
}

void keyPostsPage() {
    if (pressed(deleteAllButton)) {
        xMailAllDel = {.open = true};
    } else if (pressed(kSecretToggle)) {
        xMail.draft.secret = !xMail.draft.secret;
    } else if (pressed(kWriteBox)) {
        startPost();
    } else if (pressed(sendButton)) {
        sendPost();
    } else {
        keyPosts();
    }
}

bool keyDeleteAllDialog() {
    if (!xMailAllDel.open) return false;
    if (pressed(xMailAllDel.checkBox)) {
        xMailAllDel.keepSecretPosts = !xMailAllDel.keepSecretPosts;
    } else if (pressed(xMailAllDel.confirm)) {
        xMailAllDel.open = false;
        xWorldMap.connecting = true;
        requestDeleteAllPosts(xMailAllDel.keepSecretPosts);
    } else if (pressed(xMailAllDel.cancel)) {
        xMailAllDel.open = false;
    }
    return true;
}
