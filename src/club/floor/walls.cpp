// The inner and the outer walls.

#include "club/floor/objects.h"
#include "club/floor/placement.h"
#include "club/floor/surfaces.h"
#include "club/floor/tile_marks.h"
#include "club/world_map.h"
#include "runtime/draw.h"
#include "runtime/pictures.h"

namespace {

constexpr int kCornerPostFrame = 4086;
constexpr Point kCornerPostOffset{1, -245};

constexpr int kTakenMarkFrame = 4018;
constexpr int kFreeMarkFrame = 4019;

// From the cell of the wall along y; the wall along x mirrors them.
constexpr Point kInnerMarkOffset{-20, -94};
constexpr Point kOuterMarkOffset{28, -118};

// The x side is asked first, so a tile that passes without being along x lies on the y side, and
// callers split the two cases by onWallAlongX alone.
bool onWallLine(Layer layer, Tile tile) { return onWallAlongX(layer, tile) || tile.x == wallCorner(layer).x; }

// The piece of wall that the one in hand would change places with.
int swappedWall(Layer layer) {
    // Code 0 means that nothing stands in the cell, and it is passed on as 0 without being turned.
    // Any other piece is turned for the side of the start cell, since that is where the exchange
    // puts it.
    const int code = codeAt(layer, xEdit.current);
    return code == 0 ? 0 : turnedToWall(code, layer, xEdit.start);
}

void drawHeldWall(Layer layer) {
    if (!holdsSurface(layer) || !onWallLine(layer, xEdit.current)) return;
    drawObj(getMapPos(xEdit.current), turnedToWall(xEdit.code, layer, xEdit.current));
}

void drawHeldWallItem(Layer layer) {
    if (heldItem().layer == layer && onWallLine(layer, xEdit.current)) drawObj(getMapPos(xEdit.current), xEdit.code);
}

// Which of the positions that the item in hand needs are taken.
void drawWallMarks(Layer layer, const WallPair<bool>& taken, Point offset) {
    if (!onWallLine(layer, xEdit.current)) return;
    const bool xSide = onWallAlongX(layer, xEdit.current);
    // The cap bounds the loop at one wall's length, whatever the code in hand yields.
    const int length = std::min(xSide ? lengthAlongX(xEdit.code) : lengthAlongY(xEdit.code), kWallLength);

    // The flip mirrors the frame itself, so the offset has to be mirrored by hand below: an x
    // offset of -20 on the y side becomes 20 on the x side.
    ScopedFlip flip(xSide);
    for (int i = 0; i < length; ++i) {
        const Tile tile = xEdit.current + (xSide ? Tile{i, 0} : Tile{0, i});
        // A null pointer means that the position lies past the end of the wall. It is marked as
        // taken, so an item of length 2 on the last cell shows a taken mark for its second half.
        const bool* isTaken =
            xSide ? elementAt(taken.alongX, tile.x - xMap.x0) : elementAt(taken.alongY, tile.y - xMap.y0);
        const Point at = getMapPos(tile);
        drawPacker(!isTaken || *isTaken ? kTakenMarkFrame : kFreeMarkFrame, at.x + (xSide ? -offset.x : offset.x),
                   at.y + offset.y);
    }
}

void drawWallItems(Layer layer) {
    const bool dimmed = onScreen(Screen::Edit) && xEdit.pickMode != PickMode::Objects;
    ScopedAlpha alpha(dimmed ? kDimmedAlpha : 255);
    forEachWallTile(layer, [&](Tile tile) { drawObj(getMapPos(tile), codeAt(layer, tile)); });
}

// The doorway is cut out of two pieces of wall.
const XIMG* doorMaskAt(Tile tile) {
    // The second piece is the next one along the same wall, one step in x or in y depending on the
    // door's side. Other tiles get a null mask.
    if (tile == xDoor.tile) return &imgDoorMasking[0];
    return tile == xDoor.tile + (doorOnXSide() ? Tile{1, 0} : Tile{0, 1}) ? &imgDoorMasking[1] : nullptr;
}

void drawOuterWalls() {
    forEachWallTile(Layer::OuterWall, [](Tile tile) {
        // While a wall piece is being moved, its start cell shows the piece it would be exchanged
        // with, which previews the result of a drop.
        const bool swapped = movesSurface(Layer::OuterWall) && tile == xEdit.start;
        ScopedMask mask(doorMaskAt(tile));
        drawObj(getMapPos(tile), swapped ? swappedWall(Layer::OuterWall) : codeAt(Layer::OuterWall, tile));
    });
}

}  // namespace

void drawObjSortWall() {
    // The inner walls are already in the tile group, so just the exchanged piece is painted here,
    // over its old picture.
    if (movesSurface(Layer::InnerWall)) drawObj(getMapPos(xEdit.start), swappedWall(Layer::InnerWall));
    if (heldItem().layer == Layer::InnerWallItem) {
        drawWallMarks(Layer::InnerWallItem, xMap.innerWallTaken, kInnerMarkOffset);
    }
    drawHeldWall(Layer::InnerWall);
    drawWallItems(Layer::InnerWallItem);
    drawHeldWallItem(Layer::InnerWallItem);

    const Point corner = getMapPos(floorOrigin());
    drawPacker(kCornerPostFrame, corner.x + kCornerPostOffset.x, corner.y + kCornerPostOffset.y);
}

void drawObjSortExternalWall() {
    const Layer held = heldItem().layer;
    drawOuterWalls();
    drawHeldWall(Layer::OuterWall);
    if (held == Layer::OuterWallItem || held == Layer::Door) drawWallMarks(held, xMap.outerWallTaken, kOuterMarkOffset);
    drawHeldWallItem(Layer::OuterWallItem);
    drawWallItems(Layer::OuterWallItem);
    drawHeldWallItem(Layer::Door);
    if (held == Layer::TicketBooth) {
        // The booth's rotation follows from its place. The turned code is stored back, so this
        // draw changes the edit state as well as the screen.
        xEdit.code = setInteriorPos(xEdit.code, ticketBoothRotation());
        drawObj(getMapPos(ticketBoothTile()), xEdit.code);
    }
}
