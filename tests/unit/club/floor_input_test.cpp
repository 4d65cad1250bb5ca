/*
 * Feeds presses and releases at chosen tiles to the floor's touch handling and checks which screen
 * opens, what happens to a dragged guest and whether the outer walls show. Two further tests call
 * the map's limit directly after a pan. The fixture builds a floor with an idle and a selling bar,
 * and its helpers turn a tile into a screen point and send the event. Touch type, play state,
 * lesson and map origin are globals, so the order in which a test sets them and sends its events
 * matters.
 */
#include "club/floor_input.h"

#include <filesystem>

#include "base/files.h"
#include "club/characters/guest_drag.h"
#include "club/facilities/facilities.h"
#include "club/floor/map.h"
#include "club/world_map.h"
#include "manage/bar_screens.h"
#include "progress/tutorial.h"
#include "progress/tutorial_steps.h"
#include "runtime/game.h"
#include "runtime/loading.h"
#include "runtime/pictures.h"
#include "social/profiles.h"
#include "support/engine_fixture.h"

namespace {

constexpr int kBar = interiorCode(InteriorKind::Bar, 1);

// A floor with two bars, of which the second is selling.
class FloorInputTest : public EngineTest {
protected:
    FloorInputTest() {
        std::filesystem::copy_file(base::contentFolder() + "package/clr.png",
                                   std::filesystem::path(dataFolder.path()) / "tile2_1.chs");
        setFloorSize(0);
        clearFacilities();
        initMapPoint();
        // The idle bar is added first and gets index 0, so the selling one has index 1, the number
        // that the bar screen is expected to show, although its key is 2.
        place(idleBar(), 1);
        StaffedFacility& selling = place(sellingBar(), 2);
        selling.state = FacilityState::Running;
        selling.secondsLeft = 60;
        xTouchS.w = xTouchS.h = 20;
    }

    static Tile idleBar() { return floorOrigin() + Tile{1, 6}; }
    static Tile sellingBar() { return floorOrigin() + Tile{6, 1}; }

    // A bar has to be known in two places, the cell of the object layer and the list of bars,
    // joined by the same key.
    static StaffedFacility& place(Tile tile, int key) {
        *placedAt(Layer::Object, tile) = {kBar, key};
        return *addBar(kBar, key, tile);
    }

    static void touch(TouchType type, Tile tile) {
        // The point is worked out at the moment of the touch, so it hits the tile at whatever
        // origin and zoom the map has by then.
        const Point at = getWorldMapPos(getMapPos(tile));
        // Both Began and Moved are sent as a press, so only the touch type, set before the event,
        // tells them apart.
        touchType = type;
        keyWorldMapEvent({type == TouchType::Ended ? TouchEvent::Release : TouchEvent::Press, at.x, at.y});
    }

    static void tapOn(Tile tile) {
        touch(TouchType::Began, tile);
        touch(TouchType::Ended, tile);
    }
};

TEST_F(FloorInputTest, OnlyTheOwnersSellingBarOpensItsScreen) {
    tapOn(idleBar());
    EXPECT_TRUE(onScreen(Screen::Floor));

    // The same tap on the selling bar is tried twice, and only the visiting flag differs.
    xWorldMap.visiting = true;
    tapOn(sellingBar());
    EXPECT_TRUE(onScreen(Screen::Floor));

    xWorldMap.visiting = false;
    tapOn(sellingBar());
    EXPECT_TRUE(onScreen(Screen::BarInfo));
    EXPECT_EQ(xBarInfo.bar, 1);
}

TEST_F(FloorInputTest, ADraggedGuestIsDroppedWithoutATap) {
    const Point origin = xMap.origin;
    touch(TouchType::Began, idleBar());
    // Setting the phase by hand takes the place of the long press that lifts a guest. The move
    // that follows must then leave the map where it is, and the release must end in a drop, not in
    // the bar's screen.
    xDragAndDropNpc.phase = DragPhase::Dragging;
    touch(TouchType::Moved, sellingBar());
    touch(TouchType::Ended, sellingBar());
    EXPECT_EQ(xDragAndDropNpc.phase, DragPhase::Dropped);
    EXPECT_EQ(xMap.origin, origin);
    EXPECT_TRUE(onScreen(Screen::Floor));
}

TEST_F(FloorInputTest, TheStreetShowsTheOuterWallsAndTheFloorHidesThemAgain) {
    tapOn(outerCorner() + Tile{2, 2});
    EXPECT_TRUE(xWorldMap.showWallSide);
    // This bar would open its screen on an ordinary tap; while the walls show, the tap only hides
    // them.
    tapOn(sellingBar());
    EXPECT_FALSE(xWorldMap.showWallSide);
    EXPECT_TRUE(onScreen(Screen::Floor));
}

// The mood lesson lets one tap through, for its guest: a bar beside the guest must not take it, or the lesson stalls.
TEST_F(FloorInputTest, TheMoodLessonsTapOpensItsGuestsCard) {
    XSHOPNPC& guest = xShopNpc[3];
    guest = {.state = NpcState::Standing, .tile = sellingBar() + Tile{0, 1}};
    // The param is the guest's index in xShopNpc. The guest stands one tile beside the bar, and
    // the tap goes to the bar's own tile.
    xTuto = {.active = true, .step = kMoodLesson, .param = 3};
    tapOn(sellingBar());
    EXPECT_TRUE(onScreen(Screen::GuestProfile));
    EXPECT_EQ(xGuestProfile.npc, &guest);
    xTuto = {};
}

// A fling between two frames can carry the map further out than the limit looks for its edge: it still comes back.
TEST_F(FloorInputTest, TheStreetCoversTheScreenAfterAFarPan) {
    std::filesystem::copy_file(base::contentFolder() + "unpacked/mapbg0.chs",
                               std::filesystem::path(dataFolder.path()) / "mapbg0.chs");
    loadWorldMapBg(0);
    ASSERT_TRUE(imgWorldMapBg.loaded());
    for (const Point far : {Point{9000, 0}, Point{-9000, 0}, Point{0, 9000}, Point{0, -9000}}) {
        xWorldMap.zoom = 1.0f;
        // Zoom and origin start afresh for each direction, so one far pan does not add to the
        // next.
        initMapPoint();
        xMap.origin = {xMap.origin.x + far.x, xMap.origin.y + far.y};
        // The limit is applied over several frames, since one call need not bring a pan of 9000
        // all the way back.
        for (int frame = 0; frame < 20; ++frame) setScaleRotLimit();

        const Point center{xMap.origin.x, xMap.origin.y + kBackgroundCenterY};
        const Point half{imgWorldMapBg.width / 2, imgWorldMapBg.height / 2};
        // Two opposite corners of the picture are turned into screen points: the screen is covered
        // when the first is at or before 0 and the last at or beyond the screen's width and
        // height.
        const Point first = getWorldMapPos({center.x - half.x, center.y - half.y});
        const Point last = getWorldMapPos({center.x + half.x, center.y + half.y});
        EXPECT_LE(first.x, 0) << far.x << "," << far.y;
        EXPECT_LE(first.y, 0) << far.x << "," << far.y;
        EXPECT_GE(last.x, lcdW) << far.x << "," << far.y;
        EXPECT_GE(last.y, lcdH) << far.x << "," << far.y;
    }
}

TEST_F(FloorInputTest, WithoutTheStreetsPictureTheMapStaysWherePanned) {
    ASSERT_FALSE(imgWorldMapBg.loaded());
    xWorldMap.zoom = 1.0f;
    initMapPoint();
    // With no picture there is no edge to hold the map to, so one call must leave the origin
    // untouched.
    const Point panned = xMap.origin;
    setScaleRotLimit();
    EXPECT_EQ(xMap.origin, panned);
}

// Tapping through a lesson's dialog: the last page starts to close on one release, the next press still lands on it,
// and its release comes once it has gone.
TEST_F(FloorInputTest, ATouchThatADialogTookEndsWithIt) {
    playState = PlayState::Dialog;
    touch(TouchType::Began, outerCorner() + Tile{2, 2});
    // The dialog goes between press and release, so the release arrives with no dialog open and
    // must still do nothing. The full tap afterwards shows that only that one touch was swallowed.
    playState = PlayState::None;
    touch(TouchType::Ended, outerCorner() + Tile{2, 2});
    EXPECT_FALSE(xWorldMap.showWallSide);

    tapOn(outerCorner() + Tile{2, 2});
    EXPECT_TRUE(xWorldMap.showWallSide);
}

}  // namespace
