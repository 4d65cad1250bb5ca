/*
 * Turns script words such as `bar` or `dj-done` into taps on the club's map. Facilities are found
 * by their tile and bubbles through xEventBoxPrc.drawn, and both end as a map position that
 * getWorldMapPos converts for the tap. shownBubbles settles which bubbles a script can number, and
 * tapBubble and countBubbles share it, so they agree on what is shown. tendClub takes no words
 * from the script and searches the drawn boxes itself.
 */
#include "drive/facilities.h"

#include "club/facilities/facilities.h"
#include "club/floor/map.h"
#include "club/world_map.h"
#include "drive/endurance.h"
#include "drive/words.h"
#include "runtime/game.h"

namespace drive {
namespace {

constexpr double kBubblePatienceSeconds = 180;  // a guest may linger beside another bubble
// The comparisons are strict, so a bubble that is not on a guest counts from its seventh tick on.
constexpr int kPopInTicks = 6;

struct BubbleWord {
    std::string_view name;
    Bubble type;
};

constexpr BubbleWord kBubbles[] = {
    {"box-idle", Bubble::BeatBoxIdle},
    {"box-done", Bubble::BeatBoxDone},
    {"box-help", Bubble::BeatBoxHelp},
    {"dj-vacant", Bubble::NeedsDj},
    {"dj-idle", Bubble::DjIdle},
    {"dj-done", Bubble::DjDone},
    {"song-request", Bubble::SongRequest},
    {"bar-vacant", Bubble::NeedsBartender},
    {"bar-idle", Bubble::BarIdle},
    {"bar-done", Bubble::BarDone},
    {"bar-help", Bubble::BarHelp},
    {"stage-vacant", Bubble::NeedsDancers},
    {"stage-full", Bubble::TipsFull},
    {"dancer-help", Bubble::DancerHelp},
    {"booth-vacant", Bubble::NeedsTicketer},
    {"booth-full", Bubble::TicketsFull},
    {"booth-help", Bubble::TicketBoothHelp},
    {"pop-gift", Bubble::PopGift},
    {"help-mark", Bubble::HelpMark},
    {"party-action", Bubble::PartyAction},
};

struct Spot {
    int code;
    Tile tile;
};

// Works for whatever container has elements with a code and a tile. The index is checked first, so
// a number that is too high fails the line instead of reading past the end.
template <class Facilities>
Spot spotIn(const Facilities& facilities, int index) {
    if (!inRange(index, facilities)) throw Failure("the club has not that many");
    return {facilities[index].code, facilities[index].tile};
}

struct FacilityWord {
    std::string_view name;
    Spot (*spot)(int index);
};

// The lambdas capture nothing, so they fit a plain function pointer, and they read the game's
// globals at each call, which finds a facility that has been moved. `dj` and `booth` ignore the
// number: `dj 3` means the same as `dj`.
constexpr FacilityWord kFacilities[] = {
    {"box", [](int index) { return spotIn(xBeatBox.boxes, index); }},
    {"dj",
     [](int) {
         return Spot{xDjBooth.code, xDjBooth.tile};
     }},
    {"bar", [](int index) { return spotIn(xBar, index); }},
    {"stage", [](int index) { return spotIn(xStage, index); }},
    {"booth",
     [](int) {
         return Spot{xTicketBooth.code, ticketBoothTile()};
     }},
};

// Counts from zero, and a missing number means the first: `bar` is `bar 0`.
int numberOf(const Line& line) { return line.count() > 1 ? line.integer(1) : 0; }

// In the order of their facilities.
// These do not pop in, and they move about.
bool isOnGuest(const XEVENTBOX& box) {
    // Compares addresses, so the box has to be passed by reference; a copy would match no guest.
    return std::ranges::any_of(xShopNpc, [&](const XSHOPNPC& guest) { return &guest.eventBox == &box; });
}

// Measures both boxes by this one's size: at a width of 60, a level neighbour 59 away overlaps and
// one 60 away does not. A box that is not on a guest gives false even when a guest's bubble drifts
// over it.
bool isPassingAnother(const XEVENTBOX& box) {
    return isOnGuest(box) && std::ranges::any_of(xEventBoxPrc.drawn, [&](const XEVENTBOX* other) {
               return other != &box && std::abs(other->area.x - box.area.x) < box.area.w &&
                      std::abs(other->area.y - box.area.y) < box.area.h;
           });
}

std::vector<const XEVENTBOX*> shownBubbles(const Line& line) {
    const Bubble type = wordOf(kBubbles, line).type;
    std::vector<const XEVENTBOX*> boxes;
    for (const XEVENTBOX* box : xEventBoxPrc.drawn) {
        if (box->type == type && (isOnGuest(*box) || box->ticks > kPopInTicks)) boxes.push_back(box);
    }
    // Sorting by index keeps a script's numbers independent of the drawing order; boxes with equal
    // indexes stay in the order in which they were drawn.
    std::ranges::stable_sort(boxes, {}, &XEVENTBOX::index);
    return boxes;
}

}  // namespace

void tapFacility(Player& player, const Line& line) {
    const auto [code, tile] = wordOf(kFacilities, line).spot(numberOf(line));
    const Point at = getMapPos(tile);
    const Point offset = interiorDrawOffset(code);
    player.tap(getWorldMapPos({at.x + offset.x, at.y + offset.y}));
}

void tapBubble(Player& player, const Line& line) {
    const auto withinReach = [&] {
        const std::vector<const XEVENTBOX*> boxes = shownBubbles(line);
        // The range is tested before the list is indexed, so a list that is still too short only
        // prolongs the wait.
        return inRange(numberOf(line), boxes) && !isPassingAnother(*boxes[numberOf(line)]);
    };
    player.waitUntil(withinReach, "no such bubble is shown", kBubblePatienceSeconds);
    player.tap(getWorldMapPos(shownBubbles(line)[numberOf(line)]->area.center()));
}

// The number is the wanted count here, not an index as in tapBubble: `bar-done 2` passes when
// exactly two are shown.
void countBubbles(Player& player, const Line& line) {
    player.wait(0.5);
    const int count = countOf(shownBubbles(line));
    if (count != line.integer(1)) throw Failure(format("%d are shown", count));
}

void tendClub(Player& player) {
    // Where a bubble can be tapped: between the HUD's rows and columns of buttons.
    constexpr Point kClearFrom{150, 170};
    constexpr Point kClearTo{lcdW - 150, lcdH - 160};
    const auto tapDue = [&](Bubble type) {
        const auto due = std::ranges::find_if(xEventBoxPrc.drawn, [&](const XEVENTBOX* box) {
            return box->type == type && box->ticks > kPopInTicks && !isPassingAnother(*box);
        });
        if (due == xEventBoxPrc.drawn.end()) return false;
        const Point at = getWorldMapPos((*due)->area.center());
        // The nearest point inside the clear area. The drag then shifts the map by the difference:
        // a bubble at x 100 is clamped to 150, so the finger goes 50 to the right of the centre.
        const Point clear{std::clamp(at.x, kClearFrom.x, kClearTo.x), std::clamp(at.y, kClearFrom.y, kClearTo.y)};
        if (clear != at) player.drag({{cx, cy}, {cx + clear.x - at.x, cy + clear.y - at.y}});  // the owner pans
        player.tap(getWorldMapPos((*due)->area.center()));
        return true;
    };
    // At most one bubble of each kind is tapped in a call, so two finished bars take two calls.
    // goHome follows whether or not something was tapped, so that the next search does not start
    // on a screen that this tap has opened.
    for (const Bubble type : {Bubble::DjDone, Bubble::DjIdle, Bubble::BeatBoxDone, Bubble::BarDone, Bubble::TipsFull,
                              Bubble::TicketsFull}) {
        tapDue(type);
        goHome(player);
    }
    // The DJ's sets cost the notes that the music boxes make: an idle box starts on its first recipe.
    if (tapDue(Bubble::BeatBoxIdle) && onScreen(Screen::BeatBoxShop)) {
        player.wait(1);  // while the recipes come in
        if (const auto start = player.find("음표제작")) player.tap(*start);
    }
}

// Lists the same tables that the commands look words up in, so the help cannot fall behind them.
std::string describeFacilityWords() { return listWords("FACILITY", kFacilities) + listWords("BUBBLE", kBubbles); }

}  // namespace drive
