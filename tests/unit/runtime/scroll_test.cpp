/*
 * Drives scrolling lists through simulated frames, touches and wheel turns, and checks where they
 * come to rest. A frame calls scrollList, which moves the list, yields the rows to show and enters
 * the list for the wheel; feedList then matches touches against the rows that the frame stored.
 * Touch state, ticks and the entered lists are global, so the order of draws, touches and
 * forgetWheelLists matters.
 */
#include "runtime/scroll.h"

#include <gmock/gmock.h>

#include <vector>

#include "runtime/game.h"

namespace {

// Ten rows of 100 pixels, three of them visible, from y = 100.
class ScrollTest : public testing::Test {
protected:
    // A first draw fills the rows, since a touch is matched against the rows of the latest frame.
    ScrollTest() { draw(); }

    // As a frame does.
    std::vector<int> draw(int ticks = 1) {
        xGame.ticks = ticks;
        // scrollList enters the list again below; without this, lists from earlier frames would
        // still compete for the wheel.
        forgetWheelLists();
        std::vector<int> shown;
        for (const ListRow& row : scrollList(list, layout, count)) {
            // Slots that this frame doesn't use keep their old rectangles, which the test of
            // leftover rows relies on. Rows are 80 high in steps of 100, so there are gaps of 20
            // between them.
            rows[row.slot] = {row.x, row.y, 300, 80};
            shown.push_back(row.index);
        }
        return shown;
    }

    static void touch(TouchType type, int x, int y) {
        touchType = type;
        touchTypeTemp = type == TouchType::Ended ? TouchEvent::Release : TouchEvent::Press;
        xTouch = {x, y, 20, 20};
    }

    int feed(TouchType type, int y, int x = 50) {
        touch(type, x, y);
        return feedList(list, rows);
    }

    int tap(int y) {
        feed(TouchType::Began, y);
        return feed(TouchType::Ended, y);
    }

    ListLayout layout{.y = 100, .itemSize = 100, .visible = 3};
    int count = 10;
    XDRAGSCROLL list;
    std::array<XTOUCH, 4> rows;
};

TEST_F(ScrollTest, ATapPicksTheItemAndMovesNothing) {
    list.offset = -250;
    // Item 3 now starts at 100 + 300 - 250 = 150, so the tap at 160 lands on it.
    EXPECT_THAT(draw(), testing::ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(tap(160), 3);
    EXPECT_EQ(list.offset, -250);
    EXPECT_EQ(list.velocity, 0);
}

TEST_F(ScrollTest, ARowLeftOverFromALongerListPicksNothing) {
    // The first draw left a row at y = 300, and the tap at 320 hits it although the list now ends
    // at item 1.
    count = 2;
    draw();
    EXPECT_EQ(tap(320), kNone);
}

TEST_F(ScrollTest, ADragFollowsTheFingerAndFlingsInsteadOfTapping) {
    feed(TouchType::Began, 350);
    feed(TouchType::Moved, 330);
    // A purely sideways move adds nothing: the offset is 290 - 350 = -60.
    feed(TouchType::Moved, 330, 90);
    feed(TouchType::Moved, 290);
    EXPECT_EQ(list.offset, -60);
    EXPECT_EQ(feed(TouchType::Ended, 290), kNone);

    // Each draw adds the speed to the offset and then roughly halves it. The steps sum to 199,
    // which takes the offset from -60 to -259.
    for (const int speed : {100, 50, 25, 13, 7, 4, 0}) {
        EXPECT_EQ(list.velocity, -speed);
        draw();
    }
    EXPECT_EQ(list.offset, -259);
}

TEST_F(ScrollTest, ALostReleaseDoesNotMakeTheNextPressJump) {
    feed(TouchType::Began, 350);
    // The earlier press at 350 was never released. Measured from there, this one would drag the
    // list by -230.
    EXPECT_EQ(tap(120), 0);
    EXPECT_EQ(list.offset, 0);
}

TEST_F(ScrollTest, EasesBackIntoItsRange) {
    // Ten rows of 100 with three visible rest between 0 and 300 - 1000 = -700. Lists that fit, the
    // empty one included, rest at 0.
    const struct { int count, offset, rest; } cases[] = {{10, 300, 0}, {10, -2000, -700}, {2, -150, 0}, {0, -150, 0}};
    for (const auto& overshoot : cases) {
        count = overshoot.count;
        list.offset = overshoot.offset;
        draw(40);
        EXPECT_EQ(list.offset, overshoot.rest);
    }
}

TEST_F(ScrollTest, ByItemsItRestsOnAWholeItemOnceLetGo) {
    layout.mode = ScrollMode::Items;
    feed(TouchType::Began, 400);
    feed(TouchType::Moved, 230);
    // In this mode the offset is what remains beside the first item: a drag of -170 is two items
    // on and 30 back. While the finger holds the list, even 20 ticks don't settle it.
    draw(20);
    EXPECT_EQ(list.first, 2);
    EXPECT_EQ(list.offset, 30);

    releaseAllLists();
    draw(20);
    EXPECT_EQ(list.offset, 0);

    list.offset = -5000;
    draw(20);
    // The last item itself can come first here, whereas scrolling by pixels stops with item 7 on
    // top.
    EXPECT_EQ(list.first, 9);
    EXPECT_EQ(list.offset, 0);

    layout.wrap = true;
    // Ten items on from item 9 is once round, back to 9.
    list.offset = -1000;
    EXPECT_THAT(draw(), testing::ElementsAre(9, 0, 1, 2));
}

TEST_F(ScrollTest, TheWheelTurnsTheListUnderItARowANotchAndStopsAtItsEnds) {
    layout.window = {0, 50, 400, 300};
    draw();
    EXPECT_FALSE(scrollByWheel({600, 200}, -1));
    // The turns build on each other: -200, back to -100, stopped at the end at -700, half a row
    // back to -650, then stopped at 0. The draw after each one shows that the wheel leaves no
    // speed behind.
    const std::pair<float, int> turns[] = {{-2, -200}, {1, -100}, {-20, -700}, {0.5f, -650}, {50, 0}};
    for (const auto& [notches, offset] : turns) {
        EXPECT_TRUE(scrollByWheel({50, 200}, notches));
        EXPECT_EQ(list.offset, offset) << notches;
        draw(5);
        EXPECT_EQ(list.offset, offset) << notches;
    }
}

TEST_F(ScrollTest, ANotchMovesSmallRowsByAFewAndAPageByAFewLines) {
    const struct {
        int itemSize, visible, moved;
    } lists[] = {{100, 3, 100}, {264, 4, 264}, {26, 20, 52}, {1, 400, 76}, {420, 1, 76}};
    for (const auto& [itemSize, visible, moved] : lists) {
        list = {};
        forgetWheelLists();
        scrollList(list, {.itemSize = itemSize, .visible = visible, .extra = -1000}, 1000);
        scrollByWheel({50, 150}, -1);
        EXPECT_EQ(list.offset, -moved) << itemSize;
    }
}

TEST_F(ScrollTest, APickerTurnsByWholeItemsOnly) {
    layout.mode = ScrollMode::Items;
    draw();
    // Parts of a notch add up: 0.4 and 0.8 move nothing, and 1.2 passes one whole item.
    for (const int first : {0, 0, 1}) {
        scrollByWheel({50, 150}, -0.4f);
        EXPECT_EQ(list.first, first);
    }
    scrollByWheel({50, 150}, -100);
    EXPECT_EQ(list.first, 9);
    draw(10);
    EXPECT_EQ(list.first, 9);
    EXPECT_EQ(list.offset, 0);

    layout.wrap = true;
    draw();
    scrollByWheel({50, 150}, -1);
    EXPECT_EQ(list.first, 0);
}

TEST_F(ScrollTest, OfListsThatShareAWindowTheOneWhoseRowsRunNearerTakesTheWheel) {
    XDRAGSCROLL right;
    // Neither list sets a window. The point at x = 600 is 100 from this list's rows, while the
    // other's start far to the left.
    scrollList(right, {.x = 700, .y = 100, .itemSize = 100, .visible = 3}, 10);
    scrollByWheel({600, 150}, -1);
    EXPECT_EQ(right.offset, -100);
    EXPECT_EQ(list.offset, 0);

    forgetWheelLists();
    EXPECT_FALSE(scrollByWheel({600, 150}, -1));
}

TEST_F(ScrollTest, AListWhoseRowsLieUnderThePointTakesTheWheelFromOneWhoseLineIsNearer) {
    forgetWheelLists();
    XDRAGSCROLL strip, cards;
    scrollList(strip, {.axis = Axis::Horizontal, .y = 300, .itemSize = 140, .visible = 3}, 10);
    scrollList(cards,
               {.axis = Axis::Horizontal, .y = 470, .itemSize = 260, .visible = 3, .window = {0, 320, 1280, 300}}, 10);
    // The point is 30 from the strip's line and 140 from that of the cards, but it lies inside the
    // window of the cards, which starts at y = 320.
    scrollByWheel({640, 330}, -1);
    EXPECT_EQ(cards.offset, -260);
    EXPECT_EQ(strip.offset, 0);
}

TEST_F(ScrollTest, OfListsOverThePointOneWithSomethingToScrollAndThenTheTopOneTakesTheWheel) {
    const ListLayout over{.x = 50, .y = 100, .itemSize = 100, .visible = 3, .window = {0, 50, 400, 300}};
    layout = over;
    draw();
    XDRAGSCROLL covered, shown;
    // Two rows fit into three places, so this list is passed over although it is on top.
    scrollList(covered, over, 2);  // drawn later, with nothing to scroll
    scrollByWheel({50, 200}, -1);
    EXPECT_EQ(list.offset, -100);

    scrollList(shown, over, 10);
    scrollByWheel({50, 200}, -1);
    EXPECT_EQ(shown.offset, -100);
    EXPECT_EQ(list.offset, -100);
}

TEST_F(ScrollTest, TheFastBarJumpsToTheFinger) {
    setFastScroll(100, 600, 1000, 30, list);
    touch(TouchType::Began, 590, 605);
    EXPECT_TRUE(keyFastScroll());
    // The touch is 20 wide, so its middle is at 600, halfway along a bar that runs from 100 to
    // 1100, and the offset is half of -700.
    EXPECT_EQ(list.offset, -350);

    touch(TouchType::Began, 890, 300);
    EXPECT_FALSE(keyFastScroll());
}

}  // namespace
