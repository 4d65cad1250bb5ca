/*
 * Checks how the shop's lists are built and scrolled, how the floor grows, and how purchases are
 * made by tapping the screen. ShopTest needs no tables: stock() writes items into xInterior,
 * selectShopTab() turns them into cells and products() reads those back. ShopScreenTest adds the
 * real tables, pictures and a layer, and tapAt() draws the screen and sends it a press and a
 * release. A purchase then goes on from the popup through setPopupResult() to a queued request and
 * its reply.
 */
#include "base/files.h"
#include "club/counters.h"
#include "club/facilities/facilities.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "engine/node.h"
#include "host/host.h"
#include "manage/purchases.h"
#include "manage/shop/view.h"
#include "runtime/bridge.h"
#include "runtime/tables.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "server/messages/storage.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

using enum InteriorKind;
using testing::ElementsAre;

class ShopTest : public MessageTest {
protected:
    // Level 3 decides which items count as locked, and floor step 0 is the 8x8 floor that the
    // extension test starts from.
    ShopTest() {
        xPlayer.lv = 3;
        setFloorSize(0);
    }

    // Fills the item's row and appends its code to the kind's shop list, returning the code as
    // stored there. The order of calls is thus the order within that list.
    static int stock(InteriorKind kind, int index, const InteriorItem& item) {
        xInterior.items[toInt(kind)][index] = item;
        return *xInterior.shopLists[toInt(kind)].add(interiorCode(kind, index));
    }

    // Gives one code per cell, so a series shows up once, through the variant its cell presents.
    static std::vector<int> products() {
        std::vector<int> codes;
        for (const ShopCell& cell : xInteriorShop.cells) codes.push_back(cell.product());
        return codes;
    }
};

TEST_F(ShopTest, ASeriesSharesACellAcrossKindsButNotInAThemesList) {
    // The rug is stocked before the table, yet the table comes first in the shared cell: the order
    // of the kinds decides, not the order of stocking.
    const int rug = stock(Rug, 1, {.series = 7});
    const int table = stock(Table, 1, {.series = 7});
    // kNone means no series at all. Were it taken for a series, these two chairs would fall into
    // one cell.
    const int first = stock(Chair, 1, {.series = kNone});
    const int second = stock(Chair, 2, {.series = kNone});
    const int bar = stock(Bar, 1, {.series = 7});

    selectShopTab(ShopTab::Interior);
    EXPECT_THAT(products(), ElementsAre(table, first, second));
    EXPECT_EQ(xInteriorShop.cells[0].variants[1], rug);
    selectShopTab(ShopTab::Themes);
    EXPECT_THAT(products(), ElementsAre(bar, table, first, second, rug));
}

TEST_F(ShopTest, CellsGoByListOrderThenLevelThenBadge) {
    const int last = stock(Table, 1, {.listOrder = 2, .series = kNone});
    const int high = stock(Table, 2, {.listOrder = 1, .requiredLevel = 2, .series = kNone});
    const int badged = stock(Table, 3, {.listOrder = 0, .badge = ShopBadge::Hot, .series = kNone});
    const int low = stock(Table, 4, {.listOrder = 1, .requiredLevel = 1, .series = kNone});
    selectShopTab(ShopTab::Interior);
    // List order 0 comes first. The two items of order 1 are then told apart by level, 1 before 2,
    // although the one of level 2 was stocked earlier.
    EXPECT_THAT(products(), ElementsAre(badged, low, high, last));
    selectShopTab(ShopTab::Featured);
    EXPECT_THAT(products(), ElementsAre(badged));
}

TEST_F(ShopTest, ALongSeriesAndALongListStopAtTheirBounds) {
    for (int index = 0; index < 40; ++index) stock(Table, index, {.series = 1});
    for (int index = 0; index < kItemsPerKind; ++index) stock(Chair, index, {.series = kNone});
    selectShopTab(ShopTab::Interior);
    // The 40 tables take one cell, which keeps 32 of them as variants. That leaves 511 cells for
    // chairs, numbered from 0, so the last one shown is chair 510.
    EXPECT_EQ(xInteriorShop.cells.size(), 512);
    EXPECT_EQ(xInteriorShop.cells[0].variants.size(), 32);
    EXPECT_EQ(xInteriorShop.cells.back().product(), interiorCode(Chair, 510));

    for (auto& ofKind : xInventoryInterior) ofKind.fill(1);
    selectShopTab(ShopTab::Storage);
    EXPECT_EQ(xInteriorShop.cells.size(), 512);
}

TEST_F(ShopTest, AListOpensOnItsFirstLockedItemUnlessItWasScrolled) {
    // Items 1 to 7 need level 3, which the player has, and items 8 to 10 need level 4, so the
    // eighth is the first locked one.
    for (int index = 1; index <= 10; ++index) stock(Bar, index, {.requiredLevel = index < 8 ? 3 : 4, .series = kNone});
    initInteriorShop();
    EXPECT_EQ(xInteriorShop.scroller().offset, -786);
    // An offset other than 0 counts as the player's own scrolling, and opening the shop again must
    // leave it alone.
    xInteriorShop.scroller().offset = -10;
    initInteriorShop();
    EXPECT_EQ(xInteriorShop.scroller().offset, -10);
}

TEST_F(ShopTest, ALinkScrollsToTheCellOfAnyVariant) {
    stock(Chair, 1, {.series = kNone});
    stock(Chair, 2, {.series = 4});
    // Chair 3 is the second variant of the second cell, so the list scrolls to the cell of chair
    // 2, one step of 262.
    EXPECT_TRUE(getInteriorShopLink(stock(Chair, 3, {.series = 4})));
    EXPECT_EQ(xInteriorShop.tab, ShopTab::Interior);
    EXPECT_EQ(xInteriorShop.subTab(), 7);
    EXPECT_EQ(xInteriorShop.scroller().offset, -262);

    // This item was not stocked. The search fails with a notice, but the list of the item's kind
    // has been opened all the same.
    EXPECT_FALSE(getInteriorShopLink(interiorCode(OuterWallItem, 9)));
    EXPECT_EQ(takePopup(Popup::Notice), "인테리어 검색 실패");
    EXPECT_EQ(currentShopList(), shopListOf(OuterWallItem));
}

TEST_F(ShopTest, AnExtensionKeepsEverythingInItsPlaceFromTheFarCorner) {
    // Reads floorOrigin() on each call, so the same pair names the same spot of the club before
    // and after the origin moves.
    const auto at = [](int x, int y) { return floorOrigin() + Tile{x, y}; };
    const int tile = interiorCode(FloorTile, 3);
    const int stageCode = interiorCode(InteriorKind::Stage, 1);
    forEachFloorTile([&](Tile each) { placedAt(Layer::Floor, each)->code = tile; });
    *placedAt(Layer::Object, at(7, 7)) = {stageCode, 5};
    // The reference is used again after the floor has grown, so the resize has to leave the stage
    // and its dancers where they are in memory.
    XSHOPNPC& dancer = *addStage(stageCode, 5, at(7, 7))->dancers.add();
    // A dancer on a stage and a character in xShopNpc are reached in different ways, and both hold
    // a tile and a path that must follow the floor.
    for (XSHOPNPC* npc : {&dancer, &xShopNpc[49]}) {
        npc->tile = at(1, 2);
        npc->path.add(at(1, 3));
    }
    // The door stands just outside the floor, whose rows run from 0 to 7. When the floor grows it
    // has to move out with that edge, from 8 to 9 here, and along x in the second case.
    xDoor.tile = at(4, 8);

    setShopSize(9);
    EXPECT_EQ(codeAt(Layer::Floor, at(0, 0)), tile);
    EXPECT_EQ(codeAt(Layer::Floor, at(7, 7)), tile);
    EXPECT_EQ(codeAt(Layer::Floor, at(8, 3)), kDefaultFloorTile);
    EXPECT_EQ(placedAt(Layer::Object, at(7, 7))->key, 5);
    // The object in the old corner must not appear a second time in the new one.
    EXPECT_EQ(codeAt(Layer::Object, at(8, 8)), 0);
    EXPECT_EQ(xStage[0].tile, at(7, 7));
    for (const XSHOPNPC* npc : {&dancer, &xShopNpc[49]}) {
        EXPECT_EQ(npc->tile, at(1, 2));
        EXPECT_EQ(npc->path[0], at(1, 3));
    }
    EXPECT_EQ(xDoor.tile, at(4, 9));

    xDoor.tile = at(9, 2);
    setShopSize(10);
    EXPECT_EQ(xDoor.tile, at(10, 2));
    // A size beyond the largest is ignored, and the floor stays at 10.
    setShopSize(19);
    EXPECT_EQ(xMap.w, 10);

    // The floor never shrinks, so nothing on it is copied over or lost.
    for (const int size : {10, 9}) {
        setShopSize(size);
        EXPECT_EQ(xMap.w, 10);
        EXPECT_EQ(placedAt(Layer::Object, at(7, 7))->key, 5);
        EXPECT_EQ(xStage[0].tile, at(7, 7));
    }
}

// The screen itself, on the game's own tables.
class ShopScreenTest : public ShopTest {
protected:
    static constexpr Point kFirstCell{cx - 405, kProductsY};
    static constexpr Point kSecondCell{kFirstCell.x + kShopCellWidth, kProductsY};

    ShopScreenTest() {
        support::loadRealTables();
        loadPictures({Atlas{0}, Atlas{1}});
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        xGame.ticks = 1;
    }

    // The label cache is emptied first, so that each drawing sets up its labels anew.
    void draw() {
        resetLabelCache();
        drawShopScreen();
        runFrames();
    }

    // The screen is drawn before the touch, as in play, so the tap meets the cells now shown.
    // touchType is set before isPress() is asked.
    void tapAt(Point at) {
        draw();
        xTouch = {at.x, at.y, 2, 2};
        for (const TouchType type : {TouchType::Began, TouchType::Ended}) {
            touchType = type;
            touchTypeTemp = isPress() ? TouchEvent::Press : TouchEvent::Release;
            keyShopScreen({});
        }
    }
};

TEST_F(ShopScreenTest, WhatThePlayerCannotAffordIsRefusedBeforeTheQuestion) {
    struct Case {
        ShopList list;
        Point cell;
        Popup refusal;
    };
    // Taking the popup also clears the way for the next case. At the end no request may have been
    // queued, because the refusal comes before the question.
    for (const auto& [list, cell, refusal] :
         {Case{ShopList::Extensions, kFirstCell, Popup::NoGold}, Case{ShopList::Extensions, kSecondCell, Popup::NoPop},
          Case{ShopList::Skins, kSecondCell, Popup::NoGold}, Case{ShopList::HeartPacks, kFirstCell, Popup::NoPop},
          Case{ShopList::NotePacks, kFirstCell, Popup::NoPop}, Case{ShopList::Packages, kFirstCell, Popup::NoPop}}) {
        openInteriorShop(list);
        tapAt(cell);
        EXPECT_NE(takePopup(refusal), "") << toInt(list);
    }
    EXPECT_EQ(netEventCount(), 0);
}

// Only a pack priced in pop is checked against the pop before its question.
TEST_F(ShopScreenTest, APackNotPricedInPopAsksWithoutACheck) {
    xPlayer.pop = 0;
    // With no pop at all, a pack priced in pop would be refused; priced in gold, it goes straight
    // to its question.
    xHeartData.rows[0].currency = Currency::Gold;
    openInteriorShop(ShopList::HeartPacks);
    tapAt(kFirstCell);
    EXPECT_TRUE(isPopupOpen());
    EXPECT_EQ(xPopup.type, Popup::BuyHearts);
}

TEST_F(ShopScreenTest, AnExtensionAboveThePlayersLevelOrTheLastOneIgnoresTaps) {
    // Money is plentiful, so only the level or the end of the list can stop the tap. The check at
    // the end covers both taps, as no popup is taken in between.
    xPlayer.gold = xPlayer.pop = 1'000'000;
    setFloorSize(1);
    openInteriorShop(ShopList::Extensions);
    tapAt(kFirstCell);
    EXPECT_TRUE(sees("Lv.5"));
    EXPECT_TRUE(sees("10x10확장 후"));

    setFloorSize(10);
    openInteriorShop(ShopList::Extensions);
    EXPECT_THAT(products(), ElementsAre(16));
    tapAt(kFirstCell);
    EXPECT_TRUE(sees("MAX"));
    EXPECT_FALSE(isPopupOpen());
}

TEST_F(ShopScreenTest, AnExtensionIsReportedUnderItsSizesItemId) {
    xPlayer.lv = 30;
    xPlayer.pop = 1000;
    setFloorSize(7);
    openInteriorShop(ShopList::Extensions);
    tapAt(kFirstCell);
    // Confirms the question that the tap has opened.
    setPopupResult();
    const Reply request = sendQueued();
    EXPECT_EQ(request["Sales_Index"], 50014);
    EXPECT_EQ(request.text("item_id"), "shop_extpop_14");
    // The club has grown before the reply arrives: the list already starts at the step after 14,
    // the one just bought.
    EXPECT_THAT(products(), ElementsAre(15, 16));

    // The step was paid in pop, so a balance still at 1000 contradicts the player's own count and
    // is reported as fatal.
    answerQueued(R"("total_balance": 1000)");
    EXPECT_NE(takePopup(Popup::Fatal), "");
}

// A step that costs nothing is confirmed against the gold, as one priced in gold is.
TEST_F(ShopScreenTest, AFreeExtensionIsCheckedAgainstTheGold) {
    xPlayer.lv = 30;
    xPlayer.pop = 1000;
    xPlayer.gold = 500;
    setFloorSize(7);
    openInteriorShop(ShopList::Extensions);
    // Changed after the shop has opened, because the row to change is the one the first cell
    // shows.
    xEnlargedData.rows[products()[0]].currency = Currency::None;
    tapAt(kFirstCell);
    setPopupResult();
    sendQueued();
    EXPECT_EQ(xPlayer.pop, 1000);
    EXPECT_EQ(xPlayer.gold, 500);

    // The gold agrees while the pop is off by one. No popup follows, so the pop was not compared.
    answerQueued(R"("gold": 500, "total_balance": 999)");
    EXPECT_EQ(takePopup(Popup::Fatal), "");
}

// The club has its new size when the answer comes, however many steps were bought before it.
TEST_F(ShopScreenTest, AnExtensionIsReportedAtTheSizeOfTheClubWhenItIsConfirmed) {
    host::Host host{director, {"http://127.0.0.1:9", "tester", dataFolder.path(), "", false}};
    attachHost(&host);
    xChs[toInt(Tuning::AnalyticsOn)] = 1;
    // The request is queued while the club is small, and the club grows before it is sent. The log
    // line must show the later size.
    requestShopSizeUp(0);
    setFloorSize(kLargestFloor);
    sendQueued();
    answerQueued(format(R"("gold": %d, "total_balance": %d)", xPlayer.gold, xPlayer.pop));
    const std::string log = base::readFile(dataFolder.path() + "analytics.log").value_or("");
    EXPECT_THAT(log, testing::HasSubstr(format("\t샵 확장\t%dx%d\t", kLargestFloor, kLargestFloor)));
    // The host is a local object, so it has to be detached before the test ends. The check above
    // is an EXPECT, which lets the test reach this line even when it fails.
    attachHost(nullptr);
}

TEST_F(ShopScreenTest, AReachedInstallLimitSaysWhenItLifts) {
    xInteriorTotals.beatBoxes = levelData(xPlayer.lv).musicBoxLimit;
    openInteriorShop(shopListOf(MusicBox));
    draw();
    EXPECT_TRUE(sees("설치개수제한"));
    EXPECT_TRUE(sees(format("Lv.%d에 해제 됩니다.", getInteriorMaxLv(MusicBox, xInteriorTotals.beatBoxes))));

    // No level allows this many, so the screen names no level to wait for and says the maximum is
    // reached.
    xInteriorTotals.beatBoxes = 99;
    draw();
    EXPECT_TRUE(sees("최대치입니다."));
}

TEST_F(ShopScreenTest, OpenedForDrawsItIgnoresTheTabsAndClosesToItsCaller) {
    openInteriorShop(Screen::TicketerSelect, ShopTab::Draws, 0, Screen::CashShop);
    // This point lies on the tabs at the left, and the next one on the closing button.
    tapAt({cx - 490, cy - 190});
    EXPECT_EQ(xInteriorShop.tab, ShopTab::Draws);
    tapAt({cx + 565, cy - 270});
    // The shop goes back to the first screen it was given, not to the last.
    EXPECT_TRUE(onScreen(Screen::TicketerSelect));
}

}  // namespace
