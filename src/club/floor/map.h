#pragma once

#include "club/floor/item.h"
#include "club/floor/tile.h"
#include "club/screen.h"
#include "runtime/common.h"

constexpr int kMapTiles = 100;  // along each axis
constexpr int kLargestFloor = 18;
constexpr int kSmallestFloor = 8;
constexpr int kCellLayers = 4;  // Layer::Floor to Layer::Hanging
constexpr int kWallLength = 32;
constexpr int kBackgroundCenterY = 1074;  // below the map's origin
constexpr int kWalkSpeed = 2;             // pixels a tick

// An item in its place. The key is the server's number for this very piece.
struct Placed {
    int code = 0;
    int key = 0;
};

template <class T>
using Grid = std::array<std::array<T, kMapTiles>, kMapTiles>;

// One layer of the two walls that meet in a corner, indexed from the floor's first row or column.
template <class T>
struct WallPair {
    std::array<T, kWallLength> alongX{};  // its items have rotation 1
    std::array<T, kWallLength> alongY{};  // its items have rotation 0
};

// The item that was laid over the whole floor or a whole wall, and the floor's size at that time.
struct Fill {
    int code = 0;
    int size = 0;
};

struct XMAP {
    std::array<Grid<Placed>, kCellLayers> cells{};  // an item is stored on its anchor cell only
    WallPair<Placed> innerWall;
    WallPair<Placed> innerWallItems;
    WallPair<Placed> outerWall;
    WallPair<Placed> outerWallItems;

    // Rebuilt by checkMapDataAstar.
    std::array<Grid<bool>, kCellLayers> blocked{};
    WallPair<bool> innerWallTaken;
    WallPair<bool> outerWallTaken;

    Fill floorFill;
    Fill innerWallFill;
    Fill outerWallFill;

    // The floor's rectangle, in tiles.
    int x0 = 0;
    int y0 = 0;
    int w = 0;
    int h = 0;

    Point origin;  // where tile (0, 0) lies in map space
};

inline base::Record<XMAP> xMap;

// It stands in one of the two outer walls, just outside the floor.
struct XDOOR {
    int code = 0;  // 0 when there is none
    int key = 0;
    Tile tile;
    bool open = false;  // someone stands in it or beside it
};

inline base::Record<XDOOR> xDoor;

inline Tile floorOrigin() { return {xMap.x0, xMap.y0}; }

inline bool onMap(Tile tile) { return tile.x >= 0 && tile.x < kMapTiles && tile.y >= 0 && tile.y < kMapTiles; }

inline bool onFloor(Tile tile) {
    return tile.x >= xMap.x0 && tile.x < xMap.x0 + xMap.w && tile.y >= xMap.y0 && tile.y < xMap.y0 + xMap.h;
}

template <class Visit>
void forEachTileOf(Tile anchor, Footprint size, Visit visit) {
    for (int dx = 0; dx < size.w; ++dx) {
        for (int dy = 0; dy < size.h; ++dy) visit(anchor + Tile{dx, dy});
    }
}

// Both start at the back; the first runs along y, the second along x.
template <class Visit>
void forEachFloorTile(Visit visit) {
    forEachTileOf(floorOrigin(), {xMap.w, xMap.h}, visit);
}

template <class Visit>
void forEachFloorTileByRow(Visit visit) {
    for (int y = 0; y < xMap.h; ++y) forEachTileOf(floorOrigin() + Tile{0, y}, {xMap.w, 1}, visit);
}

// The cells in which the two inner walls, and the two outer walls, meet.
inline Tile innerCorner() { return floorOrigin() - Tile{1, 1}; }
inline Tile outerCorner() { return floorOrigin() + Tile{xMap.w, xMap.h}; }
inline Tile wallCorner(Layer layer) { return isOutside(layer) ? outerCorner() : innerCorner(); }

// For a cell of one of the layer's two walls.
inline bool onWallAlongX(Layer layer, Tile tile) { return tile.y == wallCorner(layer).y; }
inline int turnedToWall(int code, Layer layer, Tile tile) { return setInteriorPos(code, onWallAlongX(layer, tile)); }

// The cells of a wall layer: the wall along x, then the wall along y.
template <class Visit>
void forEachWallTile(Layer layer, Visit visit) {
    forEachTileOf({xMap.x0, wallCorner(layer).y}, {xMap.w, 1}, visit);
    forEachTileOf({wallCorner(layer).x, xMap.y0}, {1, xMap.h}, visit);
}

inline bool doorOnXSide() { return xDoor.tile.y == xMap.y0 + xMap.h; }
inline bool doorOnYSide() { return xDoor.tile.x == xMap.x0 + xMap.w; }
inline Tile tileInsideDoor() { return xDoor.tile - (doorOnXSide() ? Tile{0, 1} : Tile{1, 0}); }
inline Tile tileOutsideDoor() { return xDoor.tile + (xDoor.tile - tileInsideDoor()); }

// The ticket booth stands beside the door.
inline Tile ticketBoothTile() { return xDoor.tile - (doorOnXSide() ? Tile{1, 0} : Tile{0, 1}); }
inline int ticketBoothRotation() { return doorOnXSide() ? 0 : 1; }

// Null for a layer that is not on walls.
WallPair<Placed>* wallsOf(Layer layer);

// What lies on a cell of a cell layer, or on the wall position that the cell stands for; null where the layer has none.
Placed* placedAt(Layer layer, Tile tile);

// The item code there, 0 when there is none.
int codeAt(Layer layer, Tile tile);

// Cells off the map count as blocked.
bool isBlocked(Layer layer, Tile tile);

inline bool isFreeFloor(Tile tile) { return onFloor(tile) && !isBlocked(Layer::Object, tile); }
inline bool isEntranceFree() { return isFreeFloor(tileInsideDoor()); }

// Rebuilds what the items of a layer block.
void checkMapDataAstar(Layer layer);

// Sets the floor's rectangle for a number of extensions, 0..10.
void setFloorSize(int enlarged);

// A tile's anchor in map space: the drawing space before the club's zoom.
Point getMapPos(Tile tile);

// Map space to the screen, and back, about the screen's centre.
Point getWorldMapPos(Point inMap);
Point getWorldMapPosTouch(Point onScreen);

// A tile's size on the screen.
float getMapW();
float getMapH();

enum class DepthSection { Behind = 0, Inside = 1, InFront = 2 };

// Where a cell lies from the club's walls.
DepthSection getB_A(Tile tile);

// Centres and zooms the map for the floor's size.
void initMapPoint();

// Keeps zoom and pan within the background.
void setScaleRotLimit();

// Pans the map with one finger.
void setMapPosScale(const ScreenTouch& touch);
