#include "club/floor/layout.h"

#include "club/inventory.h"
#include "unit/club/small_club.h"

namespace {

constexpr int kRedTile = interiorCode(InteriorKind::FloorTile, 5);
constexpr int kRedWall = interiorCode(InteriorKind::InnerWall, 5);
constexpr int kMusicBox = interiorCode(InteriorKind::MusicBox, 1);
constexpr int kDjBooth = interiorCode(InteriorKind::DjBooth, 1);

class Layout : public SmallClub {
protected:
    Layout() { clearLayout(); }
};

TEST_F(Layout, FillsCoverTheClubAsLargeAsItWasAndDoNotOutliveIt) {
    setFloorSize(2);
    xMap.floorFill = {kRedTile, 9};
    xMap.innerWallFill = {kRedWall, 8};
    xMap.outerWallFill = {kRedTile, 8};  // no outer wall
    clearLayout();

    EXPECT_EQ(codeAt(Layer::Floor, at(8, 8)), kRedTile);
    EXPECT_EQ(codeAt(Layer::Floor, at(9, 0)), kDefaultFloorTile);
    EXPECT_EQ(codeAt(Layer::InnerWall, at(7, -1)), setInteriorPos(kRedWall, 1));
    EXPECT_EQ(codeAt(Layer::InnerWall, at(-1, 7)), kRedWall);
    EXPECT_EQ(codeAt(Layer::InnerWall, at(-1, 8)), kDefaultInnerWall);
    EXPECT_EQ(codeAt(Layer::OuterWall, at(10, 0)), kDefaultOuterWall);

    xMap.floorFill = {};
    clearLayout();
    EXPECT_EQ(codeAt(Layer::Floor, at(0, 0)), kDefaultFloorTile);
}

TEST_F(Layout, WallPositionsNameTheirSide) {
    placeLayoutItem({.code = kPoster, .key = 1, .place = {5, 0}});
    placeLayoutItem({.code = kPoster, .key = 2, .place = {1005, 0}});
    EXPECT_EQ(placedAt(Layer::InnerWallItem, at(5, -1))->key, 1);
    EXPECT_EQ(placedAt(Layer::InnerWallItem, at(-1, 5))->key, 2);

    placeLayoutItem({.code = kDoor, .key = 3, .place = {2, 0}});
    EXPECT_EQ(xDoor.tile, at(2, 8));
    placeLayoutItem({.code = kDoor, .key = 3, .place = {1002, 0}});
    EXPECT_EQ(xDoor.tile, at(8, 2));
}

TEST_F(Layout, WhatFitsNowhereIsDropped) {
    placeLayoutItem({.code = kBar, .key = 1, .place = {10000, 0}});
    placeLayoutItem({.code = kDoor, .key = 2, .place = {999, 0}});
    placeLayoutItem({.code = kPoster, .key = 3, .place = {1032, 0}});
    for (const int code : {0, -5, 160001, 4040001, 40512}) placeLayoutItem({.code = code, .key = 4, .place = {1, 1}});
    EXPECT_TRUE(xBar.empty());
    EXPECT_TRUE(xBeatBox.boxes.empty());
    EXPECT_EQ(xDoor.code, 0);
    EXPECT_EQ(placedAt(Layer::Object, at(1, 1))->key, 0);

    for (int i = 0; i <= xBar.capacity(); ++i) placeLayoutItem({.code = kBar, .key = 10 + i, .place = {i, 0}});
    EXPECT_TRUE(xBar.full());
    EXPECT_EQ(codeAt(Layer::Object, at(xBar.capacity(), 0)), 0);
}

TEST_F(Layout, FacilitiesResumeTheirClocksAndOnlyKnownStaffIsHired) {
    meetUserCharacter(77)->index = 12;
    placeLayoutItem({.code = kMusicBox, .key = 1, .place = {4, 0}, .state = 2, .product = 3, .seconds = 40});
    placeLayoutItem({.code = kBar, .key = 2, .place = {1, 4}, .state = 2, .seconds = 50, .staffKey = 77});
    placeLayoutItem({.code = kDjBooth, .key = 3, .place = {1, 1}, .state = 2, .seconds = 60, .staffKey = 78});
    placeLayoutItem({.code = kBar, .key = 4, .place = {3, 4}, .state = 9, .seconds = -5});

    EXPECT_EQ(xBeatBox.boxes[0].tile, at(4, 0));
    EXPECT_EQ(xBeatBox.boxes[0].product, 3);
    EXPECT_EQ(xBeatBox.boxes[0].secondsLeft, 40);
    EXPECT_EQ(xBar[0].elapsed, 50);
    EXPECT_EQ(xBar[0].staff.face.id, 12);
    EXPECT_EQ(xDjBooth.secondsLeft, 60);
    EXPECT_EQ(xDjBooth.state, FacilityState::Running);
    EXPECT_FALSE(xDjBooth.staffed());
    // As the server has them.
    EXPECT_EQ(toInt(xBar[1].state), 9);
    EXPECT_EQ(xBar[1].elapsed, -5);
}

TEST_F(Layout, ASecondTileOnACellReplacesTheFirst) {
    placeLayoutItem({.code = kRedTile, .key = 1, .place = {2, 2}});
    placeLayoutItem({.code = kRedTile + 1, .key = 2, .place = {2, 2}});
    EXPECT_EQ(placedAt(Layer::Floor, at(2, 2))->key, 2);
}

TEST(InteriorGroups, EveryKindHasTheGroupThatItsPurchaseIsCountedUnder) {
    const std::pair<int, const char*> kinds[] = {
        {0, "클럽"},        {3, "클럽"},        {14, "클럽"}, {4, "인테리어"}, {12, "인테리어"},
        {13, "익스테리어"}, {15, "익스테리어"}, {16, "그외"}, {-1, "그외"},
    };
    for (const auto& [kind, group] : kinds) EXPECT_STREQ(interiorGroupName(InteriorKind{kind}), group) << kind;
}

}  // namespace
