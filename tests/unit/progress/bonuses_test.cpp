/*
 * Exercises the bonuses, popups, notices and settings around the club screen by writing global
 * state, calling the per-frame functions by hand and checking what the globals hold afterwards.
 * Where the server takes part, an action queues a request, sendQueued takes it out for inspection
 * and answerQueued plays the reply. State carries over from call to call within a test, so the
 * order of the expectations is part of what is checked.
 */
#include "club/world_map.h"
#include "engine/node.h"
#include "progress/progress.h"
#include "runtime/push.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables.h"
#include "server/messages/deals.h"
#include "social/invitations.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

class BonusTest : public MessageTest {
protected:
    BonusTest() {
        support::loadRealTables();
        // The running scene owns the layer; xGame.layer only borrows the pointer.
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        xGame.ticks = 1;
        // The notice test sets its opening and closing moments around this one, so moving it means
        // moving those dates too.
        xCalendar = {.year = 2016, .month = 6, .day = 3, .hour = 12};
    }

    static void pressAt(int x, int y) {
        // The event passed on is empty, so the position and kind of the touch reach the handler
        // through these globals and must be set first.
        xTouch = {x, y, 2, 2};
        touchType = TouchType::Began;
        keyWorldMapEvent({});
    }

    // What opens by itself next; it is closed again.
    static Screen nextEntryScreen() {
        // Floor is both the resting screen and the answer when nothing opened, so a call has to
        // start on Floor, and leaves it there for the next one.
        prcTodayBonus();
        return std::exchange(xWorldMap.screen, Screen::Floor);
    }

    static bool popupOpensOn(Screen screen) {
        // Only the modal is reset afterwards. The screen stays as passed in, so successive calls
        // act like a player going from screen to screen, one frame on each.
        xWorldMap.screen = screen;
        prcPopupEvent();
        return std::exchange<PlayState>(playState, PlayState::None) == PlayState::PopupEvent;
    }

    // The keys of the notices whose showings start within that many frames of a second each.
    static std::vector<int> noticesShown(int frames) {
        xWorldMap.screen = Screen::Option;
        xGame.seconds = 1;
        xGame.ticks = 500;
        std::vector<int> keys;
        while (frames-- > 0) {
            drawSystemNotice();
            // Offset 0 marks the first frame of a showing, so a long showing adds its key once and
            // not once per frame.
            const bool starts = xSystemNotice.state == BannerState::Scrolling && xSystemNotice.offset == 0;
            if (starts) keys.push_back(xSystemNotice.current->key);
        }
        return keys;
    }
};

TEST_F(BonusTest, LevelBarFollowsTheExperienceAndIsFullAtTheTop) {
    xWorldMap.screen = Screen::Option;
    // The threshold of level 2 is the total at which level 3 begins. Seven points more are
    // therefore 7 into level 3, on a bar as long as the gap between the thresholds of 2 and 3.
    xPlayer.exp = levelData(2).expThreshold + 7;
    prcLvData();
    EXPECT_EQ(xPlayer.lv, 3);
    EXPECT_EQ(xPlayer.expInLevel, 7);
    EXPECT_EQ(xPlayer.expSpan, levelData(3).expThreshold - levelData(2).expThreshold);

    // Beyond the last threshold there is no gap to measure, so the level stops at 50 and the bar
    // reads 10 of 10.
    xPlayer.exp = INT_MAX;
    prcLvData();
    EXPECT_EQ(std::tuple(xPlayer.lv, xPlayer.expInLevel, xPlayer.expSpan), std::tuple(50, 10, 10));
    EXPECT_EQ(netEventCount(), 0);
}

TEST_F(BonusTest, LevelUpNamesTheLevelLeftAndComparesOnlyCurrencies) {
    xLvUp.celebrated = 1;
    setLvUp();
    EXPECT_EQ(sendQueued()["lv"], 1);
    // Kinds 0 and 3 are compared with gold and notes, and agree here. Kind 4 carries an arbitrary
    // 77 and must be passed over without a popup.
    answerQueued(format(R"("rewardType1": 0, "rewardValue1": %d, "rewardType2": 4, "rewardValue2": 77,
                           "rewardType3": 3, "rewardValue3": %d)",
                        xPlayer.gold, xPlayer.beat));
    EXPECT_FALSE(isPopupOpen());

    setLvUp();
    sendQueued();
    answerQueued(R"("rewardType1": 0, "rewardValue1": 1)");
    EXPECT_TRUE(isPopupOpen());
}

TEST_F(BonusTest, OnlyALevelUpPlaysTheFanfare) {
    const struct {
        void (*open)();
        void (*draw)();
        bool fanfare;
    } cases[] = {{setLvUp, drawLvUp, true}, {setFameUp, drawFameUp, false}};
    for (const auto& [open, draw, fanfare] : cases) {
        // Only the latest effect is kept, so without this reset the fanfare of the first case
        // would still be there when the second is checked.
        xSound.lastEffect = 0;
        open();
        for (int frame = 0; frame < 20; ++frame) draw();
        EXPECT_EQ(xSound.lastEffect == toInt(Sound::LevelUp), fanfare) << fanfare;
    }
}

TEST_F(BonusTest, EntryScreensTakeTurnsAndWaitForTheTutorial) {
    xTodayBonus.pending = xEventTodayBonus.pending = xPrePay.rewardReady = xTuto.active = true;
    xPrePay.daysLeft = 1;
    xInviteRecv.invitations.add();
    // Visiting holds the invitation back, which is why the round below ends on Floor although one
    // is waiting.
    xWorldMap.visiting = true;
    EXPECT_EQ(nextEntryScreen(), Screen::Floor);

    xTuto.active = false;
    for (const Screen due : {Screen::TodayBonus, Screen::EventTodayBonus, Screen::PrePay, Screen::Floor}) {
        EXPECT_EQ(nextEntryScreen(), due);
    }
    EXPECT_EQ(xPlayer.pop, kDailyPop);

    xWorldMap.visiting = false;
    xEventTodayBonus = {.pending = true, .day = 7};
    EXPECT_EQ(nextEntryScreen(), Screen::InviteRecv);
}

TEST_F(BonusTest, EventPopupsWaitForTheirTriggersAndOpenOnce) {
    xPopupEventData.clear();
    for (const PopupTrigger trigger : {PopupTrigger::Inventory, PopupTrigger::InsideShop}) {
        xPopupEventData.add()->triggers.add(trigger);
    }
    xPopupEventData.add({.layout = 4})->triggers.add(PopupTrigger::Always);
    // Step 33 is the threshold. Shop visits made at step 32 open nothing and are not remembered
    // either: the first Floor frame at step 33 still has no popup.
    xQuest.lines[kMainLine].step = 32;
    EXPECT_FALSE(popupOpensOn(Screen::CharacterShop));
    EXPECT_FALSE(popupOpensOn(Screen::InteriorShop));

    xQuest.lines[kMainLine].step = 33;
    EXPECT_FALSE(popupOpensOn(Screen::Floor));
    // The visit opens nothing by itself, but the next frame on Floor does, and only once.
    EXPECT_FALSE(popupOpensOn(Screen::CharacterShop));
    EXPECT_TRUE(popupOpensOn(Screen::Floor));
    EXPECT_FALSE(popupOpensOn(Screen::Floor));
    EXPECT_TRUE(popupOpensOn(Screen::InteriorShop));
}

TEST_F(BonusTest, NoticesAlternateAndAWithdrawnOneStops) {
    constexpr Moment kOpens{2016, 6, 3, 12, 0};
    constexpr Moment kCloses{2017, 1, 1, 0, 0};
    auto& notices = xSystemNotice.notices;
    // Ends at the very minute the calendar shows and is already over, while a start at that same
    // minute counts as open.
    notices.add({.key = 9, .end = kOpens, .text = "지난 소식", .showings = 1});
    notices.add({.key = 1, .start = kOpens, .end = kCloses, .text = "가", .interval = 1, .showings = 2});
    notices.add({.key = 2, .start = kOpens, .end = kCloses, .text = "나", .showings = 1});
    EXPECT_THAT(noticesShown(80), testing::ElementsAre(1, 1, 2, 1));

    // Index 1 is key 1, because the ended notice still takes up index 0.
    notices[1].state = NoticeState::Withdrawn;
    EXPECT_THAT(noticesShown(80), testing::ElementsAre(2));
}

TEST_F(BonusTest, HotTimeCountsTheSecondsOfAFrameOnce) {
    xHotTime[0] = {.startCounter = -5, .endCounter = 0};
    xGame.seconds = 3;
    // Four ticks of one frame share the same 3 seconds; counted at each tick they would make 12.
    // The loop leaves tickIndex at 4, so it has to be set back to 0 to begin the next frame.
    for (xGame.tickIndex = 0; xGame.tickIndex < 4; ++xGame.tickIndex) prcHotTimeEvent();
    EXPECT_TRUE(xHotTime[0].active);
    xGame.tickIndex = 0;
    prcHotTimeEvent();
    EXPECT_FALSE(xHotTime[0].active);
}

TEST_F(BonusTest, HotDealScreenIsNeverLeftWaitingOrCharged) {
    xPlayer.pop = 100;
    xHotDeal = {.offer = 0, .stock = 1};
    buyHotDeal();
    EXPECT_EQ(sendQueued().text("item_id"), "item_basic_hotdeal");
    // Result 5 means sold out: the stock drops to 0, the price is not taken from the 100, and the
    // state returns to Idle so that the screen can be used again.
    answerQueued(R"("RESULT": 5)");
    EXPECT_EQ(takePopup(Popup::Notice), "판매 수량이 모두 소진 되었습니다.");
    EXPECT_EQ(std::tuple(xPlayer.pop, xHotDeal.stock, xHotDeal.state), std::tuple(100, 0, HotDealState::Idle));

    // An unknown answer keeps the HUD's offer, and does not leave the screen waiting.
    xWorldMap.clubEntered = true;
    xHotDeal.offer = 0;
    receive(Protocol::HotDeal, R"("RESULT": 9)");
    EXPECT_EQ(std::tuple(xHotDeal.offer, xHotDeal.stock), std::tuple(0, 0));
    xWorldMap.screen = Screen::HotDeal;
    xHotDeal.state = HotDealState::Loading;
    receive(Protocol::HotDeal, R"("RESULT": 9)");
    EXPECT_EQ(takePopup(Popup::Notice), "판매중인 상품이 없습니다.");
    EXPECT_TRUE(onScreen(Screen::Floor));
    EXPECT_EQ(xHotDeal.offer, 0);
}

TEST_F(BonusTest, CouponResultsHaveTheirMessages) {
    const struct {
        int result;
        Popup popup;
        const char* text;
    } cases[] = {{0, Popup::Notice, "정상 지급"},
                 {3, Popup::Notice, "이미 지급"},
                 {4, Popup::Notice, "잘못된 번호"},
                 {7, Popup::Fatal, "(7)실패"}};
    // Results 0, 3 and 4 have wordings of their own; 7 stands for the rest and shows its number in
    // a fatal popup. In each case the connecting flag must be down again.
    for (const auto& [result, popup, text] : cases) {
        requestCoupon("ABC-123");
        EXPECT_EQ(sendQueued().text("CouponNum"), "ABC-123");
        answerQueued(format(R"("RESULT": %d)", result));
        EXPECT_THAT(takePopup(popup), testing::HasSubstr(text));
        EXPECT_FALSE(xWorldMap.connecting);
    }
}

TEST_F(BonusTest, WithdrawingPushConsentCancelsEveryReminder) {
    xWorldMap.screen = Screen::Option;
    // Filled beforehand so that a cancelled slot can be told from one that was never set. The
    // first press turns consent on and must leave these times alone.
    xPush.seconds.fill(60);
    pressAt(cx - 234, cy + 60);
    EXPECT_TRUE(xOption.push);
    EXPECT_THAT(xPush.seconds, testing::Each(60));

    pressAt(cx - 234, cy + 60);
    for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(xPush.seconds[slot], kNone) << slot;
}

}  // namespace
