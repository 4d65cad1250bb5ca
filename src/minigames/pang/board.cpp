/*
 * Fills the board, lets blocks fall, looks for possible chains and shuffles. Once cells are
 * emptied, checkBlankPang marks what must fall and starts new blocks; chargePang then moves them
 * tick by tick until it reports a full board. checkPang searches colour by colour and leaves what
 * it finds in the shared hint. The cells form a plain grid in which the holes keep kNone as their
 * colour.
 */
#include "minigames/pang/board.h"

#include <cstdlib>

#include "runtime/numbers.h"

namespace {

constexpr int kColumnPitch = 86;
constexpr int kRowPitch = 100;
// The centre of cell (0, 0), a hole that still anchors the grid. 258 is three column pitches,
// which puts column 3 on the board's centre line.
constexpr Point kFirstCell{kPangBoardCenter.x - 258, kPangBoardCenter.y - 256};

// Pixels a tick. Both cross a row in four ticks, so a new block arrives just as its cell is left.
constexpr int kFallSpeed = 30;
// 30 makes 90 in three ticks and passes 100 in the fourth, when 25 makes exactly 100.
constexpr int kSpawnSpeed = 25;

constexpr int kShuffleSwaps = 100;

constexpr std::array kTopRows{1, 0, 0, 0, 0, 0, 1};
// Both bounds are inclusive: the columns hold 4, 5, 6, 5, 6, 5 and 4 cells.
constexpr std::array kBottomRows{4, 4, 5, 4, 5, 4, 4};

constexpr PangBlock kNoBlock{.color = kNone};

void makePang(int column) {
    PangBlock& spawner = xPangBoard.columns[column].spawner;
    // A block already on its way is kept, so repeated calls do not restart it.
    if (spawner.color == kNone) spawner = {.color = ranDom(0, kPangColors - 1)};
}

int lowestGap(int column) {
    for (int row = kBottomRows[column]; row >= kTopRows[column]; --row) {
        if (pangBlock({column, row}).color == kNone) return row;
    }
    return kNone;
}

// Moves a block on, and into `below` once it has got there.
void fall(PangBlock& block, int speed, PangBlock& below) {
    block.drop += speed;
    // Only the colour moves on: the block lands with no drop and at rest, until checkBlankPang
    // marks it again.
    if (block.drop >= kRowPitch) below = {.color = std::exchange(block, kNoBlock).color};
}

bool findChainFrom(PangCell first, const PangCells& group) {
    PangCells& hint = xPangBoard.hint;
    hint.clear();
    for (const PangCell second : group) {
        if (!arePangNeighbours(first, second)) continue;
        hint.add(first);
        hint.add(second);
        // The third has to touch the second, not the first, so straight and bent chains both
        // count.
        const int third =
            findIndex(group, [&](PangCell cell) { return cell != first && arePangNeighbours(second, cell); });
        if (third == kNone) continue;
        hint.add(group[third]);
        return true;
    }
    return false;
}

}  // namespace

bool isPangHole(PangCell cell) { return cell.row < kTopRows[cell.column] || cell.row > kBottomRows[cell.column]; }

const PangCells& playablePangCells() {
    static const PangCells playable = [] {
        PangCells cells;
        for (int column = 0; column < kPangColumns; ++column) {
            for (int row = kTopRows[column]; row <= kBottomRows[column]; ++row) cells.add({column, row});
        }
        return cells;
    }();
    return playable;
}

Point pangCellCenter(PangCell cell) {
    // Odd columns get 1 * 100 / 2 = 50 pixels more. Row -1 works too, which pangSpawnerPosition
    // needs.
    return {kFirstCell.x + kColumnPitch * cell.column,
            kFirstCell.y + kRowPitch * cell.row + cell.column % 2 * kRowPitch / 2};
}

Point pangSpawnerPosition(int column) {
    const Point above = pangCellCenter({column, kTopRows[column] - 1});
    return {above.x, above.y + xPangBoard.columns[column].spawner.drop};
}

bool arePangNeighbours(PangCell a, PangCell b) {
    // Centres in adjacent columns differ in height by 50, 150 or more, so the limit admits two
    // cells on either side, plus the ones directly above and below.
    return a != b && std::abs(a.column - b.column) <= 1 &&
           std::abs(pangCellCenter(a).y - pangCellCenter(b).y) <= kRowPitch;
}

void resetPangBoard() {
    xPangBoard.columns.fill({filledArray<PangBlock, kPangRows>(kNoBlock), kNoBlock});
    xPangBoard.hint.clear();
    checkBlankPang();
}

void delPangObj(PangCell cell) { pangBlock(cell) = kNoBlock; }

bool checkBlankPang() {
    bool full = true;
    for (int column = 0; column < kPangColumns; ++column) {
        const int gap = lowestGap(column);
        if (gap == kNone) continue;
        // Empty cells above the gap are marked as well; chargePang skips them by their colour.
        for (int row = kTopRows[column]; row < gap; ++row) pangBlock({column, row}).falling = true;
        makePang(column);
        full = false;
    }
    return full;
}

bool chargePang() {
    for (int column = 0; column < kPangColumns; ++column) {
        auto& [blocks, spawner] = xPangBoard.columns[column];
        // Goes from the bottom up, so that a cell is left before the block above lands in it.
        for (int row = kBottomRows[column] - 1; row >= kTopRows[column]; --row) {
            if (blocks[row].falling && blocks[row].color != kNone) fall(blocks[row], kFallSpeed, blocks[row + 1]);
        }
        if (spawner.color != kNone) fall(spawner, kSpawnSpeed, blocks[kTopRows[column]]);
    }
    return checkBlankPang();
}

bool checkPang() {
    for (int color = 0; color < kPangColors; ++color) {
        PangCells group;
        for (const PangCell cell : playablePangCells()) {
            if (pangBlock(cell).color == color) group.add(cell);
        }
        // any_of stops at the first success; another search would clear the hint.
        if (std::ranges::any_of(group, [&](PangCell first) { return findChainFrom(first, group); })) return true;
    }
    xPangBoard.hint.clear();
    return false;
}

void sortPang() {
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        PangBlock& first = pangBlock(randomElement(playablePangCells()));
        // Whole blocks trade places, so the number of each colour stays the same. Picking one cell
        // twice changes nothing. A chain is not guaranteed; checkPang has to tell.
        std::swap(first, pangBlock(randomElement(playablePangCells())));
    }
}
