/*
 * Draws the pages that end a party and handles their touches, choosing both by xPartyResult.page.
 * The two lists and the earned points are built here, while the banner and the lucky draw are
 * passed on to their own functions, which also advance the page as they draw. From the lists, OK
 * leads a successful party to the points and then to the vote, and a failed one straight to the
 * vote. Both lists share one row drawing, fed by a Standings that names the order, the value and
 * the reward rule. The places behind them must be sorted before the lists are shown.
 */
#include "social/party_result.h"

#include "club/effects/rays.h"
#include "progress/quests.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/names.h"
#include "runtime/scroll.h"
#include "runtime/sound.h"
#include "runtime/tables/party.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/photos.h"
#include "server/users.h"
#include "social/party.h"
#include "social/party_rank.h"

namespace {

base::Loaded<XIMG> imgWinning{"partywinning.png"};
base::Loaded<XIMG> imgPointsWindow{"partyrankresult0.chs"};
base::Loaded<XIMG> imgPointsCover{"partyrankresult1.chs"};

constexpr Atlas kResultAtlas{6};
constexpr int kWindowFrame = 6002;
constexpr int kSuccessStampFrame = 6003;
constexpr int kFailureStampFrame = 6004;
constexpr int kRowFrame = 6005;  // the player's own above, the others' below
constexpr int kMedalsFrame = 11013;

constexpr Point kHostAt{cx - 485, cy - 140};
constexpr Point kLuckyAt{cx + 58, cy - 140};
constexpr int kTitleY = cy - 237;
constexpr Color kNoWinnerFill{255, 241, 210};
constexpr Color kNoWinnerColor{233, 0, 47};
constexpr XTOUCH kListsOk{cx - 100, cy + 260, 200, 80};
constexpr XTOUCH kPointsOk{cx - 93, cy + 214, 180, 80};

constexpr int kRowHeight = 74;
constexpr int kVisibleRows = 4;
constexpr int kFirstRowY = cy - 8;
// Rows are placed by their centres, so the list begins half a row higher: cy - 8 - 37 = cy - 45.
// Four rows of 74 then end at cy + 251, just above the OK button at cy + 260.
constexpr int kListTop = kFirstRowY - kRowHeight / 2;

// One of the two lists.
struct Standings {
    int x;
    // References into xPartyResult, so a new sorting shows without copying. They also make a
    // Standings impossible to assign as a whole.
    const MemberOrder& order;
    const int& myPlace;
    // The member's field that the rows print, read as member.*value.
    int PartyMember::*value;
    int (*rewardBox)(const PartyMember&, int place);
    XDRAGSCROLL scroll{};

    // Taller than the four visible rows (400 against 296), so it reaches down over part of the OK
    // button. keyLists therefore has to test the button first.
    XTOUCH area() const { return {x - 250, kListTop, 500, 400}; }
};

base::Record<std::array<Standings, 2>> lists = std::array{
    Standings{cx - 271, xPartyResult.scoreOrder, xPartyResult.myScorePlace, &PartyMember::score, scoreRewardBox},
    Standings{cx + 271, xPartyResult.popularityOrder, xPartyResult.myPopularityPlace, &PartyMember::popularity,
              popularityRewardBox},
};
// Points into lists, and is null while neither is being dragged. The list is chosen at the press
// and kept until the release, so a finger that slides out of its area goes on scrolling it.
base::Record<Standings*> draggedList = nullptr;

const PartyMember& memberOf(int userKey) { return rowAt(xPartyTime.members, getPartyTimeGuestSlotUserKey(userKey)); }

// The photos go under the window, which has holes for them.
void drawHeaderPhotos() {
    drawScaledPhoto(kHostAt.x, kHostAt.y, xPartyTime.hostKey, 62);
    if (hasLuckyDraw()) return drawScaledPhoto(kLuckyAt.x, kLuckyAt.y, xPartyTime.luckyWinnerKey, 62);
    // With no winner the hole gets a plain square instead, 160 wide and centred like the photo.
    gSetColor(kNoWinnerFill);
    fillRect(kLuckyAt.x - 80, kLuckyAt.y - 80, 160, 160);
}

void drawHost() {
    const auto [x, y] = kHostAt;
    gDrawString(x + 60, y - 18, userOf(xPartyTime.hostKey).strNickName, Anchor::Left, 28, kTextBrown);
    gDrawString(x + 60, y + 20, setCommaNum(memberOf(xPartyTime.hostKey).score), Anchor::Left, 24, kTextBrown);
    if (partySucceeded()) drawGiftBox(x + 420, y, partyRules().hostBox, IconSize::Medium);
}

void drawLuckyWinner() {
    const auto [x, y] = kLuckyAt;
    if (!hasLuckyDraw()) {
        // The text itself names five participants as the condition for the lucky and popularity
        // rewards, so it has to change along with kLuckyDrawMembers.
        return gDrawString(x + 56, y, "참가자 5명이상시 행운,인기보상 지급", Anchor::Left, 24, kNoWinnerColor);
    }
    drawImg(imgWinning, x + 24, y + 30);
    gDrawString(x + 60, y, format("%s님 축하합니다.", userOf(xPartyTime.luckyWinnerKey).strNickName.c_str()),
                Anchor::Left, 25, kTextBrown);
    drawGiftBox(x + 420, y, partyRules().luckyBox, IconSize::Medium);
}

void drawTitle() {
    // Levels are stored from 0 and shown from 1: a stored 4 reads Lv.5.
    const std::string title = format("%s님의 %s파티(Lv.%d)", userOf(xPartyTime.hostKey).strNickName.c_str(),
                                     getPartyConceptName(toInt(xPartyTime.partyConcept)), xPartyTime.level + 1);
    gDrawString(cx - 271, kTitleY, title, Anchor::Center, 30, kWhite);
    gDrawString(cx + 145, kTitleY, setCommaNum(xPartyTime.score), Anchor::Center, 28, kWhite);
    gDrawString(cx + 400, kTitleY, setTimeNum(partyRules().seconds), Anchor::Center, 28, kWhite);
    drawPacker(partySucceeded() ? kSuccessStampFrame : kFailureStampFrame, cx, cy - 310);
}

// The first row repeats the player's own.
void drawRow(const Standings& list, const ListRow& at) {
    const PartyMember& member = rowAt(xPartyTime.members, list.order[at.index]);
    // Index 0 is the extra row, whose place comes from myPlace; from index 1 on, the index is the
    // place. A player in seventh place appears in row 0 with 7 and again in row 7, with the same
    // reward and the player's own frame in both.
    const int place = at.index == 0 ? list.myPlace : at.index;
    drawScaledPhoto(at.x - 160, at.y, member.userKey, 49);
    drawImg(atlasFrame(kRowFrame).row(member.userKey == xPlayer.userKey ? 0 : 1, 2), at.x, at.y);

    gSetColor(kTextBrown);
    // Given the index, not the place: row 0 has index 0 and gets a number even when the player
    // came first.
    if (!drawPartyMedal(at.x - 222, at.y, at.index)) {
        gDrawString(at.x - 222, at.y, std::to_string(place), Anchor::Center, 30);
    }
    gDrawString(at.x - 116, at.y, userOf(member.userKey).strNickName, Anchor::Left, 26);
    gDrawString(at.x + 178, at.y, setCommaNum(member.*list.value), Anchor::Right, 26);
    drawGiftBox(at.x + 220, at.y, list.rewardBox(member, place), IconSize::Small);
}

void drawPartyResult() {
    drawPopupBg();
    drawHeaderPhotos();
    drawPacker(kWindowFrame, cx, cy);
    drawHost();
    drawLuckyWinner();
    drawTitle();
    drawButtonCaption(kListsOk, "확인", 35, kConfirmOutline);
    setBackTarget(kListsOk);

    // Clips all that is drawn until the end of the function, so the header and the button have to
    // come before it.
    ScopedClip clip(0, kListTop, lcdW, kVisibleRows * kRowHeight);
    for (Standings& list : lists) {
        const ListLayout layout{Axis::Vertical, list.x, kFirstRowY, kRowHeight, kVisibleRows};
        for (const ListRow& at : scrollList(list.scroll, layout, list.order.size())) drawRow(list, at);
    }
}

void drawPartyRankResult() {
    drawPopupBg();
    drawImg(imgPointsWindow, cx, cy);
    const std::string earned = setCommaNum(xPartyRankResult.totalPoint);
    gDrawString(cx + 20, cy - 60, earned, Anchor::Center, 50, kPartyPrizeColor);
    // The number is centred on cx + 20, so the icon ends 8 to the left of its first digit whatever
    // its length. The 50 has to match the size the number is drawn in.
    drawImg(imgPartyPointIcon, cx + 12 - getLabelWidth(earned, 50) / 2, cy - 60, Anchor::Right);

    int x = cx - 150;
    for (const int points : partyPointColumns()) {
        gDrawString(x, cy + 39, setCommaNum(points), Anchor::Center, 30, kTextBrown);
        // Drawn after the number, so that the cover lies over a column that earned nothing.
        if (points == 0) drawImg(imgPointsCover, x, cy + 39);
        x += 100;
    }
    drawPartyPoints(cx + 186, cy + 167, xPlayer.partyPoint);
    drawButtonCaption(kPointsOk, "확인", 35, kConfirmOutline);
    setBackTarget(kPointsOk);
}

void goOnToVote() {
    freeLoadImg(Screen::PartyResult, false);
    openScreen(Screen::Vote);
}

void keyLists() {
    if (pressed(kListsOk)) {
        if (!partySucceeded()) return goOnToVote();
        xPartyResult.page = PartyResultPage::Points;
        return;
    }
    if (isPress()) {
        // A press outside both lists makes elementAt give null, which also drops any earlier
        // choice.
        draggedList = elementAt(lists, findIndex(lists, [](const Standings& list) { return touchCheck(list.area()); }));
    }
    if (draggedList) feedListTapped(draggedList->scroll);
    // Only after feeding, so that the scroll still gets the frame of the release.
    if (isRelease()) draggedList = nullptr;
}

}  // namespace

// Every phase but Failed counts as success, so the answer means something only once the party is
// over.
bool partySucceeded() { return xPartyTime.phase != PartyPhase::Failed; }

bool hasLuckyDraw() { return xPartyTime.presentCount >= kLuckyDrawMembers; }

// A member without points still stands somewhere in the order, but that place must not earn a
// reward.
int earnedScorePlace() { return memberOf(xPlayer.userKey).score == 0 ? kUnplaced : xPartyResult.myScorePlace; }

int earnedPopularityPlace() {
    return memberOf(xPlayer.userKey).popularity == 0 ? kUnplaced : xPartyResult.myPopularityPlace;
}

// The checks go from general to particular: a failed party gives everybody the same box, and a
// zero score gets the plain success box whatever the place. Place 1 reads entry 0 of the table.
// Past its end the others get the success box, but the host gets none from this list.
int scoreRewardBox(const PartyMember& member, int place) {
    if (!partySucceeded()) return partyRules().failureBox;
    if (member.score == 0) return partyRules().successBox;
    if (const int* box = elementAt(partyRules().scorePlaceBoxes, place - 1)) return *box;
    return member.userKey == xPartyTime.hostKey ? kNone : partyRules().successBox;
}

int popularityRewardBox(const PartyMember& member, int place) {
    const int* box = elementAt(partyRules().popularityPlaceBoxes, place - 1);
    // The null test comes first because a place outside the table has no box to read.
    return box && partySucceeded() && hasLuckyDraw() && member.popularity != 0 ? *box : kNone;
}

// The order is that of the columns on the points page, from left to right. With 10 points per
// game, three Pang games would put 30 in the second.
std::array<int, 4> partyPointColumns() {
    return {partyRules().basePoints, partyRules().pointsPerPang * xPartyRank.pangGames,
            rowAt(partyRules().scorePlacePoints, earnedScorePlace() - 1), hostingParty() ? partyRules().hostPoints : 0};
}

bool drawPartyMedal(int x, int y, int place) {
    constexpr int kMedals = 3;
    // Rejects the 0 of the player's extra row as well as places from 4 on. Place 2 takes column 1
    // of the three.
    if (place < 1 || place > kMedals) return false;
    drawImg(atlasFrame(kMedalsFrame).column(place - 1, kMedals), x, y);
    return true;
}

void initPartyResult() {
    xPartyResult.page = PartyResultPage::Lists;
    // The lists outlive a party, so a scroll position from the last one has to be cleared.
    for (Standings& list : lists) list.scroll = {};
    playSnd(Sound::PartyResult);
    if (partySucceeded() && xPartyResult.myScorePlace == 1) setQuest(QuestCode::PartyFirstPlace, kNone, 1);
}

void drawPartyResultScreen() {
    switch (xPartyResult.page) {
        case PartyResultPage::Banner: return drawPartyResultStart();
        case PartyResultPage::LuckyDraw: return drawLucky();
        case PartyResultPage::Lists: return drawPartyResult();
        case PartyResultPage::Points: return drawPartyRankResult();
    }
}

void keyPartyResult(const ScreenTouch&) {
    switch (xPartyResult.page) {
        case PartyResultPage::Banner: return keyPartyResultStart();
        // Touches are ignored here: the lucky draw runs to its end by itself.
        case PartyResultPage::LuckyDraw: return;
        case PartyResultPage::Lists: return keyLists();
        case PartyResultPage::Points:
            if (pressed(kPointsOk)) goOnToVote();
    }
}

void partyResultPictures(bool load) {
    // One list serves both loading and freeing, which keeps the two in step when a picture is
    // added.
    loadOrFreePictures(load,
                       {kResultAtlas, kRaysAtlas, imgWinning, imgPointsWindow, imgPointsCover, imgPartyPointIcon});
}
