// The board, its blocks and the chain.
#include "interface/pang/blocks.h"

namespace content {
namespace {

// Draws the board of hexagonal cells, its red warning version, the strip of blocks, and the links
// and ring that mark a chain. cells builds the field from column heights, and both boards use it
// with the same outline and picture size, so one covers the other exactly. Blocks come from
// kBlocks through drawBlock, which is declared in the header and therefore defined outside the
// unnamed namespace.
constexpr int kBlockSize = 96;
constexpr int kBoardWidth = 660;
constexpr int kBoardHeight = 690;
constexpr double kCellRadius = 57.4;

Path hexagon(Point center, double radius, double rounding = 0) {
    std::vector<Point> corners;
    for (int corner = 0; corner < 6; ++corner) corners.push_back(center + polar(radius, 60 * corner));
    return polygon(corners, rounding);
}

// From the middle of the board.
Path cells(double radius, double rounding) {
    constexpr std::array kHeights{4, 5, 6, 5, 6, 5, 4};
    Path all;
    for (int column = 0; column < base::countOf(kHeights); ++column) {
        for (int row = 0; row < kHeights[column]; ++row) {
            // Rows are 100 apart and each column is centred on y -6. Neighbouring columns differ
            // by one cell, which shifts them by half a row: a height of 4 starts at -6 - 150 =
            // -156, a height of 5 at -206. Heights that break this rule would make cells collide.
            all += hexagon({86 * (column - 3), -6 + 50 * (2 * row + 1 - kHeights[column])}, radius, rounding);
        }
    }
    return all;
}

void drawBoard(Canvas& canvas) {
    const Path plate = cells(kCellRadius + 8, 8);
    canvas.glow(plate, kCyan.alpha(0.8), 12, 3);
    canvas.outlined(plate, downward(kDusk, kNight), kCyan.lighter(0.5), 3);
    // The radius is 3 smaller than a full cell, which leaves the plate visible as a thin rib
    // between the cells.
    canvas.fill(cells(kCellRadius - 3, 7), kMidnight.alpha(0.85));
}

void drawWarning(Canvas& canvas) {
    const Path plate = cells(kCellRadius + 8, 8);
    canvas.glow(plate, kRed, 12, 3);
    canvas.outlined(plate, kRed.alpha(0.8), kRed.lighter(0.5), 3);
}

// The light between the rims of two neighbours, seen from the middle of the first.
void drawLink(Canvas& canvas, double degrees) {
    // Neighbours are about 100 apart, so the link is centred at 50, halfway between them.
    const Path link = line(polar(34, degrees), polar(66, degrees));
    halo(canvas, polar(50, degrees), 30, kYellow);
    canvas.stroke(link, kYellow.alpha(0.7), 20);
    canvas.stroke(link, kWhite, 12);
}

void drawRing(Canvas& canvas) {
    canvas.fill(circle({}, 45), kWhite.alpha(0.18));
    neonTube(canvas, circle({}, 45), kYellow, 5);
}

void makeBoard() {
    picture("pang_bg1.chs", kBoardWidth, kBoardHeight, centered(drawBoard));
    picture("pang_bg2.chs", kBoardWidth, kBoardHeight, centered(drawWarning));
    saveFrame(3019, grid(1, kBlocks.size(), kBlockSize, kBlockSize,
                         [](Canvas& cell, int color) { drawBlock(cell, cell.center(), 45, kBlocks[color]); }));
    for (int link = 0; link < 6; ++link) {
        // Six directions, from -150 to 150 degrees in steps of 60, match the six sides of a cell;
        // link 1, at -90, points along the column.
        frame(3008 + link, 164, 164, centered([=](Canvas& canvas) { drawLink(canvas, -150 + 60 * link); }));
    }
    frame(3020, 128, 128, centered(drawRing));
}

const Job kJob(makeBoard);

}  // namespace

void drawBlock(Canvas& canvas, Point center, double radius, const BlockStyle& style) {
    const Color color = style.color;
    // All measures follow from the radius, so a block keeps its look at other sizes. At 45 the
    // ball has a radius of 42.3 and fits inside the ring of 45 that drawRing paints.
    const Path ball = circle(center, radius * 0.94);
    canvas.outlined(ball,
                    radial(center - Point{0.25, 0.35} * radius, 1.35 * radius,
                           {{0, color.lighter(0.45)}, {0.55, color}, {1, color.darker(0.35)}}),
                    color.darker(0.6), radius * 0.06);
    canvas.stroke(arc(center, radius * 0.78, 200, 255), kWhite.alpha(0.75), radius * 0.1);
    canvas.stroke(arc(center, radius * 0.82, 30, 100), color.lighter(0.5).alpha(0.6), radius * 0.06);
    glyph(canvas, style.mark, center, radius * 1.15, color.lighter(0.85));
}

}  // namespace content
