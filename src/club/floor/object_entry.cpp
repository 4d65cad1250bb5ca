// An item that stands on the map, with a facility's motion, gauge and bubble.

#include "club/characters/overlays.h"
#include "club/facilities/facilities.h"
#include "club/floor/entries.h"
#include "club/floor/lesson_marks.h"
#include "club/floor/objects.h"
#include "club/floor/placement.h"
#include "club/floor/tile_marks.h"
#include "club/world_map.h"

namespace {

// One tick of a box's motion. A positive drop moves the picture down and a negative one lifts it,
// since it is added to y.
struct Hop {
    int drop = 0;  // pixels
    int widthPercent = 100;
};

// A working music box, tick by tick; it rests for what is left of the period.
constexpr std::array<Hop, 50> kBeatBoxHops{{{0},
                                            {0},
                                            {0, 102},
                                            {1, 105},
                                            {2, 108},
                                            {2, 110},
                                            {-1, 111},
                                            {-9, 108},
                                            {-13, 104},
                                            {-12, 99},
                                            {-10, 97},
                                            {-7, 97},
                                            {-3, 98},
                                            {-1, 99},
                                            {0},
                                            {0},
                                            {-1},
                                            {-2},
                                            {-1}}};
// Each box runs this far ahead of the one before it, so they do not all jump in step. At prcCnt
// 10, box 3 is at (48 + 10) % 50 = 8: 13 pixels up and 104 percent wide.
constexpr int kHopPhasePerBox = 16;  // ticks

constexpr int kGaugeRise = 32;

// Outside edit mode only hanging items fade, and only while the wall side is not shown. In edit
// mode the fading follows what a tap picks up, and holding a rug in the default case fades every
// layer.
bool isDimmed(Layer layer) {
    if (!onScreen(Screen::Edit)) return layer == Layer::Hanging && !xWorldMap.showWallSide;
    switch (xEdit.pickMode) {
        case PickMode::Surfaces: return layer == Layer::Object || layer == Layer::Hanging;
        case PickMode::Hanging: return layer == Layer::Object;
        default: return layer == Layer::Hanging || heldItem().layer == Layer::Rug;
    }
}

void drawItem(int code, Point at) {
    const Item item = setInteriorData(code);
    // Rotations 0 and 1 are the closed door. Adding 2 keeps the odd or even part that decides
    // mirroring, so 1 becomes 3: the back picture, still mirrored.
    const bool openDoor = item.kind == InteriorKind::Door && xDoor.open && item.rotation < 2;
    ScopedAlpha alpha(isDimmed(item.layer) ? kDimmedAlpha : 255);
    drawObj(at, openDoor ? setInteriorPos(code, item.rotation + 2) : code);
}

void drawBeatBox(int index, int code, Point at) {
    BeatBox& box = xBeatBox.boxes[index];
    const bool running = box.state == FacilityState::Running;
    // A running box whose seconds have run out stands still and loses its mark, but keeps its
    // gauge, which asks only for `running`.
    const bool producing = running && box.secondsLeft > 0;
    if (producing) markWorkingBeatBox(at);
    {
        const Hop hop = producing ? kBeatBoxHops[(kHopPhasePerBox * index + prcCnt) % kBeatBoxHops.size()] : Hop{};
        // The stretch has to end with this block; otherwise the effects, gauge and bubble below
        // would be widened too.
        ScopedScaleXY stretch(hop.widthPercent, 100);
        drawItem(code, {at.x, at.y + hop.drop});
    }
    for (XEFF& effect : box.effects) {
        if (effect.active) drawEff(effect, {at.x, at.y - 50});
    }
    if (running) drawStartGage({at.x, at.y - kGaugeRise}, 0, box.animTicks);
    if (onScreen(Screen::Floor) || onScreen(Screen::BeatBoxEdit)) drawEventBox(box.eventBox, at);
}

void drawDjBoothOverlays(Point at) {
    if (xDjBooth.state == FacilityState::Running) {
        markPlayingDjBooth(at);
        drawStartGage({at.x + 32, at.y - kGaugeRise}, 1, xDjBooth.animTicks);
    }
    if (onScreen(Screen::Floor)) drawEventBox(xDjBooth.eventBox, at);
}

void drawBarOverlays(Facility& bar, Point at) {
    if (bar.state == FacilityState::Running) drawStartGage({at.x, at.y - kGaugeRise}, 2, bar.animTicks);
    if (onScreen(Screen::Floor) || onScreen(Screen::BarEdit)) drawEventBox(bar.eventBox, at);
}

void drawTicketBoothOverlays(Point at) {
    markTicketBooth(at);
    if (onScreen(Screen::Floor)) drawEventBox(xTicketBooth.eventBox, {at.x - 10, at.y});
}

// The index of the facility's record. An item in hand has none, nor has one whose key is still on its way.
int recordOf(const DepthEntry& entry) {
    // Leaving before the lookups keeps an item in hand from borrowing the gauge and bubble of a
    // facility that stands on the same tile.
    if (entry.preview) return kNone;
    switch (interiorKind(entry.code)) {
        case InteriorKind::MusicBox: return getBeatBoxKey(getBeatBoxPosKey(entry.tile));
        case InteriorKind::DjBooth: return getDjBoothKey(getDjBoothPosKey(entry.tile));
        case InteriorKind::Bar: return getBarKey(getBarPosKey(entry.tile));
        case InteriorKind::TicketBooth: return 0;
        default: return kNone;
    }
}

}  // namespace

void drawObjectEntry(const DepthEntry& entry, Point tilePoint) {
    const InteriorKind kind = interiorKind(entry.code);
    const int record = recordOf(entry);
    // drawBeatBox draws the item itself, with its hop, so falling through would draw it twice. A
    // music box without a record goes on below and stands still as a plain item.
    if (kind == InteriorKind::MusicBox && record != kNone) return drawBeatBox(record, entry.code, tilePoint);

    drawItem(entry.code, tilePoint);
    // Overlays come after the item so that they lie on it. Only the bar uses the record as an
    // index; for the other two it merely says that there is one.
    if (record != kNone) {
        if (kind == InteriorKind::DjBooth) drawDjBoothOverlays(tilePoint);
        if (kind == InteriorKind::Bar) drawBarOverlays(xBar[record], tilePoint);
        if (kind == InteriorKind::TicketBooth) drawTicketBoothOverlays(tilePoint);
    }
    pointAtWantedItem(entry.code, tilePoint);
}

void drawStageBubble(Stage& stage, Point tilePoint) {
    if (onScreen(Screen::Floor)) drawEventBox(stage.eventBox, {tilePoint.x, tilePoint.y - 90});
}
