/*
 * Lists blocked players in a popup and lets each be unblocked. initBlockList empties the rows and
 * asks the server for them; drawing lays out the visible ones and records their buttons by slot,
 * which keyBlockList then turns back into a row.
 */
#include "social/friends/block_list.h"

#include "runtime/button.h"
#include "runtime/scroll.h"
#include "runtime/text.h"
#include "server/messages/friends.h"
#include "server/photos.h"

namespace {

constexpr int kRowHeight = 116;
constexpr XTOUCH kView{cx - 320, cy - 208, 640, 499};

// Four rows are in view, and the clip leaves room below them for a part of the fifth.
constexpr ListLayout kList{Axis::Vertical, cx, kView.y + kRowHeight / 2, kRowHeight, 4};

base::Record<XDRAGSCROLL> list;
base::Record<XTOUCH> closeButton;
// One more than the four full rows, for the part of a fifth.
base::Record<std::array<XTOUCH, kList.visible + 1>> unblockButtons;

void drawRow(const ListRow& at, const XUSERDATA& user) {
    const int buttonX = at.x + 236;
    drawScaledPhoto(at.x - 250, at.y, user.userKey, 74);
    drawImg(imgBlockList[1], at.x, at.y);
    gDrawString(at.x - 180, at.y, user.strNickName, Anchor::Left, 32, kTextBrown);
    gDrawStringBold(buttonX, at.y - 2, "차단해제", Anchor::Center, 23, kWhite, kConfirmOutline);
    unblockButtons[at.slot] = XTOUCH::centered(buttonX, at.y, 120, 100);
}

}  // namespace

void initBlockList() {
    xBlockList.open = true;
    xBlockList.rows.clear();
    list = {};
    requestJiInList(FriendListType::Blocked);
}

void drawBlockList() {
    drawPopupBg();
    drawImg(imgBlockList[0], cx, cy + 12);
    setCloseArea(closeButton, XTOUCH::centered(cx + 306, cy - 258, 80, 80));

    ScopedClip clip(kView.x, kView.y, kView.w, kView.h);
    for (const ListRow& at : scrollList(list, kList, xBlockList.rows.size())) {
        drawRow(at, userOf(xBlockList.rows[at.index].userKey));
    }
}

void keyBlockList() {
    if (pressed(closeButton)) {
        xBlockList.open = false;
        initFriend();
        return;
    }
    const int row = feedList(list, unblockButtons);
    // A button can reach beyond the clip: unscrolled, the fifth starts 472 pixels down a view of
    // 499, so only its top 27 pixels may be pressed.
    if (!inRange(row, xBlockList.rows) || !touchCheck(kView)) return;
    // The key is read before the row goes, as the index then means the next player.
    requestEditJiIn(xBlockList.rows[row].userKey, RelationChange::Unblock);
    xBlockList.rows.remove(row);
}
