/*
 * Draws the horizontal strip of cards for the current list of friends or theme clubs, and acts on
 * taps on them. Each draw clears the touch areas and records those of the visible cards by slot;
 * keyFriendCards finds the tapped row and hands its slot's buttons to tapCard. Which buttons a
 * card has depends on both xFriend.tab, the list that is shown, and xFriend.view, which can also
 * be editing or searching over that list. The strip's scroll position is kept between draws until
 * rewindFriendCards resets it.
 */
#include "social/friends/cards.h"

#include "club/hud/widgets.h"
#include "manage/cards.h"
#include "manage/song_requests.h"
#include "progress/menu_locks.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/scroll.h"
#include "runtime/tables/events.h"
#include "runtime/tables/levels.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/club_loading.h"
#include "server/messages/friends.h"
#include "server/photos.h"
#include "social/friends.h"
#include "social/friends/accuse.h"
#include "social/messages.h"
#include "social/rose.h"

namespace {

// Each has a window for the photo.
enum class CardFrame { Operator = 12010, Female = 12011, Male = 12012 };

constexpr int kThemeCardFrame = 12013;
constexpr int kMessageFrame = 12014;
constexpr int kMedalsFrame = 12015;
constexpr int kRankMarksFrame = 12016;
constexpr int kFavoursFrame = 12017;
constexpr int kEditButtonsFrame = 12018;  // delete over block

// The values are the columns of the picture of rank marks.
enum class RankMark { New = 0, Up = 1, Down = 2 };

constexpr int kMedals = 3;
constexpr int kRankMarks = 3;
constexpr int kFavours = 3;

// The fifth card is mostly outside the view, so the strip scrolls that much further.
constexpr ListLayout kStrip{Axis::Horizontal, cx - 415, cy + 72, 264, 5, -226};
// The fifth place in the strip spans cx + 509 to cx + 773, and the view ends at cx + 550, so 41 of
// its 264 pixels show.
constexpr XTOUCH kView{cx - 550, cy - 145, 1100, 434};

// From a card's centre.
constexpr Point kPhoto{-28, -70};
constexpr int kSideColumn = 92;
constexpr int kEditColumn = 25;  // between the dancer and the social flags
constexpr int kHeaderLine = -186;
constexpr int kIntimacyLine = 42;

constexpr Color kInk{38, 17, 63};

// Buttons that a card does not draw stay kNoTouch, so tapCard can test all five without asking
// which kind of card it is.
struct CardButtons {
    XTOUCH message = kNoTouch;
    XTOUCH rose = kNoTouch;
    XTOUCH remove = kNoTouch;
    XTOUCH block = kNoTouch;
    XTOUCH report = kNoTouch;
};

base::Record<XDRAGSCROLL> strip;
base::Record<std::array<XTOUCH, kStrip.visible + 1>> cardAreas;
base::Record<std::array<CardButtons, kStrip.visible + 1>> cardButtons;
// Kept by row and not by slot, so a dancer stays with its friend while the strip scrolls.
base::Record<std::array<CardDancer, kMostFriendRows>> dancers;

base::Loaded<std::array<XIMG, kMostThemeFriends>> imgThemeFriendIcon =
    pictureSet<kMostThemeFriends>("themefriendicon%d.chs");

void drawThemeFriendIcon(int x, int y, int id) {
    if (XIMG* icon = elementAt(imgThemeFriendIcon, id)) drawImg(loadImg(*icon), x, y);
}

// The icon goes by the row's position, so the order of the theme clubs in the list has to match
// the order of the pictures.
void drawThemeCard(const ListRow& at, const XUSERDATA& club) {
    drawButton(cardAreas[at.slot], atlasFrame(kThemeCardFrame), at.x, at.y);
    drawThemeFriendIcon(at.x, at.y - 10, at.index);
    gDrawStringBold(at.x, at.y + kHeaderLine, club.strNickName, Anchor::Center, 24, kWhite, kInk);
}

// The operator test comes first, so an operator's frame does not depend on sex.
CardFrame frameOf(const XUSERDATA& user) {
    if (isPm(user.userKey)) return CardFrame::Operator;
    return user.sex == Sex::Female ? CardFrame::Female : CardFrame::Male;
}

// The medal goes by position and is drawn before the early return, so the first three keep it when
// their rank has not changed.
void drawRank(const ListRow& at, int change) {
    if (at.index < kMedals) drawImg(atlasFrame(kMedalsFrame).column(at.index, kMedals), at.x - 96, at.y - 134);
    if (change == kRankUnchanged) return;

    // kRankNew is a marker and no distance, so it is tested before the sign. A change of -4 gives
    // the Down mark with a 4 on it.
    const RankMark mark = change == kRankNew ? RankMark::New : change > 0 ? RankMark::Up : RankMark::Down;
    const int x = at.x + kSideColumn;
    drawImg(atlasFrame(kRankMarksFrame).column(toInt(mark), kRankMarks), x, at.y - 8);
    if (mark == RankMark::New) return;
    gDrawStringBold(x, at.y - 8, format("%d", std::abs(change)), Anchor::Center, 18, kWhite, kInk);
}

void drawIntimacy(const ListRow& at, int intimacy) {
    const int y = at.y + kIntimacyLine;
    const char* grade = relationshipData(getRelationShipGrade(intimacy)).name.c_str();
    // Neither string below names a colour, so both depend on this one.
    gSetColor(kTextBrown);
    drawIconString(Icon::Intimacy, IconSize::Small, setCommaNum(intimacy), at.x - 116, y, Anchor::Left, 19);
    gDrawString(at.x + 114, y, format("%s 사이", grade), Anchor::Right, 19);
}

void drawFavours(const ListRow& at, const XUSERDATA& user) {
    // The order has to match the columns of favourIcon: heart, help, pop. An icon is lit while its
    // value is above zero.
    const std::array left{user.socialHeart, user.socialHelp, user.socialPop};
    for (int i = 0; i < kFavours; ++i) drawImg(favourIcon(i, left[i] > 0), at.x + kSideColumn - 4, at.y + 88 + 44 * i);
}

void drawContactButtons(const ListRow& at, CardButtons& buttons) {
    drawButton(buttons.message, atlasFrame(kMessageFrame), at.x + kSideColumn, at.y - 130);
    drawButton(buttons.rose, imgRose[kRoseButton], at.x + kSideColumn, at.y - 70);
}

// The report button takes the place of the message button, so a card may have these or the contact
// buttons, but not both.
void drawEditButtons(const ListRow& at, CardButtons& buttons) {
    const Cutout faces = atlasFrame(kEditButtonsFrame);
    drawButton(buttons.report, imgBlock[kReportIcon], at.x + kSideColumn, at.y - 130);
    drawButton(buttons.block, faces.lower(), at.x + kEditColumn, at.y + 164, "차단", 24, kCancelOutline);
    // Tested on the tab, because the view is Editing here whichever list is shown. Acquaintances
    // can be blocked but not deleted.
    if (xFriend.tab != FriendView::Friends) return;
    drawButton(buttons.remove, faces.upper(), at.x + kEditColumn, at.y + 102, "삭제", 24, kInk);
}

void drawUserCard(const ListRow& at, const FriendEntry& entry, const XUSERDATA& user) {
    // The photo goes first, so that the frame drawn over it trims it to its window.
    drawScaledPhoto(at.x + kPhoto.x, at.y + kPhoto.y, user.userKey, 135);
    drawButton(cardAreas[at.slot], atlasFrame(toInt(frameOf(user))), at.x, at.y);
    drawFameGradeIcon(at.x - 101, at.y + kHeaderLine, user.famous2);
    gDrawStringBold(at.x - 81, at.y + kHeaderLine, user.strNickName, Anchor::Left, 22, kWhite, kInk);
    gDrawStringBold(at.x + 118, at.y + kHeaderLine, format("Lv.%d", user.lv), Anchor::Right, 18, kWhite, kInk);
    if (xFriend.tab == FriendView::Acquaintances) drawRank(at, user.rankChange);
    const UserCharacter character{.index = entry.characterIndex, .dances = entry.dances};
    drawCardDancer(dancers[at.index], character, at.x - 48, at.y + 176, 76);
    drawIntimacy(at, user.friendly);

    drawFavours(at, user);
    if (xFriend.view == FriendView::Editing) {
        // An operator's card gets no buttons while editing, so it can be neither reported, blocked
        // nor deleted from here.
        if (!isPm(user.userKey)) drawEditButtons(at, cardButtons[at.slot]);
    } else if (!getIsNpc(user.userKey)) {
        drawContactButtons(at, cardButtons[at.slot]);
    }
}

void addLessonTargets(const ListRow& at) {
    const Point photo{at.x + kPhoto.x, at.y + kPhoto.y};
    constexpr HintSide kSide = HintSide::LowerRight;
    if (at.index == 0) addTutoKeyAt({1}, photo, "zud의 사진을 선택시면\nzud의 클럽으로 이동하실 수 있습니다.", kSide);
    // While one of these lessons runs, each visible card is added, but only the second carries the
    // hint.
    addTutoKeyAt({24000, 25000}, photo,
                 at.index == 1 ? "추가된 친구를 선택하면 해당 친구의\n클럽으로 이동하실 수 있습니다." : kNoHint, kSide);
    if (at.slot == 0)
        addTutoKeyAt({kSongRequestLesson}, photo, "신청곡을 요청받을 수 있는\n친구의 클럽을 잘 찾아보세요.", kSide);
}

// The change is sent before the list is asked for again, so that the new list can already show it.
void changeRelation(int userKey, RelationChange change) {
    requestEditJiIn(userKey, change);
    initFriend();
}

// The buttons lie on the card, so they are tested first and the card itself last. While editing, a
// tap beside the buttons does nothing, which keeps a near miss from leaving for the club.
void tapCard(int userKey, const CardButtons& buttons) {
    if (releasedQuietly(buttons.message)) {
        setSendMessage(MessageKind::New, userKey);
    } else if (releasedQuietly(buttons.rose)) {
        xEventStateData.friendScreenLocked ? showContentLocked() : openRose(userKey);
    } else if (releasedQuietly(buttons.report)) {
        openAccuse(userKey);
    } else if (releasedQuietly(buttons.block)) {
        changeRelation(userKey, RelationChange::Block);
    } else if (releasedQuietly(buttons.remove)) {
        changeRelation(userKey, RelationChange::Delete);
    } else if (xFriend.view != FriendView::Editing) {
        freeLoadImg(Screen::Friends, false);
        visitClub(userKey, xFriend.view == FriendView::Themes);
    }
}

}  // namespace

Cutout favourIcon(int index, bool lit) { return atlasFrame(kFavoursFrame).cell(index, kFavours, lit, 2); }

void rewindFriendCards() { strip = {}; }

void drawFriendCards() {
    // Without this, slots that are no longer filled would still answer to touches: after a change
    // from six cards to two, the last four would keep their old areas.
    cardAreas.fill(kNoTouch);
    cardButtons.fill({});
    // The list is empty while it is being fetched; laying that out would roll the strip back.
    if (!xFriend.rows.empty()) {
        ScopedClip clip(kView.x, kView.y, kView.w, kView.h);
        for (const ListRow& at : scrollList(strip, kStrip, xFriend.rows.size())) {
            const FriendEntry& entry = xFriend.rows[at.index];
            const XUSERDATA& user = userOf(entry.userKey);
            xFriend.tab == FriendView::Themes ? drawThemeCard(at, user) : drawUserCard(at, entry, user);
            // Tested on the view, so the lessons are not pointed out while the friends list is
            // being edited or searched.
            if (xFriend.view == FriendView::Friends) addLessonTargets(at);
        }
    }
    setFastScroll(cx - 470, lcdH - 60, 940, 30, strip);
    drawFastScroll();
}

void keyFriendCards() {
    // The fast scroll bar comes first, and a touch that it takes does not reach the cards.
    if (keyFastScroll()) return;
    const int row = feedList(strip, cardAreas);
    if (!inRange(row, xFriend.rows) || !touchCheck(kView)) return;
    xFriend.selected = row;
    // feedList gives a row of the whole list, while the buttons are kept by slot. With strip.first
    // at 3, row 5 uses slot 2.
    tapCard(xFriend.rows[row].userKey, cardButtons[row - strip.first]);
}
