/*
 * Assigns each piece a fixed area on one of two sheets. The table of shelves gives each kind of
 * piece a box around its joint and a range of variants. On first use these are packed row by row
 * into cells, and the lookups and the sheet size are then read from that one list.
 */
#include "figures/pieces.h"

#include "figures/pose.h"

namespace content {
namespace {

constexpr int kSheetWidth = 272;
constexpr int kGap = 2;  // keeps a neighbour from bleeding in when a piece is turned or zoomed
constexpr int kLimbVariants = kLimbLengths.size();

struct Shelf {
    PieceKind kind;
    Sheet sheet;
    Rect box;  // around the joint; of even size, so that its centre is on a pixel's corner
    int endVariant = 1;
    int firstVariant = 0;
};

// The order decides where the cells lie, so moving or resizing an entry shifts those after it on
// its sheet. Props start at Glass because None has no picture.
constexpr Shelf kShelves[] = {
    {PieceKind::Head, Sheet::Top, {-70, -90, 140, 158}, kTurned + 1, kTurned},
    {PieceKind::Wings, Sheet::Top, {-62, -60, 124, 92}},
    {PieceKind::Torso, Sheet::Top, {-22, -40, 44, 62}, kTurned + 1},
    {PieceKind::UpperArm, Sheet::Top, {-10, -18, 20, 36}, kLimbVariants},
    {PieceKind::Forearm, Sheet::Top, {-8, -16, 16, 30}, kLimbVariants},
    {PieceKind::Hand, Sheet::Top, {-10, -10, 20, 26}, kGripCount},
    {PieceKind::Prop, Sheet::Bottom, {-14, -32, 28, 44}, kPropCount, int(Prop::Glass)},
    {PieceKind::Hips, Sheet::Bottom, {-30, -10, 60, 42}, kTurned + 1},
    {PieceKind::Thigh, Sheet::Bottom, {-10, -20, 20, 40}, kLimbVariants},
    {PieceKind::Shin, Sheet::Bottom, {-10, -18, 20, 32}, kLimbVariants},
    {PieceKind::Shoe, Sheet::Bottom, {-15, -8, 30, 20}, kTurned + 1},
    {PieceKind::Shadow, Sheet::Bottom, {-30, -14, 60, 28}},
};

std::vector<Cell> layOut() {
    std::vector<Cell> all;
    for (const Sheet sheet : {Sheet::Top, Sheet::Bottom}) {
        Point next{kGap, kGap};
        double rowEnd = 0;
        for (const Shelf& shelf : kShelves) {
            for (int variant = shelf.firstVariant; shelf.sheet == sheet && variant < shelf.endVariant; ++variant) {
                // The head ends at 142 and the wings fill 144 to 268, so the torso no longer fits
                // in 272 and opens a new row at 162, two below the head.
                if (next.x + shelf.box.w + kGap > kSheetWidth) next = {kGap, rowEnd + kGap};
                const Rect area{next.x, next.y, shelf.box.w, shelf.box.h};
                all.push_back({{shelf.kind, variant}, sheet, area, next - shelf.box.at(0, 0)});
                next.x += area.w + kGap;
                rowEnd = std::max(rowEnd, area.bottom());
            }
        }
    }
    return all;
}

}  // namespace

const std::vector<Cell>& cells() {
    static const std::vector<Cell> all = layOut();
    return all;
}

// The piece must have a cell, as the result of the search is used unchecked. The unturned head and
// Prop::None have none.
const Cell& cellOf(Piece piece) { return *std::ranges::find(cells(), piece, &Cell::piece); }

Rect sheetBounds(Sheet sheet) {
    double height = 0;
    for (const Cell& cell : cells()) {
        if (cell.sheet == sheet) height = std::max(height, cell.area.bottom() + kGap);
    }
    return {0, 0, kSheetWidth, height};
}

}  // namespace content
