/*
 * Holds the rules of the club's map: what lies where, what is blocked, and how tiles become map
 * points and screen points. The placed items and the door are the source, and checkMapDataAstar
 * derives the blocked grids and taken strips from them, so it has to run again after they change.
 * setFloorSize comes before initMapPoint, which reads the width. Panning moves xMap.origin without
 * a limit, and setScaleRotLimit pulls it back over the background.
 */
#include "club/floor/map.h"

#include "club/floor/placement.h"
#include "club/world_map.h"
#include "runtime/game.h"
#include "runtime/pictures.h"

namespace {

// With 8 tiles the floor runs from 23 to 30, with 18 from 13 to 30, so the outer walls stay at 31.
constexpr int kFloorEnd = 31;  // the floor grows backwards from this row and column

constexpr float kMinZoom = 0.63f;
constexpr float kMaxZoom = 2.0f;

base::Record<std::optional<Point>> panPoint;

bool isCellLayer(Layer layer) { return inRange(toInt(layer), xMap.cells); }

Grid<bool>& blockedGrid(Layer layer) { return xMap.blocked[toInt(layer)]; }

void mark(Grid<bool>& grid, Tile tile, bool blocked = true) {
    if (onMap(tile)) grid[tile.x][tile.y] = blocked;
}

void blockItem(Grid<bool>& grid, int code, Tile anchor) {
    const Footprint size = interiorFootprint(code);
    // At rotation 0 a staff row adds the cells before the anchor along x: an item of 2 by 1 at
    // (20, 20) blocks x 19 to 21.
    const bool staffRow = hasStaffRow(code) && interiorRotation(code) == 0;
    for (int dx = staffRow ? -1 : 0; dx < std::min(size.w, kMapTiles); ++dx) {
        for (int dy = 0; dy < std::min(size.h, kMapTiles); ++dy) mark(grid, anchor + Tile{dx, dy});
    }
}

void rebuildBlockedCells(Layer layer) {
    Grid<bool>& grid = blockedGrid(layer);
    grid = {};
    for (int i = 0; i < xMap.w; ++i) mark(grid, {xMap.x0 + i, xMap.y0 + xMap.h});
    for (int i = 0; i < xMap.h; ++i) mark(grid, {xMap.x0 + xMap.w, xMap.y0 + i});

    // A club has one DJ booth, so the one in hand may take the place of the one that stands.
    const bool replacingDjBooth =
        onScreen(Screen::Edit) && xEdit.code != kNone && interiorKind(xEdit.code) == InteriorKind::DjBooth;
    forEachFloorTile([&](Tile tile) {
        const int code = codeAt(layer, tile);
        if (code == 0 || setInteriorData(code).layer != layer) return;
        if (!replacingDjBooth || interiorKind(code) != InteriorKind::DjBooth) blockItem(grid, code, tile);
    });
    // Comes last, since the door's cell lies in the outer wall blocked above and would otherwise
    // stay shut.
    mark(grid, xDoor.tile, false);
}

void take(std::array<bool, kWallLength>& row, int position, int length) {
    // A piece may stick out at either end: position -1 with length 3 takes 0 and 1, position 30
    // with length 4 takes 30 and 31.
    for (int i = std::max(position, 0); i < kWallLength && i - position < length; ++i) row[i] = true;
}

WallPair<bool> takenBy(const WallPair<Placed>& items) {
    WallPair<bool> taken;
    for (int i = 0; i < kWallLength; ++i) {
        if (const int code = items.alongX[i].code) take(taken.alongX, i, lengthAlongX(code));
        if (const int code = items.alongY[i].code) take(taken.alongY, i, lengthAlongY(code));
    }
    return taken;
}

void rebuildOuterWall() {
    xMap.outerWallTaken = takenBy(xMap.outerWallItems);
    // The door is not among the wall's items, so its stretch is added separately.
    if (xDoor.code == 0) return;
    if (doorOnYSide()) {
        take(xMap.outerWallTaken.alongY, xDoor.tile.y - xMap.y0, lengthAlongY(xDoor.code));
    } else {
        take(xMap.outerWallTaken.alongX, xDoor.tile.x - xMap.x0, lengthAlongX(xDoor.code));
    }
}

Placed* onWall(WallPair<Placed>& walls, Tile corner, Tile tile) {
    const Tile along = tile - floorOrigin();
    // The corner cell passes both tests and counts as the wall along x.
    if (tile.y == corner.y) return elementAt(walls.alongX, along.x);
    return tile.x == corner.x ? elementAt(walls.alongY, along.y) : nullptr;
}

// The same as center + (inMap - center) * zoom: with center 400 and zoom 2, 500 becomes 600, and
// toMap turns 600 back into 500.
int toScreen(int inMap, int center) { return static_cast<int>(inMap - (inMap - center) * (1 - xWorldMap.zoom)); }

int toMap(int onScreen, int center) {
    return static_cast<int>(onScreen + (onScreen - center) * (1 / xWorldMap.zoom - 1));
}

// Shifts one coordinate of the origin, in steps, until both edges of the background lie off the screen. An edge that
// a fling has carried further than the steps reach is moved the whole reach, and the next frame goes on: it would
// stay in sight otherwise.
void coverAxis(int& origin, int pictureCenter, int pictureSize, int screenSize, int step, int reach) {
    const auto firstShift = [&](auto hidesEdge) {
        for (int shift = 0; shift < reach; shift += step) {
            if (hidesEdge(shift)) return shift;
        }
        return reach;
    };
    const auto edge = [&](int offset) { return toScreen(origin + pictureCenter + offset, screenSize / 2); };
    // The second shift starts from the origin that the first has left. At zoom 1, with a screen of
    // 800, a picture of 1000 centred on the origin and the origin at 520, the left edge is at 20;
    // steps of 2 move the origin by 22, to 498.
    origin -= firstShift([&](int shift) { return edge(-shift - pictureSize / 2) < 0; });
    origin += firstShift([&](int shift) { return edge(shift + pictureSize / 2) >= screenSize; });
}

}  // namespace

WallPair<Placed>* wallsOf(Layer layer) {
    switch (layer) {
        case Layer::InnerWall: return &xMap.innerWall;
        case Layer::InnerWallItem: return &xMap.innerWallItems;
        case Layer::OuterWall: return &xMap.outerWall;
        case Layer::OuterWallItem: return &xMap.outerWallItems;
        default: return nullptr;
    }
}

Placed* placedAt(Layer layer, Tile tile) {
    if (isCellLayer(layer)) return onMap(tile) ? &xMap.cells[toInt(layer)][tile.x][tile.y] : nullptr;
    WallPair<Placed>* walls = wallsOf(layer);
    return walls ? onWall(*walls, wallCorner(layer), tile) : nullptr;
}

int codeAt(Layer layer, Tile tile) {
    const Placed* placed = placedAt(layer, tile);
    return placed ? placed->code : 0;
}

bool isBlocked(Layer layer, Tile tile) {
    return !onMap(tile) || (isCellLayer(layer) && blockedGrid(layer)[tile.x][tile.y]);
}

void checkMapDataAstar(Layer layer) {
    switch (layer) {
        case Layer::Rug:
        case Layer::Object:
        case Layer::Hanging: rebuildBlockedCells(layer); break;
        case Layer::InnerWallItem: xMap.innerWallTaken = takenBy(xMap.innerWallItems); break;
        case Layer::OuterWallItem:
        // Renews the wall only; the blocked grids take up a new door when their own layers are
        // rebuilt.
        case Layer::Door: rebuildOuterWall(); break;
        default: break;
    }
}

void setFloorSize(int enlarged) {
    xMap.w = xMap.h = kSmallestFloor + std::clamp(enlarged, 0, kLargestFloor - kSmallestFloor);
    xMap.x0 = xMap.y0 = kFloorEnd - xMap.w;
}

Point getMapPos(Tile tile) {
    const int depth = tile.x + tile.y;
    // Two steps of depth add one whole tile height, so the rounding of a half does not build up.
    const int y = kTileHeight * (depth / 2) + (depth % 2 == 1 ? kTileHeight / 2 : 0);
    return {(tile.y - tile.x) * kTileWidth / 2 + xMap.origin.x, y + xMap.origin.y};
}

Point getWorldMapPos(Point inMap) { return {toScreen(inMap.x, cx), toScreen(inMap.y, cy)}; }

Point getWorldMapPosTouch(Point onScreen) { return {toMap(onScreen.x, cx), toMap(onScreen.y, cy)}; }

float getMapW() { return xWorldMap.zoom * kTileWidth; }

float getMapH() { return xWorldMap.zoom * kTileHeight; }

DepthSection getB_A(Tile tile) {
    if (tile.x < xMap.x0 || tile.y < xMap.y0) return DepthSection::Behind;
    return onFloor(tile) ? DepthSection::Inside : DepthSection::InFront;
}

void initMapPoint() {
    // Each extension moves the floor's middle up by half a tile height, and the term with xMap.w
    // brings it down again.
    xMap.origin = {cx, cy + kTileHeight / 2 * xMap.w - 1342};
    xWorldMap.zoom = 0.86f - (xMap.w - kSmallestFloor) * 0.023f;
}

void setScaleRotLimit() {
    // Clamped first because coverAxis measures with this zoom.
    xWorldMap.zoom = std::clamp(xWorldMap.zoom, kMinZoom, kMaxZoom);
    // Without the picture its edges are unknown; taken as a point, they would pull the club to a corner of the screen.
    if (!imgWorldMapBg.loaded()) return;

    if (xWorldMap.zoom <= kMinZoom) {
        xMap.origin.x = cx;
    } else {
        coverAxis(xMap.origin.x, 0, imgWorldMapBg.width, lcdW, 2, lcdW);
    }
    coverAxis(xMap.origin.y, kBackgroundCenterY, imgWorldMapBg.height, lcdH, 4, 2 * lcdH);
}

void setMapPosScale(const ScreenTouch& touch) {
    if (isRelease()) {
        panPoint.reset();
        return;
    }
    if (touch.finger != 0 || touchTotal != 1 || keyPressCnt != 1) return;

    if (isDrag()) {
        // A drag that did not start with a press here has no point to be measured from.
        if (!panPoint) return;
        // The map moves faster the smaller it is shown: a drag of 10 pixels shifts the origin by
        // 16 at zoom 1 and by 6 at zoom 2.
        const float gain = (1 - xWorldMap.zoom) + 1.6f;
        xMap.origin.x += static_cast<int>((touch.x - panPoint->x) * gain);
        xMap.origin.y += static_cast<int>((touch.y - panPoint->y) * gain);
    }
    panPoint = Point{touch.x, touch.y};
}
