/*
 * Shows the party's chat in two ways: a window with the host, the ranked members and the log, and
 * a ticker that slides in one line at a time. addChatting breaks a text into log rows and scrolls
 * to the newest, while addChattingBar queues a text that chattingBar shows and then drops. Drawing
 * the window fills the scroll states and photo areas in `controls`, and keyChatting works on what
 * was drawn last. initChatting empties the ticker and the controls but keeps the log.
 */
#include "social/chat.h"

#include "club/hud/widgets.h"
#include "progress/quests.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/scroll.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "runtime/text_input.h"
#include "server/messages/party_chat.h"
#include "server/photos.h"
#include "social/profiles.h"

namespace {

constexpr int kWindowFrame = 11000;
constexpr int kTickerFrame = 11001;
constexpr int kMemberRowFrame = 11006;
constexpr int kOwnRowFrame = 11007;
constexpr int kPresenceFrame = 11008;  // away above, present below

constexpr int kLastTickerStep = 150;

constexpr XTOUCH kClose = XTOUCH::centered(lcdW - 50, 50, 100, 100);
constexpr XTOUCH kInputBox = XTOUCH::centered(800, 660, 700, 60);

constexpr int kMembersX = 210;
constexpr int kMembersY = cy - 80;
constexpr int kOwnRowRoom = 68;
constexpr int kMemberHeight = 62;
constexpr int kMembersShown = 6;
constexpr XTOUCH kMembersArea{30, kMembersY - kMemberHeight / 2, 360, 460};

constexpr ListLayout kLog{.x = cx - 210, .y = cy - 270, .itemSize = 26, .visible = 20};
// Rows are placed by their centres, so the clip starts half a row, 13, above the first. Twenty
// rows of 26 make it 520 high.
constexpr XTOUCH kLogRows{kLog.x, kLog.y - kLog.itemSize / 2, 800, kLog.itemSize* kLog.visible};
constexpr XTOUCH kLogArea{kLogRows.x, kLogRows.y, kLogRows.w, 500};  // where a press drags the log
constexpr int kLogWidth = 30;                                        // characters
constexpr int kLogTextSize = 25;
constexpr Color kNoticeColor{237, 255, 163};

struct Controls {
    XDRAGSCROLL members, log;
    // Points at one of the two lists in this same record, or is null when the last press was on
    // neither.
    XDRAGSCROLL* touched = nullptr;
    std::array<XTOUCH, kMembersShown + 1> photos;
};

base::Record<Controls> controls;

void addLogRow(std::string_view text, ChatType type) {
    // A full log loses its oldest row, not its oldest message, so a wrapped message may lose its
    // beginning first.
    if (xChatting.log.full()) xChatting.log.remove(0);
    xChatting.log.add({text, type});
}

void showNewestLine() {
    // The limits are worked out for the present number of rows before the offset goes to the
    // floor; the old floor would stop short of the new rows.
    dragScrollSet(controls.log, kLog.x, kLog.y, xChatting.log.size(), kLog.itemSize, kLog.visible, kLog.extra);
    controls.log.offset = controls.log.floor;
}

void drawHost() {
    const XUSERDATA& host = userOf(xPartyTime.hostKey);
    gDrawString(kMembersX, 37, xPartyTime.name, Anchor::Center, 25, kWhite);
    drawScaledPhoto(66, 103, xPartyTime.hostKey, 55);
    drawIcon(130, 122, host.sex == Sex::Female ? Icon::Female : Icon::Male, IconSize::Small);
    gDrawString(152, 122, host.strNickName, Anchor::Left, 25, kWhite);

    const TextLines lines = wrapText(host.strTalk, 18);
    for (int i = 0; i < lines.size(); ++i) {
        // Keeps the block centred on 196 whatever its length: one line stands at 196, two at 186
        // and 206.
        gDrawString(kMembersX, 206 + 20 * i - 10 * lines.size(), lines[i], Anchor::Center, 19, kTextBrown);
    }
}

// Returns the area of the photo.
XTOUCH drawMember(int index, int frame, int y) {
    constexpr int kPhotoX = 108;
    const PartyMember& member = xPartyTime.members[index];
    const XUSERDATA& user = userOf(member.userKey);
    drawPacker(frame, kMembersX, y);
    drawScaledPhoto(kPhotoX, y, member.userKey, 38);
    // The rank is just the index plus one, so it relies on sortPartyTimeGuestSlot having ordered
    // the members.
    gDrawString(52, y, format("%d위", index + 1), Anchor::Center, 22, kTextBrown);
    gDrawString(144, y - 12, user.strNickName, Anchor::Left, 22);
    gDrawString(144, y + 14, setCommaNum(member.score), Anchor::Left, 20, kActionOutline);
    drawImg(atlasFrame(kPresenceFrame).row(user.present, 2), 368, y);
    return XTOUCH::centered(kPhotoX, y, 50, 50);
}

// The part of the members' area that scrolls: a member's own row stays above it.
XTOUCH membersWindow() {
    const bool inside = insideParty();
    return {0, kMembersArea.y + (inside ? kOwnRowRoom : 0), 2 * kMembersX, inside ? 400 : 436};
}

void drawMembers() {
    const int own = getPartyTimeGuestSlot(xPartyTime.participantsKey);
    // Drawn before the clip is set, so it stays in place above the scrolling rows. The returned
    // photo area is dropped, and this row opens no profile.
    if (insideParty() && own != kNone) drawMember(own, kOwnRowFrame, kMembersY);

    const XTOUCH window = membersWindow();
    const ListLayout layout{
        .x = kMembersX, .y = window.y + kMemberHeight / 2, .itemSize = kMemberHeight, .visible = kMembersShown};
    ScopedClip clip(window.x, window.y, window.w, window.h);
    controls.photos.fill(kNoTouch);
    // Covers the first presentCount members, which counts on the sort putting those inside at the
    // front.
    for (const ListRow& row : scrollList(controls.members, layout, xPartyTime.presentCount)) {
        controls.photos[row.slot] = drawMember(row.index, kMemberRowFrame, row.y);
    }
}

void drawLog() {
    ScopedClip clip(kLogRows.x, kLogRows.y, kLogRows.w, kLogRows.h);
    for (const ListRow& row : scrollList(controls.log, kLog, xChatting.log.size())) {
        const auto& [text, type] = xChatting.log[row.index];
        switch (type) {
            case ChatType::Notice: gDrawString(row.x, row.y, text, Anchor::Left, kLogTextSize, kNoticeColor); break;
            case ChatType::Talk: gDrawString(row.x, row.y, text, Anchor::Left, kLogTextSize, kWhite); break;
            default: gDrawString(row.x, row.y, text, Anchor::Left, kLogTextSize); break;
        }
    }
}

void keyMembers() {
    // feedList runs before the window is tested, so a drag goes on outside it, while a photo
    // scrolled out of the window can't be tapped.
    const PartyMember* member = elementAt(xPartyTime.members, feedList(controls.members, controls.photos));
    if (!member || !releasedQuietly(membersWindow())) return;
    openMiniProfile(member->userKey, userOf(member->userKey).mainCharacter, Screen::Chatting);
}

}  // namespace

void addChatting(std::string_view text, ChatType type) {
    if (countCharacters(text).total() <= kLogWidth) {
        addLogRow(text, type);
    } else {
        // A text of 30 characters stays one row; a longer one is split, and its rows share the
        // type and so the colour.
        for (const auto& row : wrapPlainText(text, kLogWidth)) addLogRow(row, type);
    }
    showNewestLine();
}

void addChattingBar(std::string_view text) {
    xChatting.ticker.add(text);
    xChatting.unread = true;
}

void chattingBar(int x, int y) {
    if (xChatting.ticker.empty()) return;
    const auto [offset, textAlpha] = slidePoseAt(xChatting.tickerStep);
    const int right = x - offset;
    {
        ScopedClip clip(right - 390, y - 50, atlasFrame(kTickerFrame).w, 100);
        drawPacker(kTickerFrame, right - 290, y, Anchor::Left);
        // Set after the background is drawn, so the fading applies to the text alone.
        ScopedAlpha alpha(textAlpha);
        gDrawString(right - 275, y, xChatting.ticker[0], Anchor::Left, 20, kWhite);
    }
    xChatting.tickerStep += xGame.ticks;
    // A line is shown through step 150. Past that it leaves the queue, and the next draw starts
    // the next line from step 0.
    if (xChatting.tickerStep <= kLastTickerStep) return;
    xChatting.ticker.remove(0);
    xChatting.tickerStep = 0;
}

void resetChattingBar() {
    xChatting.ticker.clear();
    xChatting.tickerStep = 0;
    xChatting.unread = false;
}

void initChatting() {
    resetChattingBar();
    // Has to come before showNewestLine, which sets up the log's scroll in this record.
    controls = {};
    showNewestLine();
}

void drawChatting() {
    drawPopupBg();
    drawPacker(kWindowFrame, cx, cy);
    setBackTarget(kClose);
    drawHost();
    drawMembers();
    drawLog();
}

void keyChatting(const ScreenTouch&) {
    if (pressed(kClose)) return setWorldMapState(Screen::Floor);
    if (pressed(kInputBox)) return setTextField(TextInput::PartyChat);
    // The list is chosen at the press and kept until the next one, so a drag that strays over the
    // other list doesn't move it.
    if (isPress())
        controls.touched = touchCheck(kMembersArea) ? &controls.members
                           : touchCheck(kLogArea)   ? &controls.log
                                                    : nullptr;
    if (controls.touched == &controls.members) keyMembers();
    if (controls.touched == &controls.log) feedListTapped(controls.log);
}

void sendChatLine(std::string_view text) {
    // The name becomes part of the text itself. The view is copied into a string because %s needs
    // a terminating zero.
    requestSetChatting(format("%s: %s", xPlayer.nickname.c_str(), std::string(text).c_str()));
    setQuest(QuestCode::PartyChat, kNone, 1);
}
