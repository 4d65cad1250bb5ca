/*
 * Checks the lessons, the dialogs they open and the hints drawn over the screen. Dialogs advance
 * one tick per drawDialog and are tapped through with keyDialog; prcTuto starts a lesson and moves
 * it on once its phase is GoalMet. Quests are involved on both sides, since an open main line step
 * starts a lesson and quests open dialogs of their own. The drawing tests draw a single frame,
 * read back the recorded quads and recognise each part by its texture.
 */
#include "progress/tutorial.h"

#include "club/characters/npc.h"
#include "club/facilities/facilities.h"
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
#include "social/profiles.h"
#include "social/profiles/common.h"
#include "support/engine_fixture.h"
#include "support/real_tables.h"

namespace {

class TutorialTest : public EngineTest {
protected:
    TutorialTest() {
        support::loadRealTables();
        xGame.layer = &director.runningScene();
        xGame.ticks = 1;
        // Both counters are put beyond the waits after entering, so a guest lesson can start in
        // the first prcTuto. The test of that wait sets floorTicks back to 0.
        xWorldMap.ticksSinceEntry = 100;
        xTuto.floorTicks = 100;
    }

    static void runDialog(int ticks) {
        for (int i = 0; i < ticks; ++i) drawDialog();
    }

    // Returns how many taps that took.
    static int readDialog() {
        // The bars need 50 ticks to come in and a tap before that is ignored, so tapping earlier
        // would loop without end.
        runDialog(50);
        int taps = 0;
        for (; xDialog.state == DialogState::Shown; ++taps) keyDialog({TouchEvent::Release});
        return taps;
    }

    // Replaces the whole state, so phase, param, dimTicks and floorTicks return to their defaults;
    // a test that needs other values has to set them after this call.
    static void runLessonAt(int step) { xTuto = {.active = true, .step = step}; }

    // Whatever each step waits for is reported.
    static void passSteps(int count) {
        for (int i = 0; i < count; ++i) {
            // Claims the goal instead of meeting it, so steps can be passed without building the
            // situation they wait for.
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
        // Without this reset the dialog of the previous id would satisfy the assertion below, even
        // if the new one failed to open.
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
    // Three lines with leading blanks, which are expected to be gone once the page is split.
    xDialogData.pages[1].text = " 하나\n  둘\n셋";
    // One tick short of the 50 that the bars take, so the tap must not turn the page.
    runDialog(49);
    keyDialog({TouchEvent::Release});
    EXPECT_EQ(xDialog.page, 0);

    // One tap for the first page and two for the second, whose three lines are read as two and
    // then one.
    EXPECT_EQ(readDialog(), 3);
    ASSERT_EQ(xDialog.lines.size(), 3);
    EXPECT_EQ(xDialog.lines[1].view(), "둘");
}

TEST_F(TutorialTest, EveryDialogTakesAsLongToClose) {
    for (const int id : {0, 1}) {
        setDialogStory(id, kMainLine, 0);
        readDialog();
        // The closing takes 51 ticks: after 50 the modal is still the dialog, and one more
        // releases it.
        runDialog(50);
        EXPECT_EQ(playState, PlayState::Dialog);
        runDialog(1);
        EXPECT_EQ(playState, PlayState::None);
    }
}

TEST_F(TutorialTest, OnlyALessonsOwnDialogMeetsItsGoalAndAMissingOneIsAnEmptyPage) {
    xTuto = {.active = true, .phase = TutoPhase::Waiting};
    // A story dialog read to its end during a lesson must leave the lesson waiting.
    setDialogStory(0, kMainLine, 0);
    readDialog();
    EXPECT_EQ(xTuto.phase, TutoPhase::Waiting);

    // The first dialog is still closing at this point, so the modal is freed by hand before the
    // next is opened.
    playState = PlayState::None;
    setDialogTuto(999);
    EXPECT_EQ(playState, PlayState::Dialog);
    EXPECT_EQ(xTuto.phase, TutoPhase::Waiting);
    // The missing dialog still gives one page to tap away, so the lesson gets its goal instead of
    // being stuck.
    EXPECT_EQ(readDialog(), 1);
    EXPECT_EQ(xTuto.phase, TutoPhase::GoalMet);
    EXPECT_TRUE(director.files().missing().contains("tutorial999.dat"));
}

TEST_F(TutorialTest, ALessonStartsWithItsOpenQuestButNotOverTheAttendanceScreens) {
    // The step has a lesson, but the line is closed, so nothing may start yet.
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
    main.state = QuestState::Finished;  // as the server may list it: any state but closed will do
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
    // The main line is already at 38, while the dialog remembers 37, the step whose reward it
    // belongs to.
    EXPECT_EQ(std::pair(xDialog.questStep, main.step), std::pair(37, 38));

    readDialog();
    runDialog(51);
    ASSERT_EQ(playState, PlayState::None);
    // prcQuest has to come first: it opens step 38, and prcTuto starts no lesson for a closed
    // line.
    prcQuest();
    prcTuto();
    EXPECT_TRUE(atTutoStep(26000));
}

TEST_F(TutorialTest, AStartDialogKeepsTheNextLineWaitingUntilItCloses) {
    main = {.step = 70, .state = QuestState::Running};
    for (const int line : {1, 2}) xQuestData[line].steps[0].startDialog = line - 1;
    prcQuest();
    EXPECT_EQ(std::pair(xQuest.lines[1].state, xQuest.lines[2].state), std::pair(QuestState::New, QuestState::Closed));
    EXPECT_EQ(std::pair(xDialog.questLine, static_cast<PlayState>(playState)), std::pair(1, PlayState::Dialog));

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

// Two guests want something at once and the drink lesson wins, although the other guest has the
// lower index.
TEST_F(TutorialTest, OnlyOneGuestLessonEverStartsAndTheCardFollowsUnlessTheGuestIsGone) {
    xShopNpc[1].state = NpcState::WantsDate;
    xShopNpc[2].state = NpcState::WantsDrink;
    prcTuto();
    ASSERT_TRUE(atTutoStep(kDrinkLesson));
    // With the guest gone there is nobody whose card could be shown, so the lesson ends after its
    // three steps.
    xTuto.guestThrownOut = true;
    passSteps(3);
    prcTuto();
    EXPECT_FALSE(xTuto.active);

    // Wiping the memory and loading the game again shows that the lesson already given is read
    // back from the save; the other waiting guest must not start a second one.
    xSaveGame = {};
    gameLoad(SaveSlot::Game);
    prcTuto();
    EXPECT_FALSE(xTuto.active);

    for (const auto& [lesson, cardFollows] :
         {std::pair{kRiotLesson, false}, {kDateLesson, true}, {kChairLesson, false}}) {
        // Starting afresh also clears guestThrownOut, so here it is the lesson alone that decides
        // whether the card follows.
        runLessonAt(lesson);
        passSteps(3);
        EXPECT_EQ(atTutoStep(kMoodLesson), cardFollows) << lesson;
    }
}

// Nothing is pointed at: a guest who was to be dragged is gone, or a visitor has walked on before the photo was tapped.
TEST_F(TutorialTest, AStepWithNothingToPointAtWaitsAndOnlyAGuestLessonEndsOffTheFloor) {
    for (const auto& [step, endsOffTheFloor] : {std::pair{kRiotLesson + 1, true}, {23006, false}}) {
        SCOPED_TRACE(step);
        runLessonAt(step);
        xTuto.phase = TutoPhase::Waiting;
        xWorldMap.screen = Screen::Floor;
        for (int tick = 0; tick < 300; ++tick) prcTuto();
        EXPECT_TRUE(atTutoStep(step));
        // After 300 ticks the veil stands at 10, so that is its upper limit and not a count of the
        // ticks waited.
        EXPECT_EQ(xTuto.dimTicks, 10);

        xWorldMap.screen = Screen::Friends;
        for (int tick = 0; tick < 5; ++tick) prcTuto();
        EXPECT_EQ(xTuto.active, !endsOffTheFloor);
    }
}

TEST_F(TutorialTest, StepsWaitForWhatTheirTableAsks) {
    // meanwhile prepares a state that must not pass the step during 100 ticks; meet then supplies
    // what is missing, and one further tick has to lead on.
    struct Case {
        int step;
        void (*meanwhile)();
        void (*meet)();
    };
    const Case cases[] = {
        {20002, [] { xBar.add({{.state = FacilityState::Idle}}); }, [] { xBar[0].state = FacilityState::Running; }},
        {16003, [] { xGuestProfile.instantEntry = true; },
         [] {
             xWorldMap.screen = Screen::GuestProfile;
             xGuestProfile.caller = Screen::Floor;
             closeProfile();
         }},
        {16003, [] { xGuestProfile.instantEntry = true; }, [] { xGuestProfile.instantEntry = false; }},
        {kMoodLesson, [] { xShopNpc[xTuto.param].state = NpcState::Wandering; },
         [] { xWorldMap.screen = Screen::GuestProfile; }},
        {kMoodLesson + 1, [] {}, [] { xWorldMap.screen = Screen::GuestProfile; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.step);
        xBar.clear();
        xWorldMap.screen = Screen::Floor;
        runLessonAt(test.step);
        // Set after runLessonAt, which clears it, and before meanwhile, which uses it as an index
        // into xShopNpc.
        xTuto.param = 3;
        xTuto.phase = TutoPhase::Waiting;
        test.meanwhile();
        for (int tick = 0; tick < 100; ++tick) prcTuto();
        EXPECT_TRUE(atTutoStep(test.step));

        test.meet();
        prcTuto();
        EXPECT_FALSE(atTutoStep(test.step));
    }
}

TEST_F(TutorialTest, AGuestLessonWaitsForTenTicksOnTheClubScreen) {
    xShopNpc[2].state = NpcState::WantsDrink;
    xTuto.floorTicks = 0;
    xWorldMap.screen = Screen::Friends;
    // Twenty ticks on another screen add nothing to the wait. Of the ticks on the floor, ten are
    // not enough and the eleventh starts the lesson.
    for (int tick = 0; tick < 20; ++tick) prcTuto();
    xWorldMap.screen = Screen::Floor;
    for (int tick = 0; tick < 10; ++tick) prcTuto();
    EXPECT_FALSE(xTuto.active);
    prcTuto();
    EXPECT_TRUE(atTutoStep(kDrinkLesson));
}

TEST_F(TutorialTest, TheVeilIsLiftedOverAFewScreensWhileALessonRuns) {
    for (const auto& [screen, lesson, veiled] : {std::tuple{Screen::Floor, true, true},
                                                 {Screen::Pang, true, false},
                                                 {Screen::LvUp, true, false},
                                                 {Screen::FameUp, true, false},
                                                 {Screen::SubLoading, true, false},
                                                 {Screen::LvUp, false, true}}) {
        SCOPED_TRACE(toInt(screen));
        // The veil starts fully drawn at 10. The last case shows that LvUp lifts it only while a
        // lesson is running.
        xTuto = {.active = lesson, .step = 4000, .dimTicks = 10};
        xWorldMap.screen = screen;
        drawTutoVeil();
        EXPECT_EQ(xTuto.dimTicks > 0, veiled);
    }
}

// A hint is there to be read: for 30 frames a press does nothing, then any press leads on, unless a quest result
// wants it. While targets are shown, only a touch on one of them goes through, or any touch where a step needs it.
TEST_F(TutorialTest, AHintTakesAPressOnceReadAndTargetsLetOnlyTheirTouchesThrough) {
    const auto press = [](Point at) {
        touchType = TouchType::Began;
        xTouch = {at.x, at.y, 1, 1};
        return tutorialTakesTouch({TouchEvent::Press, at.x, at.y});
    };
    runLessonAt(1001);
    xTuto.phase = TutoPhase::Waiting;
    addTutoShow({cx, cy}, kNoHint, HintSide::LowerLeft);
    xTutoShow.framesShown = 29;
    // A press is taken even when it comes too early: it has no effect on the lesson, and the
    // screen below does not get it either.
    EXPECT_TRUE(press({100, 100}));
    EXPECT_EQ(xTuto.phase, TutoPhase::Waiting);
    EXPECT_FALSE(xWorldMap.swallowTouch);

    xTutoShow.framesShown = 30;
    playState = PlayState::QuestResult;
    EXPECT_FALSE(press({100, 100}));
    EXPECT_EQ(xTuto.phase, TutoPhase::Waiting);

    playState = PlayState::None;
    EXPECT_TRUE(press({100, 100}));
    EXPECT_EQ(xTuto.phase, TutoPhase::GoalMet);
    // The count starts over, so the next hint gets its own 30 frames of reading time.
    EXPECT_EQ(xTutoShow.framesShown, 0);
    EXPECT_TRUE(xWorldMap.swallowTouch);

    struct Case {
        int step;
        Screen screen;
        Point at;
        bool passes;
    };
    // The target's square reaches from (360, 260) to (440, 340).
    constexpr Case kCases[] = {
        {3001, Screen::Floor, {439, 339}, true},  {3001, Screen::Floor, {440, 300}, false},
        {3001, Screen::Floor, {400, 259}, false}, {19001, Screen::Edit, {900, 600}, true},
        {26001, Screen::Edit, {900, 600}, true},  {19001, Screen::Floor, {900, 600}, false},
        {3001, Screen::Edit, {900, 600}, false},  {37000, Screen::Pang, {900, 600}, true},
        {37002, Screen::Pang, {900, 600}, true},  {37003, Screen::Floor, {900, 600}, false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.step);
        runLessonAt(test.step);
        xWorldMap.screen = test.screen;
        // The hint from the first half would otherwise take the press before the targets are
        // looked at.
        xTutoShow.hints.clear();
        xTutoKey.clear();
        addTutoKey({400, 300}, kNoHint, HintSide::UpperLeft);
        EXPECT_EQ(press(test.at), !test.passes) << test.at.x << "," << test.at.y;
    }
    // An open dialog gets its taps wherever they land, even away from the target.
    playState = PlayState::Dialog;
    EXPECT_FALSE(press({900, 600}));
}

// The club's long press counts from a press that reached the club, so a lesson that holds a press back lifts nobody.
TEST_F(TutorialTest, APressThatALessonHoldsBackStartsNoTapAndSoNoLift) {
    runLessonAt(34001);
    xWorldMap.screen = Screen::Floor;
    // tapValid is what the press leaves behind when the club has accepted it, and the long press
    // builds on that.
    const auto press = [](Point at) {
        touchType = TouchType::Began;
        xTouch = {at.x, at.y, 1, 1};
        keyWorldMapEvent({TouchEvent::Press, at.x, at.y});
        return xWorldMap.tapValid;
    };
    addTutoKey({400, 300}, kNoHint, HintSide::UpperLeft);
    EXPECT_FALSE(press({900, 600}));
    EXPECT_TRUE(press({400, 300}));
}

// The bubble lies at its kind's place from the target, and the hand is drawn over it, bobbing towards the target.
TEST_F(TutorialTest, AHintsBubbleAndHandLieWhereItsKindPutsThem) {
    struct Kind {
        Point bubble;
        int hand;
        Point handAt;  // at the far end of the bob
    };
    // The order follows the values of HintSide, since the index is cast to it below. The hand is
    // one of pictures 0 to 3, chosen by the direction in which it points.
    constexpr Kind kKinds[] = {{{-235, 120}, 2, {-70, 70}},   {{235, 120}, 3, {70, 70}},  {{235, -120}, 0, {70, -70}},
                               {{-235, -120}, 1, {-70, -70}}, {{-305, 0}, 1, {-70, -70}}, {{305, 0}, 0, {70, -70}}};
    const auto drawnWith = [](const engine::Quad& quad, int picture) {
        return quad.texture == imgTutoInfo[picture].texture;
    };
    const auto isAt = [](const engine::Quad& quad, Point offset) {
        const engine::Vec2 middle = quad.bounds().center();
        return std::abs(middle.x - (cx + offset.x)) <= 1 && std::abs(middle.y - (cy + offset.y)) <= 1;
    };
    loadPictures({imgTutoInfo});
    runLessonAt(kRiotLesson);
    // Fixes the phase of the bobbing; at another count the hand would be somewhere else along its
    // way.
    prcCnt = 0;
    for (int kind = 0; kind < countOf(kKinds); ++kind) {
        SCOPED_TRACE(kind);
        for (const std::string_view text : {std::string_view("기다리세요"), kNoHint}) {
            sweepFrame();
            xTutoKey.clear();
            addTutoKey({cx, cy}, text, static_cast<HintSide>(kind));
            drawTutoKey();
            const auto quads = director.record().quads();
            const auto bubble = std::ranges::find_if(quads, [&](const auto& quad) { return drawnWith(quad, 4); });
            const auto hand =
                std::ranges::find_if(quads, [&](const auto& quad) { return drawnWith(quad, kKinds[kind].hand); });
            ASSERT_NE(hand, quads.end());
            EXPECT_TRUE(isAt(*hand, kKinds[kind].handAt));
            // Without a text there must be a hand but no bubble.
            if (text == kNoHint) {
                EXPECT_EQ(bubble, quads.end());
                continue;
            }
            ASSERT_NE(bubble, quads.end());
            EXPECT_TRUE(isAt(*bubble, kKinds[kind].bubble));
            // The quads are recorded in drawing order, so the bubble must come earlier to lie
            // under the hand.
            EXPECT_LT(bubble, hand);
        }
    }
}

// Near an edge the bubble keeps its side's offset until it would leave the screen, and then lies just inside the edge;
// the glow and the hand stay at the target.
TEST_F(TutorialTest, ABubbleThatWouldLeaveTheScreenLiesJustInsideIt) {
    loadPictures({imgTutoInfo});
    runLessonAt(kRiotLesson);
    // The position is that of the bubble's middle, so half its size is as near to an edge as it
    // may come.
    const int half = imgTutoInfo[4].width / 2;
    const struct {
        Point at;
        HintSide side;
        Point bubble;
    } cases[] = {
        {{500, 400}, HintSide::UpperRight, {735, 280}},
        {{1100, 400}, HintSide::UpperRight, {lcdW - half, 280}},
        {{1200, 300}, HintSide::Right, {lcdW - half, 300}},
        {{100, 300}, HintSide::LowerLeft, {half, 420}},
        {{640, 80}, HintSide::UpperLeft, {405, imgTutoInfo[4].height / 2}},
        {{900, 640}, HintSide::LowerRight, {lcdW - half, lcdH - imgTutoInfo[4].height / 2}},
    };
    for (const auto& [at, side, bubble] : cases) {
        SCOPED_TRACE(format("%d,%d", at.x, at.y));
        sweepFrame();
        xTutoKey.clear();
        addTutoKey(at, "클럽의 흥분도는 DJ가 가장 큰 영향을 미칩니다.", side);
        xTuto.dimTicks = 10;
        drawTutoKey();
        const auto quads = director.record().quads();
        const auto drawn = [&](int picture) {
            const auto quad = std::ranges::find_if(
                quads, [&](const engine::Quad& one) { return one.texture == imgTutoInfo[picture].texture; });
            // A picture that was not drawn yields an empty rectangle at the origin, which then
            // fails the position checks.
            return quad == quads.end() ? engine::Rect{} : quad->bounds();
        };
        const engine::Rect box = drawn(4);
        EXPECT_NEAR(box.center().x, bubble.x, 1);
        EXPECT_NEAR(box.center().y, bubble.y, 1);
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.x + box.width, lcdW);
        EXPECT_NEAR(drawn(5).center().x, at.x, 1);
        EXPECT_NEAR(drawn(5).center().y, at.y, 1);
    }
}

// The visit's couple is shown without a glow over it; any other hint's point glows. Each frame counts as read.
TEST_F(TutorialTest, AHintGlowsAtItsPointButNotOverTheCouple) {
    loadPictures({imgTutoInfo});
    for (const auto& [step, glows] : {std::pair{3, 0}, {1001, 1}}) {
        sweepFrame();
        runLessonAt(step);
        // Starts the count from zero, so after a single drawing framesShown equals the ticks of
        // one frame.
        xTutoShow = {};
        addTutoShow({cx, cy}, kNoHint, HintSide::LowerLeft);
        drawTutoShow();
        const auto quads = director.record().quads();
        EXPECT_EQ(std::ranges::count_if(quads, [](const auto& quad) { return quad.texture == imgTutoInfo[5].texture; }),
                  glows)
            << step;
        EXPECT_EQ(xTutoShow.framesShown, xGame.ticks);
    }
}

TEST_F(TutorialTest, TheCouplesHeartBeatsAtTwiceTheTablesPercent) {
    loadPictures({imgTutoInfo});
    // The table holds half of these values: 337 for frame 0, and 280 for frames 10 and 31.
    for (const auto& [frame, percent] : {std::pair{0, 674}, {10, 560}, {31, 560}}) {
        sweepFrame();
        drawTutoLove({cx, cy}, frame);
        const auto quads = director.record().quads();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_NEAR(quads[0].bounds().width, imgTutoInfo[6].width * percent / 100.0, 1) << frame;
    }
}

}  // namespace
