/*
 * Lays out the buttons around a piece being placed, and carries that piece with the finger.
 * drawEditRing stores the touch areas in xEditRing; startDragIfGrabbed tests two of them and sets
 * xEdit.dragging. From then on dragOrPan consumes the touches until the release, while drawDragged
 * stands in for the ring. A screen therefore passes its touch to dragOrPan before it tests its own
 * buttons.
 */
#include "manage/edit_ring.h"

#include <cmath>

#include "club/floor/placement.h"
#include "club/floor/select_tile.h"
#include "club/world_map.h"
#include "runtime/button.h"
#include "runtime/draw.h"
#include "runtime/sound.h"
#include "runtime/sprite.h"

namespace {

constexpr int kRadius = 160;
constexpr int kFaceHalf = 48;  // of a button
constexpr Point kDiagonal{140, 80};
constexpr int kBodySide = 100;
constexpr int kDraggedAlpha = 100;

// From a tile's point to where it is touched.
constexpr int kTileTouchDrop = 32;

XTOUCH drawFace(RingFace face, int x, int y, bool shown = true, bool pressable = true) {
    if (face == RingFace::None) return kNoTouch;
    if (shown) drawPacker(toInt(face), x, y);
    return pressable ? touchArea(atlasFrame(toInt(face)), x, y) : kNoTouch;
}

std::optional<Tile> tileUnderDragged() {
    const Point at = getWorldMapPosTouch(xEdit.dragPosition);
    // selectTile works from xTouchS, so a small probe below the dragged point takes its place for
    // this call, and the real touch returns when the scope ends.
    Scoped<XTOUCH> probe(xTouchS, XTOUCH{at.x, at.y + kTileTouchDrop, 2, 2});
    return selectTile(Select::AnyTile) ? std::optional(xSelectTile.tile) : std::nullopt;
}

}  // namespace

void drawEditRing(Point inMap, const RingFaces& faces) {
    const auto [x, y] = getWorldMapPos(inMap);
    drawPacker(toInt(RingFace::Marker), x, y);
    xEditRing = {
        .top = drawFace(faces.top, x, y - kRadius),
        .side = drawFace(faces.side, x - kDiagonal.x, y - kDiagonal.y),
        .rotate = drawFace(RingFace::Rotate, x + kDiagonal.x, y - kDiagonal.y, faces.rotateShown, faces.rotates),
        .cancel = drawFace(RingFace::Cancel, x - kDiagonal.x, y + kDiagonal.y),
        .ok = drawFace(RingFace::Ok, x + kDiagonal.x, y + kDiagonal.y, faces.okShown),
        .handle = drawFace(RingFace::Handle, x, y + kRadius),
        .body = XTOUCH::centered(x, y, kBodySide, kBodySide),
    };
    setBackTarget(xEditRing.cancel);
}

void keepRingBelow(Point inMap, int top) {
    const int ringTop = getWorldMapPos(inMap).y - kRadius - kFaceHalf;
    // The gap is in screen pixels and the origin in map units, hence the division by the zoom,
    // rounded up so that no pixel is left over. For a point at y 250 and a top of 100, the ring
    // begins at 250 - 160 - 48 = 42; the gap of 58 at zoom 0.5 moves the map by 116.
    if (ringTop < top) xMap.origin.y += static_cast<int>(std::ceil((top - ringTop) / xWorldMap.zoom));
}

void startDragIfGrabbed(Tile tile) {
    if (!isPress() || !(touchCheck(xEditRing.handle) || touchCheck(xEditRing.body))) return;
    playSnd(Sound::Tap);
    xEdit.dragging = true;
    xEdit.dragFinger = {xTouch.x, xTouch.y};
    // Starts from the tile's own place, not the finger's, so the piece does not jump when it is
    // grabbed by the handle.
    xEdit.dragPosition = getWorldMapPos(getMapPos(tile));
}

bool dragOrPan(const ScreenTouch& touch, void (*follow)(Tile)) {
    // A popup may have taken the release that should have ended the last drag.
    if (isPress()) xEdit.dragging = false;
    if (!xEdit.dragging) {
        setMapPosScale(touch);
        return false;
    }
    if (isRelease()) {
        xEdit.dragging = false;
        // The release counts as used, so it cannot also press a button or act as a tap.
        return true;
    }
    const Point before = std::exchange(xEdit.dragFinger, {touch.x, touch.y});
    xEdit.dragPosition.x += touch.x - before.x;
    xEdit.dragPosition.y += touch.y - before.y;
    // Off the map there is no tile, and the piece stays on the last one while the drag goes on.
    if (const auto tile = tileUnderDragged()) follow(*tile);
    return true;
}

void drawDragged(void (*draw)(Point)) {
    xEditRing = {};
    ScopedZoom zoom(xWorldMap.zoom);
    ScopedAlpha alpha(kDraggedAlpha);
    draw(getWorldMapPosTouch(xEdit.dragPosition));
}

void animatePreview(XSHOPNPC& preview) {
    for (int tick = 0; tick < xGame.ticks; ++tick) prcSprit(preview.anim, preview.frame);
}

bool isTap() { return isRelease() && xWorldMap.tapValid; }
