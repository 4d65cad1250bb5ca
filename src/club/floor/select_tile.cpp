/*
 * Finds what lies under the finger and notes it in xSelectTile. selectTile hands the wanted kind
 * to find, which picks a search; the searches turn map cells and characters into screen rectangles
 * and test the touch against them. Small helpers write the tile or index only on a hit, so after a
 * failed search the old values remain, and a caller has to look at the result before using them.
 * Pictures are tried in growing sizes, characters by depth or list order.
 */
#include "club/floor/select_tile.h"

#include <functional>
#include <tuple>

#include "club/characters/guest_drag.h"
#include "club/characters/seats.h"
#include "club/characters/stances.h"
#include "club/facilities/facilities.h"
#include "club/floor/objects.h"
#include "server/player.h"
#include "social/profiles.h"

namespace {

constexpr float kGuestScale = 0.9f;
constexpr int kChairSide = 60;
constexpr int kMostTileSlack = 128;  // pixels
constexpr int kNearFloor = 5;        // tiles

// An item is first looked for at its very centre, then in ever more of its picture: so the nearest one wins.
constexpr float kScalePerPass = 0.3f;
constexpr int kTapPasses = 3;
// The rounds use 0, 30, 60 and 90 percent of the picture; a tap stops before the last.
constexpr int kDropPasses = 4;

bool hits(Point center, float width, float height) {
    return touchCheckS(XTOUCH::centered(center.x, center.y, static_cast<int>(width), static_cast<int>(height)));
}

bool hitsCharacter(const XSHOPNPC& npc, float scale = 1) {
    const Point at = getMapPos(npc.tile);
    return hits({at.x, at.y - 50}, getMapW() * scale, 2.5f * getMapH() * scale);
}

Point pictureCenter(int code, Tile tile) {
    const Point at = getMapPos(tile);
    const Point offset = interiorDrawOffset(code);
    return {at.x + offset.x, at.y + offset.y};
}

bool hitsPicture(int code, Tile tile, float scale) {
    // objImg may load the picture here, and gives null for a cell without an item. Until the
    // picture is loaded the item cannot be hit.
    const XIMG* img = objImg(code);
    return img && img->loaded() && hits(pictureCenter(code, tile), img->width * scale, img->height * scale);
}

// Each notes its part of the answer when there is a hit.
bool takeTile(bool hit, Tile tile) {
    if (hit) xSelectTile.tile = tile;
    return hit;
}

// Leaves the field alone for kNone and returns false, so callers can chain a second note with &&
// and never index with kNone.
bool takeIndex(int index, int& field) {
    if (index != kNone) field = index;
    return index != kNone;
}

// Each round goes through all candidates before the size grows. Of two pictures 100 pixels wide,
// with the finger 10 pixels beside one centre and 30 beside the other, the 30 percent round
// reaches 15 pixels and takes the first alone.
template <class Pass>
bool inPasses(int passes, Pass pass) {
    for (int i = 0; i < passes; ++i) {
        if (pass(kScalePerPass * i)) return true;
    }
    return false;
}

template <class Test>
bool anyCellFromFront(Test test) {
    // High x and y are in front and come first. The range runs one cell below the floor's origin,
    // to x0 - 1 and y0 - 1.
    for (int x = xMap.x0 + xMap.w - 1; x >= xMap.x0 - 1; --x) {
        for (int y = xMap.y0 + xMap.h - 1; y >= xMap.y0 - 1; --y) {
            if (takeTile(test(Tile{x, y}), {x, y})) return true;
        }
    }
    return false;
}

// The index of the foremost of the characters that `hit` accepts, or kNone.
template <class Things, class NpcOf, class Hit>
int foremost(const Things& things, NpcOf npcOf, Hit hit) {
    const auto depthOf = [&](int index) {
        const XSHOPNPC& npc = npcOf(things[index]);
        // Row y counts before x: tile (3, 5) is in front of (9, 4). The offsets settle characters
        // on one tile, and a full tie keeps the lower index.
        return std::tuple(npc.tile.y, npc.tile.x, npc.offset.y, npc.offset.x);
    };
    int best = kNone;
    for (int i = 0; i < countOf(things); ++i) {
        if (hit(things[i]) && (best == kNone || depthOf(i) > depthOf(best))) best = i;
    }
    return best;
}

std::optional<Tile> tileUnderFinger() {
    // The areas around all tiles grow together, by 0.4 * 4 = 1.6 pixels a round, so the tile
    // closest to the finger answers first. Beyond a slack of 128 the touch belongs to no tile.
    for (int slack = 0; slack <= kMostTileSlack; slack += 4) {
        const float width = 0.4f * (getMapW() + slack);
        const float height = 0.4f * (getMapH() / 2 + slack);
        for (int x = 0; x < kMapTiles; ++x) {
            for (int y = 0; y < kMapTiles; ++y) {
                const Point at = getMapPos({x, y});
                if (hits({at.x, at.y + 32}, width, height)) return Tile{x, y};
            }
        }
    }
    return std::nullopt;
}

// Only the closest tile is put to the test; when it is refused, no neighbour is tried in its
// place.
bool findTile(bool (*accepted)(Tile)) {
    const std::optional<Tile> tile = tileUnderFinger();
    return tile && takeTile(accepted(*tile), *tile);
}

// The floor's rectangle moved back: the tiles that the inner walls hide.
bool behindFloor(Tile tile) { return onFloor(tile + Tile{kNearFloor, kNearFloor}); }

bool nearFloor(Tile tile) {
    const Tile end = outerCorner();
    return tile.x >= xMap.x0 - kNearFloor && tile.x < end.x && tile.y >= xMap.y0 - kNearFloor && tile.y < end.y;
}

bool findOnFloor(Layer layer) {
    return inPasses(kTapPasses, [&](float scale) {
        return anyCellFromFront([&](Tile tile) { return hitsPicture(codeAt(layer, tile), tile, scale); });
    });
}

bool findOnWalls(Layer layer) {
    return inPasses(kTapPasses, [&](float scale) {
        // forEachWallTile is not told of a hit and goes on, so `found ||` keeps a later tile from
        // overwriting the first.
        bool found = false;
        forEachWallTile(
            layer, [&](Tile tile) { found = found || takeTile(hitsPicture(codeAt(layer, tile), tile, scale), tile); });
        return found;
    });
}

bool findItem(int code, Tile tile, int passes) {
    return takeTile(inPasses(passes, [&](float scale) { return hitsPicture(code, tile, scale); }), tile);
}

template <class Facilities, class Accepted>
bool findFacility(const Facilities& facilities, Accepted accepted) {
    return inPasses(kDropPasses, [&](float scale) {
        return std::ranges::any_of(facilities, [&](const Facility& facility) {
            return accepted(facility) && takeTile(hitsPicture(facility.code, facility.tile, scale), facility.tile);
        });
    });
}

bool isUnreserved(const Facility& facility) { return facility.reservedBy == kNone; }

bool findFreeChair() {
    return inPasses(kDropPasses, [](float scale) {
        return anyCellFromFront([&](Tile tile) {
            // A tile without a chair yields null. The area comes from kChairSide, 54 pixels at the
            // last round, whatever the size of the chair's picture.
            const Seat* seat = elementAt(xChair, getChairSlotNum(tile));
            return seat && !seat->occupied &&
                   hits(pictureCenter(seat->code, tile), kChairSide * scale, kChairSide * scale);
        });
    });
}

template <class Accepted>
bool findGuest(Accepted accepted) {
    const int slot = foremost(xShopNpc, std::identity{}, [&](const XSHOPNPC& guest) {
        return guest.present() && accepted(guest) && hitsCharacter(guest, kGuestScale);
    });
    return takeIndex(slot, xSelectTile.slot) && takeTile(true, xShopNpc[slot].tile);
}

// With no guest being dragged nobody suits. The gender test also rules out the dragged guest, who
// is compared with the same record.
bool suitsDraggedGuest(const XSHOPNPC& guest) {
    const XSHOPNPC* dragged = elementAt(xShopNpc, xDragAndDropNpc.slot);
    return dragged && &guest != &xShopNpc[kOwnerSlot] && guest.gender != dragged->gender;
}

// Takes the first match in list order, not the foremost, and notes a slot but no tile.
bool findOutside(std::span<const XSHOPNPC> npcs, bool (*accepted)(const XSHOPNPC&)) {
    const int slot = findIndex(npcs, [&](const XSHOPNPC& npc) { return accepted(npc) && hitsCharacter(npc); });
    return takeIndex(slot, xSelectTile.slot);
}

// A booth without a seller has only its picture to tap.
bool hitsTicketer() {
    const Point at = getMapPos(xTicketBooth.staff.tile);
    return xTicketBooth.code != 0 && xTicketBooth.staffed() &&
           hits({at.x + 35, at.y - 40}, 1.6f * getMapW(), 4.4f * getMapH());
}

bool hitsStaff(const StaffedFacility& facility) {
    return facility.state != FacilityState::Absent && hitsCharacter(facility.staff);
}

bool findBartender() {
    const int bar = foremost(
        xBar, [](const StaffedFacility& facility) -> auto& { return facility.staff; }, hitsStaff);
    // The tile noted is the bar's own, not the one its bartender stands on.
    return takeIndex(bar, xSelectTile.slot) && takeTile(true, xBar[bar].tile);
}

bool findDancer() {
    const int stage = findIndex(xStage, [](const Stage& candidate) {
        const auto hit = [](const XSHOPNPC& dancer) { return hitsCharacter(dancer); };
        // The dancer is noted while the stages are still being tested; the stage's own index
        // follows once one has a hit.
        return takeIndex(foremost(candidate.dancers, std::identity{}, hit), xSelectTile.dancer);
    });
    return takeIndex(stage, xSelectTile.slot);
}

bool findVisitorPhoto() {
    // Starts at the end, so of overlapping photos the last in the list wins. An empty list starts
    // at -1, and the loop relies on kNone being that value to stop.
    int photo = xGuestProfile.photos.size() - 1;
    while (photo != kNone && !touchCheckS(xGuestProfile.photos[photo].area)) --photo;
    return takeIndex(photo, xSelectTile.photo);
}

bool find(Select what) {
    switch (what) {
        case Select::AnyTile: return findTile(onMap);
        case Select::FloorTile: return findTile(onFloor);
        case Select::TileNearFloor: return findTile(nearFloor);
        case Select::TileBehindFloor: return findTile(behindFloor);
        case Select::TileOutsideFloor: return findTile([](Tile tile) { return !onFloor(tile); });

        case Select::Rug: return findOnFloor(Layer::Rug);
        case Select::Object: return findOnFloor(Layer::Object);
        case Select::Hanging: return findOnFloor(Layer::Hanging);
        case Select::InnerWall: return findOnWalls(Layer::InnerWall);
        case Select::InnerWallItem: return findOnWalls(Layer::InnerWallItem);
        case Select::OuterWall: return findOnWalls(Layer::OuterWall);
        case Select::OuterWallItem: return findOnWalls(Layer::OuterWallItem);
        case Select::Door: return findItem(xDoor.code, xDoor.tile, kTapPasses);
        case Select::TicketBooth: return findItem(xTicketBooth.code, ticketBoothTile(), kTapPasses);

        case Select::Stage: return findFacility(xStage, [](const Facility&) { return true; });
        case Select::FreeBar: return findFacility(xBar, isUnreserved);
        case Select::FreeDjBooth: return isUnreserved(xDjBooth) && findItem(xDjBooth.code, xDjBooth.tile, kDropPasses);
        case Select::FreeChair: return findFreeChair();

        case Select::Guest: return findGuest([](const XSHOPNPC&) { return true; });
        case Select::GuestOfOtherGender: return findGuest(suitsDraggedGuest);
        case Select::Owner: return xShopNpc[kOwnerSlot].present() && hitsCharacter(xShopNpc[kOwnerSlot]);
        case Select::StreetNpc: return findOutside(xWorldMapNpc, isPassingBy);
        case Select::QueueNpc: return findOutside(xWaitNpc.npcs, isWaitingInQueue);
        case Select::Ticketer: return hitsTicketer();
        case Select::Dj: return takeTile(hitsStaff(xDjBooth), xDjBooth.tile);
        case Select::Bartender: return findBartender();
        case Select::Dancer: return findDancer();
        case Select::VisitorPhoto: return findVisitorPhoto();
    }
    return false;
}

}  // namespace

bool selectTile(Select what) { return xSelectTile.found = find(what); }

// Answers with an index into the queue and leaves xSelectTile untouched, so it can be asked
// without disturbing a selection.
int waitingAvatarUnderFinger() {
    return findIndex(xWaitNpc.npcs, [](const XSHOPNPC& npc) {
        return isWaitingInQueue(npc) && npc.ownerKey == xPlayer.userKey && hitsCharacter(npc);
    });
}
