/*
 * Moves lists by finger, by momentum and by mouse wheel, and works out which rows show. On
 * drawing, scrollList stores the layout, advances the motion tick by tick, registers the list for
 * the wheel and returns its rows. The feed functions take the touch: a move shifts the offset, and
 * a release leaves a velocity that later ticks use up. Wheel turns and taps rely on the item size,
 * slots and floor that the last layout stored.
 */
#include "runtime/scroll.h"

#include <climits>
#include <cmath>
#include <utility>

#include "runtime/draw.h"
#include "runtime/pictures.h"
#include "runtime/stage.h"

namespace {

constexpr int kFlingFactor = 3;
constexpr int kFastestFling = 100;
constexpr int kRestingSpeed = 2;

// A notch of the wheel moves a list by one row, small rows by as many as come to about this, and a page by this.
constexpr int kNotchPixels = 76;
constexpr int kLargestRowOfANotch = 300;
constexpr int kMostWheelLists = 16;

base::Record<int> currentGeneration = 0;

// A list as the last frame showed it.
struct WheelList {
    XDRAGSCROLL* list = nullptr;
    Rect window;
    ScrollMode mode = ScrollMode::Pixels;
    bool wrap = false;
    bool overRows = false;  // the window is where its rows lie, not only the clip that they are drawn in
};

base::Record<List<WheelList, kMostWheelLists>> wheelLists;  // in the order drawn

// A list of whole items moves only by whole notches, so the parts that a touchpad sends add up.
struct HeldNotches {
    const XDRAGSCROLL* list = nullptr;
    float notches = 0;
};

base::Record<HeldNotches> heldNotches;

void dropStaleFinger(XDRAGSCROLL& list) {
    if (list.generation != currentGeneration) dragScrollInit(list);
}

// One tick of the way back from an overshoot, which keeps its sign.
int easedBack(int overshoot) {
    // A third of the overshoot goes in each tick, but at least one pixel, so that it does reach 0:
    // 10 becomes 7, 5, 4, 3, 2, 1, 0. Must not be given 0, which would come back as 1.
    const int least = overshoot > 0 ? 1 : -1;
    return overshoot - (overshoot / 3 != 0 ? overshoot / 3 : least);
}

void moveFinger(XDRAGSCROLL& list, int position) {
    list.previousFinger = std::exchange(list.finger, position);
    // The first position after a press only sets the anchor; the list moves from the second one
    // on.
    if (list.previousFinger) list.offset += position - *list.previousFinger;
}

void fling(XDRAGSCROLL& list) {
    if (list.previousFinger && list.previousFinger != list.finger) {
        // Three times the finger's last step, within the limit: a step of 12 gives 36, one of 50
        // is cut to 100.
        list.velocity = std::clamp(kFlingFactor * (*list.finger - *list.previousFinger), -kFastestFling, kFastestFling);
    }
    list.finger.reset();
    list.previousFinger.reset();
}

void coast(XDRAGSCROLL& list) {
    list.offset += list.velocity;
    list.velocity -= list.velocity / 2;
    // Halving whole numbers would stall at 1, so slow speeds are cut to 0. A fling of 36 moves the
    // list by 36, 18, 9, 5 and 3 pixels, then stops.
    if (std::abs(list.velocity) <= kRestingSpeed) list.velocity = 0;
}

void stopAt(XDRAGSCROLL& list, int first, int offset) {
    list.first = first;
    list.offset = offset;
    list.velocity = 0;
}

void bounceAtEnds(XDRAGSCROLL& list) {
    const int last = std::max(list.count - 1, 0);
    if (list.first < 0) {
        // A list thrown past an end is put back on its end item, a third of an item out, and the
        // next ticks ease that away. An empty list is held at item 0.
        stopAt(list, 0, list.itemSize / 3);
    } else if (list.first > last) {
        stopAt(list, last, -list.itemSize / 3);
    } else if ((list.first == 0 && list.offset > 0) || (list.first == last && list.offset < 0)) {
        stopAt(list, list.first, easedBack(list.offset));
    }
}

void settleOnItem(XDRAGSCROLL& list, bool wrap) {
    // Carries whole items from the offset over to `first`: with items of 100, an offset of 130
    // moves `first` back by one and leaves 30. The item size must be above 0, or these loops would
    // not end.
    for (; list.offset >= list.itemSize / 2; list.offset -= list.itemSize) --list.first;
    for (; list.offset < -list.itemSize / 2; list.offset += list.itemSize) ++list.first;
    if (wrap && list.count > 0) {
        // Adding the count before the second remainder brings a negative index into range: -1 of 5
        // becomes 4.
        list.first = (list.first % list.count + list.count) % list.count;
    } else {
        bounceAtEnds(list);
    }
    if (!list.finger && list.velocity == 0 && list.offset != 0) {
        // Once the fling is spent, this pulls the list onto the nearest item: away from the ends,
        // an offset of 30 gets a speed of -16 and goes 14, 6, 2, 0. Without the extra pixel, an
        // offset of 1 would get no speed and stay.
        list.velocity = -list.offset / 2 + (list.offset > 0 ? -1 : 1);
    }
}

void settleInRange(XDRAGSCROLL& list) {
    if (list.offset > 0) {
        list.offset = easedBack(list.offset);
        list.velocity = 0;
    } else if (list.offset < list.floor) {
        list.offset = list.floor + easedBack(list.offset - list.floor);
    }
    // Here the offset is the whole position and `first` follows from it: -250 with items of 100
    // gives 2.
    list.first = -list.offset / list.itemSize;
}

void addWheelList(XDRAGSCROLL& list, ScrollMode mode, bool wrap, const Rect& window) {
    const bool overRows = window.w > 0;
    const Rect seen = overRows ? window : openClipArea().value_or(Rect{0, 0, lcdW, lcdH});
    // The entry keeps a pointer, so the list must live until forgetWheelLists drops it.
    wheelLists.add({&list, seen, mode, wrap, overRows});
}

bool isInside(const Rect& area, Point point) {
    return point.x >= area.x && point.x < area.x + area.w && point.y >= area.y && point.y < area.y + area.h;
}

bool canTurn(const WheelList& shown) {
    return shown.mode == ScrollMode::Items ? shown.list->count > 1 : shown.list->floor < 0;
}

// How far the rows lie from the point: 0 over them; for a list known only by its clip, from the line of its rows.
int rowsDistance(const WheelList& shown, Point at) {
    if (shown.overRows) return 0;
    const XDRAGSCROLL& list = *shown.list;
    return list.axis == Axis::Vertical ? std::abs(at.x - list.x) : std::abs(at.y - list.y);
}

// Of the lists that reach the point, the one whose rows lie nearest; of those whose rows all lie under it, one with
// something to scroll before one without; then the one drawn last, which lies on top.
const WheelList* wheelListAt(Point at) {
    const WheelList* chosen = nullptr;
    std::pair<int, bool> best{INT_MAX, true};
    for (const WheelList& shown : wheelLists) {
        if (!isInside(shown.window, at)) continue;
        const std::pair<int, bool> rank{rowsDistance(shown, at), !canTurn(shown)};
        // Pairs compare by distance first, then false, a list that can turn, before true. Taking
        // equals too lets the list drawn later win a tie.
        if (rank <= best) {
            best = rank;
            chosen = &shown;
        }
    }
    return chosen;
}

int notchPixels(const XDRAGSCROLL& list) {
    const int row = list.itemSize;
    // Rows of 20 move by three, 60 pixels; a row of 100 moves by itself; one of 400 counts as a
    // page and moves by 76.
    return row > kLargestRowOfANotch ? kNotchPixels : row * std::max(1, kNotchPixels / row);
}

void turnByItems(const WheelList& shown, float notches) {
    XDRAGSCROLL& list = *shown.list;
    // A fraction held for another list must not move this one. On one list, two parts of 0.6 add
    // up to 1.2: the second turns one item and 0.2 stays held.
    if (heldNotches.list != &list) heldNotches = {&list, 0};
    heldNotches.notches += notches;
    const int whole = static_cast<int>(heldNotches.notches);
    heldNotches.notches -= static_cast<float>(whole);

    const int first = list.first - whole;
    const int last = std::max(list.count - 1, 0);
    list.first =
        shown.wrap && list.count > 0 ? (first % list.count + list.count) % list.count : std::clamp(first, 0, last);
    list.offset = 0;
}

void turnByPixels(XDRAGSCROLL& list, float notches) {
    const int moved = static_cast<int>(std::lround(notches * static_cast<float>(notchPixels(list))));
    // The wheel stops dead at the ends, with no overshoot to ease back. The inner minimum keeps
    // the bounds in order should `extra` lift the floor above 0.
    list.offset = std::clamp(list.offset + moved, std::min(list.floor, 0), 0);
    list.first = -list.offset / list.itemSize;
}

ListRows visibleRows(const XDRAGSCROLL& list, const ListLayout& layout) {
    ListRows rows;
    for (int slot = 0; slot < list.slots && list.count > 0; ++slot) {
        const int index = layout.wrap ? (list.first + slot) % list.count : list.first + slot;
        if (index < 0 || index >= list.count) continue;
        // By pixels the offset counts from item 0, by items from the first slot. With an offset of
        // -250 and items of 100, slot 0 shows item 2 at 200 - 250 = -50.
        const int along = list.offset + list.itemSize * (layout.mode == ScrollMode::Pixels ? index : slot);
        const bool vertical = list.axis == Axis::Vertical;
        rows.add({index, slot, list.x + (vertical ? 0 : along), list.y + (vertical ? along : 0)});
    }
    return rows;
}

}  // namespace

void dragScrollInit(XDRAGSCROLL& list) {
    list.finger.reset();
    list.previousFinger.reset();
    list.dragged = false;
    list.generation = currentGeneration;
}

// Reaches the lists without knowing them: the higher number makes their fingers stale, and
// dropStaleFinger lets go when a list is next keyed or ticked.
void releaseAllLists() { ++currentGeneration; }

void offerToWheel(XDRAGSCROLL& list, ScrollMode mode, const Rect& window) { addWheelList(list, mode, false, window); }

bool scrollByWheel(Point at, float notches) {
    const WheelList* shown = wheelListAt(at);
    if (!shown) return false;
    XDRAGSCROLL& list = *shown->list;
    // A list without a layout still takes the turn, but must not reach the divisions by its item
    // size.
    if (list.itemSize <= 0) return true;
    list.velocity = 0;
    shown->mode == ScrollMode::Items ? turnByItems(*shown, notches) : turnByPixels(list, notches);
    return true;
}

void forgetWheelLists() { wheelLists.clear(); }

void dragScrollSet(XDRAGSCROLL& list, int x, int y, int count, int itemSize, int visible, int extra) {
    list.x = x;
    list.y = y;
    list.count = count;
    list.itemSize = itemSize;
    list.slots = visible + 1;
    // The offset at which the last row meets the end of the view: 10 items of 50 with 4 visible
    // give 50 * (4 - 10) = -300, plus `extra`. With fewer items than visible rows, `extra` does
    // not count.
    list.floor = count < visible ? 0 : extra + itemSize * (visible - count);
}

void dragScrollKey(XDRAGSCROLL& list, ScrollKey key) {
    dropStaleFinger(list);
    if (key == ScrollKey::ReleaseX || key == ScrollKey::ReleaseY) {
        fling(list);
        return;
    }
    list.velocity = 0;
    // Stays set until the finger is let go, so a touch that was once a drag cannot end as a tap.
    list.dragged = list.dragged || isDrag();
    if (key == ScrollKey::MoveX) {
        moveFinger(list, xTouch.x);
    } else if (list.finger != xTouch.y) {  // a sideways move keeps the fling
        moveFinger(list, xTouch.y);
    }
}

void dragScrollPrc(XDRAGSCROLL& list, ScrollMode mode, bool wrap) {
    if (list.itemSize <= 0) return;
    dropStaleFinger(list);
    coast(list);
    if (mode == ScrollMode::Items) {
        settleOnItem(list, wrap);
    } else {
        settleInRange(list);
    }
}

int dragScrollPrcTouch(const XDRAGSCROLL& list, std::span<const XTOUCH> rows) {
    const int slot = touchedIndex(rows.first(std::min(list.slots, countOf(rows))));
    const int index = list.first + slot;
    // Slots beyond the last item have rectangles too, so a touch there must give kNone.
    return slot != kNone && index >= 0 && index < list.count ? index : kNone;
}

ListRows scrollList(XDRAGSCROLL& list, const ListLayout& layout, int count) {
    list.axis = layout.axis;
    dragScrollSet(list, layout.x, layout.y, count, layout.itemSize, layout.visible, layout.extra);
    for (int tick = 0; tick < xGame.ticks; ++tick) dragScrollPrc(list, layout.mode, layout.wrap);
    addWheelList(list, layout.mode, layout.wrap, layout.window);
    return visibleRows(list, layout);
}

bool feedListTapped(XDRAGSCROLL& list) {
    const bool vertical = list.axis == Axis::Vertical;
    if (!isRelease()) {
        if (isPress()) dragScrollInit(list);  // the last release may have gone to a popup
        dragScrollKey(list, vertical ? ScrollKey::MoveY : ScrollKey::MoveX);
        return false;
    }
    dragScrollKey(list, vertical ? ScrollKey::ReleaseY : ScrollKey::ReleaseX);
    // Read after the release has set the fling and before dragScrollInit clears the flag.
    const bool tapped = !list.dragged;
    dragScrollInit(list);
    return tapped;
}

int feedList(XDRAGSCROLL& list, std::span<const XTOUCH> rows) {
    return feedListTapped(list) ? dragScrollPrcTouch(list, rows) : kNone;
}

int feedListWithin(XDRAGSCROLL& list, std::span<const XTOUCH> rows, const Rect& area) {
    const bool inside = touchCheck({area.x, area.y, area.w, area.h});
    if (isPress() && !inside) {
        swallowTouch();
        return kNone;
    }
    // A release outside the area still goes through here, so that the drag ends and flings; its
    // item is then dropped.
    const int item = feedList(list, rows);
    return inside ? item : kNone;
}

void setFastScroll(int x, int y, int length, int height, XDRAGSCROLL& list) {
    xFastScroll = {{x, y, length, height}, &list};
}

void drawFastScroll() {
    const auto& [bar, list] = xFastScroll;
    if (!list) return;
    const int along = list->floor == 0 ? 0 : bar.w * list->offset / list->floor;
    drawImg(imgFastScroll, bar.x + along, bar.center().y);
}

bool keyFastScroll() {
    const auto& [bar, list] = xFastScroll;
    if (!list || touchTypeTemp != TouchEvent::Press || !touchCheck(bar)) return false;
    // Reverses the sum in drawFastScroll: on a bar 200 wide with a floor of -300, a touch 50 from
    // its left end gives -75.
    list->offset = list->floor * (xTouch.center().x - bar.x) / bar.w;
    return true;
}
