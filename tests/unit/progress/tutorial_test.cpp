#include "progress/tutorial.h"

#include "club/characters/npc.h"
#include "club/world_map.h"
#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/node.h"
#include "progress/dialog.h"
#include "progress/quest_hud.h"
#include "progress/quests.h"
#include "progress/tutorial_steps.h"
#include "runtime/frame.h"
#include "runtime/pictures.h"
#include "runtime/save.h"
#include "runtime/text.h"
#include "server/player.h"
#include "support/engine_fixture.h"
#include "support/real_tables.h"

namespace {

class TutorialTest : public EngineTest {
protected:
    TutorialTest() {
        support::loadRealTables();
        xGame.layer = &director.runningScene();
        xGame.ticks = 1;
        xWorldMap.ticksSinceEntry = 100;
    }

    static void runDialog(int ticks) {
        for (int i = 0; i < ticks; ++i) drawDialog();
    }

    // Returns how many taps that took.
    static int readDialog() {
        runDialog(50);
        int taps = 0;
        for (; xDialog.state == DialogState::Shown; ++taps) keyDialog({TouchEvent::Release});
        return taps;
    }

    static void runLessonAt(int step) { xTuto = {.active = true, .step = step}; }

    // Whatever each step waits for is reported.
    static void passSteps(int count) {
        for (int i = 0; i < count; ++i) {
            xTuto.phase = TutoPhase::GoalMet;
            prcTuto();
        }
    }

    XQUESTLINE& main = xQuest.lines[kMainLine];
};

TEST_F(TutorialTest, EveryDialogOfEveryLessonExistsAndFitsItsBar) {
    constexpr int kRoom = lcdW - 185;
    for (int id = 0; id <= 40; ++id) {
        SCOPED_TRACE(id);
        playState = PlayState::None;
        setDialogTuto(id);
        ASSERT_EQ(playState, PlayState::Dialog);
        for (int page = 0; page < xDialogData.pageCount; ++page) {
            EXPECT_LT(getLabelWidth(dialogPageData(page).text.view(), 30), kRoom);
        }
    }
}

TEST_F(TutorialTest, APageIsReadTwoLinesAtATimeOnceTheBarsAreIn) {
    setDialogStory(0, kMainLine, 22);
    ASSERT_EQ(xDialogData.pageCount, 2);
    xDialogData.pages[1].text = " 하나\n  둘\n셋";
    runDialog(49);
    keyDialog({TouchEvent::Release});
    EXPECT_EQ(xDialog.page, 0);

    EXPECT_EQ(readDialog(), 3);
    ASSERT_EQ(xDialog.lines.size(), 3);
    EXPECT_EQ(xDialog.lines[1].view(), "둘");
}

TEST_F(TutorialTest, EveryDialogTakesAsLongToClose) {
    for (const int id : {0, 1}) {
        setDialogStory(id, kMainLine, 0);
        readDialog();
        runDialog(50);
        EXPECT_EQ(playState, PlayState::Dialog);
        runDialog(1);
        EXPECT_EQ(playState, PlayState::None);
    }
}

TEST_F(TutorialTest, OnlyALessonsOwnDialogMeetsItsGoalAndAMissingOneIsAnEmptyPage) {
    xTuto = {.active = true, .phase = TutoPhase::Waiting};
    setDialogStory(0, kMainLine, 0);
    readDialog();
    EXPECT_EQ(xTuto.phase, TutoPhase::Waiting);

    playState = PlayState::None;
    setDialogTuto(999);
    EXPECT_EQ(playState, PlayState::Dialog);
    EXPECT_EQ(xTuto.phase, TutoPhase::Waiting);
    EXPECT_EQ(readDialog(), 1);
    EXPECT_EQ(xTuto.phase, TutoPhase::GoalMet);
    EXPECT_TRUE(director.files().missing().contains("tutorial999.dat"));
}

TEST_F(TutorialTest, ALessonStartsWithItsOpenQuestButNotOverTheAttendanceScreens) {
    main = {.step = 38};
    prcTuto();
    EXPECT_FALSE(xTuto.active);

    main.state = QuestState::New;
    for (const Screen screen : {Screen::TodayBonus, Screen::EventTodayBonus}) {
        xWorldMap.screen = screen;
        prcTuto();
        EXPECT_FALSE(xTuto.active);
    }
    xWorldMap.screen = Screen::Floor;
    prcTuto();
    EXPECT_TRUE(atTutoStep(26000));
    EXPECT_EQ(playState, PlayState::Dialog);
}

TEST_F(TutorialTest, ARewardDialogOutlivesTheResultAndIsTitledByTheCollectedStep) {
    xPlayer.lv = 1;
    main = {.step = 37, .state = QuestState::Running, .progress = {30}};
    prcQuest();
    setQuestResult(kMainQuest);
    ASSERT_EQ(playState, PlayState::QuestResult);
    okQuestResult(kMainQuest);
    EXPECT_EQ(playState, PlayState::Dialog);
    EXPECT_EQ(std::pair(xDialog.questStep, main.step), std::pair(37, 38));

    readDialog();
    runDialog(51);
    ASSERT_EQ(playState, PlayState::None);
    prcQuest();
    prcTuto();
    EXPECT_TRUE(atTutoStep(26000));
}

TEST_F(TutorialTest, AStartDialogKeepsTheNextLineWaitingUntilItCloses) {
    main = {.step = 70, .state = QuestState::Running};
    for (const int line : {1, 2}) xQuestData[line].steps[0].startDialog = line - 1;
    prcQuest();
    EXPECT_EQ(std::pair(xQuest.lines[1].state, xQuest.lines[2].state), std::pair(QuestState::New, QuestState::Closed));
    EXPECT_EQ(std::pair(xDialog.questLine, playState), std::pair(1, PlayState::Dialog));

    readDialog();
    runDialog(51);
    prcQuest();
    EXPECT_EQ(xQuest.lines[2].state, QuestState::New);
    EXPECT_EQ(xDialog.questLine, 2);
}

TEST_F(TutorialTest, AGuestLessonCollectsNothingWhileTheMainLineIsClosed) {
    main = {.step = 151};
    xQuest.lines[1].state = QuestState::Running;
    xQuest.shown.add(1);
    runLessonAt(kDrinkLesson);
    prcTuto();
    EXPECT_EQ(playState, PlayState::None);
    EXPECT_EQ(xQuest.lines[1].step, 0);
}

TEST_F(TutorialTest, OnlyOneGuestLessonEverStartsAndTheCardFollowsUnlessTheGuestIsGone) {
    xShopNpc[1].state = NpcState::WantsDate;
    xShopNpc[2].state = NpcState::WantsDrink;
    prcTuto();
    ASSERT_TRUE(atTutoStep(kDrinkLesson));
    xTuto.guestThrownOut = true;
    passSteps(3);
    prcTuto();
    EXPECT_FALSE(xTuto.active);

    xSaveGame = {};
    gameLoad(SaveSlot::Game);
    prcTuto();
    EXPECT_FALSE(xTuto.active);

    for (const auto& [lesson, cardFollows] :
         {std::pair{kRiotLesson, false}, {kDateLesson, true}, {kChairLesson, false}}) {
        runLessonAt(lesson);
        passSteps(3);
        EXPECT_EQ(atTutoStep(kMoodLesson), cardFollows) << lesson;
    }
}

TEST_F(TutorialTest, AGuestLessonLetsGoOfAPlayerWhoLeavesTheFloor) {
    runLessonAt(kChairLesson);
    xTuto.param = kNone;
    xWorldMap.screen = Screen::Friends;
    for (int tick = 0; tick < 5; ++tick) prcTuto();
    EXPECT_FALSE(xTuto.active);
}

TEST_F(TutorialTest, AVisitorWhoWalksOnBeforeThePhotoIsTappedIsWaitedForAgain) {
    runLessonAt(23006);
    xTuto.phase = TutoPhase::Waiting;
    for (int tick = 0; tick < 200; ++tick) {
        addTutoKey({cx, cy}, kNoHint, HintSide::Left);
        prcTuto();
    }
    EXPECT_TRUE(atTutoStep(23006));
    for (int tick = 0; tick < 70; ++tick) prcTuto();
    EXPECT_TRUE(atTutoStep(23005));
    EXPECT_EQ(xTuto.phase, TutoPhase::Waiting);
}

TEST_F(TutorialTest, AGuestLessonEndsWhenItHasNobodyLeftToPointAt) {
    runLessonAt(kRiotLesson);
    for (int tick = 0; tick < 200; ++tick) {
        addTutoShow({cx, cy}, kNoHint, HintSide::Left);
        prcTuto();
    }
    EXPECT_TRUE(atTutoStep(kRiotLesson));
    for (int tick = 0; tick < 70; ++tick) prcTuto();
    EXPECT_FALSE(xTuto.active);
}

// Over every bob of the hands, on every side, with a second target that shares the bubble.
TEST_F(TutorialTest, NoPointingHandIsDrawnOverABubble) {
    constexpr std::string_view kText = "재생목록을 선택하시면 음악구매 및\n클럽음악의 재생순서를 정하실 수 있습니다.";
    const auto drawnWith = [](const engine::Quad& quad, auto pictures) {
        return std::ranges::any_of(pictures, [&](int picture) { return imgTutoInfo[picture].texture == quad.texture; });
    };
    loadPictures({imgTutoInfo});
    runLessonAt(kRiotLesson);
    for (int side = 0; side <= toInt(HintSide::Right); ++side) {
        for (prcCnt = 0; prcCnt < 21; ++prcCnt) {
            SCOPED_TRACE(testing::Message() << "side " << side << ", tick " << prcCnt);
            sweepFrame();
            xTutoKey.clear();
            addTutoKey({cx, cy}, kText, static_cast<HintSide>(side));
            addTutoKey({cx + 150, cy + 40}, kText, static_cast<HintSide>(side));
            drawTutoKey();

            std::vector<engine::Rect> bubbles;
            for (const engine::Quad& quad : director.record().quads()) {
                if (drawnWith(quad, std::array{4})) bubbles.push_back(quad.bounds());
                if (!drawnWith(quad, std::array{0, 1, 2, 3})) continue;
                for (const engine::Rect& bubble : bubbles) EXPECT_TRUE(quad.bounds().intersection(bubble).empty());
            }
            EXPECT_FALSE(bubbles.empty());
        }
    }
    prcCnt = 0;
}

}  // namespace
