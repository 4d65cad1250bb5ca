// What is drawn with one character or item of the floor: lesson marks, and a facility's own motion.

#include <gtest/gtest.h>

#include "club/characters/guest_drag.h"
#include "club/facilities/facilities.h"
#include "club/floor/depth_sort.h"
#include "club/floor/entries.h"
#include "club/floor/lesson_marks.h"
#include "club/floor/map.h"
#include "club/world_map.h"
#include "engine/canvas.h"
#include "engine/node.h"
#include "progress/tutorial.h"
#include "progress/tutorial_steps.h"
#include "runtime/frame.h"
#include "runtime/pictures.h"
#include "runtime/tables/characters.h"
#include "support/engine_fixture.h"

namespace {

class Entries : public EngineTest {
protected:
    Entries() {
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        xGame.ticks = 1;
        loadPictures({imgTutoInfo});
        setFloorSize(0);
    }

    // How often the picture was drawn since the last sweep.
    int drawnTimes(const XIMG& picture) {
        const auto quads = director.record().quads();
        return std::ranges::count_if(quads, [&](const engine::Quad& quad) { return quad.texture == picture.texture; });
    }

    static XSHOPNPC guestAt(Tile tile, NpcState state) {
        XSHOPNPC guest;
        guest.type = NpcType::Guest;
        guest.state = state;
        guest.tile = tile;
        return guest;
    }
};

// The first lesson's couple is made where its camera looks; the hearts go with the couple, not with a fixed tile that
// anyone may walk over while the couple stands elsewhere.
TEST_F(Entries, TheFirstLessonsHeartsGoWithItsCouple) {
    xTuto = {.active = true, .step = 3};
    XSHOPNPC lover = guestAt(floorOrigin() + Tile{xMap.w / 2 - 6, xMap.h / 2 + 7}, NpcState::TutorialCouple);
    lover.gender = Gender::Male;
    XSHOPNPC passerBy = guestAt(floorOrigin() + Tile{xMap.w / 2 - 2, xMap.h / 2}, NpcState::Wandering);
    passerBy.gender = Gender::Male;

    sweepFrame();
    drawLessonMarksBehind(passerBy, {400, 300});
    EXPECT_EQ(drawnTimes(imgTutoInfo[6]), 0);
    drawLessonMarksBehind(lover, {400, 300});
    EXPECT_EQ(drawnTimes(imgTutoInfo[6]), 1);
}

// While a guest who wants a friend is carried, the hand points at guests of the same sex, and never at a street
// character or a member of staff whose number happens to be a suitable guest's slot.
TEST_F(Entries, TheFriendLessonsHandPointsOnlyAtGuests) {
    xTuto = {.active = true, .step = kFriendLesson + 1};
    xDragAndDropNpc = {.phase = DragPhase::Dragging, .slot = 1};
    xShopNpc[1] = guestAt(floorOrigin(), NpcState::Dragged);
    xShopNpc[2] = guestAt(floorOrigin() + Tile{1, 0}, NpcState::Wandering);
    xShopNpc[2].slot = 2;
    const Gender sex = characterData(xShopNpc[1].face.id).gender;
    ASSERT_EQ(characterData(xShopNpc[2].face.id).gender, sex);

    XSHOPNPC passerBy = xShopNpc[2];
    passerBy.type = NpcType::Street;
    sweepFrame();
    drawLessonMarks(passerBy, {400, 300});
    EXPECT_EQ(drawnTimes(imgTutoInfo[0]), 0);
    drawLessonMarks(xShopNpc[2], {400, 300});
    EXPECT_EQ(drawnTimes(imgTutoInfo[0]), 1);
}

// A music box in the player's hand is not the box that stands where it is held: it neither works nor is pointed at.
TEST_F(Entries, AnItemInHandHasNoFacilitysMotion) {
    clearFacilities();
    BeatBox& box = *addBeatBox(interiorCode(InteriorKind::MusicBox, 1), 4, floorOrigin() + Tile{2, 2});
    box.state = FacilityState::Running;
    box.secondsLeft = 30;
    xWorldMap.screen = Screen::Floor;
    xTuto = {.active = true, .step = kMusicBoxLesson};

    for (const bool inHand : {true, false}) {
        xTutoKey.clear();
        const DepthEntry entry{.kind = DepthEntry::Kind::Object, .tile = box.tile, .code = box.code, .preview = inHand};
        drawObjectEntry(entry, getMapPos(box.tile));
        EXPECT_EQ(xTutoKey.size(), inHand ? 0 : 1) << inHand;
    }
}

}  // namespace
