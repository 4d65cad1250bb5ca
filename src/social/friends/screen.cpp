// The friends screen: acquaintances, friends and theme clubs as a strip of cards.

#include "club/world_map.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/loading.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "server/player.h"
#include "social/friend_search.h"
#include "social/friends.h"
#include "social/friends/accuse.h"
#include "social/friends/block_list.h"
#include "social/friends/cards.h"
#include "social/rose.h"

namespace {

constexpr Atlas kFriendsAtlas{12};
constexpr int kBackgroundFrame = 12000;
constexpr int kTabsFrame = 12001;  // a column for each tab, lit in the lower row
constexpr int kCornerButtonFrame = 12002;
constexpr int kSearchPanelFrame = 12003;
constexpr int kAddButtonFrame = 12004;

// The order fixes the columns of the tab picture and the places on screen: cx - 140, cx and cx +
// 140. drawTabs also relies on index 0 for acquaintances and 1 for friends.
constexpr std::array kTabs{FriendView::Acquaintances, FriendView::Friends, FriendView::Themes};
// The index is the value of FriendSort, converted both ways, so the names have to stay in the
// order of that enum.
constexpr std::array kSortNames{"친밀도", "레벨", "명성도"};

constexpr int kTabPitch = 140;
constexpr int kTabsY = cy - 193;
constexpr int kCornerButtonsX = 505;  // to either side of the centre
constexpr int kCornerButtonsY = cy - 230;
constexpr int kAllowancesY = cy - 258;
constexpr Point kRoses{cx - 457, cy - 178};
constexpr Point kSortButton{cx + 465, cy - 172};
constexpr int kSortRowHeight = 52;
constexpr Color kButtonOutline{38, 17, 63};
constexpr Color kChosenSortColor{255, 232, 102};

// The button, and a row of its menu.
base::Loaded<std::array<XIMG, 2>> imgFriendListSort = pictureSet<2>("friendlistsort%d.png");

// The drawing functions write the touch areas and the key functions read them. sortMenuOpen is the
// exception: keys open and close the menu, and drawing only follows.
struct Controls {
    XTOUCH close;
    XTOUCH edit;
    XTOUCH search;
    XTOUCH blockList;
    std::array<XTOUCH, kTabs.size()> tabs;
    XTOUCH sort;
    std::array<XTOUCH, kSortNames.size()> sortOptions;
    bool sortMenuOpen = false;
    SearchControls searchPopup;
};

base::Record<Controls> controls;

// Editing changes the view alone; the tab still tells which list is underneath, and is what the
// view returns to.
bool isEditing() { return xFriend.view == FriendView::Editing; }

// For a change to another list, so the strip starts again from its first card. The tab is set
// before initFriend, which is not told which list is wanted.
void showTab(FriendView tab) {
    xFriend.view = xFriend.tab = tab;
    rewindFriendCards();
    initFriend();
}

void drawCounters() {
    drawScaled(imgRoseIcon, kRoses.x, kRoses.y, 70);
    gDrawStringBold(kRoses.x, kRoses.y + 22, format("x%d", xPlayer.rose), Anchor::Center, 20, kWhite, kButtonOutline);

    // In the order of favourIcon's columns, with the icons at cx - 40, cx + 55 and cx + 150. They
    // are lit even at zero, since the number beside them tells what is left.
    const std::array allowances{xPlayer.socialHeart, xPlayer.socialHelp, xPlayer.socialPop};
    for (int i = 0; i < countOf(allowances); ++i) {
        const int x = cx - 40 + 95 * i;
        drawImg(favourIcon(i, true), x, kAllowancesY);
        gDrawString(x + 22, kAllowancesY, format("x%d", allowances[i]), Anchor::Left, 22, kWhite);
    }
}

void drawTabs() {
    for (int i = 0; i < countOf(kTabs); ++i) {
        const Cutout face = atlasFrame(kTabsFrame).cell(i, countOf(kTabs), kTabs[i] == xFriend.tab, 2);
        drawButton(controls.tabs[i], face, cx + kTabPitch * (i - 1), kTabsY);
    }

    // Read after the loop, since drawing the buttons is what sets their areas.
    const Point friendsTab = controls.tabs[1].center();
    // The lessons first lead to this tab. Once it is open, the cards themselves become the targets
    // for lessons 1, 24000 and 25000.
    if (xFriend.tab != FriendView::Friends) {
        addTutoKeyAt({1, 24000, 25000, 36001}, friendsTab, kNoHint, HintSide::LowerRight);
    }
    addTutoShowAt({23001}, controls.tabs[0].center(),
                  "인맥을 소셜활동으로 인해 자동으로\n등록되는 유저 리스트 입니다.\n"
                  "가장 교류활동이 많은 순서로 표시됩니다.",
                  HintSide::LowerRight);
    addTutoShowAt({23002}, friendsTab, "직접 추가한 친구 리스트를 표시합니다.", HintSide::LowerRight);
}

void drawCornerButton(XTOUCH& touch, int x, std::string_view caption, bool lit = false) {
    drawButton(touch, atlasFrame(kCornerButtonFrame).row(lit, 2), x, kCornerButtonsY, caption, 22, kButtonOutline);
}

void drawSortMenu() {
    drawButton(controls.sort, imgFriendListSort[0], kSortButton.x, kSortButton.y);
    gDrawString(kSortButton.x + 8, kSortButton.y, kSortNames[toInt(xFriend.sort)], Anchor::Center, 22, kWhite);
    // The condition on the menu is inside the loop, so a closed menu draws only its button. The
    // options start a row below it, at cy - 120, cy - 68 and cy - 16.
    for (int i = 0; controls.sortMenuOpen && i < countOf(kSortNames); ++i) {
        const int y = kSortButton.y + kSortRowHeight * (i + 1);
        drawButton(controls.sortOptions[i], imgFriendListSort[1], kSortButton.x, y);
        gDrawString(kSortButton.x, y, kSortNames[i], Anchor::Center, 24,
                    i == toInt(xFriend.sort) ? kChosenSortColor : kWhite);
    }
}

void drawListTools() {
    // Search and the block list share a corner, and the theme tab has none of these tools.
    // Clearing all four first leaves only those drawn below able to take a press.
    controls.edit = controls.search = controls.blockList = controls.sort = kNoTouch;
    if (xFriend.tab == FriendView::Themes) return;

    drawCornerButton(controls.edit, cx + kCornerButtonsX, "편집,차단", isEditing());
    if (isEditing()) {
        drawCornerButton(controls.blockList, cx - kCornerButtonsX, "차단리스트");
    } else {
        drawCornerButton(controls.search, cx - kCornerButtonsX, "검색");
    }
    drawSortMenu();
}

void drawFriendSearch() {
    drawSearchPopup(controls.searchPopup, atlasFrame(kSearchPanelFrame), "검색할 아이디를 입력하세요",
                    atlasFrame(kAddButtonFrame));
}

void keyFriendSearch() {
    if (pressed(controls.searchPopup.close)) {
        // Back to the list that was open before the search.
        xFriend.view = xFriend.tab;
        initFriend();
    } else if (pressed(controls.searchPopup.textBox)) {
        askForNickname();
    } else if (xFriendSearch.found() && pressed(controls.searchPopup.action) &&
               addFriend(xFriendSearch.userKey, xFriendSearch.characterKey)) {
        xFriend.view = xFriend.tab = FriendView::Friends;
        initFriend();
    }
}

void keySortMenu() {
    if (!isPress()) return;
    // Any press closes the menu, on an option or not. Choosing the current order again sends
    // nothing.
    controls.sortMenuOpen = false;
    swallowTouch();
    const int option = pressedIndex(controls.sortOptions);
    if (option == kNone || option == toInt(xFriend.sort)) return;
    xFriend.sort = FriendSort{option};
    setFriendListSort(xFriend.sort);
}

void keyLists() {
    if (pressed(controls.close)) {
        closeScreen(Screen::Friends);
    } else if (const int tab = pressedIndex(controls.tabs); tab != kNone) {
        // A press on the open tab is used up here without effect, so while editing it does not end
        // the editing.
        if (kTabs[tab] != xFriend.tab) showTab(kTabs[tab]);
    } else if (pressed(controls.edit)) {
        // Only the view changes, so the list is neither fetched again nor scrolled back.
        xFriend.view = isEditing() ? xFriend.tab : FriendView::Editing;
    } else if (pressed(controls.search)) {
        xFriend.view = FriendView::Searching;
        resetFriendSearch();
    } else if (pressed(controls.blockList)) {
        initBlockList();
    } else if (pressed(controls.sort)) {
        controls.sortMenuOpen = true;
    } else {
        // The cards come last, so a press on a button that overlaps the strip does not also reach
        // a card.
        keyFriendCards();
    }
}

}  // namespace

// These flags outlive the screen, so a popup left open on the last visit would otherwise show
// again.
void enterFriends() {
    controls.sortMenuOpen = xBlockList.open = xFriendAccuse.open = false;
    showTab(FriendView::Acquaintances);
}

// Drawn from back to front: the tools follow the cards so that the sort menu covers them, and the
// popups cover both. The loading sign lies on top of everything.
void drawJiInList() {
    drawPacker(kBackgroundFrame, cx, cy);
    setCloseArea(controls.close, XTOUCH::centered(cx + 510, cy - 315, 100, 100));
    drawCounters();
    drawTabs();
    drawFriendCards();
    drawListTools();

    if (xFriend.view == FriendView::Searching) drawFriendSearch();
    if (xBlockList.open) drawBlockList();
    if (xFriendAccuse.open) drawAccuse();
    if (xFriend.loading) drawConecting();
}

// The topmost layer is asked first and the rest get nothing, which keeps a press on a popup from
// reaching the cards under it. The order has to agree with that of drawJiInList.
void keyJiInList(const ScreenTouch&) {
    if (xBlockList.open) return keyBlockList();
    if (xFriendAccuse.open) return keyAccuse();
    if (xFriend.view == FriendView::Searching) return keyFriendSearch();
    controls.sortMenuOpen ? keySortMenu() : keyLists();
}

void friendsPictures(bool load) {
    // The pictures of the report and block list popups are included, because both are drawn over
    // this screen.
    loadOrFreePictures(load, {kFriendsAtlas, imgRose, imgFriendListSort, imgBlock, imgBlockList});
}
