#include "club/floor/select_tile.h"

#include <filesystem>

#include "base/files.h"
#include "club/characters/guest_drag.h"
#include "club/facilities/facilities.h"
#include "club/floor/entries.h"
#include "club/floor/layout.h"
#include "club/floor/lesson_marks.h"
#include "club/world_map.h"
#include "manage/stage_edit.h"
#include "progress/tutorial.h"
#include "runtime/game.h"
#include "support/engine_fixture.h"

namespace {

constexpr int kTable = interiorCode(InteriorKind::Table, 1);
constexpr int kBar = interiorCode(InteriorKind::Bar, 1);
constexpr int kPoster = interiorCode(InteriorKind::InnerWallItem, 1);
constexpr Point kDrawOffset{0, -10};

// Runs at several zooms. Every item has the same small picture.
class Tapping : public EngineTest, public testing::WithParamInterface<float> {
protected:
    Tapping() {
        for (const int code : {kTable, kBar, kPoster}) {
            const int kind = toInt(interiorKind(code));
            xInterior.items[kind][1].drawOffsets.fill(kDrawOffset);
            std::filesystem::copy_file(base::contentFolder() + "package/clr.png",
                                       std::filesystem::path(dataFolder.path()) / format("tile%d_1.chs", kind));
        }
        setFloorSize(0);
        clearLayout();
        initMapPoint();
        xWorldMap.zoom = GetParam();
        xWorldMap.screen = Screen::PartyEnded;  // it takes no touches itself
        xTouchS.w = xTouchS.h = 20;
    }

    static Tile at(int x, int y) { return floorOrigin() + Tile{x, y}; }

    // Touches the screen where a point beside a tile's is shown.
    static bool finds(Select what, Tile tile, Point offset) {
        const Point inMap = getMapPos(tile);
        const Point shown = getWorldMapPos({inMap.x + offset.x, inMap.y + offset.y});
        keyWorldMapEvent({.event = TouchEvent::Press, .x = shown.x, .y = shown.y});
        return selectTile(what);
    }

    static XSHOPNPC& addGuest(int slot, Tile tile, Gender gender = Gender::Female) {
        XSHOPNPC& guest = xShopNpc[slot];
        guest.state = NpcState::Standing;
        guest.tile = tile;
        guest.gender = gender;
        return guest;
    }
};

TEST_P(Tapping, FindsEveryTileAndKnowsTheFloorsEdge) {
    constexpr Point kOnTile{6, 28};
    forEachFloorTile([&](Tile tile) {
        ASSERT_TRUE(finds(Select::FloorTile, tile, kOnTile));
        EXPECT_EQ(xSelectTile.tile, tile);
    });
    EXPECT_FALSE(finds(Select::TileOutsideFloor, at(7, 7), kOnTile));
    EXPECT_TRUE(finds(Select::TileOutsideFloor, at(8, 7), kOnTile));
    EXPECT_FALSE(finds(Select::FloorTile, at(8, 7), kOnTile));
    EXPECT_TRUE(finds(Select::TileNearFloor, at(-5, 7), kOnTile));
    EXPECT_FALSE(finds(Select::TileNearFloor, at(-6, 7), kOnTile));
    EXPECT_FALSE(finds(Select::AnyTile, {0, 0}, {0, -400}));
}

TEST_P(Tapping, FindsTheItemWhoseMiddleIsNearest) {
    placeLayoutItem({.code = kTable, .place = {3, 3}});
    placeLayoutItem({.code = kTable, .place = {4, 4}});
    placeLayoutItem({.code = kPoster, .place = {1002, 0}});
    for (const Tile tile : {at(3, 3), at(4, 4)}) {
        ASSERT_TRUE(finds(Select::Object, tile, {8, kDrawOffset.y + 8}));
        EXPECT_EQ(xSelectTile.tile, tile);
    }
    EXPECT_FALSE(finds(Select::Object, at(6, 1), kDrawOffset));
    EXPECT_FALSE(finds(Select::Rug, at(3, 3), kDrawOffset));
    ASSERT_TRUE(finds(Select::InnerWallItem, at(-1, 2), kDrawOffset));
    EXPECT_EQ(xSelectTile.tile, at(-1, 2));
}

TEST_P(Tapping, FindsTheForemostGuest) {
    constexpr Point kOnBody{0, -40};
    addGuest(3, at(2, 2)).offset = {0, 10};
    addGuest(4, at(2, 2), Gender::Male);
    ASSERT_TRUE(finds(Select::Guest, at(2, 2), kOnBody));
    EXPECT_EQ(xSelectTile.slot, 3);
    EXPECT_FALSE(finds(Select::Guest, at(6, 1), kOnBody));

    addGuest(5, at(7, 7));
    xDragAndDropNpc.slot = 5;
    ASSERT_TRUE(finds(Select::GuestOfOtherGender, at(2, 2), kOnBody));
    EXPECT_EQ(xSelectTile.slot, 4);
}

TEST_P(Tapping, PassesOverABarThatAGuestHasReserved) {
    placeLayoutItem({.code = kBar, .key = 1, .place = {3, 3}, .state = 2});
    EXPECT_TRUE(finds(Select::FreeBar, at(3, 3), kDrawOffset));
    xBar[0].reservedBy = 7;
    EXPECT_FALSE(finds(Select::FreeBar, at(3, 3), kDrawOffset));
    for (const Select absent : {Select::FreeDjBooth, Select::Dj, Select::Ticketer, Select::TicketBooth, Select::Door}) {
        EXPECT_FALSE(finds(absent, {0, 0}, {}));
    }
}

// The seller's area is wider than the booth's picture; without a seller only the picture answers.
TEST_P(Tapping, FindsTheTicketSellerOnlyWhileOneIsAssigned) {
    constexpr Point kOnSeller{35, -40};
    xTicketBooth.code = interiorCode(InteriorKind::TicketBooth, 1);
    xTicketBooth.staff.tile = at(8, 3);
    xTicketBooth.staff.userCharacterKey = kNone;
    EXPECT_FALSE(finds(Select::Ticketer, at(8, 3), kOnSeller));
    xTicketBooth.staff.userCharacterKey = 9;
    EXPECT_TRUE(finds(Select::Ticketer, at(8, 3), kOnSeller));
    EXPECT_FALSE(finds(Select::Ticketer, at(8, 3), {35, -400}));
    xTicketBooth = {};
}

// The lesson on stage edit lets only taps on its targets through: the one on a dancer must pick that dancer.
TEST_P(Tapping, TheLessonPointsAtADancerWhereATapPicksIt) {
    XSHOPNPC& dancer = *xStage.add()->dancers.add();
    dancer.type = NpcType::Dancer;
    dancer.tile = at(3, 3);
    xTuto = {.active = true, .step = kStageDancerStep};
    xTutoKey.clear();
    xStageEdit.chosenKey = kNone;
    xWorldMap.screen = Screen::StageEdit;
    const Point tilePoint = getMapPos(dancer.tile);
    drawLessonMarks(dancer, {tilePoint.x, tilePoint.y - kStageHeight});
    xWorldMap.screen = Screen::PartyEnded;
    ASSERT_EQ(xTutoKey.size(), 1);

    const Point target = xTutoKey[0].at;
    xTouch = {target.x, target.y, 2, 2};
    keyWorldMapEvent({.event = TouchEvent::Press, .x = target.x, .y = target.y});
    EXPECT_TRUE(selectTile(Select::Dancer));
    EXPECT_EQ(xSelectTile.slot, 0);
    xTuto = {};
    xStage.clear();
}

INSTANTIATE_TEST_SUITE_P(Zoom, Tapping, testing::Values(0.63f, 1.0f, 2.0f));

}  // namespace
