/*
 * Shows the weekly party ranking: the player's own standing, a scrolling list of ranked players,
 * and buttons to see the rewards, claim last week's or start a party. xPartyRank.page decides
 * which page is drawn and which handler gets the touches, so the two switches near the end must
 * stay in step. initPartyRank queues the request and shows a waiting page, on which touches are
 * ignored. Places are turned into grades here by getPartyRankGrade, for the list and the standing
 * alike. The reward pages are drawn elsewhere, but their pictures are loaded and freed with this
 * screen's.
 */
#include "social/party_rank.h"

#include "club/effects/rays.h"
#include "club/world_map.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/loading.h"
#include "runtime/pictures.h"
#include "runtime/scroll.h"
#include "runtime/tables/party.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/photos.h"
#include "server/queue.h"
#include "server/users.h"
#include "social/party/rank_rewards.h"

namespace {

base::Loaded<XIMG> imgWindow{"partyrank0.chs"};
base::Loaded<XIMG> imgRow{"partyrank1.chs"};  // the player's own above, the others' below
base::Loaded<XIMG> imgSelectedRow{"partyrank2.chs"};
base::Loaded<XIMG> imgClaimButton{"partyrank4.chs"};

constexpr XTOUCH kClose{cx + 410, cy - 310, 80, 80};
constexpr XTOUCH kRewardsButton = XTOUCH::centered(cx + 226, cy + 112, 130, 60);
constexpr XTOUCH kClaimButton = XTOUCH::centered(cx + 361, cy + 112, 130, 60);
constexpr XTOUCH kStartButton = XTOUCH::centered(cx + 292, cy + 240, 250, 90);
constexpr int kStandingRight = cx + 410;

constexpr int kRowHeight = 106;
constexpr XTOUCH kView{cx - 454, cy - 223, 600, 508};
// The first row's middle lies half a row, 53, below the view's top. Five rows need 530 where the
// view has 508, so the last value comes to -22 and the fifth row is cut at the bottom when the
// list is at rest.
constexpr ListLayout kList{Axis::Vertical, cx - 154, cy - 170, kRowHeight, 5, kView.h - 5 * kRowHeight};

constexpr std::array kWeekdays{"월요일", "화요일", "수요일", "목요일", "금요일", "토요일", "일요일"};

base::Record<XDRAGSCROLL> list;
// By slot on screen, with one more than the visible rows for a list stopped between two.
base::Record<std::array<XTOUCH, kList.visible + 1>> rowAreas;
// An index into the ranking, not a slot, so the mark moves with its row when the list scrolls.
base::Record<int> selectedRow = kNone;

// Decides the button's picture, its outline and whether a tap is accepted, so the three cannot
// disagree.
bool mayClaim() { return xPartyRank.claimable && xPartyRank.lastWeekPoints > 0; }

void drawStanding() {
    constexpr int kPlaceY = cy - 148;
    constexpr int kGradeY = cy - 54;
    const int place = xPartyRank.myPlace;
    gSetColor(kTextBrown);
    // A player without a place has neither percentile nor grade, so both lines say so; the points
    // are still drawn below.
    if (place == kNone) {
        for (const int y : {kPlaceY, kGradeY}) gDrawString(kStandingRight, y, "미등록", Anchor::Right, 30);
    } else {
        const float percentile = getPartyRankPer(place, xPartyRank.rankedPlayers);
        gDrawString(kStandingRight, kPlaceY - 34, format("(상위%.1f%%)", percentile), Anchor::Right, 20);
        gDrawString(kStandingRight, kPlaceY, format("%s위", setCommaNum(place).c_str()), Anchor::Right, 30);

        const int grade = getPartyRankGrade(place, xPartyRank.rankedPlayers);
        const std::string_view name = partyRankData(grade).name;
        gDrawString(kStandingRight, kGradeY, name, Anchor::Right, 28);
        // The name is aligned to the right, so the icon's position follows from its width and
        // stays clear of longer names.
        drawPartyGradeIcon(kStandingRight - getLabelWidth(name, 28) - 36, kGradeY, grade, 80);
    }
    drawPartyPoints(kStandingRight, cy + 40, xPlayer.partyPoint);
}

void drawButtons() {
    setBackTarget(kClose);
    drawButtonCaption(kRewardsButton, "보상목록", 25, kActionOutline);
    const Point claim = kClaimButton.center();
    drawImg(mayClaim() ? whole(imgClaimButton).lower() : whole(imgClaimButton).upper(), claim.x, claim.y);
    drawButtonCaption(kClaimButton, "보상받기", 25, mayClaim() ? kActionOutline : kDisabledOutline);
    drawButtonCaption(kStartButton, "파티시작", 40, kConfirmOutline);
    addTutoKeyAt({32001, 33001, 34001, 35001}, kStartButton.center(), kNoHint, HintSide::UpperLeft);
}

// The tuning value is seconds into the day: 75600 is 1260 minutes and reads 21시, while 77400 is
// 1290 and reads 21시30분. The weekday is an index that starts at 0 for Monday.
void drawResetNote() {
    const int minutes = tuning(Tuning::RankingResetSeconds) / 60;
    const std::string time =
        minutes % 60 == 0 ? format("%d시", minutes / 60) : format("%d시%d분", minutes / 60, minutes % 60);
    const std::string note =
        format("랭킹은 %s %s에 초기화 됩니다. (랭킹 보상 지급 처리중에는 파티진입이 불가능합니다.)",
               curveAt(kWeekdays, tuning(Tuning::RankingResetWeekday)), time.c_str());
    gDrawString(cx, cy + 314, note, Anchor::Center, 20, kPartyNoteColor);
}

void drawRow(const ListRow& at, PartyRankRow& row) {
    const int userKey = row.character.ownerKey;
    // The place is taken from the position in the list, so the rows have to be held in ranking
    // order.
    const int place = at.index + 1;
    // The photo goes first so that the row's picture is laid over it.
    drawScaledPhoto(at.x - 106, at.y, userKey, 60);
    drawButton(rowAreas[at.slot], whole(imgRow).row(userKey == xPlayer.userKey ? 0 : 1, 2), at.x, at.y);
    if (at.index == selectedRow) drawImg(imgSelectedRow, at.x, at.y);

    drawPartyGradeIcon(at.x - 254, at.y, getPartyRankGrade(place, xPartyRank.rankedPlayers), 80);
    gDrawString(at.x - 186, at.y, format("%d위", place), Anchor::Center, 26, kTextBrown);
    gDrawString(at.x - 52, at.y - 20, userOf(userKey).strNickName, Anchor::Left, 28);
    drawPartyPoints(at.x + 176, at.y + 22, row.points);
    drawCardDancer(row.dancer, row.character, at.x + 240, at.y + 22, 50);
}

void drawPartyRank() {
    drawPopupBg();
    drawImg(imgWindow, cx, cy);
    drawStanding();
    drawButtons();
    drawResetNote();

    // The clip lasts until the function returns. Anything added after it would be cut to the list,
    // while the claim popup, drawn after the return, is not.
    ScopedClip clip(kView.x, kView.y, kView.w, kView.h);
    for (const ListRow& at : scrollList(list, kList, xPartyRank.rows.size())) drawRow(at, xPartyRank.rows[at.index]);
}

void keyRanking() {
    if (pressed(kClose)) {
        closeScreen(Screen::PartyRank);
    } else if (pressed(kStartButton)) {
        // Frees the ranking's pictures before the party list opens in its place.
        freeLoadImg(Screen::PartyRank, false);
        openScreen(Screen::PartyList);
    } else if (pressed(kRewardsButton)) {
        xPartyRank.page = PartyRankPage::Rewards;
    } else if (pressed(kClaimButton)) {
        // A tap on the greyed button ends here and sends nothing.
        if (!mayClaim()) return;
        xWorldMap.connecting = true;
        addNetEvent(NetEvent::PartyRankReward);
    } else if (const int row = feedList(list, rowAreas); row != kNone && touchCheck(kView)) {
        selectedRow = row;
    }
}

}  // namespace

// Place 5 of 200 gives 2.5. An empty ranking gives 0 instead of dividing by zero, and the float
// factor keeps the fraction.
float getPartyRankPer(int rank, int total) { return total == 0 ? 0 : rank * 100.0f / total; }

// Tries the best grade first and stops at the first limit that the player meets. Place 30 of 600
// is 5 percent: it misses a limit of 10 places but meets one of 5 percent. Grade 0 takes whoever
// is left, and its own limit is not tested.
int getPartyRankGrade(int rank, int total) {
    for (int grade = kPartyRankGradeCount - 1; grade > 0; --grade) {
        const XPARTYRANKGRADE& row = partyRankData(grade);
        if ((row.byPercentile ? getPartyRankPer(rank, total) : rank) <= row.limit) return grade;
    }
    return 0;
}

void drawPartyGradeIcon(int x, int y, int grade, int percent) {
    drawScaled(whole(imgPartyRankGradeicon[0]).row(grade, kPartyRankGradeCount), x, y, percent);
}

void drawPartyPoints(int right, int y, int points) {
    constexpr int kSize = 28;
    const std::string text = setCommaNum(points);
    gDrawString(right, y, text, Anchor::Right, kSize, kTextBrown);
    drawScaled(imgPartyPointIcon, right - getLabelWidth(text, kSize) - 24, y, 60);
}

// The selection and the scroll position refer to the rows of the last visit, so they are cleared
// along with the new request.
void initPartyRank() {
    initNewRead();
    addNetEvent(NetEvent::PartyRank);
    xPartyRank.page = PartyRankPage::Waiting;
    list = {};
    selectedRow = kNone;
}

void drawPartyRankScreen() {
    switch (xPartyRank.page) {
        case PartyRankPage::Waiting: return drawConecting();
        case PartyRankPage::Ranking: return drawPartyRank();
        case PartyRankPage::Rewards: return drawPartyRankGiftInfo();
        // The popup lies over the ranking and is drawn second, so that its back target is also the
        // one set last. In keyPartyRank this page passes touches to the popup alone, though the
        // ranking's buttons remain in view.
        case PartyRankPage::Claimed: drawPartyRank(); return drawpartyRankGiftResult();
    }
}

void keyPartyRank(const ScreenTouch&) {
    switch (xPartyRank.page) {
        case PartyRankPage::Waiting: return;
        case PartyRankPage::Ranking: return keyRanking();
        case PartyRankPage::Rewards: return keyPartyRankGiftInfo();
        case PartyRankPage::Claimed: return keyPartyRankGiftResult();
    }
}

// The reward pages open without any loading of their own, so their pictures and the rays must be
// in this list.
void partyRankPictures(bool load) {
    loadOrFreePictures(load, {imgWindow, imgRow, imgSelectedRow, imgClaimButton, imgPartyRankRewards, imgPartyRankGift,
                              imgPartyPointIcon, kRaysAtlas});
}
