#pragma once

// What the facilities' screens and the staff choices are made of.

#include "club/screen.h"
#include "runtime/icons.h"
#include "runtime/popup.h"
#include "runtime/scroll.h"
#include "runtime/text.h"

// A character doing its job, as on a card.
void drawAtWork(int character, int x, int y, int percent = 100);

// A rectangle that acts as the close button and the back key's target, with the button in its middle.
void drawCloseArea(XTOUCH& touch, const XTOUCH& area);

// The caption of a button that is painted into its window.
void drawLink(XTOUCH& touch, const XTOUCH& area, std::string_view caption);

// Lists of cards side by side.

constexpr int kColumnWidth = 262;

struct ColumnLayout {
    ListLayout list;
    Rect clip;
};

// The window of the drinks and of the staff.
constexpr ColumnLayout kTallColumns{{Axis::Horizontal, cx - 408, cy + 65, kColumnWidth, 4, 20},
                                    {cx - 534, 0, 1056, lcdH}};
constexpr XTOUCH kTallWindowClose{cx + 520, cy - 285, 80, 80};
constexpr XTOUCH kTallWindowLink = XTOUCH::centered(cx + 440, cy - 185, 170, 54);

struct Columns {
    XDRAGSCROLL scroll;
    std::array<XTOUCH, 10> buttons{};  // of those that are visible
    std::array<XTOUCH, 10> bodies{};
};

template <class Draw>
void drawColumns(Columns& columns, const ColumnLayout& layout, int count, Draw draw) {
    constexpr int kBodySize = 180;
    ScopedClip clip(layout.clip);
    for (const ListRow& column : scrollList(columns.scroll, layout.list, count)) {
        columns.bodies[column.slot] = XTOUCH::centered(column.x, column.y, kBodySize, kBodySize);
        draw(column, columns.buttons[column.slot]);
    }
}

// Drags the list. Gives the item whose button or body was tapped, or kNone; it plays no sound.
int tappedColumn(Columns& columns, const ColumnLayout& layout);

// The button at the foot of a tall column, with a caption, a price in notes, or the reason why it cannot be used.
void drawColumnButton(XTOUCH& touch, const ListRow& column, std::string_view caption, bool enabled = true);
void drawNotesButton(XTOUCH& touch, const ListRow& column, int price);

// Over the veil of a column that needs a higher level.
void drawLevelLock(const ListRow& column, int level);

// The club stays open for picking further idle facilities, under a banner.

void drawPickBanner(XTOUCH& close, std::string_view text);

// Pans and closes. True for a tap on the club.
bool tappedClub(const XTOUCH& close, const ScreenTouch& touch);

// The panel about one working facility: what goes on there, a gauge, one value in the corner, and two buttons.

struct InfoLayout {
    XIMG& background;
    bool staffed = false;   // shows who works there, at the left of what goes on
    bool discards = false;  // has a discard button before the gauge
    int gaugeY = cy + 75;
    int buttonsY = cy + 151;
    int closeTop = cy - 210;
};

struct InfoButtons {
    XTOUCH close;
    XTOUCH side;  // the staff, or the menu
    XTOUCH main;  // finishes or collects
    XTOUCH discard;
};

void infoPanelPictures(bool load);

// The window, what is going on, and the side button.
void drawInfoPanel(const InfoLayout& layout, InfoButtons& buttons, std::string_view message, std::string_view side);

void drawInfoStaff(int character);
void drawInfoValue(std::string_view text);
void drawInfoValue(Icon icon, std::string_view text);
void drawInfoGauge(const InfoLayout& layout, int value, int full, std::string_view text = {});
void drawDiscardButton(const InfoLayout& layout, InfoButtons& buttons, int x, int margin = 0);
void drawCollectButton(const InfoLayout& layout, InfoButtons& buttons, std::string_view caption);

// Offers to finish for pop, and to collect once no seconds are left.
void drawFinishButton(const InfoLayout& layout, InfoButtons& buttons, int secondsLeft);

// Opens `question` when the player has the pop.
void offerToFinish(int secondsLeft, Popup question);
