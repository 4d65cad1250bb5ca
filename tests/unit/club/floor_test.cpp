/*
 * Checks the rules of the floor's grid: which item codes are valid, where paths lead, where items
 * may be placed, and how bars and fame are kept. The tests put items on the small club's floor,
 * call one function and read its result from globals such as xAstar, xEdit, xDoor and xPlayer.
 * Tiles for placing go through at(), while the path search takes coordinates counted from the
 * floor's own corner.
 */
#include "club/counters.h"
#include "club/floor/astar.h"
#include "club/floor/placement.h"
#include "club/world_map.h"
#include "server/player.h"
#include "unit/club/small_club.h"

namespace {

using Paths = SmallClub;
using Placement = SmallClub;
using Facilities = SmallClub;

TEST(Items, ACodeWithABadKindIndexOrRotationIsNoItem) {
    // The last of these codes and the valid one below differ only in the leading digit: 3 is
    // accepted, 4 is not.
    for (const int code : {-1, 160001, 40512, 4'040'001}) EXPECT_FALSE(setInteriorData(code).valid) << code;
    EXPECT_EQ(setInteriorData(3'040'001).layer, Layer::Object);
}

TEST_F(Paths, GoAroundFurnitureInSingleSteps) {
    // The tables fill column 3 from row 0 to row 6, so row 7 is the only way across and the path
    // must include (3, 7).
    for (int y = 0; y < 7; ++y) put(kTable, at(3, y));
    ASSERT_TRUE(setAstar({0, 0}, {7, 0}, Obstacles::Objects));

    EXPECT_EQ(xAstar.path[0], (Tile{0, 0}));
    EXPECT_EQ(xAstar.path.back(), (Tile{7, 0}));
    EXPECT_TRUE(contains(xAstar.path, Tile{3, 7}));
    // The lengths of x and y together must be 1, which rules out both diagonal steps and standing
    // still.
    for (int i = 1; i < xAstar.path.size(); ++i) {
        const Tile step = xAstar.path[i] - xAstar.path[i - 1];
        EXPECT_EQ(std::abs(step.x) + std::abs(step.y), 1);
    }
}

TEST_F(Paths, ExistOnlyToCellsThatCanBeReached) {
    // Two tables shut off the corner (0, 0). The one at (5, 5) is blocked as a goal but allowed as
    // a start, so that whoever stands on furniture can get off.
    for (const Tile tile : {at(1, 0), at(0, 1), at(5, 5)}) put(kTable, tile);
    const struct {
        Tile start, goal;
        bool found;
        const char* what;
    } kCases[] = {
        {{2, 2}, {8, 4}, true, "the door"},         {{2, 2}, {8, 3}, false, "the wall beside the door"},
        {{2, 2}, {5, 5}, false, "a table"},         {{5, 5}, {2, 2}, true, "off a table"},
        {{2, 2}, {0, 0}, false, "a shut corner"},   {{2, 2}, {500, -500}, false, "off the map"},
        {{8, 4}, {2, 2}, true, "in from the door"}, {{-1, 2}, {2, 2}, true, "off the wall"},
    };
    for (const auto& [start, goal, found, what] : kCases) {
        EXPECT_EQ(setAstar(start, goal, Obstacles::Objects), found) << what;
        // The path is shared by all searches, so a failed one must also clear what the search
        // before it found.
        EXPECT_EQ(xAstar.path.empty(), !found) << what;
    }
    // Being there already counts as success with an empty path, so emptiness alone does not mean
    // failure.
    EXPECT_TRUE(setAstar({2, 2}, {2, 2}, Obstacles::Objects));
    EXPECT_TRUE(xAstar.path.empty());
}

TEST_F(Paths, OnTheStreetIgnoreTheFloor) {
    put(kTable, at(1, 0));
    ASSERT_TRUE(setAstar({0, 0}, {3, 2}, Obstacles::None));
    // Three steps across and two down make 5, and the starting tile is part of the path, which
    // gives 6.
    EXPECT_EQ(xAstar.path.size(), 6);
}

TEST_F(Placement, ABarNeedsAndKeepsItsStaffRow) {
    put(kBar, at(4, 2));
    EXPECT_TRUE(isBlocked(Layer::Object, at(3, 4)));

    xEdit.code = kBar;
    // One tile further along the new bar still collides with the placed one and the row kept for
    // its staff; at x 6 it is clear.
    xEdit.current = at(5, 2);
    EXPECT_TRUE(getEditErr());
    xEdit.current = at(6, 2);
    EXPECT_FALSE(getEditErr());
    xEdit.current = at(6, 6);
    EXPECT_TRUE(getEditErr()) << "it would stick out of the floor";
}

TEST_F(Placement, ANewItemStartsOnAFreeCellNearTheCentre) {
    put(kTable, at(3, 3));
    initEditMode(kTable);
    EXPECT_EQ(xEdit.current, at(3, 4));
    EXPECT_FALSE(getEditErr());
}

TEST_F(Placement, WallItemsCollideAlongTheirWholeLength) {
    put(kPoster, at(-1, 3));
    xEdit.code = kPoster;
    // A poster is two tiles long, so the one at 3 also takes 4. A new one at 2 would cover 2 and
    // 3, and one at 4 would cover 4 and 5; at 1 or 5 they do not meet.
    for (const auto& [y, collides] : {std::pair{1, false}, {2, true}, {4, true}, {5, false}}) {
        xEdit.current = at(-1, y);
        EXPECT_EQ(getEditErr(), collides) << y;
    }
}

TEST_F(Placement, CancellingANewDoorBringsTheOldOneBack) {
    xEdit.mode = EditMode::Buy;
    initEditMode(kDoor + 1);
    // While the new door is being placed the old one is off the wall, so cancelling has to restore
    // its code.
    EXPECT_EQ(xDoor.code, 0);
    cancelEdit();
    EXPECT_EQ(xDoor.code, kDoor);
}

TEST_F(Facilities, KeepTheirOrderWhenOneIsRemoved) {
    for (int key : {11, 12, 13}) addBar(kBar, key, at(key - 10, 0));
    delBar(11);
    // Bar 13 moves from index 2 to index 1, which means that an index held from before a removal
    // may no longer fit.
    EXPECT_EQ(getBarKey(13), 1);
    EXPECT_EQ(getBarPosKey(at(2, 0)), 12);
}

TEST_F(Facilities, AGuestWhoLeavesFreesTheBar) {
    StaffedFacility& bar = *addBar(kBar, 11, at(1, 1));
    bar.state = FacilityState::Running;
    bar.reservedBy = xShopNpc[4].slot = 4;
    bar.busy = true;
    // The bar is running, but being reserved and busy keeps it from being offered until its
    // guest's links are cut.
    EXPECT_EQ(getBarWaitKey(), kNone);
    delShopNpcLink(xShopNpc[4]);
    EXPECT_EQ(getBarWaitKey(), 11);
}

TEST_F(Facilities, FameIsCountedAtHomeAndKeptOnAVisit) {
    InteriorItem& table = define(kTable, {1, 1});
    table.fame = 5;
    table.partyConcept = PartyConcept::Beach;
    define(kPoster, {1, 2}).fame = 100;
    put(kTable, at(0, 0));
    put(kPoster, at(-1, 0));
    prcFame();
    EXPECT_EQ(xPlayer.fame, 5) << "wall items add nothing";
    EXPECT_EQ(xInteriorTotals.conceptScores[toInt(PartyConcept::Beach)], 5);

    // The count takes in the row and the column beyond the floor, not those before it.
    put(kTable, at(xMap.w, xMap.h));
    put(kTable, at(-1, 0));
    prcFame();
    // The tables at (0, 0) and at (xMap.w, xMap.h) count 5 each, and the one at x -1 adds nothing.
    EXPECT_EQ(xPlayer.fame, 10);

    xWorldMap.visiting = true;
    // Counted, this table would raise the fame to 15; on a visit the figure from home has to stay.
    put(kTable, at(1, 1));
    prcFame();
    EXPECT_EQ(xPlayer.fame, 10);
}

}  // namespace
