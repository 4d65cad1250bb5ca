/*
 * Plays the stage editor and the avatar editor through their touch handlers and server messages,
 * with the real tables and a floor emptied for each test. A test lays out furniture, fills the
 * editor's global state and presses one button of the ring. The handler changes the floor at once
 * and queues its requests, which sendQueued takes and answerQueued answers. What came of it is
 * read back from the same globals, so the order of setup, press, request and reply matters. The
 * list tests go the other way and put dancers on the stage from a server reply.
 */
#include "club/characters/seats.h"
#include "club/facilities/facilities.h"
#include "club/floor/entries.h"
#include "club/floor/layout.h"
#include "club/floor/map.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "engine/node.h"
#include "manage/edit_ring.h"
#include "manage/stage_edit.h"
#include "manage/user_edit.h"
#include "runtime/draw.h"
#include "server/messages/staff.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

constexpr int kStage = 30027;
constexpr int kTable = 40001;
constexpr int kChair = 50001;
// The replies below write this key out as Character_Key 40, so the number must change there too.
constexpr int kDancerKey = 40;

class CharacterPlacing : public MessageTest {
protected:
    CharacterPlacing() {
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        support::loadRealTables();
        setFloorSize(0);
        clearLayout();
        initMapPoint();
        gainCharacter(kDancerKey, 1);
    }

    // Gives a tile counted from the corner of the floor in map coordinates, so that the tests do
    // not depend on where the floor lies in the map.
    static Tile at(int x, int y) { return floorOrigin() + Tile{x, y}; }

    // The finger comes down on that button of the ring.
    static void pressRing(XTOUCH EditRing::*button, void (*key)(const ScreenTouch&)) {
        // The ring is reset first, so that no button left from an earlier press or drawing lies
        // under the touch. The handler gets an empty ScreenTouch, so the place of the finger has
        // to reach it through xTouch and touchType.
        xEditRing = {};
        xTouch = xEditRing.*button = {100, 100, 20, 20};
        touchType = TouchType::Began;
        key({});
    }

    static void startAvatarAt(Tile tile) {
        // The avatar starts at (0, 0), which no test uses as a target; if it is still there after
        // the press, the move was refused.
        xShopNpc[kOwnerSlot] = {.type = NpcType::Owner, .state = NpcState::Standing, .tile = at(0, 0)};
        setWorldMapState(Screen::UserEdit);
        initUserEdit();
        xUserEdit.preview.tile = xUserEdit.current = tile;
        checkMapDataAstar(Layer::Object);
        prcChair();
        drawUserEdit();
    }
};

TEST_F(CharacterPlacing, StageEditCopesWithoutAStage) {
    openStageEdit(Screen::Floor, kNone);
    drawStageEdit();
    // Counted from the bottom right corner, so that the touch keeps to its button on a screen of
    // another size.
    initTouchCletEvent(TouchType::Began, lcdW - 80, lcdH - 73);
    xTouch.w = xTouch.h = 20;
    keyStageEdit({});
    EXPECT_EQ(takePopup(Popup::Notice), "스테이지가 없습니다.");
}

TEST_F(CharacterPlacing, ANewDancerIsAddedOnceEvenIfItsDancesAreLeftUnsaved) {
    placeLayoutItem({.code = kStage, .key = 7, .place = {2, 2}, .seconds = 90});
    xStageEdit = {.chosenKey = kDancerKey, .adding = true, .current = at(3, 2)};
    xStageEdit.preview = {.userCharacterKey = kDancerKey, .tile = at(3, 2)};

    pressRing(&EditRing::top, keyStageEdit);
    EXPECT_EQ(xStage[0].elapsed, 0);
    EXPECT_EQ(sendQueued()["type"], 0);
    answerQueued(R"("stageKey": 55)");

    // The first press had the server create the placement and give it key 55. This one therefore
    // has to send type 1 with that key, a move, and not type 0 again, which would add the dancer
    // twice. The x sent is relative to the stage: 3 - 2 = 1.
    pressRing(&EditRing::ok, keyStageEdit);
    EXPECT_EQ(xStage[0].dancers.size(), 1);
    const Reply move = sendQueued();
    EXPECT_EQ(move["type"], 1);
    EXPECT_EQ(move["stageKey"], 55);
    EXPECT_EQ(move["x"], 1);

    // The dancer already has a key by now, so the 99 in the reply to a move must not replace it.
    answerQueued(R"("RESULT": 0, "stageKey": 99)");
    EXPECT_EQ(xStage[0].dancers[0].stagePlacementKey, 55);

    // The dancer is chosen again for another press. Even a reply with a failing result has to
    // clear the connecting flag, or the game would go on waiting for the server.
    xStageEdit.chosenKey = kDancerKey;
    pressRing(&EditRing::ok, keyStageEdit);
    sendQueued();
    answerQueued(R"("RESULT": 9)");
    EXPECT_FALSE(xWorldMap.connecting);
}

TEST_F(CharacterPlacing, TheStageListSkipsWhatItCannotPlace) {
    placeLayoutItem({.code = kStage, .key = 7, .place = {2, 2}});
    gainCharacter(kDancerKey + 1, 2);
    requestStageList(kUserKey);
    receive(Protocol::GetStageList, R"("RESULT": 0, "StageCharacterList": [
        {"stageKey": 1, "Interior_Key": 99, "Character_Key": 40, "x": 0, "y": 0, "direction": 0},
        {"stageKey": 2, "Interior_Key": 7, "Character_Key": 40, "x": 1, "y": 0, "direction": 1},
        {"stageKey": 3, "Interior_Key": 7, "Character_Key": 41, "x": 0, "y": 1, "direction": 2}])");
    EXPECT_EQ(takePopup(Popup::Notice), "(스테이지검색 실패 확인필요 : 153)");

    // The entry for furniture 99 finds no stage and is reported, and the list goes on. It uses up
    // no slot: the third entry becomes dancer 1, at (2, 2) + (0, 1) = (2, 3), with the face of
    // character 2 that key 41 was gained as.
    ASSERT_EQ(xStage[0].dancers.size(), 2);
    const XSHOPNPC& second = xStage[0].dancers[1];
    EXPECT_EQ(second.slot, 1);
    EXPECT_EQ(second.stagePlacementKey, 3);
    EXPECT_EQ(second.tile, at(2, 3));
    EXPECT_EQ(second.face.id, 2);
}

// A facing past the four would pick a view that the sprites do not have, and an offset far off the floor a tile that
// its grids do not hold; both are brought to the nearest that there is.
TEST_F(CharacterPlacing, TheStageListKeepsAFacingAndAnOffsetWithinTheirRanges) {
    placeLayoutItem({.code = kStage, .key = 7, .place = {2, 2}});
    requestStageList(kUserKey);
    receive(Protocol::GetStageList, R"("StageCharacterList": [
        {"stageKey": 1, "Interior_Key": 7, "Character_Key": 40, "x": 99, "y": -99, "direction": 9}])");
    ASSERT_EQ(xStage[0].dancers.size(), 1);
    const XSHOPNPC& dancer = xStage[0].dancers[0];
    EXPECT_EQ(dancer.facing, Facing::UpLeft);
    // The limit applies to the offset before the stage's tile is added: 99 becomes kLargestFloor
    // and -99 becomes -kLargestFloor. The resulting tile may still lie outside the floor.
    EXPECT_EQ(dancer.tile, xStage[0].tile + (Tile{kLargestFloor, -kLargestFloor}));
}

TEST_F(CharacterPlacing, ADancerIsNotPutOnAnother) {
    placeLayoutItem({.code = kStage, .key = 7, .place = {2, 2}});
    // Without an offset the dancer stands on the stage's own tile, (2, 2), which is the one the
    // next dancer is held over. The refusal has to come before anything is queued, and it also
    // drops the choice.
    placeStageDancer(xStage[0], {.characterKey = kDancerKey});
    xStageEdit = {.chosenKey = kDancerKey + 1, .adding = true, .current = at(2, 2)};
    pressRing(&EditRing::ok, keyStageEdit);
    EXPECT_EQ(xStage[0].dancers.size(), 1);
    EXPECT_EQ(netEventCount(), 0);
    EXPECT_EQ(xStageEdit.chosenKey, kNone);
}

TEST_F(CharacterPlacing, TheRingOfADancerInHandLeavesTheNoticeAboveItReadable) {
    constexpr int kNoticeBottom = 132;
    constexpr int kButtonHalf = 48;
    placeLayoutItem({.code = kStage, .key = 7, .place = {2, 2}});
    placeStageDancer(xStage[0], {.characterKey = kDancerKey});
    // Subtracting what the tile's y has beyond 200 brings it to 200. A top button 160 above that
    // would be centred near 40, while it needs at least 132 + 48 = 180 to clear the notice, so the
    // drawing has to make room.
    xMap.origin.y -= getWorldMapPos(getMapPos(at(2, 2))).y - 200;  // the stage near the top of the screen
    openStageEdit(Screen::Floor, 0);
    xStageEdit.dancer = 0;
    initStageEdit(false);
    drawStageEdit();
    EXPECT_GE(xEditRing.top.center().y - kButtonHalf, kNoticeBottom);
}

TEST_F(CharacterPlacing, TheRingStandsAroundTheDancerWhereItIsDrawnOnTheStage) {
    placeLayoutItem({.code = kStage, .key = 7, .place = {2, 2}});
    placeStageDancer(xStage[0], {.characterKey = kDancerKey, .offset = {1, 1}});
    openStageEdit(Screen::Floor, 0);
    xStageEdit.dancer = 0;
    initStageEdit(false);
    // The offsets below are those of the unscaled ring, so the zoom is fixed after the editor is
    // set up and before it draws.
    xWorldMap.zoom = 1;
    drawStageEdit();

    const Point feet = getWorldMapPos(getMapPos(at(3, 3)));
    // A dancer stands on top of the stage, so the ring's centre is kStageHeight above the point
    // where its tile, (2, 2) + (1, 1), meets the floor.
    const Point dancer{feet.x, feet.y - kStageHeight};
    const std::pair<XTOUCH EditRing::*, Point> buttons[] = {
        {&EditRing::top, {0, -160}},    {&EditRing::handle, {0, 160}},   {&EditRing::body, {0, 0}},
        {&EditRing::side, {-140, -80}}, {&EditRing::rotate, {140, -80}}, {&EditRing::cancel, {-140, 80}},
        {&EditRing::ok, {140, 80}},
    };
    for (const auto& [button, offset] : buttons) {
        EXPECT_EQ((xEditRing.*button).center(), (Point{dancer.x + offset.x, dancer.y + offset.y}));
    }
    EXPECT_EQ(xEditRing.body.w, 100);
}

TEST_F(CharacterPlacing, TheAvatarTakesAFreeChairButNoTableAndNoTakenChair) {
    placeLayoutItem({.code = kTable, .place = {2, 2}});
    placeLayoutItem({.code = kChair, .place = {3, 3}});
    placeLayoutItem({.code = setInteriorPos(kChair, 2), .place = {4, 4}});
    // A guest in another slot takes the first chair; the chair at (4, 4) stays free.
    xShopNpc[5] = {.slot = 5, .state = NpcState::Sitting, .tile = at(3, 3)};
    // Each start overwrites this slot in place, so the reference shows the avatar of the latest
    // attempt.
    const XSHOPNPC& avatar = xShopNpc[kOwnerSlot];

    startAvatarAt(at(2, 2));
    pressRing(&EditRing::ok, keyUserEdit);
    EXPECT_EQ(avatar.tile, at(0, 0));

    startAvatarAt(at(3, 3));
    pressRing(&EditRing::ok, keyUserEdit);
    EXPECT_EQ(takePopup(Popup::Notice), "이미 의자에 앉아\n있는 사람이 있습니다.");

    startAvatarAt(at(4, 4));
    pressRing(&EditRing::ok, keyUserEdit);
    EXPECT_EQ(avatar.tile, at(4, 4));
    EXPECT_EQ(avatar.anim, Motion::Sit);
    // The facing comes from the chair, which was placed at rotation 2.
    EXPECT_EQ(avatar.facing, Facing::UpRight);
    EXPECT_TRUE(onScreen(Screen::Floor));
}

}  // namespace
