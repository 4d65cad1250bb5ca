#pragma once

#include "minigames/pang/board.h"

// A full board on which no neighbours match, but for `cells`, which have colour 0.
inline void paintPangBoard(std::initializer_list<PangCell> cells = {}) {
    resetPangBoard();
    for (PangColumn& column : xPangBoard.columns) column.spawner.color = kNone;
    for (const PangCell cell : playablePangCells()) pangBlock(cell) = {.color = 1 + cell.column % 2 * 2 + cell.row % 2};
    for (const PangCell cell : cells) pangBlock(cell).color = 0;
}
