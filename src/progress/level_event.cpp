// The level event's rewards, which are claimed one after the other.

#include "progress/levels.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/loading.h"
#include "runtime/tables/events.h"
#include "runtime/text.h"
#include "server/player.h"
#include "server/queue.h"

namespace {

constexpr int kRowHeight = 100;
constexpr Rect kListArea{cx - 220, cy - 210, 720, 500};
// Positions are row centers, hence the halves. An area of 500 holds five rows of 100.
constexpr ListLayout kList{.x = kListArea.x + kListArea.w / 2,
                           .y = kListArea.y + kRowHeight / 2,
                           .itemSize = kRowHeight,
                           .visible = kListArea.h / kRowHeight};
constexpr XTOUCH kClose{cx + 450, cy - 325, 80, 80};
constexpr Color kLevelColor{177, 86, 255};

base::Loaded<std::array<XIMG, 2>> imgEventLvUp = pictureSet<2>("eventlvup%d.chs");  // the window, a row

// Only the row at claimable can be claimed, which enforces the order of the rewards. The range
// check must come before the table is read, as claimable may lie past the last row and a tap may
// have hit no row.
bool mayClaim(int row) {
    return row == xEventLvUp.claimable && inRange(row, xEventLvUpData) && xPlayer.lv >= xEventLvUpData[row].level;
}

void drawClaimButton(int row, int x, int y) {
    const bool lit = mayClaim(row);
    drawImg(atlasFrame(kConfirmButtonFrame).row(lit, 2), x, y);
    gDrawStringBold(x, y, "보상받기", Anchor::Center, 25, kWhite, lit ? kConfirmOutline : kDisabledOutline);
    if (xEventLvUp.claiming) drawConecting(x, y);
}

void drawRow(const ListRow& row) {
    const auto& [level, reward] = xEventLvUpData[row.index];
    drawButton(xEventLvUp.rows[row.slot], imgEventLvUp[1], row.x, row.y);
    gDrawString(row.x - 222, row.y, format("%d", level), Anchor::Right, 30, kLevelColor);
    drawIconGiftType(row.x - 140, row.y, reward, IconSize::Full);
    gDrawString(row.x - 90, row.y, setGiftTypeText(reward), Anchor::Left, 25, kWhite);

    const int buttonX = row.x + 246;
    // Rows before claimable are marked as paid, the one at claimable gets the button, lit or not,
    // and later rows show nothing here.
    if (row.index == xEventLvUp.claimable) drawClaimButton(row.index, buttonX, row.y);
    if (row.index < xEventLvUp.claimable) gDrawString(buttonX, row.y, "지급완료", Anchor::Center, 25, kTextTan);
}

}  // namespace

void drawEventLvUp() {
    drawImg(imgEventLvUp[0], cx, cy);
    setCloseArea(xEventLvUp.close, kClose);
    // Set after the window is drawn, so that only the rows are cut at the list's edges.
    ScopedClip clip(kListArea);
    std::ranges::for_each(scrollList(xEventLvUp.list, kList, xEventLvUpData.size()), drawRow);
}

void keyEventLvUp(const ScreenTouch&) {
    // Until the claim is settled the window can be neither used nor closed.
    if (xEventLvUp.claiming) return;
    if (pressed(xEventLvUp.close)) return closeScreen(Screen::EventLvUp);
    const int tapped = feedList(xEventLvUp.list, xEventLvUp.rows);
    // A row scrolled halfway out is clipped on screen, but its touch area can reach past the list,
    // so the touch itself must lie inside.
    if (!mayClaim(tapped) || !touchCheck({kListArea.x, kListArea.y, kListArea.w, kListArea.h})) return;
    // Set before the event is queued, so that another tap cannot claim the same row twice.
    // claimable does not move here.
    xEventLvUp.claiming = true;
    addNetEvent(NetEvent::EventLvUp);
}

void eventLvUpPictures(bool load) { loadOrFreePictures(load, {imgEventLvUp}); }
