// The order in which a bucket's entries are drawn.

#include <tuple>

#include "club/floor/depth_sort.h"
#include "runtime/tables/interior.h"

namespace {

using enum DepthEntry::Kind;

// How far along its rows an entry looks for what stands behind it.
constexpr int kLookBackTiles = 14;

// The kind is tested first, because a code means something only for an object.
bool isObject(const DepthEntry& entry, InteriorKind kind) {
    return entry.kind == Object && interiorKind(entry.code) == kind;
}

bool isTurnedAway(const DepthEntry& entry) { return entry.kind == Object && interiorRotation(entry.code) >= 2; }

Footprint footprintOf(const DepthEntry& entry) {
    return entry.kind == Object ? interiorFootprint(entry.code) : Footprint{1, 1};
}

// Rows go before columns: (5, 2) comes before (0, 3). On one tile only a character can come
// second, after a chair, a stage or a character with a smaller offset. Other pairs are equal,
// which keeps the comparison consistent in both directions.
bool comesBefore(const DepthEntry& a, const DepthEntry& b) {
    if (a.tile != b.tile) return std::tie(a.tile.y, a.tile.x) < std::tie(b.tile.y, b.tile.x);
    if (b.kind != Character) return false;
    if (a.kind == Character) return std::tie(a.offset.y, a.offset.x) < std::tie(b.offset.y, b.offset.x);
    return isObject(a, InteriorKind::Chair) || isObject(a, InteriorKind::Stage);
}

// An object's tile is its corner with the lowest x and y: one of 2 by 1 on (4, 3) holds (4, 3) and
// (5, 3).
bool standsOn(const DepthEntry& character, const DepthEntry& object) {
    const Tile within = character.tile - object.tile;
    const Footprint size = footprintOf(object);
    return character.kind == Character && within.x >= 0 && within.x < size.w && within.y >= 0 && within.y < size.h;
}

// Behind means a lower x in the same row, where `row` counts through the entry's footprint. For an
// entry on (10, 4) and row 1, something on (7, 5) stands behind at distance 3.
bool standsBehind(const DepthEntry& other, const DepthEntry& entry, int row) {
    const int distance = entry.tile.x - other.tile.x;
    if (other.tile.y != entry.tile.y + row || distance < 1 || distance > kLookBackTiles) return false;
    // The back of a sofa covers whoever sits on it.
    return !(entry.kind == Character && isTurnedAway(other) && distance < footprintOf(other).w);
}

void drawObjSort(DepthEntry& entry, DepthBucket& bucket, void (*draw)(const DepthEntry&)) {
    // Marked at once: overlapping items could otherwise wait for each other.
    if (std::exchange(entry.drawn, true)) return;

    // The sort puts a chair before its sitter. Turned away, it has to cover them, so here they are
    // drawn first.
    if (isObject(entry, InteriorKind::Chair) && isTurnedAway(entry)) {
        for (DepthEntry& other : bucket) {
            if (standsOn(other, entry)) drawObjSort(other, bucket, draw);
        }
    }
    // An object's further rows come later in the sort, so what stands behind it there has to be
    // fetched before the object is drawn.
    for (int row = 0, rows = footprintOf(entry).h; row < rows; ++row) {
        for (DepthEntry& other : bucket) {
            if (!other.drawn && standsBehind(other, entry, row)) drawObjSort(other, bucket, draw);
        }
    }
    draw(entry);
}

}  // namespace

void sortByDepth(DepthBucket& bucket) { exchangeSort(bucket, comesBefore); }

void drawInDepthOrder(DepthBucket& bucket, void (*draw)(const DepthEntry&)) {
    // Entries that were brought forward already return at once through their drawn flag. Nothing
    // resets it here, so a bucket has to be filled anew before it can be drawn again.
    for (DepthEntry& entry : bucket) drawObjSort(entry, bucket, draw);
}
