// The overlay that lists what a draw can give.

#include "manage/draws.h"
#include "manage/interior_shop.h"
#include "manage/price_button.h"
#include "runtime/button.h"
#include "runtime/scroll_grid.h"
#include "runtime/tables/gifts.h"

namespace {

constexpr int kIconPercent = 60;
constexpr GridLayout kGrid{.lines = {.x = cx - 180, .y = cy - 80, .itemSize = 60, .visible = 4, .extra = -20},
                           .lanes = 7,
                           .lanePitch = 60,
                           .window = {0, cy - 116, lcdW, 234}};

struct XGACHAINFO {
    Prize prize = Prize::Character;
    List<int, 512> items;
    ScrollGrid grid;
    XTOUCH confirm;
};

base::Record<XGACHAINFO> xGachaInfo;
base::Loaded<XIMG> imgGachaInfo{"gachainfo0.png"};

bool admits(GachaJobs jobs, Job job) {
    switch (jobs) {
        case GachaJobs::Any: return true;
        case GachaJobs::Dancer: return job == Job::Dancer;
        case GachaJobs::Dj: return job == Job::Dj;
        case GachaJobs::Bartender: return job == Job::Bartender;
        case GachaJobs::Ticketer: return job == Job::Ticketer;
    }
    // Reached only by a value outside the enumeration; such an entry admits nobody.
    return false;
}

// Dances go by their group alone.
bool gives(const DrawProduct& product, Prize prize, int item) {
    const int group = prize == Prize::Dance ? danceData(item).gachaGroup : characterData(item).gachaGroup;
    return std::ranges::any_of(product.gachaTables, [&](int table) {
        return std::ranges::any_of(gachaData(table).entries, [&](const GachaEntry& entry) {
            return entry.group == group && (prize == Prize::Dance || admits(entry.jobs, characterData(item).job));
        });
    });
}

}  // namespace

// The result holds at most 512 items and is sorted with the highest grade first.
List<int, 512> drawContents(const DrawProduct& product) {
    const Prize prize = product.prize;
    List<int, 512> items;
    for (const int item : collectibles(prize)) {
        if (gives(product, prize, item)) items.add(item);
    }
    exchangeSort(items, [&](int a, int b) { return gradeOf(prize, a) > gradeOf(prize, b); });
    return items;
}

// Replacing the whole record also resets the grid, so no scroll position carries over from the
// last product. The picture loaded here is freed when keyGachaInfo closes the overlay, so the two
// have to stay paired.
void setGachaInfo() {
    const DrawProduct& product = drawProduct(xInteriorShop.picked);
    xGachaInfo = {.prize = product.prize, .items = drawContents(product)};
    playState = PlayState::GachaInfo;
    loadImg(imgGachaInfo);
}

void drawGachaInfo() {
    drawPopupBg();
    drawImg(imgGachaInfo, cx, cy);
    drawShopConfirmButton(xGachaInfo.confirm, cx, cy + 174);

    // The clip and the scale last until the function returns, so the background and the button
    // have to be drawn before them.
    ScopedClip clip(kGrid.window);
    ScopedScale scale(kIconPercent);
    for (const auto& [index, at] : scrollGrid(xGachaInfo.grid, kGrid, xGachaInfo.items.size())) {
        drawPrizeIcon(xGachaInfo.prize, xGachaInfo.items[index], at.x, at.y);
    }
}

void keyGachaInfo(const ScreenTouch&) {
    // The button's area is filled in by drawGachaInfo, and the grid gets the touch only when the
    // button was not pressed.
    if (pressed(xGachaInfo.confirm)) {
        playState = PlayState::None;
        freeImg(imgGachaInfo);
    } else {
        feedGrid(xGachaInfo.grid);
    }
}
