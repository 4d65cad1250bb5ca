// Advertisements for packages, which open by themselves once in a run.

#include "progress/event_popups.h"

#include "club/world_map.h"
#include "manage/purchases.h"
#include "progress/quests.h"
#include "runtime/draw.h"
#include "runtime/pictures.h"
#include "runtime/save.h"
#include "runtime/tables/events.h"

namespace {

constexpr int kLastQuietStep = 32;  // of the main quest line

// All of these are painted into the picture.
struct Layout {
    XTOUCH close;
    XTOUCH checkbox;
    // Button i offers the entry's package i; places without a button stay empty.
    std::array<XTOUCH, 4> packages;
};

constexpr XTOUCH kWideClose{cx + 480, cy - 355, 80, 80};
constexpr XTOUCH kWideCheckbox = XTOUCH::centered(cx + 287, cy + 300, 80, 80);
constexpr XTOUCH buttonAt(int left) { return {cx + left, cy + 150, 180, 100}; }

// The entry's layout number picks the row, and row n has n + 1 package buttons.
constexpr Layout kLayouts[] = {
    {{cx + 420, cy - 355, 80, 80}, XTOUCH::centered(cx + 250, cy + 228, 80, 80), {{{cx - 110, cy + 250, 220, 80}}}},
    {kWideClose, kWideCheckbox, {buttonAt(-160), buttonAt(200)}},
    {kWideClose, kWideCheckbox, {buttonAt(-250), buttonAt(0), buttonAt(250)}},
    {kWideClose, kWideCheckbox, {buttonAt(-280), buttonAt(-90), buttonAt(100), buttonAt(290)}},
};

// What has happened to the entries in this run, and the one that is open. Of all this, closeEntry
// saves only the choice to hide an entry for today.
struct XPOPUPEVENT {
    struct Progress {
        bool armed = false;
        bool shown = false;
    };

    // Runs parallel to xPopupEventData: the same index means the same entry.
    std::array<Progress, xPopupEventData.capacity()> entries{};
    int current = 0;
    bool hideToday = false;
    XIMG picture;
};

base::Record<XPOPUPEVENT> xPopupEvent;

const XPOPUPEVENTDATA& currentEntry() { return rowAt(xPopupEventData, xPopupEvent.current); }
const Layout& currentLayout() { return rowAt(kLayouts, currentEntry().layout); }

// First of two conditions: whether the player is now at the place that a trigger waits for.
// prcPopupEvent remembers a yes, so the player may have left again by the time the pop-up opens.
bool arms(PopupTrigger trigger) {
    switch (trigger) {
        case PopupTrigger::Always: return true;
        case PopupTrigger::Shop:
        case PopupTrigger::InsideShop: return onScreen(Screen::InteriorShop);
        case PopupTrigger::Inventory: return onScreen(Screen::CharacterShop);
        case PopupTrigger::Visit: return xWorldMap.visiting;
        case PopupTrigger::Party: return xWorldMap.inParty;
    }
    return false;
}

// Second condition: whether the pop-up may open right now. A Shop entry is armed in the interior
// shop but opens back on the floor of the player's own club, while InsideShop opens in the shop
// itself. The range check rejects trigger values that the enum does not know, and relies on Always
// being its first and InsideShop its last.
bool mayShow(PopupTrigger trigger) {
    if (!inOwnClub() || trigger < PopupTrigger::Always || trigger > PopupTrigger::InsideShop) return false;
    return onScreen(trigger == PopupTrigger::InsideShop ? Screen::InteriorShop : Screen::Floor);
}

// One without a layout could not be closed.
bool isCandidate(const XPOPUPEVENTDATA& entry) {
    // An entry hidden today carries today's number in the save; on another day the two differ and
    // it may show again.
    return inRange(entry.layout, kLayouts) && rowAt(xSaveGame.popupEventDays, entry.number) != xCalendar.day;
}

void openEntry(int index) {
    xPopupEvent.entries[index].shown = true;
    // Must be set before currentEntry is used for the picture below.
    xPopupEvent.current = index;
    xPopupEvent.hideToday = false;
    xPopupEvent.picture = {"eventpopup%d.chs", currentEntry().number};
    loadImg(xPopupEvent.picture);
    playState = PlayState::PopupEvent;
}

void closeEntry() {
    playState = PlayState::None;
    freeImg(xPopupEvent.picture);
    // Null when the entry's number has no place in the save; the choice is then dropped.
    int* dismissedOn = elementAt(xSaveGame.popupEventDays, currentEntry().number);
    if (!xPopupEvent.hideToday || !dismissedOn) return;
    *dismissedOn = xCalendar.day;
    gameSave(SaveSlot::Game);
}

}  // namespace

void prcPopupEvent() {
    if (playState != PlayState::None || xQuest.lines[kMainLine].step <= kLastQuietStep) return;
    for (int index = 0; index < xPopupEventData.size(); ++index) {
        const XPOPUPEVENTDATA& entry = xPopupEventData[index];
        auto& [armed, shown] = xPopupEvent.entries[index];
        if (shown || !isCandidate(entry)) continue;
        // Arming is stored even if the entry cannot open yet. The trigger that arms it need not be
        // the one that lets it open.
        armed = armed || std::ranges::any_of(entry.triggers, arms);
        // The first entry in table order wins, and the others wait for a later call.
        if (armed && std::ranges::any_of(entry.triggers, mayShow)) return openEntry(index);
    }
}

void drawPopupEvent() {
    drawPopupBg();
    drawImg(xPopupEvent.picture, cx, cy);
    const Point checkbox = currentLayout().checkbox.center();
    if (xPopupEvent.hideToday) drawImg(imgPartyOpen_select, checkbox.x, checkbox.y);
    setBackTarget(currentLayout().close);
}

void keyPopupEvent(const ScreenTouch&) {
    const Layout& layout = currentLayout();
    const auto& packages = currentEntry().packages;
    for (int button = packages.size() - 1; button >= 0; --button) {
        if (pressed(layout.packages[button])) return offerPackage(packages[button]);
    }
    if (pressed(layout.close)) return closeEntry();
    // Only flips the mark; the day is written when the pop-up closes.
    if (pressed(layout.checkbox)) xPopupEvent.hideToday = !xPopupEvent.hideToday;
}
