/*
 * Shows the player's dances as a scrolling grid, with a panel over it for selling or composing the
 * one tapped. The state is kept in xDanceList: initDanceList copies the owned dances into it, and
 * has to run before drawing and again when a sale changes the stock. A tap stores the picked dance
 * and opens the panel, and from then on touches go to the panel until it closes. sellPickedDance
 * relies on that stored pick when it carries out the sale.
 */
#include "manage/dance_list.h"

#include "club/counters.h"
#include "manage/cards.h"
#include "manage/collection.h"
#include "manage/compose.h"
#include "manage/dances.h"
#include "manage/new_marks.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "server/messages/inventory.h"

namespace {

base::Loaded<XIMG> imgDanceListBg{"dancelistbg.chs"};
base::Loaded<XIMG> imgDanceListSlot{"dancelistslot.png"};
base::Loaded<XIMG> imgDanceListInfoBg{"dancelistinfobg.chs"};

constexpr GridLayout kGrid{.lines = {Axis::Horizontal, cx - 468, cy - 31, 182, 7, -160},
                           .lanes = 2,
                           .lanePitch = 212,
                           .window = {cx - 560, cy - 140, 1114, 430}};

constexpr XTOUCH kClose{cx + 510, cy - 310, 100, 100};
constexpr XTOUCH kCollection = XTOUCH::centered(cx + 457, cy - 183, 160, 60);
constexpr XTOUCH kCloseDetail{cx + 150, cy - 215, 80, 80};
constexpr XTOUCH kSell = XTOUCH::centered(cx - 110, cy + 175, 180, 80);
constexpr XTOUCH kCompose = XTOUCH::centered(cx + 110, cy + 175, 180, 80);

void drawCell(int dance, int x, int y) {
    drawImg(imgDanceListSlot, x, y);
    gDrawString(x, y - 72, danceData(dance).name, Anchor::Center, 25, kCardTextColor);
    drawScaledDanceIcon(x, y - 8, dance, 115);
    drawDanceScore(x, y + 61, dance);
    drawCopiesBadge(x + 39, y + 32, xInventoryDance[dance]);
    if (checkNewDance(dance)) drawNewBadge(x + 64, y - 80);
}

// A dance whose grade canCompose refuses ends in a notice, and no screen is opened. Otherwise the
// dance is stored as the base before the compose screen opens.
void startComposition(int dance) {
    if (!canCompose(danceData(dance).grade)) return showNotice("6성 댄스는 합성 하실수 없습니다.");
    xDanceCompose.base = dance;
    openScreen(Screen::DanceCompose);
}

void keyDetail() {
    if (pressed(kCloseDetail)) {
        xDanceList.detailOpen = false;
    } else if (pressed(kSell)) {
        openPopup(Popup::SellDance);
    } else if (pressed(kCompose)) {
        startComposition(xDanceList.pickedDance);
    }
}

}  // namespace

void initDanceList() { xDanceList.dances = ownedDances(); }

void drawDanceList() {
    drawImg(imgDanceListBg, cx, cy);
    if (xEventCompose.danceDiscount) drawImg(imgEventCompose[1], cx - 473, cy - 240);
    setBackTarget(kClose);
    drawButtonCaption(kCollection, "댄스도감", 30, kLinkOutline);
    {
        ScopedClip clip(kGrid.window);
        for (const auto& [index, at] : scrollGrid(xDanceList.grid, kGrid, xDanceList.dances.size())) {
            drawCell(xDanceList.dances[index], at.x, at.y);
        }
    }
    // The panel is drawn last and outside the clip, so it covers the grid, and its own back target
    // is set after the list's.
    if (xDanceList.detailOpen) drawDanceListInfo();
}

void drawDanceListInfo() {
    const XDANCEDATA& dance = danceData(xDanceList.pickedDance);
    drawPopupBg();
    drawImg(imgDanceListInfoBg, cx, cy);
    setBackTarget(kCloseDetail);

    gDrawString(cx, cy - 88, dance.name, Anchor::Center, 25, kTextBrown);
    drawScaledDanceIcon(cx, cy + 5, xDanceList.pickedDance, 150);
    gDrawString(cx - 26, cy + 100, "댄스", Anchor::Center, 25, kTextTan);
    gDrawString(cx + 6, cy + 100, setCommaNum(dance.score), Anchor::Left, 30, kTextBrown);
    drawButtonCaption(kSell, "판매", 30, kCancelOutline);
    drawButtonCaption(kCompose, "합성", 30, kActionOutline);
}

void keyDanceList(const ScreenTouch&) {
    if (xDanceList.detailOpen) return keyDetail();

    if (pressed(kClose)) {
        closeScreen(Screen::DanceList);
        // The marks are cleared on the way out, so the badges for new dances can stay visible
        // during the visit.
        clearNewDanceIcons();
    } else if (pressed(kCollection)) {
        openCollection(Screen::DanceList, CollectionKind::Dances);
    } else if (const int* dance = elementAt(xDanceList.dances, feedGrid(xDanceList.grid))) {
        xDanceList.pickedDance = *dance;
        xDanceList.detailOpen = true;
    }
}

void danceListPictures(bool load) {
    loadOrFreePictures(load, {imgDanceListBg, imgDanceListSlot, imgDanceListInfoBg});
    if (!load) freeDanceAndCharacterIcons();
}

int pickedDanceSellPrice() { return tuning(Tuning::SellPriceByGrade, danceData(xDanceList.pickedDance).grade); }

// The stock has to drop before initDanceList reads it again: selling one of two copies keeps the
// dance in the list, while selling the last one takes it out. The panel closes too, since its
// dance may no longer be owned.
void sellPickedDance() {
    earn(Currency::Gold, pickedDanceSellPrice(), "댄스 판매");
    requestSellDance(xDanceList.pickedDance);
    --xInventoryDance[xDanceList.pickedDance];
    initDanceList();
    xDanceList.detailOpen = false;
}
