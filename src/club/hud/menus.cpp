// The switch menu with its shortcuts in the bottom row, and the drawer on the right edge.

#include "club/hud/hud.h"
#include "club/hud/sections.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "manage/compose.h"
#include "progress/menu_locks.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/save.h"
#include "runtime/tables/events.h"

namespace {

constexpr int kToggleFrame = 4100;
// Just enough for the last item: place 5 starts 15 ticks late, and 28 - 15 = 13 is the last index
// of kItemRise. More items, a longer curve or a wider delay need a higher value.
constexpr int kMenuOpenPosition = 28;
constexpr int kItemSpacing = 112;
constexpr std::array kToggleSink{0, 2, 16, 32, 40, 44, 47, 49, 50, 51};
// The four equal entries at the start hold an item at its lowest point before it rises.
constexpr std::array kItemRise{200, 200, 200, 200, -5, -38, -74, -93, -104, -111, -115, -118, -119, -120};
constexpr int kTicksBetweenItems = 3;

// The moving offsets stop 2 pixels short of either end; the resting states supply the final 324
// and 0.
constexpr int kEtcClosedOffset = 324;
constexpr std::array kEtcClosing{198, 262, 294, 310, 318, 322};
constexpr std::array kEtcOpening{126, 62, 30, 14, 6, 2};
constexpr int kEtcColumns = 4;
constexpr int kEtcSpacing = 80;

// How far the item in that place has come: an index into kItemRise.
int riseOf(int place) { return xWorldMapUi.menuPosition - kTicksBetweenItems * place; }

bool hasNews(MenuItem item) {
    return (item == MenuItem::Characters && !xSaveRank.newCharacters.empty()) ||
           (item == MenuItem::Dances && !xSaveRank.newDances.empty());
}

bool hasDiscount(MenuItem item) {
    return (item == MenuItem::Characters && xEventCompose.characterDiscount) ||
           (item == MenuItem::Dances && xEventCompose.danceDiscount);
}

// Only the shortcuts ask for the discount mark; the items in the menu are drawn without it.
void drawItemMarks(MenuItem item, int x, int y, bool withDiscount = false) {
    if (hasNews(item)) drawPacker(kNewBadgeFrame, x + 37, y - 46);
    if (withDiscount && hasDiscount(item)) drawImg(imgEventCompose[0], x, y - 7);
    if (const auto lock = lockOf(item)) drawMenuLock(x, y, *lock);
    if (item == MenuItem::Shop && xWorldMap.freeDrawReady) drawImg(imgFreeGachaInfo, x, y - 70);
}

// The bottom row's edit button is locked as its menu item is, but carries no lock mark.
void drawShortcutMarks(MenuItem item, int x, int y) {
    if (item != MenuItem::Edit) drawItemMarks(item, x, y, true);
}

// The numbers are tutorial steps. Each also stands in drawToggle's lists: while the menu is shut
// the hint points at the toggle, and once it is open, at the item. A step added in one place needs
// its entry in the other.
void addItemTargets(MenuItem item, Point at) {
    constexpr HintSide kSide = HintSide::UpperLeft;
    if (item == MenuItem::Shop) {
        addTutoKeyAt({3001}, at, "다양한 아이템을 구매할 수 있는\n상점으로 이동하실 수 있습니다.", kSide);
        addTutoKeyAt({5001, 8001, 17003, 18003, 19001, 26001, 29002}, at, kNoHint, kSide);
    } else if (item == MenuItem::StageEdit) {
        addTutoKeyAt({27002, 28000}, at, "스테이지를 편집할 수 있는 메뉴입니다.", kSide);
    } else if (item == MenuItem::Characters) {
        addTutoKeyAt({30002}, at, "캐릭터 메뉴를 선택하시면 보유하신\n캐릭터의 상세정보를 보실 수 있습니다.", kSide);
    }
}

void drawToggle(Point at) {
    drawButton(xWorldMapUi.buttons.corner, atlasFrame(kToggleFrame), at.x, at.y);
    if (xWorldMap.freeDrawReady) drawImg(imgFreeGachaInfo, at.x, at.y - 80);
    // From here on the open menu's items are the targets.
    if (xWorldMapUi.menuOpen) return;
    addTutoKeyAt({3001}, at, "게임 플레이중 자주 사용되는\n기능들을 펼칠 수 있습니다.", HintSide::UpperLeft);
    addTutoKeyAt({5001, 8001, 17003, 18003, 19001, 26001, 27002, 28000, 29002, 30002}, at, kNoHint,
                 HintSide::UpperLeft);
}

// One tick; returns how far the drawer is pushed off the screen.
int stepEtcUi() {
    if (xEtcUi.state == EtcState::Closed) return kEtcClosedOffset;
    if (xEtcUi.state == EtcState::Open) return 0;
    const bool opening = xEtcUi.state == EtcState::Opening;
    const auto& offsets = opening ? kEtcOpening : kEtcClosing;
    const int offset = curveAt(offsets, xEtcUi.step);
    // The last offset is still returned in the tick that changes the state. Opening thus gives
    // 126, 62, 30, 14, 6, 2, and then 0 from the Open state.
    if (++xEtcUi.step >= countOf(offsets)) xEtcUi.state = opening ? EtcState::Open : EtcState::Closed;
    return offset;
}

}  // namespace

void prcSwitchMenu() {
    xWorldMapUi.menuMode = kMenuItems;
    int& position = xWorldMapUi.menuPosition;
    // One step per call in either direction, so a menu that is toggled halfway turns back from
    // where it is.
    position = std::clamp(position + (xWorldMapUi.menuOpen ? 1 : -1), 0, kMenuOpenPosition);
}

void drawMenuShortcuts() {
    // Has to keep the order of kMenuShortcuts, since both are read by the same place.
    const std::array faces{&imgEditIcon, &imgDanceShopIcon, &imgCharacterShopIcon};
    const int y = lcdH - 52 + xWorldMapUi.slide;
    for (int place = 0; place < countOf(kMenuShortcuts); ++place) {
        const int x = lcdW - 190 - kItemSpacing * place;
        drawButton(xWorldMapUi.buttons.shortcuts[place], *faces[place], x, y);
        drawShortcutMarks(kMenuShortcuts[place], x, y);
    }
}

void drawSwitchMenu(int x, int y) {
    // The toggle sinks by the same position that lifts the items, so the two movements stay in
    // step.
    drawToggle({x, y + curveAt(kToggleSink, xWorldMapUi.menuPosition)});
    for (int place = 0; place < std::min(xWorldMapUi.menuMode, kMenuItems); ++place) {
        const MenuItem item{place};
        const Point at{x - 125 - kItemSpacing * place, y + 130 + curveAt(kItemRise, riseOf(place))};
        // The items and their areas are kept up while the menu is shut as well; keySwitchMenu
        // looks at them only when it is open.
        drawButton(xWorldMapUi.buttons.menuItems[place], menuItemFace(item), at.x, at.y);
        drawItemMarks(item, at.x, at.y);
        if (xWorldMapUi.menuOpen) addItemTargets(item, at);
    }
}

void drawEtcUi() {
    int offset = kEtcClosedOffset;
    // One step for each tick that has passed, so the drawer's speed does not depend on the frame
    // rate; only the last offset is drawn.
    for (int tick = 0; tick < xGame.ticks; ++tick) offset = stepEtcUi();

    const Cutout panel = imgEtcUiBg;
    const int left = lcdW - panel.w + offset;
    drawImg(panel, left, cy - 90, Anchor::Left);
    // Moves with the drawer and reaches 40 pixels to either side of its left edge, so it can be
    // pressed in both resting states.
    xEtcUi.tab = {left - 40, cy - 100 - panel.h / 2, 80, panel.h / 2};

    int slot = 0;
    const auto addIcon = [&](XTOUCH& touch, const XIMG& face) {
        // Fills rows of four: slot 3 ends row 0 and slot 4 begins row 1. The event icons take a
        // slot only while their event is on, so the others close up.
        const auto [row, column] = std::div(slot++, kEtcColumns);
        drawButton(touch, face, left + kEtcSpacing * (column + 1), cy - 130 + kEtcSpacing * row);
    };
    HudButtons& buttons = xWorldMapUi.buttons;
    addIcon(buttons.dailyBonus, imgTodayBonusIcon);
    if (xEventStateData.attendanceOn) addIcon(buttons.eventDailyBonus, imgEventTodayBonusIcon);
    if (xEventStateData.levelRewardsOn) addIcon(buttons.eventLevelUp, imgEventLvUpIcon);
    addIcon(buttons.platform, imgVanto[0]);
    addIcon(buttons.coupon, imgCouponIcon);
}
