/*
 * Takes pieces of furniture through the editor, from buying or picking up to the last reply of the
 * server. The piece in hand lives in xEdit: buy and pickUp fill it, moveHeldItem brings it to a
 * place that its kind allows, and okEdit puts it into the layout and queues the requests. The
 * layout changes before the server has answered, so each reply has to agree with the balance
 * expected at its own point in the queue. A new piece gets its real key from a reply, and whatever
 * needs that key has to wait for it.
 */
#include "manage/edit.h"

#include "club/facilities/facilities.h"
#include "club/floor/layout.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "engine/sprite.h"
#include "manage/edit_ring.h"
#include "manage/held_item.h"
#include "runtime/game.h"
#include "runtime/pictures.h"
#include "runtime/popup_answers.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::ElementsAre;

// The rotation is carried in the code itself, in millions: 20001 is the bar as it comes, and
// 1020001 the same bar at rotation 1.
constexpr int kMusicBox = 11;
constexpr int kDjBooth = 10008;
constexpr int kPopDjBooth = 10007;
constexpr int kBar = 20001;  // 1 x 3
constexpr int kTicketBooth = 140001;
constexpr int kOtherTicketBooth = 140002;  // 2,100 gold
constexpr int kTile = 70001;
constexpr int kWallpaper = 90001;
constexpr int kWidePicture = 100006;  // 2 long
constexpr int kOuterLamp = 150002;
constexpr int kChair = 50001;  // turns four ways
constexpr int kDoor = 60001;
constexpr int kStage = 30027;

// An empty 8 x 8 club of a player at level 1.
class EditTest : public MessageTest {
protected:
    EditTest() {
        support::loadRealTables();
        setFloorSize(0);
        clearLayout();
        xPlayer.lv = 1;
        xPlayer.gold = 5000;
        xPlayer.pop = 100;
        setWorldMapState(Screen::Edit);
    }

    // The floor runs from 0 to 7 in these coordinates. The inner walls lie at -1 and the outer
    // pieces at 8, so values past the floor are meant.
    static Tile at(int x, int y) { return floorOrigin() + Tile{x, y}; }

    // Leaves the piece in hand, unconfirmed. The tile is a wish: moveHeldItem may shift it, and
    // turn the piece, to suit the kind.
    static void buy(int code, Tile tile) {
        xEdit.mode = EditMode::Buy;
        initEditMode(code);
        moveHeldItem(tile);
    }

    static void pickUp(Layer layer, Tile tile) {
        // Something must be placed on the tile, since the result is used without a check.
        Placed& placed = *placedAt(layer, tile);
        // The key is held by pointer into the old cell, not copied, so the layout must not be
        // rebuilt while the piece is in hand. The whole of xEdit is replaced, so a test that needs
        // a certain mode sets it afterwards.
        xEdit = {.start = tile, .current = tile, .code = placed.code, .startCode = placed.code, .key = &placed.key};
        // A standing piece leaves its tile, though its key stays there until the move is
        // confirmed. Floor tiles and wallpapers stay in place, as a surface has no gaps.
        if (!isSurface(layer)) placed.code = 0;
    }

    // Accepts every queued request, and gives them in short. New items get the key 500.
    static std::vector<std::string> drainQueue() {
        std::vector<std::string> requests;
        // The count is read anew each time, so requests that an answer adds to the queue are
        // drained as well.
        while (netEventCount() > 0) {
            const Reply request = sendQueued();
            requests.push_back(xNet.protocol == Protocol::SetInterior
                                   ? format("action %d of %d #%d at %d %d", request["ACTION"], request["item_Index"],
                                            request["Interior_Key"], request["x"], request["y"])
                                   : format("%d: %d", toInt(xNet.protocol), request["Item_Index"]));
            // Returning the balance that the game itself expects keeps a money mismatch from
            // getting in the way of what a test is after.
            answerQueued(format(R"("Interior_Key": 500, "gold": %d, "total_balance": %d)", xNet.expected.gold,
                                xNet.expected.pop));
        }
        return requests;
    }
};

TEST_F(EditTest, DraggingKeepsAnItemWhereItsKindMayBe) {
    // Finger and place are counted from the corner of the floor. The bar covers 3 tiles, so it
    // starts at 8 - 3 = 5 at the latest, and across its length it is kept at 1 or more. The
    // picture, 2 long, stops at 6. For wall pieces the nearer wall also decides the rotation: 1
    // along y = -1 or 8, and 0 along x = -1 or 8.
    const struct {
        int code;
        Tile finger, place;
        int rotation;
    } cases[] = {
        {kMusicBox, {-3, 20}, {0, 7}, 0},      {kBar, {0, 7}, {1, 5}, 0},
        {kBar + 1'000'000, {7, 0}, {5, 1}, 1}, {kWidePicture, {9, 2}, {6, -1}, 1},
        {kWidePicture, {-4, -4}, {-1, 0}, 0},  {kOuterLamp, {2, 6}, {2, 8}, 1},
        {kOuterLamp, {12, 12}, {8, 7}, 0},
    };
    for (const auto& [code, finger, place, rotation] : cases) {
        buy(code, floorOrigin() + finger);
        EXPECT_EQ(xEdit.current, floorOrigin() + place) << code;
        EXPECT_EQ(xEdit.code, setInteriorPos(code, rotation));
    }
}

TEST_F(EditTest, TheNextPieceWrapsRoundTheFloorAndTheWalls) {
    // The next piece goes one length further in y; past the end it starts again at y 0, one column
    // lower in x. The bar at (1, 3) would need 3 + 3 = 6, past its last start of 5, and column 0
    // is barred to it, so it wraps to (7, 0). On the walls the picture runs down x to the corner,
    // then up the other wall, and from (-1, 5) back to (6, -1), since 5 + 2 is more than 6.
    const struct {
        int code;
        Tile from, next;
        int rotation;
    } cases[] = {
        {kTile, {3, 7}, {2, 0}, 0},          {kTile, {0, 7}, {7, 0}, 0},          {kBar, {1, 3}, {7, 0}, 0},
        {kWidePicture, {1, -1}, {-1, 0}, 0}, {kWidePicture, {-1, 5}, {6, -1}, 1}, {kWidePicture, {-1, 4}, {-1, 6}, 0},
        {kOuterLamp, {0, 8}, {8, 0}, 0},     {kOuterLamp, {8, 7}, {7, 8}, 1},
    };
    for (const auto& [code, from, next, rotation] : cases) {
        buy(code, floorOrigin() + from);
        stepHeldItem();
        EXPECT_EQ(xEdit.current, floorOrigin() + next) << code;
        EXPECT_EQ(interiorRotation(xEdit.code), rotation) << code;
    }
}

TEST_F(EditTest, SwappedWallpapersTurnToTheirWallsAndBothGetKeys) {
    // A place on a wall is a single number: 1002 is spot 2 of the wall at x = -1, and 5 is spot 5
    // of the wall at y = -1. Requests repeat it in both x and y.
    placeLayoutItem({.code = kWallpaper, .key = 7, .place = {1002, 0}});
    pickUp(Layer::InnerWall, at(-1, 2));
    moveHeldItem(at(5, -1));
    okEdit();

    // The wallpaper in hand is reported as a move, turned for its new wall. The default one that
    // it displaced had no key of its own, so it goes to the old spot as a new piece with key 0 and
    // takes 500 from the reply.
    EXPECT_THAT(drainQueue(), ElementsAre("action 2 of 1090001 #7 at 5 5", "action 1 of 90127 #0 at 1002 1002"));
    EXPECT_EQ(placedAt(Layer::InnerWall, at(-1, 2))->key, 500);
}

TEST_F(EditTest, ATileMovedOntoItsLikeIsOnlyReportedAsMoved) {
    placeLayoutItem({.code = kDefaultFloorTile, .key = 7, .place = {1, 1}});
    pickUp(Layer::Floor, at(1, 1));
    moveHeldItem(at(2, 3));
    okEdit();
    // Both cells hold tile 70112, so the swap leaves the old cell looking as before, and no second
    // request is needed for it as there was for the wallpapers.
    EXPECT_THAT(drainQueue(), ElementsAre("action 2 of 70112 #7 at 2 3"));
}

TEST_F(EditTest, InputIsHeldUntilTheNewPieceHasItsKey) {
    placeLayoutItem({.code = kWallpaper, .key = 7, .place = {1002, 0}});
    buy(kDefaultInnerWall, at(-1, 2));
    okEdit();

    EXPECT_EQ(sendQueued()["ACTION"], 3);
    answerQueued();
    // One answer is not enough to let input through: the old wallpaper has still to be stored, and
    // the last request is the one that brings the key.
    EXPECT_TRUE(xWorldMap.connecting);
    EXPECT_THAT(drainQueue(), ElementsAre("161: 90001", "action 0 of 90127 #90127 at 1002 1002"));
    EXPECT_FALSE(xWorldMap.connecting);

    // Until then only its item code stands in for its key, and a move sent under that would be refused.
    buy(kWidePicture, at(-1, 2));
    okEdit();
    EXPECT_TRUE(xWorldMap.connecting);
    EXPECT_THAT(drainQueue(), ElementsAre("action 0 of 100006 #100006 at 1002 1002"));
    EXPECT_EQ(placedAt(Layer::InnerWallItem, at(-1, 2))->key, 500);
    EXPECT_FALSE(xWorldMap.connecting);
}

TEST_F(EditTest, TheInstallLimitStopsAPurchaseButNoMove) {
    placeLayoutItem({.code = kMusicBox, .key = 7, .place = {1, 1}});
    buy(kMusicBox, at(4, 4));
    okEdit();
    EXPECT_EQ(takePopup(Popup::Notice), "설치개수제한초과");
    EXPECT_EQ(xPlayer.gold, 5000);

    pickUp(Layer::Object, at(1, 1));
    moveHeldItem(at(4, 4));
    okEdit();
    // The limit that stopped the second box does not count against the box that is already there.
    EXPECT_THAT(drainQueue(), ElementsAre("action 2 of 11 #7 at 4 4"));
    EXPECT_EQ(getBeatBoxPosKey(at(4, 4)), 7);
    // Picking up cleared the code of the old cell but left its key, so confirming has to clear
    // that too, or key 7 would be found in two places.
    EXPECT_EQ(placedAt(Layer::Object, at(1, 1))->key, 0);
}

TEST_F(EditTest, AReplacedDjBoothLeavesAtTheOldBalanceAndItsDjIsSeatedUnderTheNewKey) {
    gainCharacter(40, 1);
    placeLayoutItem({.code = kPopDjBooth, .key = 7, .place = {1, 1}, .staffKey = 40});
    buy(kDjBooth, at(4, 4));
    okEdit();
    EXPECT_EQ(xEdit.code, kNone);
    EXPECT_EQ(codeAt(Layer::Object, at(1, 1)), 0);

    EXPECT_EQ(sendQueued()["x"], -xMap.x0);
    // The removal was queued before the purchase, so its reply still shows the full 5000. The 400
    // for the new booth is gone from the reply to the purchase on, and a check against the final
    // balance would fail here.
    answerQueued(R"("gold": 5000)");
    EXPECT_EQ(sendQueued()["Item_Index"], kPopDjBooth);
    answerQueued();
    EXPECT_EQ(sendQueued().text("item_id"), "item_interior_Djbooth_10008");
    answerQueued(R"("gold": 4600, "Interior_Key": 8)");
    EXPECT_FALSE(isPopupOpen());

    // The seating needs the key of the new booth, so it can be sent only after the reply that
    // brings key 8.
    const Reply seating = sendQueued();
    EXPECT_EQ(xNet.protocol, Protocol::DjChange);
    EXPECT_EQ(seating["Interior_Key"], 8);
    EXPECT_EQ(seating["Character_Key"], 40);
}

// The seller still counts as at work when the new booth arrives, and must stay on it all the same.
TEST_F(EditTest, AReplacedTicketBoothKeepsItsSellerUnderTheNewKey) {
    gainCharacter(40, 1);
    placeLayoutItem({.code = kTicketBooth, .key = 7, .staffKey = 40});
    // Marks the seller as at work, the state in which a second seating could be taken for a double
    // booking.
    prcWorking();
    ASSERT_TRUE(isWorking(40));
    // The booth is kept in xTicketBooth and was laid out without a place, so an empty tile will
    // do.
    buy(kOtherTicketBooth, {});
    okEdit();
    EXPECT_EQ(xEdit.code, kNone);
    EXPECT_EQ(withoutRotation(xTicketBooth.code), kOtherTicketBooth);

    EXPECT_EQ(sendQueued()["Interior_Key"], 7);
    answerQueued(R"("gold": 5000)");
    EXPECT_EQ(sendQueued()["Item_Index"], kTicketBooth);
    answerQueued();
    EXPECT_EQ(sendQueued().text("item_id"), "item_interior_TCbooth_140002");
    answerQueued(R"("gold": 2900, "Interior_Key": 8)");

    const Reply seating = sendQueued();
    EXPECT_EQ(xNet.protocol, Protocol::SetStaff);
    EXPECT_EQ(seating["Interior_Key"], 8);
    EXPECT_EQ(seating["Character_Key"], 40);
    EXPECT_EQ(xTicketBooth.key, 8);
    EXPECT_EQ(xTicketBooth.staff.userCharacterKey, 40);
    EXPECT_TRUE(onScreen(Screen::Floor));
}

TEST_F(EditTest, AFillUsesStoredPiecesFirstAndStoresWhatItCovers) {
    placeLayoutItem({.code = kTile, .key = 7, .place = {1, 1}});
    xInventoryInterior[toInt(InteriorKind::FloorTile)][interiorIndex(kTile)] = 3;
    initAllTile(kTile);

    // Of the 64 tiles one is already right, and 3 come from the store, which leaves 60 to buy.
    // They cost 600 together, so 599 is refused, and the refusal must leave the floor untouched.
    xPlayer.gold = 599;
    setAllTile();
    EXPECT_NE(takePopup(Popup::NoGold), "");
    EXPECT_EQ(codeAt(Layer::Floor, at(0, 0)), kDefaultFloorTile);

    xPlayer.gold = 600;
    setAllTile();
    EXPECT_EQ(xPlayer.gold, 0);
    // A filled floor is one surface, so the single tile that had key 7 gives it up.
    EXPECT_EQ(placedAt(Layer::Floor, at(1, 1))->key, 0);
    // All the covered default tiles go into the store: 64 less the one that was of the new kind.
    EXPECT_EQ(getInventoryInteriorHaveNum(kDefaultFloorTile), 63);
    EXPECT_THAT(drainQueue(), ElementsAre("165: 70001", "162: 70001", "161: 70112"));

    // Clearing goes back to the tile of the last fill, not to the default one, so the fill
    // outlasts a rebuilt layout.
    clearLayout();  // as on coming home from a visit
    EXPECT_EQ(codeAt(Layer::Floor, at(7, 7)), kTile);
}

TEST_F(EditTest, TheRotateButtonIsDrawnBesideAllButTheWallsAndTurnsOnlyWhatStandsOnTheFloor) {
    loadPictures({kRingAtlas});
    for (const int code : {kDoor, kWidePicture}) {
        // The door and the picture are made turnable in the table, so that if they do not turn, it
        // is because they belong to a wall.
        xInterior.items[toInt(interiorKind(code))][interiorIndex(code)].rotationKind = RotationKind::TwoWay;
    }
    const struct {
        int code;
        bool shown, pressable, turns;
    } cases[] = {
        {kChair, true, true, true},         {kTile, true, false, false},       {kDoor, true, true, false},
        {kWidePicture, false, true, false}, {kWallpaper, false, false, false},
    };
    for (const auto& [code, shown, pressable, turns] : cases) {
        // A fresh layer for each case, or the button drawn for the one before would be found
        // again.
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        buy(code, at(3, 3));
        drawEdit();
        // Opposite the cancel button.
        const Point button{xEditRing.cancel.center().x + 280, xEditRing.cancel.center().y - 160};
        const bool drawn = std::ranges::any_of(xGame.layer->children(), [&](const auto& node) {
            const engine::Vec2 at = node->position();
            // Nodes count y up from the bottom and the ring counts it down from the top, hence
            // lcdH - at.y. Two pixels of slack allow for rounding.
            return dynamic_cast<const engine::Sprite*>(node.get()) && std::abs(at.x - button.x) < 2 &&
                   std::abs(lcdH - at.y - button.y) < 2;
        });
        EXPECT_EQ(drawn, shown) << code;
        // Drawing and pressing are separate: the tile shows a button that takes no touch, and the
        // picture takes a touch where no button shows.
        EXPECT_EQ(xEditRing.rotate != kNoTouch, pressable) << code;
        if (!pressable) continue;

        const int before = xEdit.code;
        xTouch = {button.x, button.y, 2, 2};
        touchType = TouchType::Began;
        touchTypeTemp = TouchEvent::Press;
        keyEdit({});
        EXPECT_EQ(xEdit.code != before, turns) << code;
    }
}

// A stage whose dancers have left keeps the tips they earned; putting it away brings them in first.
TEST_F(EditTest, AStoredStageBringsInTheTipsThatItKept) {
    freeLoadImg(Screen::Edit, true);
    for (const int tips : {40, 0}) {
        SCOPED_TRACE(tips);
        clearLayout();
        xPlayer.gold = 5000;
        placeLayoutItem({.code = kStage, .key = 9, .place = {1, 1}});
        xStage[0].tips = tips;
        pickUp(Layer::Object, at(1, 1));
        // Set after pickUp, which replaces the whole of xEdit.
        xEdit.mode = EditMode::Move;
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        drawEdit();
        // The side button asks before it stores the piece; nothing is put away until the popup is
        // answered.
        xTouch = {xEditRing.side.center().x, xEditRing.side.center().y, 2, 2};
        touchType = TouchType::Began;
        touchTypeTemp = TouchEvent::Press;
        keyEdit({});
        ASSERT_TRUE(isPopupOpen());
        ASSERT_EQ(xPopup.type, Popup::StoreItem);

        xPopup.answer = PopupAnswer::Yes;
        setPopupResult();
        // The tips are added as soon as the answer is given, before any request goes out.
        EXPECT_EQ(xPlayer.gold, 5000 + tips);
        EXPECT_EQ(xEdit.code, kNone);
        std::vector<Protocol> sent;
        while (netEventCount() > 0) {
            sendQueued();
            sent.push_back(xNet.protocol);
            answerQueued(format(R"("gold": %d)", xNet.expected.gold));
        }
        // A stage without tips sends no such request. Storing comes last, so the tips are claimed
        // while the server still has the stage on the floor.
        EXPECT_EQ(std::ranges::count(sent, Protocol::CompleteStage), tips > 0 ? 1 : 0);
        EXPECT_EQ(sent.back(), Protocol::InteriorInvenInput);
    }
}

}  // namespace
