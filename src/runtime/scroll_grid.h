#pragma once

// A scrolling list with several cells side by side in each of its lines.
//
//     ScopedClip clip(kGrid.window);  // in the draw function
//     for (const GridCell& cell : scrollGrid(xDances.grid, kGrid, dances.size())) drawDance(cell.index, cell.at);
//
//     const int tapped = feedGrid(xDances.grid);  // in the key function, after the buttons

#include "runtime/draw.h"
#include "runtime/scroll.h"

struct GridLayout {
    ListLayout lines;  // at the centre of the first cell
    int lanes = 0;     // cells in a line
    int lanePitch = 0;
    Rect window;  // cells show, take taps and the wheel, only in here
};

struct GridCell {
    int index = 0;
    Point at;
};

using GridCells = List<GridCell, 64>;

// All zero is a grid at its start.
struct ScrollGrid {
    XDRAGSCROLL list;
    GridLayout layout;
    GridCells cells;  // as they were last drawn
};

// Lays the grid out, moves it by the ticks of this frame, and gives the cells to draw.
const GridCells& scrollGrid(ScrollGrid& grid, const GridLayout& layout, int count);

// Drags or flings the grid by the current touch; gives the cell that was tapped, or kNone.
int feedGrid(ScrollGrid& grid);
