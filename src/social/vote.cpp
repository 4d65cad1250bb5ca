/*
 * Shows the members of a party ranked by the recommendations they received, lets the player
 * recommend others, and shows who recommended a member. The data is in xVote: initVote empties it
 * and requests the list, addRecommendation fills it and voteSort ranks it. Drawing stores touch
 * areas by the slot of a row on screen, and keyList turns a touched row back into that slot. The
 * player's own vote is entered locally at once, without waiting for a reply.
 */
#include "social/vote.h"

#include "progress/levels.h"
#include "progress/quests.h"
#include "runtime/analytics.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/scroll.h"
#include "runtime/text.h"
#include "server/messages/party_results.h"
#include "server/photos.h"
#include "social/party.h"
#include "social/party_result.h"

namespace {

constexpr Atlas kVoteAtlas{5};
constexpr int kWindowFrame = 5000;
constexpr int kRowFrame = 5001;
constexpr int kButtonsFrame = 5002;  // a column for each kind; inactive above, active below
constexpr int kNoPartnerFrame = 5003;
constexpr int kNoRecommenderFrame = 5004;
constexpr int kMatchFrame = 5005;  // none on the left, a match on the right
constexpr int kInfoWindowFrame = 5006;
constexpr int kEmptySlotFrame = 5007;

constexpr int kPhotoPercent = 44;
constexpr int kPhotoPitch = 57;
constexpr int kPhotosInRow = 9;
constexpr int kInfoColumns = 10;
constexpr int kInfoSlots = 30;
// Distances from the middle of a row, in the order of VoteKind from 0 to 2, because the loop index
// serves as both column and kind.
constexpr std::array<int, kVoteKinds> kButtonOffsets{377, 447, 517};

constexpr ListLayout kList{Axis::Vertical, cx, cy - 60, 68, 5};
constexpr XTOUCH kView{cx - 564, cy - 94, 1128, 340};
constexpr XTOUCH kListOk{cx - 100, cy + 261, 200, 70};
constexpr XTOUCH kInfoOk{cx - 100, cy + 179, 200, 70};

base::Record<XDRAGSCROLL> list;
// One more than the visible rows: a list scrolled by part of a row shows a piece of a sixth row in
// a view that is 5 * 68 = 340 high.
base::Record<std::array<XTOUCH, kList.visible + 1>> rowAreas;
base::Record<std::array<XTOUCH, kList.visible + 1>> infoButtons;
base::Record<std::array<std::array<XTOUCH, kVoteKinds>, kList.visible + 1>> voteButtons;

int memberIndex(int userKey) {
    return findIndex(xVote.members, [&](const VoteMember& member) { return member.userKey == userKey; });
}

// Looks through what userKey received for a vote by voterKey, and gives null if there is none. The
// result points into xVote.members, so use it before the list is sorted or changed.
const Recommendation* recommendationBy(int voterKey, int userKey) {
    const auto& received = rowAt(xVote.members, memberIndex(userKey)).received;
    const auto* vote = std::ranges::find(received, voterKey, &Recommendation::voterKey);
    return vote == received.end() ? nullptr : &*vote;
}

// A position past the last recommendation gives kNone, which drawPhotoSlot turns into an empty
// frame. Callers can therefore run over a fixed number of slots.
int recommenderAt(const VoteMember& member, int index) {
    return inRange(index, member.received) ? member.received[index].voterKey : kNone;
}

void drawPhotoSlot(Point at, int userKey, int emptyFrame) {
    userKey == kNone ? drawPacker(emptyFrame, at.x, at.y) : drawScaledPhoto(at.x, at.y, userKey, kPhotoPercent);
}

void drawMatchMark(Point photo, bool match) {
    drawImg(atlasFrame(kMatchFrame).column(match ? 1 : 0, 2), photo.x + 16, photo.y + 17);
}

// Inactive buttons get their touch areas too, so keyList has to ask mayRecommend again. A member
// without the player's vote has kind None, -1, which matches no column, and no tick is drawn.
void drawVoteButtons(const ListRow& at, int userKey) {
    for (int kind = 0; kind < kVoteKinds; ++kind) {
        const int x = at.x + kButtonOffsets[kind];
        drawImg(atlasFrame(kButtonsFrame).cell(kind, kVoteKinds, mayRecommend(userKey) ? 1 : 0, 2), x, at.y);
        if (getVoteType(userKey) == VoteKind{kind}) drawImg(imgPartyOpen_select, x, at.y);
        voteButtons[at.slot][kind] = XTOUCH::centered(x, at.y, 55, 55);
    }
}

void drawRow(const ListRow& at, const VoteMember& member) {
    const int partnerKey = getVoteMatch(member.userKey);
    const Point partnerAt{at.x - 306, at.y};
    drawScaledPhoto(at.x - 478, at.y, member.userKey, kPhotoPercent);
    drawPhotoSlot(partnerAt, partnerKey, kNoPartnerFrame);
    // The row has room for the first nine recommenders; the page behind the info button shows up
    // to kInfoSlots of them.
    for (int i = 0; i < kPhotosInRow; ++i) {
        drawPhotoSlot({at.x - 238 + kPhotoPitch * i, at.y}, recommenderAt(member, i), kNoRecommenderFrame);
    }
    // The frame follows the photos and lies over their edges. The match mark must come after the
    // frame or it would be covered.
    drawButton(rowAreas[at.slot], atlasFrame(kRowFrame), at.x, at.y);
    drawMatchMark(partnerAt, partnerKey != kNone);

    gSetColor(kTextBrown);
    // A place for which no medal is drawn gets its number instead. The index counts from 0, the
    // place from 1.
    if (!drawPartyMedal(at.x - 532, at.y, at.index + 1)) {
        gDrawString(at.x - 532, at.y, format("%d위", at.index + 1), Anchor::Center, 20);
    }
    gDrawString(at.x - 446, at.y, userOf(member.userKey).strNickName, Anchor::Left, 20);
    infoButtons[at.slot] = XTOUCH::centered(at.x + 270, at.y, 60, 60);
    drawVoteButtons(at, member.userKey);
}

void drawVote() {
    drawPopupBg();
    drawPacker(kWindowFrame, cx, cy);
    gDrawString(cx - 520, cy - 184, "파티에서 맘에 들었던 사람을 추천해 주세요.추천은 한번만 가능합니다.", Anchor::Left,
                25, kWhite);
    drawButtonCaption(kListOk, "확인", 32, kConfirmOutline);
    setBackTarget(kListOk);

    // Set only now, because the title and the OK button lie outside the view and would be cut off.
    // It lasts to the end of the function and trims rows that are partly scrolled out.
    ScopedClip clip(kView.x, kView.y, kView.w, kView.h);
    for (const ListRow& at : scrollList(list, kList, xVote.members.size())) drawRow(at, xVote.members[at.index]);
}

void drawVoteInfo() {
    const VoteMember& member = rowAt(xVote.members, xVote.selected);
    // Fills rows of ten from the left. Slot 23 is column 3 of row 2: x is cx - 257 + 171 = cx - 86
    // and y is cy + 2 + 114 = cy + 116.
    const auto slotAt = [](int slot) {
        return Point{cx - 257 + kPhotoPitch * (slot % kInfoColumns), cy + 2 + kPhotoPitch * (slot / kInfoColumns)};
    };
    drawPopupBg();
    drawScaledPhoto(cx - 2, cy - 126, member.userKey, 64);
    for (int i = 0; i < kInfoSlots; ++i) drawPhotoSlot(slotAt(i), recommenderAt(member, i), kEmptySlotFrame);
    drawPacker(kInfoWindowFrame, cx, cy);

    const int partnerKey = getVoteMatch(member.userKey);
    // The test for a partner is needed because empty slots also give kNone: without it, a member
    // with no match would get a mark on each empty slot. The marks wait until the window is drawn,
    // so that they lie on top of it.
    for (int i = 0; i < kInfoSlots && partnerKey != kNone; ++i) {
        if (recommenderAt(member, i) == partnerKey) drawMatchMark(slotAt(i), true);
    }
    const std::string heading =
        format("%s님을 추천한 유저(%d명)", userOf(member.userKey).strNickName.c_str(), member.received.size());
    gDrawString(cx, cy - 60, heading, Anchor::Center, 26, kTextBrown);
    drawButtonCaption(kInfoOk, "확인", 32, kConfirmOutline);
    setBackTarget(kInfoOk);
}

void keyList() {
    if (pressed(kListOk)) return closeScreen(Screen::Vote);
    const int row = feedList(list, rowAreas);
    // Rows reach beyond the clipped view while scrolling, so a touch outside kView is dropped even
    // if it hits a row's area.
    if (!inRange(row, xVote.members) || !touchCheck(kView)) return;

    xVote.selected = row;
    // Touch areas are stored by slot on screen, members by row. With list.first at 3, row 5 is in
    // slot 2.
    const int slot = row - list.first;
    const int userKey = xVote.members[row].userKey;
    if (releasedQuietly(infoButtons[slot])) {
        xVote.page = VotePage::Recommenders;
    } else if (const int kind = touchedIndex(voteButtons[slot]); kind != kNone && mayRecommend(userKey)) {
        recommend(userKey, VoteKind{kind});
    }
}

}  // namespace

// Does not look for an earlier vote by the same voter, and leaves the order alone. Call voteSort
// afterwards, once after a whole batch is enough.
void addRecommendation(int userKey, Recommendation recommendation) {
    VoteMember* member = elementAt(xVote.members, memberIndex(userKey));
    if (!member) member = xVote.members.add({userKey});
    if (member) member->received.add(recommendation);
}

void voteSort() {
    exchangeSort(xVote.members,
                 [](const VoteMember& a, const VoteMember& b) { return a.received.size() > b.received.size(); });
}

// The kind None stands for no vote by the player, and mayRecommend relies on it to allow one vote
// for each member.
VoteKind getVoteType(int userKey) {
    const Recommendation* mine = recommendationBy(xPlayer.userKey, userKey);
    return mine ? mine->kind : VoteKind::None;
}

// Goes through the votes in the order received. If member 1 was recommended by 2 and then 3, and
// has recommended only 3, the result is 3.
int getVoteMatch(int userKey) {
    for (const Recommendation& vote : rowAt(xVote.members, memberIndex(userKey)).received) {
        if (recommendationBy(userKey, vote.voterKey)) return vote.voterKey;
    }
    return kNone;
}

bool mayRecommend(int userKey) {
    return userKey != xPlayer.userKey && xPartyTime.votesLeft > 0 && getVoteType(userKey) == VoteKind::None;
}

// Does not check anything itself: call it only when mayRecommend is true, or votesLeft can fall
// below 0. Sorting can move the member to another row, so hold on to the user key and not to a row
// number.
void recommend(int userKey, VoteKind kind) {
    requestVote(userKey, kind);
    --xPartyTime.votesLeft;
    addRecommendation(userKey, {xPlayer.userKey, kind});
    voteSort();
    setQuest(QuestCode::RecommendMember, kNone, 1);
    trackContent("추가 콘텐츠 이용", "추천", levelLabel(), "추천");
}

// The scroll position is cleared along with the data, since it could lie beyond the end of a
// shorter new list.
void initVote() {
    xVote = {};
    list = {};
    requestVoteList();
}

void drawVoteScreen() { xVote.page == VotePage::List ? drawVote() : drawVoteInfo(); }

void keyVote(const ScreenTouch&) {
    if (xVote.page == VotePage::List) {
        keyList();
    } else if (pressed(kInfoOk)) {
        xVote.page = VotePage::List;
    }
}

void votePictures(bool load) { loadOrFreePictures(load, {kVoteAtlas, imgPangLobby.back()}); }
