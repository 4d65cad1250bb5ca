/*
 * Checks the Pang board apart from a running round: how it fills, how blocks fall, what the hint
 * holds and how a dragged finger builds a chain. Many cases paint a board on which only the listed
 * cells have colour 0, then tick chargePang or drag points. The results are read from the globals
 * xPangBoard and xPangChain, so a case that depends on them first resets or paints the board.
 */
#include <gmock/gmock.h>

#include "minigames/pang/chain.h"
#include "runtime/image.h"
#include "runtime/touch.h"
#include "unit/minigames/pang_boards.h"

namespace {

using testing::ElementsAre;

std::vector<PangCell> chainCells() {
    std::vector<PangCell> cells;
    for (const PangLink& link : xPangChain.links) cells.push_back(link.cell);
    return cells;
}

std::vector<PangCell> hintCells() { return {xPangBoard.hint.begin(), xPangBoard.hint.end()}; }

// Counts the tick that completes the board too, so a board already full gives 1; the limit of 100
// keeps a board that never fills from hanging the test.
int ticksToFill() {
    int ticks = 1;
    while (!chargePang() && ticks < 100) ++ticks;
    return ticks;
}

TEST(PangBoard, FillsItsHexagonARowInFourTicks) {
    resetPangBoard();
    EXPECT_EQ(pangSpawnerPosition(0), (Point{cx + 42, cy - 256}));
    EXPECT_EQ(ticksToFill(), 4 * kPangRows);
    EXPECT_EQ(playablePangCells().size(), 35);
    for (int i = 0; i < kPangColumns * kPangRows; ++i) {
        const PangCell cell{i / kPangRows, i % kPangRows};
        EXPECT_EQ(pangBlock(cell).color == kNone, isPangHole(cell));
        EXPECT_EQ(pangBlock(cell).drop, 0);
    }
}

TEST(PangBoard, BlocksKeepTheirOrderAsTheyFallThroughSeparateGaps) {
    paintPangBoard();
    // Colours from 10 up mark the old blocks apart from new ones: with rows 1, 3 and 4 gone, 10,
    // 12 and 15 sink to rows 3, 4 and 5, and the three gaps take 3 * 4 = 12 ticks.
    for (int row = 0; row < kPangRows; ++row) pangBlock({2, row}).color = 10 + row;
    for (const int row : {1, 3, 4}) delPangObj({2, row});
    checkBlankPang();
    EXPECT_EQ(ticksToFill(), 12);
    EXPECT_THAT((std::array{pangBlock({2, 3}).color, pangBlock({2, 4}).color, pangBlock({2, 5}).color}),
                ElementsAre(10, 12, 15));
    EXPECT_LT(pangBlock({2, 2}).color, kPangColors);
}

TEST(PangBoard, TheHintEndsWithAChainAfterThePairsThatLedNowhere) {
    paintPangBoard({{0, 1}, {0, 2}});
    EXPECT_FALSE(checkPang());

    paintPangBoard({{1, 1}, {2, 1}, {3, 0}});
    ASSERT_TRUE(checkPang());
    EXPECT_THAT(hintCells(), ElementsAre(PangCell{1, 1}, PangCell{2, 1}, PangCell{3, 0}));

    // No matching block leads on from {2, 2}, so the hint steps back through {2, 1} before it
    // takes {3, 0} and {4, 0}.
    paintPangBoard({{2, 1}, {2, 2}, {3, 0}, {4, 0}});
    ASSERT_TRUE(checkPang());
    EXPECT_THAT(hintCells(),
                ElementsAre(PangCell{2, 1}, PangCell{2, 2}, PangCell{2, 1}, PangCell{3, 0}, PangCell{4, 0}));
}

TEST(PangChain, TakesNeighboursOfOneColourOnceAndStepsBack) {
    paintPangBoard({{2, 2}, {2, 3}, {3, 2}, {5, 2}});
    for (const Point off : {pangCellCenter({0, 0}), pangCellCenter({6, 5}), Point{cx - 100, cy}}) dragPangChain(off);
    EXPECT_TRUE(chainCells().empty());

    // The second {2, 2} is linked already and is not the link before the last, {4, 2} has another
    // colour, and {5, 2} does not touch {3, 2}: none of them changes the chain.
    for (const PangCell cell : {PangCell{2, 2}, {2, 3}, {3, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}) {
        dragPangChain(pangCellCenter(cell));
    }
    EXPECT_THAT(chainCells(), ElementsAre(PangCell{2, 2}, PangCell{2, 3}, PangCell{3, 2}));

    dragPangChain(pangCellCenter({2, 3}));
    EXPECT_THAT(chainCells(), ElementsAre(PangCell{2, 2}, PangCell{2, 3}));
}

TEST(PangChain, OneLongMovePicksUpEveryBlockOnItsWay) {
    paintPangBoard({{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}});
    dragPangChain(pangCellCenter({4, 0}));
    dragPangChain({pangCellCenter({4, 5}).x, 3 * lcdH});
    EXPECT_EQ(xPangChain.links.size(), kPangRows);
}

TEST(PangChain, LinksPointClockwiseFromUp) {
    constexpr PangCell kAround[] = {{3, 1}, {4, 2}, {4, 3}, {3, 3}, {2, 3}, {2, 2}};
    for (int direction = 0; direction < countOf(kAround); ++direction) {
        EXPECT_EQ(pangLinkDirection({3, 2}, kAround[direction]), direction);
    }
    for (const PangCell cell : playablePangCells()) EXPECT_EQ(arePangNeighbours({3, 2}, cell), contains(kAround, cell));
}

}  // namespace

TEST(PangChain, TheBoardReachesATenthOfTheBlockStripAboveItsTopAndTakesNoLiftedFinger) {
    // A tenth of the strip is 5 * 96 / 10 = 48, so a point 48 above the top block's centre still
    // counts and one 49 above does not.
    xPacker[3].frames[19] = {.w = 96, .h = 5 * 96};  // the five colours, one above the other
    paintPangBoard({{2, 0}, {2, 1}, {2, 2}});
    const Point top = pangCellCenter({2, 0});
    dragPangChain({top.x, top.y - 49});  // near the block, but above the board
    EXPECT_TRUE(xPangChain.links.empty());

    touchType = TouchType::Ended;
    dragPangChain(top);
    EXPECT_TRUE(xPangChain.links.empty());

    touchType = TouchType::Moved;
    dragPangChain({top.x, top.y - 48});  // half a block, more than a tenth of one block
    EXPECT_EQ(xPangChain.links.size(), 1);
}
