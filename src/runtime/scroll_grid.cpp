/*
 * Builds a grid on a plain scrolling list whose items are the grid's lines. scrollGrid keeps the
 * layout and the cells it drew, and feedGrid tests taps against those, so a grid must be drawn
 * before it can be tapped.
 */
#include "runtime/scroll_grid.h"

namespace {

XTOUCH cellArea(const GridLayout& layout, Point at) {
    return layout.lines.axis == Axis::Vertical ? XTOUCH::centered(at.x, at.y, layout.lanePitch, layout.lines.itemSize)
                                               : XTOUCH::centered(at.x, at.y, layout.lines.itemSize, layout.lanePitch);
}

}  // namespace

const GridCells& scrollGrid(ScrollGrid& grid, const GridLayout& layout, int count) {
    const bool vertical = layout.lines.axis == Axis::Vertical;
    grid.layout = layout;
    grid.cells.clear();
    ListLayout lines = layout.lines;
    if (lines.window.w == 0) lines.window = layout.window;  // the wheel turns the grid over any of its cells
    // Rounds up, so that a part-filled line counts: 10 items in 4 lanes make 13 / 4 = 3 lines.
    for (const ListRow& line : scrollList(grid.list, lines, (count + layout.lanes - 1) / layout.lanes)) {
        for (int lane = 0; lane < layout.lanes; ++lane) {
            const int index = line.index * layout.lanes + lane;
            const int across = lane * layout.lanePitch;
            if (index >= count) break;
            grid.cells.add({index, vertical ? Point{line.x + across, line.y} : Point{line.x, line.y + across}});
        }
    }
    return grid.cells;
}

int feedGrid(ScrollGrid& grid) {
    const auto [x, y, w, h] = grid.layout.window;
    // The list is fed first, whatever the position, so that a drag leaving the window still moves
    // and ends properly.
    if (!feedListTapped(grid.list) || !touchCheck({x, y, w, h})) return kNone;
    for (const GridCell& cell : grid.cells) {
        if (touchCheck(cellArea(grid.layout, cell.at))) return cell.index;
    }
    return kNone;
}
