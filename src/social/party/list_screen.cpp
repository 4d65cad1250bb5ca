// The list of party rooms, with its filter and its search by host.

#include "club/floor/lesson_marks.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/loading.h"
#include "runtime/names.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/scroll.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "runtime/text_input.h"
#include "server/messages/party_rooms.h"
#include "server/photos.h"
#include "social/party_rooms.h"

namespace {

constexpr Color kHostColor{112, 74, 190};

constexpr int kHeaderY = 44;
constexpr XTOUCH kRowsArea{0, 96, lcdW, 624};
// The first centre lies half a row, 62, below the top of kRowsArea at 96, and five rows of 124
// take 620 of its 624.
constexpr ListLayout kRows{.x = cx, .y = 158, .itemSize = 124, .visible = 5};
constexpr int kPagingRows = 4;  // the next page is asked for when one of the last so many shows

constexpr int kFilterX = 860;
// One row more than there are concepts: row 0 stands for no filter, and concept 2 is row 3.
constexpr int kFilterRows = kPartyConceptCount + 1;
constexpr int kFilterRowHeight = 40;
constexpr int kFilterMenuY = 224;

constexpr XTOUCH kSearchBox = XTOUCH::centered(cx, cy - 60, 560, 64);
constexpr XTOUCH kSearchClose = XTOUCH::centered(cx + 562, cy - 148, 80, 80);
constexpr int kFoundY = cy + 62;

constexpr std::array kJoiningLessons{32001, 33001, 35001};

base::Loaded<std::array<XIMG, 6>> imgPartyList = pictureSet<6>("partylist%d.chs");
base::Loaded<std::array<XIMG, 2>> imgPartyListConcept = pictureSet<2>("partylistconcept%d.png");
const auto& [imgBackdrop, imgRoomRow, imgOpenRow, imgGauge, imgStamps, imgSearchWindow] = imgPartyList;

struct Controls {
    XTOUCH close, search, filter, enterFound;
    bool filterOpen = false;
    XDRAGSCROLL list;
    std::array<XTOUCH, kRows.visible + 1> rows, enterButtons;
};

base::Record<Controls> controls;

// Stricter than what the enter button allows: a locked room can be entered with its password, but
// the lessons don't point to it.
bool joinable(const XPARTYSLOT& room) {
    return room.phase == PartyPhase::Running && room.secondsLeft > 0 && !room.locked();
}

XTOUCH filterRow(int row) {
    // Counted from the middle row, which lies on kFilterMenuY. With five rows, row 0 would stand
    // at 144 and row 4 at 304.
    return XTOUCH::centered(kFilterX, kFilterMenuY + (row - kFilterRows / 2) * kFilterRowHeight, 196, kFilterRowHeight);
}

std::string_view filterName(int row) { return row == 0 ? "전체" : getPartyConceptName(row - 1); }

// Stops at 0: with 3 seconds left and 5 gone by, the room shows 0. A room must pass here once per
// draw, or its clock runs too fast.
void countDown(XPARTYSLOT& room) { room.secondsLeft = std::max(saturatedSum(room.secondsLeft, -xGame.seconds), 0); }

void drawHost(const XPARTYSLOT& room, int y) {
    const XUSERDATA& host = userOf(room.hostKey);
    drawScaledPhoto(cx - 515, y, room.hostKey, 68);
    {
        ScopedScale scale(70);
        drawFameGradeIcon(cx - 436, y - 24, host.famous2);
    }
    drawIcon(cx - 398, y - 24, host.sex == Sex::Female ? Icon::Female : Icon::Male, IconSize::Small);
    gDrawString(cx - 376, y - 24, host.strNickName.str() + "님의 파티", Anchor::Left, 24, kHostColor);
    gDrawString(cx - 452, y + 22, room.name, Anchor::Left, 28, kTextBrown);
}

void drawProgress(const XPARTYSLOT& room, int y) {
    const int target = partyData(room.partyConcept, room.level).targetScore;
    drawImg(whole(imgPartyConcept).cell(toInt(room.partyConcept), kPartyConceptCount, 0, 2), cx + 20, y - 4);
    // Levels count from 0 in the data and from 1 on the screen.
    gDrawStringBold(cx + 42, y + 22, format("%d", room.level + 1), Anchor::Center, 26, kWhite, kBlack);

    const std::string members = room.waitingMembers > 0
                                    ? format("%d/%d (대기 %d)", room.activeMembers, room.capacity, room.waitingMembers)
                                    : format("%d/%d", room.activeMembers, room.capacity);
    gDrawString(cx + 112, y - 22, members, Anchor::Left, 22, kTextBrown);
    drawImg(whole(imgGauge).filled(room.score, target), cx + 70, y + 20, Anchor::Left);
    gDrawString(cx + 180, y + 20, format("%s/%s", setCommaNum(room.score).c_str(), setCommaNum(target).c_str()),
                Anchor::Center, 20, kWhite);

    if (room.phase == PartyPhase::Running && room.secondsLeft > 0) {
        gDrawString(cx + 348, y, setTimeNum(room.secondsLeft), Anchor::Center, 22, kTextBrown);
        return;
    }
    // An ended party shows how it ended; any other shows a stamp by its score once its time is over.
    const bool ended = room.phase == PartyPhase::Succeeded || room.phase == PartyPhase::Failed;
    // Time can be left here only if the phase is none of the known values. Such a room gets
    // neither a clock nor a stamp.
    if (!ended && room.secondsLeft > 0) return;
    // A running party whose time is over is judged by its score: 900 of 1000 gets the failed
    // stamp, 1000 the other one.
    const bool failed = ended ? room.phase == PartyPhase::Failed : room.score < target;
    drawImg(whole(imgStamps).column(failed, 2), cx + 348, y);
}

// The button's area goes to the caller, as the same row serves both the list and the search
// result.
void drawRoom(const XPARTYSLOT& room, int y, XTOUCH& enterButton) {
    constexpr int kButtonX = cx + 486;
    drawImg(imgRoomRow, cx, y);
    drawHost(room, y);
    drawProgress(room, y);
    drawButton(enterButton, atlasFrame(kConfirmButtonFrame).lower(), kButtonX, y);
    if (room.locked()) drawImg(imgPartyTimeUi[1], kButtonX - 56, y - 2);
    gDrawStringBold(kButtonX + (room.locked() ? 15 : 0), y - 2, "파티입장", Anchor::Center, 26, kWhite,
                    kConfirmOutline);
}

void markForLessons(const ListRow& row) {
    const auto& rooms = xPartyList.rooms;
    const bool joining = std::ranges::any_of(kJoiningLessons, atTutoStep);
    if (row.index == 0) {
        const Point button{cx + 450, row.y};
        addTutoKeyAt({kOpenPartyLesson}, button, "파티개설 버튼을 누르시면\n파티를 개설하실 수 있습니다.",
                     HintSide::LowerLeft);
        // With room 0 locked and rooms 1 and 2 joinable, a joining lesson puts a bare mark here,
        // the hint's text on room 1 and a bare mark on room 2.
        if (joining && (rooms.empty() || !joinable(rooms[0]))) addTutoKey(button, kNoHint, HintSide::LowerLeft);
    } else if (joining && joinable(rooms[row.index - 1])) {
        const bool first = findIndex(rooms, joinable) == row.index - 1;
        // Uses the area that drawRoom has just written for this slot, so drawRows must call this
        // after drawing the row.
        addTutoKey(controls.enterButtons[row.slot].center(),
                   first ? "참가하고 싶은 파티를 선택하시면\n해당 파티로 이동합니다." : kNoHint, HintSide::LowerLeft);
    }
}

void askForNextPage() {
    XPARTYLIST& list = xPartyList;
    // Asks once per page: the exchange makes the two keys equal, and later calls do nothing until
    // lastLoadedKey moves on.
    if (std::exchange(list.lastRequestedKey, list.lastLoadedKey) != list.lastLoadedKey)
        requestPartyList(list.lastLoadedKey);
}

// The first row opens a party of one's own.
void drawRows() {
    const int count = xPartyList.rooms.size() + 1;
    ScopedClip clip(kRowsArea.x, kRowsArea.y, kRowsArea.w, kRowsArea.h);
    controls.rows.fill(kNoTouch);
    for (const ListRow& row : scrollList(controls.list, kRows, count)) {
        controls.rows[row.slot] = touchArea(imgRoomRow, row.x, row.y);
        if (row.index == 0) {
            drawImg(imgOpenRow, row.x, row.y);
        } else {
            drawRoom(xPartyList.rooms[row.index - 1], row.y, controls.enterButtons[row.slot]);
        }
        markForLessons(row);
        // With 10 rooms there are 11 rows, and rows 7 to 10 ask. With no rooms, row 0 asks, which
        // is how the first page gets fetched.
        if (row.index >= count - kPagingRows) askForNextPage();
    }
}

void drawFilter() {
    drawButton(controls.filter, imgPartyListConcept[0], kFilterX, kHeaderY);
    const int chosen = xPartyList.filter ? toInt(*xPartyList.filter) + 1 : 0;
    gDrawString(kFilterX - 10, kHeaderY, filterName(chosen), Anchor::Center, 26, kWhite);
    if (!controls.filterOpen) return;
    drawImg(imgPartyListConcept[1], kFilterX, kFilterMenuY);
    for (int row = 0; row < kFilterRows; ++row) {
        gDrawString(kFilterX - 40, filterRow(row).center().y, filterName(row), Anchor::Left, 24);
    }
}

void drawPartySearch() {
    XPARTYLIST& list = xPartyList;
    drawPopupBg();
    drawImg(imgSearchWindow, cx, cy);
    setBackTarget(kSearchClose);
    gDrawString(cx, kSearchBox.center().y, list.searchText.view(), Anchor::Center, 28, kWhite);
    if (list.searchFailed) gDrawString(cx, kFoundY, "검색실패", Anchor::Center, 32, kTextBrown);
    if (!list.found) return;
    countDown(*list.found);
    drawRoom(*list.found, kFoundY, controls.enterFound);
}

// While searching, `found` must hold a room; otherwise `selected` must be a valid index. The
// result refers into xPartyList, so it doesn't outlast a clearing of the list.
const XPARTYSLOT& chosenRoom() {
    return xPartyList.searching ? *xPartyList.found : xPartyList.rooms[xPartyList.selected];
}

void knock() {
    // The crowd at the door is what counts here, not the members inside. It is checked before the
    // lock, so nobody types a password just to be turned away by this limit.
    if (chosenRoom().waitingMembers >= tuning(Tuning::PartyMemberLimit)) {
        return showNotice("파티인원이 많아 입장하실수 없습니다.");
    }
    if (!chosenRoom().locked()) return setEnterParty(PartyDoor::List);
    xPartyList.askingPassword = true;
    initPartyPass(PartyDoor::List);
}

void forgetSearchResult() {
    // The two go together, since the found room and the failure text are drawn in the same place.
    xPartyList.found.reset();
    xPartyList.searchFailed = false;
}

void openSearch() {
    xPartyList.searching = true;
    xPartyList.searchText = "";
    forgetSearchResult();
}

void keySearch() {
    if (pressed(kSearchClose)) {
        xPartyList.searching = false;
    } else if (pressed(kSearchBox)) {
        forgetSearchResult();
        setTextField(TextInput::PartySearch);
    } else if (xPartyList.found && pressed(controls.enterFound)) {
        knock();
    }
}

void keyOpenFilter() {
    if (!isPress()) return;
    // A press closes the menu wherever it lands; beside the rows it changes nothing else.
    controls.filterOpen = false;
    swallowTouch();
    for (int row = 0; row < kFilterRows; ++row) {
        if (!pressed(filterRow(row))) continue;
        xPartyList.filter = row == 0 ? std::nullopt : std::optional(PartyConcept{row - 1});
        // Emptying the list makes the next draw ask for the first page again. This happens even if
        // the chosen filter was already set.
        return initPartyList();
    }
}

void tapRow(int row) {
    // `row` counts through the whole list, while the touch areas are kept by slot on the screen,
    // so the slot is looked up separately.
    const int slot = touchedIndex(controls.rows);
    if (row == 0 && releasedQuietly(controls.rows[slot])) return openScreen(Screen::PartyMake);
    if (!releasedQuietly(controls.enterButtons[slot])) return;
    // Row 0 opens a new party, so row 3 is room 2. knock reads the choice through chosenRoom,
    // hence the order.
    xPartyList.selected = row - 1;
    knock();
}

}  // namespace

// The filter is kept, as keyOpenFilter sets it just before calling this.
void initPartyList() {
    XPARTYLIST& list = xPartyList;
    list.rooms.clear();
    list.lastLoadedKey = kNone;
    // Differs from kNone on purpose: with equal keys askForNextPage would never send the first
    // request.
    list.lastRequestedKey = 0;
    list.searching = list.askingPassword = false;
    controls.list = {};
}

void drawPartyList() {
    // Rooms scrolled out of sight are counted down too, so their clocks are right when they come
    // into view.
    for (XPARTYSLOT& room : xPartyList.rooms) countDown(room);
    drawImg(imgBackdrop, cx, cy);
    drawCloseButton(controls.close, lcdW - 70, kHeaderY);
    drawConfirmButton(controls.search, 1064, kHeaderY, "파티검색", 26);
    drawRows();
    drawFilter();
    if (xPartyList.entering) return drawConecting();
    if (xPartyList.searching) drawPartySearch();
    if (xPartyList.askingPassword) drawPartyPass();
}

void keyPartyList(const ScreenTouch& touch) {
    // The checks go from the topmost layer down, the reverse of the drawing order, so a covered
    // layer gets no touches. While a party is being entered, nothing reacts.
    if (xPartyList.entering) return;
    if (xPartyList.askingPassword) return keyPartyPass(touch);
    if (xPartyList.searching) return keySearch();
    if (controls.filterOpen) return keyOpenFilter();
    if (pressed(controls.close)) return closeScreen(Screen::PartyList);
    if (pressed(controls.search)) return openSearch();
    if (pressed(controls.filter)) {
        controls.filterOpen = true;
        return;
    }
    // Rows that have slid under the header keep their areas, so the touch must also be within
    // kRowsArea.
    if (const int row = feedList(controls.list, controls.rows); row != kNone && touchCheck(kRowsArea)) tapRow(row);
}

void partyListPictures(bool load) { loadOrFreePictures(load, {imgPartyList, imgPartyListConcept}); }

void setEnterParty(PartyDoor door, std::string_view password) {
    if (door == PartyDoor::VisitedFriend) {
        enterVisitedParty(password);
    } else if (door == PartyDoor::List) {
        // `entering` blocks the keys of this screen and puts the connecting picture in place of
        // the search and the password. A visited friend's party is entered without it.
        xPartyList.entering = xWorldMap.connecting = true;
        enterParty(chosenRoom(), password);
    }
}

void searchParty(std::string_view nickname) {
    xPartyList.searchText = nickname;
    // The old result goes before the request is sent, so the earlier room can't be entered while
    // the new name is looked up.
    forgetSearchResult();
    xWorldMap.connecting = true;
    requestPartySearch(nickname);
}
