/*
 * Gathers the characters and objects to be shown into buckets, then paints them in layers with the
 * floor and walls in between. A tile decides which of three sections an entry joins, while hanging
 * objects share a bucket of their own. The collecting functions choose what is shown by the screen
 * and the flags in xWorldMap, leaving out whatever a preview stands in for. Each section is sorted
 * and drawn through one callback that picks the drawing by the entry's kind. Entries only point to
 * their characters, so these must stay in place until drawing is done.
 */
#include "club/floor/depth_sort.h"

#include "club/characters/guest_drag.h"
#include "club/characters/stances.h"
#include "club/effects/party_effects.h"
#include "club/facilities/facilities.h"
#include "club/floor/entries.h"
#include "club/floor/lesson_marks.h"
#include "club/floor/placement.h"
#include "club/floor/surfaces.h"
#include "club/floor/tile_marks.h"
#include "club/world_map.h"
#include "manage/stage_edit.h"
#include "manage/user_edit.h"
#include "social/profiles.h"

namespace {

using enum DepthEntry::Kind;

struct XOBJSORT {
    std::array<DepthBucket, 3> sections;  // by DepthSection
    DepthBucket hanging;                  // over everything else, unsorted
};

base::Record<XOBJSORT> xObjSort;

DepthBucket& bucketOf(DepthSection section) { return xObjSort.sections[toInt(section)]; }

DepthBucket& bucketAt(Tile tile) { return bucketOf(getB_A(tile)); }

// `section` only picks the bucket; within it the entry is still sorted by the character's own
// tile. For a preview the two are passed separately.
void addCharacter(XSHOPNPC& npc, Tile section) {
    bucketAt(section).add({.kind = Character, .tile = npc.tile, .offset = npc.offset, .npc = &npc});
}

void addCharacter(XSHOPNPC& npc) { addCharacter(npc, npc.tile); }

// Empty places and codes that are no item are dropped here, so callers can pass whatever a layer
// holds.
void addObject(int code, Tile tile, bool preview = false) {
    const Item item = setInteriorData(code);
    if (code == 0 || !item.valid) return;
    DepthBucket& bucket = item.layer == Layer::Hanging ? xObjSort.hanging : bucketAt(tile);
    bucket.add({.kind = Object, .tile = tile, .code = code, .preview = preview});
}

void addDancers(Stage& stage, int except = kNone) {
    for (int i = 0; i < stage.dancers.size(); ++i) {
        if (i != except && stage.dancers[i].state != NpcState::Leaving) addCharacter(stage.dancers[i]);
    }
}

// Draws at once instead of adding entries. As collecting comes before any section is drawn, the
// highlight lies beneath everything that stands on the stage.
void highlightStage(int code, Tile anchor) {
    forEachTileOf(anchor, interiorFootprint(code), [](Tile tile) {
        const Point at = getMapPos(tile);
        drawImg(imgStageEdit[1], at.x, at.y + kTileMarkDrop);
    });
}

void collectStageEdit() {
    forEachFloorTileByRow([](Tile tile) {
        const int code = codeAt(Layer::Object, tile);
        const bool edited =
            interiorKind(code) == InteriorKind::Stage && getStageKey(getStagePosKey(tile)) == xStageEdit.stage;
        if (edited) highlightStage(code, tile);
        addObject(code, tile);
    });

    const bool placing = xStageEdit.chosenKey != kNone;
    if (placing) addCharacter(xStageEdit.preview, xStageEdit.current);
    for (int i = 0; i < xStage.size(); ++i) {
        // A dancer being moved is shown by the preview, so the original is left out. While one is
        // being added, nobody is hidden.
        const bool lifted = placing && !xStageEdit.adding && i == xStageEdit.stage;
        addDancers(xStage[i], lifted ? xStageEdit.dancer : kNone);
    }
}

void collectItems() {
    const Item held = heldItem();
    // With a DJ booth in hand the placed one disappears, so that only the preview shows.
    const bool replacesDjBooth = held.valid && held.kind == InteriorKind::DjBooth;
    forEachFloorTileByRow([&](Tile tile) {
        const int code = codeAt(Layer::Object, tile);
        if (!replacesDjBooth || interiorKind(code) != InteriorKind::DjBooth) addObject(code, tile);
        addObject(codeAt(Layer::Hanging, tile), tile);
    });
    // With no valid item in hand the layer is None, and nothing is added.
    if (held.layer == Layer::Object || held.layer == Layer::Hanging) addObject(xEdit.code, xEdit.current, true);
}

void collectEntrance() {
    if (!doorOnXSide() && !doorOnYSide()) return;
    if (xWorldMap.showWallSide) addObject(xDoor.code, xDoor.tile);
    if (xTicketBooth.code == 0) return;

    if (xTicketBooth.staffed()) addCharacter(xTicketBooth.staff);
    // The stored code itself is turned to suit the door's side, with kind and index kept. This has
    // to come before the booth is added.
    xTicketBooth.code = setInteriorPos(xTicketBooth.code, ticketBoothRotation());
    addObject(xTicketBooth.code, ticketBoothTile());
}

void collectStages() {
    for (int i = 0; i < xStage.size(); ++i) {
        addDancers(xStage[i]);
        const Footprint size = interiorFootprint(xStage[i].code);
        // The corner with the highest row and column: a stage of 3 by 2 on (4, 6) gives (6, 7).
        // There the bubble sorts after what stands on the stage's other tiles.
        const Tile nearCorner = xStage[i].tile + Tile{size.w - 1, size.h - 1};
        bucketAt(nearCorner).add({.kind = StageAnchor, .tile = nearCorner, .stage = i});
    }
}

void collectCharacters() {
    const bool placingAvatar = onScreen(Screen::UserEdit);
    if (placingAvatar) addCharacter(xUserEdit.preview, xUserEdit.current);

    for (XSHOPNPC& npc : xWorldMapNpc) {
        if (!showsOnStreet(npc)) continue;
        addCharacter(npc);
        markEnteringGuest(npc);
    }
    for (XSHOPNPC& npc : xWaitNpc.npcs) {
        if (showsInQueue(npc) && !isLifted(npc)) addCharacter(npc);
    }
    // While the avatar is being placed, the preview replaces the owner, so the walk starts one
    // slot later. Dragged guests are skipped, as are lifted ones in the queue above.
    for (XSHOPNPC& guest : std::span(xShopNpc).subspan(placingAvatar ? kOwnerSlot + 1 : kOwnerSlot)) {
        if (guest.present() && guest.state != NpcState::Dragged) addCharacter(guest);
    }
    if (xDjBooth.code != 0 && xDjBooth.staffed()) {
        addCharacter(xDjBooth.staff);
        markDj(xDjBooth.staff);
    }
    collectStages();
}

void collectBartenders() {
    for (StaffedFacility& bar : xBar) {
        if (bar.staffed()) addCharacter(bar.staff);
    }
}

void collect() {
    for (DepthBucket& bucket : xObjSort.sections) bucket.clear();
    xObjSort.hanging.clear();

    // The stage editor shows objects, dancers and its preview only, whatever the flags for floor
    // and characters say.
    if (onScreen(Screen::StageEdit)) return collectStageEdit();
    if (xWorldMap.drawFloor) {
        collectItems();
        collectEntrance();
    }
    if (xWorldMap.drawCharacters) collectCharacters();
    // Bartenders stay visible in the bar editor even when the other characters are hidden.
    if (xWorldMap.drawCharacters || onScreen(Screen::BarEdit)) collectBartenders();
}

void drawEntry(const DepthEntry& entry) {
    const Point at = getMapPos(entry.tile);
    switch (entry.kind) {
        case Character: drawCharacterEntry(*entry.npc, at); break;
        case Object: drawObjectEntry(entry, at); break;
        case StageAnchor: drawStageBubble(xStage[entry.stage], at); break;
    }
}

void drawSection(DepthSection section) {
    // drawInDepthOrder starts from the order of the list, so the sort has to come first.
    sortByDepth(bucketOf(section));
    drawInDepthOrder(bucketOf(section), drawEntry);
}

}  // namespace

// The order of the calls is the layering: what is behind the walls, the walls, the inside, the
// outer wall, then what is in front. The photos are cleared first because drawing the characters
// fills them again. Hanging objects follow all sections in the order in which they were collected,
// except where one has to cover another.
void drawSortMain() {
    xGuestProfile.photos.clear();
    if (xWorldMap.drawFloor) drawFloorSurface();
    collect();

    drawSection(DepthSection::Behind);
    if (xWorldMap.drawFloor) drawObjSortWall();
    drawSection(DepthSection::Inside);
    drawSpotLight();
    if (xWorldMap.drawFloor && xWorldMap.showWallSide) drawObjSortExternalWall();
    drawSection(DepthSection::InFront);
    drawDragAndDropNpc();
    drawInDepthOrder(xObjSort.hanging, drawEntry);
    pointAtStreet();
}
