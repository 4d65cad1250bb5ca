/*
 * Handles both sides of party invitations: a list of friends to invite, and an inbox of
 * invitations received. On the sending side a tap goes through offerInvitation, which checks and
 * opens a popup, and sendInvitation then pays and sends to the friend kept in xInvite.pickedKey.
 * The count of friends already marked as in the party decides the limit and the price. On the
 * receiving side, accepting an invitation or closing the inbox marks all as read, and
 * reFreshInviteRecv reports and removes those.
 */
#include "social/invitations.h"

#include "club/counters.h"
#include "club/world_map.h"
#include "manage/cards.h"
#include "progress/levels.h"
#include "progress/menu_locks.h"
#include "runtime/analytics.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/popup.h"
#include "runtime/scroll.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "server/messages/party_results.h"
#include "server/photos.h"
#include "social/party.h"
#include "social/party_rank.h"

namespace {

// Each a window and a row.
base::Loaded<std::array<XIMG, 2>> imgInvite = pictureSet<2>("invite%d.chs");
base::Loaded<std::array<XIMG, 2>> imgInviteRecv = pictureSet<2>("inviterecv%d.chs");

constexpr int kFriendHeight = 90;
constexpr XTOUCH kFriendsView{cx - 350, cy - 85, 700, 332};
// Four rows need 360 pixels and the view has 332, so the last value is -28, the part of the fourth
// row that is cut off. The first row's top, cy - 85, is the top of the view.
constexpr ListLayout kFriends{Axis::Vertical, cx, cy - 40, kFriendHeight, 4, kFriendsView.h - 4 * kFriendHeight};
constexpr XTOUCH kInviteOk{cx - 90, cy + 244, 180, 100};
constexpr int kCountsY = cy - 128;

constexpr int kInvitationHeight = 116;
constexpr XTOUCH kInboxView{cx - 280, cy - 132, 560, 440};
// Worked out as for the friends: 440 less four rows of 116 gives -24.
constexpr ListLayout kInbox{Axis::Vertical, cx, cy - 74, kInvitationHeight, 4, kInboxView.h - 4 * kInvitationHeight};
constexpr XTOUCH kInboxClose{cx + 240, cy - 305, 80, 80};

base::Record<XDRAGSCROLL> friendList;
base::Record<std::array<XTOUCH, kFriends.visible + 1>> inviteButtons;
base::Record<std::array<CardDancer, kMostFriendRows>> dancers;

base::Record<XDRAGSCROLL> inbox;
base::Record<std::array<XTOUCH, kInbox.visible + 1>> joinButtons;

// Tells something only while the player is in a party, since partyKey is kNone outside one.
bool inMyParty(int userKey) { return userOf(userKey).onParty == xPartyTime.partyKey; }

// Counted afresh from the marks on the users, so there is no separate counter to keep in step.
// Friends who are not among the candidates do not count.
int invitedCount() {
    return std::ranges::count_if(xInvite.candidates, [](const FriendEntry& row) { return inMyParty(row.userKey); });
}

// With three free invitations, counts of 0, 1 and 2 are free and the fourth invitation costs
// hearts.
bool nextIsPaid() { return invitedCount() >= tuning(Tuning::FreeInvitations); }

void drawInviteButton(XTOUCH& touch, int x, int y, int userKey, bool paid) {
    const Cutout faces = atlasFrame(kConfirmButtonFrame);
    // The area is still recorded, so a press on a finished invitation does arrive; offerInvitation
    // ignores it.
    if (inMyParty(userKey)) return drawButton(touch, faces.upper(), x, y, "초대완료", 26, kDisabledOutline);
    drawButton(touch, faces.lower(), x, y);
    // The caption moves left to make room for the price.
    gDrawStringBold(paid ? x - 32 : x, y, "초대", Anchor::Center, 26, kWhite, kConfirmOutline);
    if (!paid) return;
    drawIconStringBold(Icon::Heart, IconSize::Small, setCommaNum(tuning(Tuning::InvitationHearts)), x + 30, y,
                       Anchor::Center, 24, kWhite, kConfirmOutline);
}

void drawFriend(const ListRow& at, const FriendEntry& row, bool paid) {
    drawScaledPhoto(at.x - 292, at.y, row.userKey, 60);
    drawImg(imgInvite[1], at.x, at.y);
    gDrawString(at.x - 236, at.y, userOf(row.userKey).strNickName, Anchor::Left, 30, kTextBrown);
    UserCharacter character;
    character.index = row.characterIndex;
    character.dances = row.dances;
    // By row, while the button below goes by slot: the dancer has to stay with its friend as the
    // list scrolls.
    drawCardDancer(dancers[at.index], character, at.x + 60, at.y + 22, 50);
    drawInviteButton(inviteButtons[at.slot], at.x + 248, at.y, row.userKey, paid);
}

void drawInvitation(const ListRow& at, const Invitation& invitation) {
    drawScaledPhoto(at.x - 210, at.y, invitation.senderKey, 74);
    drawImg(imgInviteRecv[1], at.x, at.y);
    gDrawString(at.x - 144, at.y, userOf(invitation.senderKey).strNickName, Anchor::Left, 30, kTextBrown);
    // The row's picture holds the button's face, so only the area and the caption are set here.
    // Its centre is at.x + 182.
    joinButtons[at.slot] = {at.x + 122, at.y - 50, 120, 100};
    drawButtonCaption(joinButtons[at.slot], "참가하기", 25, kConfirmOutline);
}

// Leaves the inbox empty, since the refresh removes what is marked.
void readAllInvitations() {
    for (Invitation& invitation : xInviteRecv.invitations) invitation.read = true;
    reFreshInviteRecv();
}

}  // namespace

// Sends and charges nothing yet. The limit is tested first, so once it is reached even a press on
// an invited friend brings up the notice.
void offerInvitation(int userKey) {
    if (invitedCount() >= tuning(Tuning::InvitationLimit)) return showNotice("더 이상 초대하실수 없습니다.");
    if (inMyParty(userKey)) return;
    if (nextIsPaid() && !canPay(Currency::Hearts, tuning(Tuning::InvitationHearts))) return;
    xInvite.pickedKey = userKey;
    openPopup(Popup::InvitePush);
}

// Runs for the friend whom offerInvitation picked. The order matters, because the mark set in the
// last line raises invitedCount. With two invited of three free ones, this invitation is free and
// goes out as number 3; marking the friend first would charge for it and send 4.
void sendInvitation(bool withPush) {
    xWorldMap.connecting = true;
    if (nextIsPaid()) pay(Currency::Hearts, tuning(Tuning::InvitationHearts), "파티 초대");
    trackContent("파티 친구 초대", "초대", levelLabel(), "파티 초대");
    requestInvite(xInvite.pickedKey, invitedCount() + 1, withPush);
    addUser(xInvite.pickedKey).onParty = xPartyTime.partyKey;
}

void drawInvite() {
    const int invited = invitedCount();
    drawPopupBg();
    drawImg(imgInvite[0], cx, cy);
    gDrawString(cx, cy - 188, "친구들과 함께 파티를 즐기면 더욱 높은 점수를 획득 할 수 있습니다.", Anchor::Center, 20,
                kPartyNoteColor);
    // More friends may be marked than the limit allows, so the rest is held at zero.
    gDrawString(cx - 170, kCountsY, std::to_string(std::max(tuning(Tuning::InvitationLimit) - invited, 0)),
                Anchor::Center, 30, kTextBrown);
    gDrawString(cx - 130, kCountsY, format("(무료 초대:%d회)", std::max(kFreeInvitations - invited, 0)), Anchor::Left,
                24);
    gDrawString(cx + 326, kCountsY, setCommaNum(xPlayer.heart), Anchor::Right, 28, kWhite);
    drawButtonCaption(kInviteOk, "확인", 32, kConfirmOutline);
    setBackTarget(kInviteOk);

    // Worked out once for all rows, since each call goes through the whole list of candidates.
    const bool paid = nextIsPaid();
    ScopedClip clip(kFriendsView.x, kFriendsView.y, kFriendsView.w, kFriendsView.h);
    for (const ListRow& at : scrollList(friendList, kFriends, xInvite.candidates.size())) {
        drawFriend(at, xInvite.candidates[at.index], paid);
    }
}

void keyInvite(const ScreenTouch&) {
    if (pressed(kInviteOk)) return closeScreen(Screen::Invite);
    const int row = feedList(friendList, inviteButtons);
    if (!inRange(row, xInvite.candidates) || !touchCheck(kFriendsView)) return;
    offerInvitation(xInvite.candidates[row].userKey);
}

void invitePictures(bool load) { loadOrFreePictures(load, {imgInvite}); }

void acceptInvitation(const Invitation& invitation) {
    if (!mayOpen(MenuLock::Party) || !mayOpen(SystemLock::Party)) return;
    // Returns before anything is marked as read, so the invitation stays in the inbox for later.
    if (xPartyTime.partyKey != kNone) return openPopup(Popup::AlreadyInParty);
    // enterParty takes a party slot, so one is filled with what the invitation carries.
    XPARTYSLOT room;
    room.key = invitation.partyKey;
    room.hostKey = invitation.hostKey;
    room.level = invitation.level;
    room.partyConcept = invitation.partyConcept;
    room.strPass = invitation.password;
    xWorldMap.connecting = true;
    // The invitation may be a row of the inbox itself, so it has to be used before
    // readAllInvitations removes the rows.
    enterParty(room, invitation.password.view());
    trackContent("파티 친구 초대", "수락", levelLabel(), "파티 초대 수락");
    // The inbox stays open until the party's answer takes the player there, or says why not.
    readAllInvitations();
}

// A removal moves the next row into the same place, so the index advances only past unread ones.
// With read, unread, read, the first and third are reported and removed, and the unread one ends
// up at 0.
void reFreshInviteRecv() {
    auto& invitations = xInviteRecv.invitations;
    for (int i = 0; i < invitations.size();) {
        if (!invitations[i].read) {
            ++i;
            continue;
        }
        // Sent before the removal, which would put another invitation's key at this index.
        requestInviteRecv(invitations[i].key);
        invitations.remove(i);
    }
}

void drawInviteRecv() {
    const auto& invitations = xInviteRecv.invitations;
    drawPopupBg();
    // The large photo is the first sender's. The inbox can be empty here, because accepting
    // empties it while the screen stays open.
    drawScaledPhoto(cx - 186, cy - 244, rowAt(invitations, 0).senderKey, 140);
    drawImg(imgInviteRecv[0], cx, cy);
    gDrawString(cx + 150, cy - 184, std::to_string(invitations.size()), Anchor::Center, 30, kWhite);
    setBackTarget(kInboxClose);

    ScopedClip clip(kInboxView.x, kInboxView.y, kInboxView.w, kInboxView.h);
    for (const ListRow& at : scrollList(inbox, kInbox, invitations.size())) drawInvitation(at, invitations[at.index]);
}

void keyInviteRecv(const ScreenTouch&) {
    if (pressed(kInboxClose)) {
        closeScreen(Screen::InviteRecv);
        // Closing turns down whatever was not accepted: those invitations are marked as read and
        // removed too.
        return readAllInvitations();
    }
    const int row = feedList(inbox, joinButtons);
    if (!inRange(row, xInviteRecv.invitations) || !touchCheck(kInboxView)) return;
    acceptInvitation(xInviteRecv.invitations[row]);
}

void inviteRecvPictures(bool load) { loadOrFreePictures(load, {imgInviteRecv}); }
