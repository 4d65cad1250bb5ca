#pragma once

// Pang's board: a hexagon of 35 cells in seven columns, of which the odd ones lie half a cell lower.

#include "runtime/game.h"

constexpr int kPangColumns = 7;
constexpr int kPangRows = 6;
constexpr int kPangColors = 5;
constexpr int kShortestPangChain = 3;

constexpr Point kPangBoardCenter{cx + 300, cy};

struct PangCell {
    int column = 0;
    int row = 0;

    bool operator==(const PangCell&) const = default;
};

using PangCells = List<PangCell, kPangColumns * kPangRows>;

struct PangBlock {
    int color = 0;  // kNone in an empty cell and in a hole
    int drop = 0;   // pixels that it has fallen towards the next cell
    bool falling = false;
};

struct PangColumn {
    std::array<PangBlock, kPangRows> blocks;
    PangBlock spawner;  // the new block, on its way down from above the column
};

struct XPANGBOARD {
    std::array<PangColumn, kPangColumns> columns;
    PangCells hint;  // ends with a chain of three; before it come the pairs that led nowhere
};

inline base::Record<XPANGBOARD> xPangBoard;

inline PangBlock& pangBlock(PangCell cell) { return xPangBoard.columns[cell.column].blocks[cell.row]; }

bool isPangHole(PangCell cell);

// All but the holes, column by column.
const PangCells& playablePangCells();

Point pangCellCenter(PangCell cell);
Point pangSpawnerPosition(int column);
bool arePangNeighbours(PangCell a, PangCell b);

// Empties the board, and starts to fill it.
void resetPangBoard();

void delPangObj(PangCell cell);

// Sets falling what lies above a gap, and has new blocks follow. True when there is no gap.
bool checkBlankPang();

// One tick of falling. True when the board is full.
bool chargePang();

// Whether a chain can be made; if so, the hint holds one.
bool checkPang();

// The shuffle.
void sortPang();
