#pragma once

// Scrolling lists. A screen needs two calls:
//
//     for (const ListRow& row : scrollList(xGifts.list, kList, gifts.size())) {  // in its draw function
//         drawButton(xGifts.rows[row.slot], imgGiftSlot, row.x, row.y);
//     }
//
//     const int tapped = feedList(xGifts.list, xGifts.rows);  // in its key function, after the buttons
//
// The mouse wheel turns whatever list was drawn under the pointer in the last frame, with no help from the screen.

#include <optional>
#include <span>

#include "runtime/draw.h"
#include "runtime/touch.h"

enum class Axis { Horizontal, Vertical };

enum class ScrollMode {
    Items = 0,  // comes to rest on a whole item
    Pixels = 1,
};

enum class ScrollKey { MoveX = 0, ReleaseX = 1, MoveY = 2, ReleaseY = 3 };

// All zero is a list at its start.
struct XDRAGSCROLL {
    int count = 0;
    int slots = 0;  // visible rows + 1
    int first = 0;  // the item in the first slot
    int x = 0;
    int y = 0;
    int offset = 0;  // by pixels the whole position, from 0 down to `floor`; by items within half an item
    int itemSize = 0;
    int floor = 0;
    int velocity = 0;  // pixels per tick
    Axis axis = Axis::Horizontal;

    std::optional<int> finger;  // along the axis
    std::optional<int> previousFinger;
    bool dragged = false;  // since the press
    int generation = 0;    // of the finger: releaseAllLists makes it stale
};

struct ListLayout {
    Axis axis = Axis::Vertical;
    int x = 0;  // of the first item, unscrolled
    int y = 0;
    int itemSize = 0;
    int visible = 0;
    int extra = 0;  // added to the floor: below 0, the list scrolls that much further
    ScrollMode mode = ScrollMode::Pixels;
    bool wrap = false;
    Rect window;  // where its rows lie, which the wheel reaches; empty: the clip that it is drawn in, else the screen
};

// A list's window over the area where it takes a drag.
constexpr Rect windowOver(const XTOUCH& area) { return {area.x, area.y, area.w, area.h}; }

struct ListRow {
    int index = 0;  // of the item
    int slot = 0;   // 0..visible: the index of its touch rectangles
    int x = 0;
    int y = 0;
};

using ListRows = List<ListRow, 32>;

// Lays the list out, moves it by the ticks of this frame, and gives the rows to draw.
ListRows scrollList(XDRAGSCROLL& list, const ListLayout& layout, int count);

// Drags or flings the list by the current touch. True for the release of a touch that did not drag it.
bool feedListTapped(XDRAGSCROLL& list);

// The same, giving the item that was tapped, or kNone. It plays no sound.
int feedList(XDRAGSCROLL& list, std::span<const XTOUCH> rows);

// The same for a list that is clipped to `area`: only a press inside it drags, and only what is in view can be tapped.
int feedListWithin(XDRAGSCROLL& list, std::span<const XTOUCH> rows, const Rect& area);

// The steps of those calls, for lists that differ.
void dragScrollSet(XDRAGSCROLL& list, int x, int y, int count, int itemSize, int visible, int extra);
void dragScrollPrc(XDRAGSCROLL& list, ScrollMode mode, bool wrap = false);
void dragScrollKey(XDRAGSCROLL& list, ScrollKey key);
// The item whose rectangle, one for each slot, is under the finger, or kNone.
int dragScrollPrcTouch(const XDRAGSCROLL& list, std::span<const XTOUCH> rows);
// Lets go of the list; its position stays.
void dragScrollInit(XDRAGSCROLL& list);

void releaseAllLists();

// The wheel reaches a list that is drawn without `scrollList` only through this, called as it is drawn.
void offerToWheel(XDRAGSCROLL& list, ScrollMode mode, const Rect& window);

// Turns the list under the point by the notches of a wheel, positive away from the player and so towards its first
// rows. Of lists that reach the point it takes the one whose rows lie under it or nearest it; of several, one that
// has something to scroll, and then the one drawn last. False when no list lies there.
bool scrollByWheel(Point at, float notches);

// What was drawn so far is out of the wheel's reach: at the start of each frame, and under a dimmer or a modal.
void forgetWheelLists();

// For entering a club: lets go of every list, and puts those of the shop back at their start.
void initDragScrollInit();

// The bar that moves a horizontal list in one go.
struct XFASTSCROLL {
    XTOUCH bar;
    XDRAGSCROLL* list = nullptr;
};

inline base::Record<XFASTSCROLL> xFastScroll;

void setFastScroll(int x, int y, int length, int height, XDRAGSCROLL& list);
void drawFastScroll();
// True when it took the touch.
bool keyFastScroll();
