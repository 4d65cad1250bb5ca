// What lies flat on the floor.

#include "club/characters/guest_drag.h"
#include "club/characters/seats.h"
#include "club/floor/objects.h"
#include "club/floor/placement.h"
#include "club/floor/surfaces.h"
#include "club/floor/tile_marks.h"
#include "club/world_map.h"
#include "runtime/draw.h"

namespace {

// The tile group has room for the inner walls above and beside the floor.
constexpr int kGroupExtraWidth = 32;
constexpr int kGroupExtraHeight = 292;
constexpr int kGroupOriginY = 260;  // of the floor's first tile, which lies on the group's middle

// A rebuild that was asked for happens here, before the group is used. With the first floor tile
// at (500, 300) and a group 800 wide, the group goes to (100, 40).
void drawTileGroup() {
    if (xTileGroup.rebuild) setTileGroup();
    const Point origin = getMapPos(floorOrigin());
    drawGroup(origin.x - xTileGroup.width / 2, origin.y - kGroupOriginY);
}

void drawFloorTiles() {
    // Usually the group supplies the tiles' bases and only their lights are drawn anew. While
    // surfaces are edited, the bases are drawn over the group as well, so that a swap shows
    // without a rebuild.
    const bool editingSurfaces = onScreen(Screen::Edit) && xEdit.pickMode == PickMode::Surfaces;
    forEachFloorTileByRow([&](Tile tile) {
        // The tile where the move began shows what lies at the current one; drawFloorSurface draws
        // the held tile there. Together they preview the exchange.
        const bool swapped = movesSurface(Layer::Floor) && tile == xEdit.start;
        const int code = codeAt(Layer::Floor, swapped ? xEdit.current : tile);
        drawObj(getMapPos(tile), code, editingSurfaces ? TileParts::Both : TileParts::Lights);
    });
}

void drawFootprintMarks(const Item& held) {
    const Footprint size = interiorFootprint(xEdit.code);
    const bool staffRow = hasStaffRow(xEdit.code);
    // For a booth or bar the marks start one tile early, along x at rotation 0 and along y at
    // rotation 1, to take in the staff's row. One of 2 by 1 at rotation 1 thus gets four marks
    // instead of two.
    for (int dx = staffRow && held.rotation == 0 ? -1 : 0; dx < size.w; ++dx) {
        for (int dy = staffRow && held.rotation == 1 ? -1 : 0; dy < size.h; ++dy) {
            const Tile tile = xEdit.current + Tile{dx, dy};
            drawTileMark(getMapPos(tile), !isBlocked(held.layer, tile));
        }
    }
}

// Shows the chairs that would face the table in hand, or the table that the chair in hand would face.
void drawSeatMarks(const Item& held) {
    const Footprint size = interiorFootprint(xEdit.code);
    const auto underTable = [&](Tile tile) {
        const Tile within = tile - xEdit.current;
        return within.x >= 0 && within.x < size.w && within.y >= 0 && within.y < size.h;
    };
    forEachTileOf(xEdit.current, size, [&](Tile tile) {
        if (held.kind == InteriorKind::Chair) {
            // A chair faces just one tile, the next one in its direction, and a mark appears only
            // if a table is there.
            const Tile ahead = tile + stepOf(facingOf(held.rotation));
            if (getTableSlotNum(ahead) != kNone) drawTileMark(getMapPos(ahead), true);
        } else if (held.kind == InteriorKind::Table) {
            // Around its edge only: a chair under the table in hand faces nothing.
            for (int rotation = 0; rotation < kRotationCount; ++rotation) {
                // Steps back against the facing: a chair that looks this way from `beside` looks
                // onto `tile`. The lookup takes the rotation too, so a chair standing there but
                // turned elsewhere gets no mark.
                const Tile beside = tile - stepOf(facingOf(rotation));
                if (!underTable(beside) && getChairSlotNum(beside, rotation) != kNone)
                    drawTileMark(getMapPos(beside), true);
            }
        }
    });
}

void drawRugs(const Item& held) {
    forEachFloorTileByRow([&](Tile tile) {
        // The rug in hand replaces the one that lies on the current tile, so the two are never
        // drawn over each other.
        const bool inHand = held.layer == Layer::Rug && tile == xEdit.current;
        drawObj(getMapPos(tile), inHand ? xEdit.code : codeAt(Layer::Rug, tile));
    });
}

}  // namespace

void setTileGroup() {
    // The zoom is fixed before any position is taken, so that the group's size and all tile
    // positions share one scale.
    ScopedZoom unzoomed(1.0f);
    beginTileGroup(xMap.w * kTileWidth + kGroupExtraWidth, xMap.h * kTileHeight + kGroupExtraHeight);

    const Point origin = getMapPos(floorOrigin());
    // Turns map points into points of the group. The first floor tile lands at half the width and
    // kGroupOriginY, the very shift that drawTileGroup takes off again. Only base parts go in, as
    // drawFloorTiles adds the lights in each frame.
    const auto draw = [&](Layer layer, Tile tile) {
        const Point at = getMapPos(tile);
        drawObj({at.x - origin.x + xTileGroup.width / 2, at.y - origin.y + kGroupOriginY}, codeAt(layer, tile),
                TileParts::Base);
    };
    forEachFloorTileByRow([&](Tile tile) { draw(Layer::Floor, tile); });
    forEachWallTile(Layer::InnerWall, [&](Tile tile) { draw(Layer::InnerWall, tile); });
    endTileGroup();
}

void drawFloorSurface() {
    drawTileGroup();
    drawFloorTiles();
    drawMeCursor4();

    const Item held = heldItem();
    if (holdsSurface(Layer::Floor)) drawObj(getMapPos(xEdit.current), xEdit.code);
    // Takes in Rug, Object and Hanging by their order in Layer. Floor tiles are left out, as they
    // are only exchanged and need no free place.
    if (held.layer >= Layer::Rug && held.layer <= Layer::Hanging) {
        drawFootprintMarks(held);
        drawSeatMarks(held);
    }
    drawRugs(held);
}
