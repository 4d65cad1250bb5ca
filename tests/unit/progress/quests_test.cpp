/*
 * Checks how quest lines open, count, complete, pay and appear in their lists. setQuest reports
 * progress to the lines, prcQuest is the per-frame pass that opens lines and rebuilds the shown
 * lists, and setQuestResult followed by okQuestResult shows and collects a result. What these send
 * to the server waits in the queue until drain reads and answers it. The fixture blocks the story
 * steps so that a test sees only the lines it sets up, while the QuestContent tests load the real
 * tables and check the data itself.
 */
#include "progress/quests.h"

#include "base/files.h"
#include "club/counters.h"
#include "club/world_map.h"
#include "engine/node.h"
#include "host/host.h"
#include "manage/interior_shop.h"
#include "progress/menu_locks.h"
#include "progress/quest_hud.h"
#include "progress/quest_screens.h"
#include "progress/tutorial.h"
#include "runtime/bridge.h"
#include "runtime/sound.h"
#include "runtime/tables/events.h"
#include "runtime/tables/tuning.h"
#include "server/messages/quests.h"
#include "social/friends.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum QuestCode;

constexpr Reward kNoReward{RewardKind::None, kNone};

// Both dialogs are set to kNone because 0 is a valid dialog number: left at zero, opening or
// collecting the step would bring up a dialog and change playState.
XQUESTSTEP stepOf(QuestCondition condition, std::array<Reward, 3> rewards = {kNoReward, kNoReward, kNoReward}) {
    XQUESTSTEP step{.rewards = rewards, .startDialog = kNone, .rewardDialog = kNone};
    step.conditions.add(condition);
    return step;
}

// No line has a step until the test gives it one.
class QuestTest : public MessageTest {
protected:
    QuestTest() {
        // Only the story table is blocked here. Event and mission lines are kept out by their step
        // counts and switches, and the daily and weekly tables by having no rows.
        for (auto& line : xQuestData) line.steps.fill({.unlock = kQuestNeverOpens});
        xPlayer.lv = 1;
    }

    // Puts the step wherever the main line stands now. The line is assigned as a whole, so its
    // step number has to be carried over, while ticker and progress start afresh.
    void runMainStep(const XQUESTSTEP& step, int progress = 0) {
        xQuestData[kMainLine].steps[main.step] = step;
        main = {.step = main.step, .state = QuestState::Running, .progress = {progress}};
    }

    static void offerDaily(const XQUESTSTEP& step) {
        // The quest and its line share an index, which is the table's size before the row is
        // added; after the add it would point one line too far.
        xDayQuest.lines[xDayQuestData.size()] = {.state = QuestState::Running};
        xDayQuestData.add(step);
    }

    // Each queued request as its protocol, line, step, state and gain.
    static std::vector<std::array<int, 5>> drain() {
        std::vector<std::array<int, 5>> requests;
        while (netEventCount() > 0) {
            const Reply request = sendQueued();
            requests.push_back(
                {request["PROTOCOL"], request["mquestType"], request["mquestNum"], request["state"], request["value"]});
            // Reward kinds of -1 leave nothing to compare with the player's balances, so answering
            // raises no popup. Answers may queue more requests, hence the loop on the count.
            answerQueued(R"("rewardType1": -1, "rewardType2": -1, "rewardType3": -1)");
        }
        return requests;
    }

    // A reference to the global line, so assigning to main changes what the quest code sees.
    XQUESTLINE& main = xQuest.lines[kMainLine];
};

TEST_F(QuestTest, EachCodeCountsByItsRule) {
    const struct {
        QuestCondition condition;
        // Earned amounts add up and stop at the target: 2 + 5 = 7, but 6 + 5 gives 8, and INT_MAX
        // must not overflow on the way. Held amounts replace the count but never lower it, so 5
        // reported at 7 stays 7. For OwnCharacters and DjPerformance the parameter is a minimum (3
        // passes for 2), for PartyGuestsOfGrade and SellDrink it must match exactly, and so it
        // does for the unlisted code 77, which adds: 1 + 3 = 4.
        int before, param, amount, after;
    } cases[] = {
        {{EarnGold, kNone, 8}, 2, kNone, 5, 7},
        {{EarnGold, kNone, 8}, 6, kNone, 5, 8},
        {{EarnGold, kNone, 8}, 8, kNone, 5, 8},
        {{EarnGold, kNone, 8}, 2, kNone, -1, 2},
        {{EarnGold, kNone, 8}, 2, kNone, INT_MAX, 8},
        {{GoldHeld, kNone, 8}, 7, kNone, 5, 7},
        {{GoldHeld, kNone, 8}, 7, kNone, 9, 8},
        {{OwnCharacters, 2, 8}, 1, 3, 4, 4},
        {{OwnCharacters, 2, 8}, 1, 1, 4, 1},
        {{PartyGuestsOfGrade, 2, 8}, 1, 3, 4, 1},
        {{DjPerformance, 60, 8}, 1, 300, 1, 2},
        {{SellDrink, 2, 8}, 1, 3, 1, 1},
        {{QuestCode{77}, 2, 8}, 1, 2, 3, 4},
        {{EarnGold, kNone, 8}, 10, kNone, 1, 8},
        // What the server left above the target comes down to it, whether the report counts or not.
        {{GoldHeld, kNone, 8}, 10, kNone, 12, 8},
        {{OwnCharacters, 2, 8}, 10, 1, 4, 8},
        {{PartyGuestsOfGrade, 2, 8}, 10, 3, 4, 8},
    };
    for (const auto& [condition, before, param, amount, after] : cases) {
        SCOPED_TRACE(format("code %d from %d by %d", toInt(condition.code), before, amount));
        runMainStep(stepOf(condition), before);
        setQuest(condition.code, param, amount);
        EXPECT_EQ(main.progress[0], after);
        const auto requests = drain();
        // The last field of a request is the gain, not the new total. Coming down from 10 to 8 is
        // not a gain, so it is reported as 0 or not at all.
        EXPECT_EQ(requests.empty() ? 0 : requests[0].back(), std::max(after - before, 0));
    }
}

// Gold counts as earned when it comes in, and not while the quest result that pays it is open.
TEST_F(QuestTest, GoldCountsAsEarnedOutsideTheQuestResultAlone) {
    runMainStep(stepOf({EarnGold, kNone, 100}));
    xPlayer.gold = 10;
    // 10 - 5 + 7 + 7 = 19 in the end, yet only the last 7 counts: spending is not earning, and the
    // first 7 arrives while a quest result is open.
    setGold(-5);
    playState = PlayState::QuestResult;
    setGold(7);
    EXPECT_EQ(main.progress[0], 0);
    playState = PlayState::None;
    setGold(7);
    EXPECT_EQ(main.progress[0], 7);
    EXPECT_EQ(xPlayer.gold, 19);

    // A balance at the end of int stays there: wrapping would hand a rich player a debt.
    xPlayer.gold = INT_MAX;
    setGold(1);
    EXPECT_EQ(xPlayer.gold, INT_MAX);
    // The lower end holds in the same way: one above INT_MIN, less 2, stops at INT_MIN.
    xPlayer.pop = INT_MIN + 1;
    setPop(-2);
    EXPECT_EQ(xPlayer.pop, INT_MIN);
}

TEST_F(QuestTest, OneReportReachesEveryOpenLine) {
    const XQUESTSTEP step = stepOf({EarnGold, kNone, 8});
    xQuestData[0].steps[0] = xQuestData[3].steps[0] = xQuestData[5].steps[0] = xEventQuestData[31].steps[0] = step;
    xMissionQuestData[1].steps[0] = xMissionQuestData[2].steps[0] = step;
    xWeekQuestData.add(step);
    xWeekQuestData.add(step);
    // New, Running and Finished appear in the requests as 1, 2 and 3.
    xQuest.lines[3].state = xEventQuest.lines[31].state = QuestState::New;
    // A story line that the server lists as finished still counts.
    xQuest.lines[5].state = xMissionQuest.lines[1].state = xWeekQuest.lines[0].state = QuestState::Finished;
    xMissionQuest.lines[2].state = xWeekQuest.lines[1].state = QuestState::Running;

    setQuest(EarnGold, kNone, 5);
    EXPECT_THAT(drain(),
                ElementsAre(ElementsAre(152, 3, 0, 1, 5), ElementsAre(152, 5, 0, 3, 5), ElementsAre(255, 31, 0, 1, 5),
                            ElementsAre(258, 2, 0, 2, 5), ElementsAre(261, 1, 1, -1, 5)));
    EXPECT_EQ(xQuest.lines[3].ticker.view(), "8골드 벌기(5/8)");
}

TEST_F(QuestTest, AStoryLineListedAsFinishedIsShownAndCollectedOnce) {
    for (const int line : {1, 2, 4})
        xQuestData[line].steps[0] = stepOf({EarnGold, kNone, 8}, {{{RewardKind::Gold, 100}}});
    xQuestData[2].steps[1] = stepOf({EarnGold, kNone, 9});
    // With kNone as its unlock, nothing holds step 1 back, and the next prcQuest opens it once
    // step 0 is collected.
    xQuestData[2].steps[1].unlock = kNone;
    xQuest.lines[1].state = QuestState::Running;
    xQuest.lines[2] = {.state = QuestState::Finished, .progress = {8}};
    xQuest.lines[4].state = QuestState::New;
    prcQuest();
    EXPECT_THAT(std::vector(xQuest.shown.begin(), xQuest.shown.end()), ElementsAre(1, 2, 4));
    const Quest finished{QuestKind::Story, 2};
    EXPECT_TRUE(finished.complete());
    EXPECT_TRUE(hasQuestReward(QuestKind::Story));

    setQuestResult(finished);
    okQuestResult(finished);
    prcQuest();
    EXPECT_EQ(xPlayer.gold, 100);
    EXPECT_FALSE(finished.complete());
    // Protocol 145 collects step 0 and is sent once; 152 then announces step 1 as New.
    EXPECT_THAT(drain(), ElementsAre(ElementsAre(145, 2, 0, 0, 0), ElementsAre(152, 2, 1, 1, 0)));
}

TEST_F(QuestTest, LinesOpenByLevelAndByTheMainLineButNeverPastTheirEnd) {
    xQuestData[0].steps[0] = xQuestData[1].steps[0] = stepOf({EarnGold, kNone, 8});
    xQuestData[0].steps[0].unlock = 2;
    prcQuest();
    EXPECT_TRUE(xQuest.shown.empty());
    xPlayer.lv = 2;
    prcQuest();
    EXPECT_THAT(drain(), ElementsAre(ElementsAre(152, 0, 0, 1, 0)));

    main = {.step = 120};
    xPlayer.lv = 120;
    prcQuest();
    EXPECT_THAT(drain(), ElementsAre(ElementsAre(152, 1, 0, 1, 0)));
}

// A mission line that the table gives no step is finished at once, and listed as any finished one.
TEST_F(QuestTest, FinishedMissionsStayListedAndComeFirstAndAFinishedEventLeaves) {
    xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
    xEventQuestData[0].stepCount = xEventQuestData[1].stepCount = xMissionQuestData[0].stepCount = 1;
    xMissionQuestData[1].stepCount = 1;
    xMissionQuestData[0].steps[0] = stepOf({EarnGold, kNone, 8});
    xMissionQuestData[1].steps[0] = stepOf({BarGold, kNone, 9});
    xEventStateData.eventQuestLines[0] = EventLineSwitch::On;
    prcQuest();
    // An event line opens as New (1), whereas a mission opens directly as Running (2).
    EXPECT_THAT(drain(),
                ElementsAre(ElementsAre(255, 0, 0, 1, 0), ElementsAre(258, 0, 0, 2, 0), ElementsAre(258, 1, 0, 2, 0)));
    EXPECT_EQ(xMissionQuest.shown.size(), kMissionLines);
    // The lines finished for lack of steps come first, so the two running ones fill the last two
    // places, in either order.
    EXPECT_THAT(std::vector(xMissionQuest.shown.end() - 2, xMissionQuest.shown.end()),
                testing::UnorderedElementsAre(0, 1));

    setQuest(EarnGold, kNone, 8);
    prcQuest();
    okQuestResult({QuestKind::Event, 0});
    okQuestResult({QuestKind::Mission, 0});
    prcQuest();
    EXPECT_TRUE(xEventQuest.shown.empty());
    EXPECT_EQ(xMissionQuest.lines[0].state, QuestState::Finished);
    EXPECT_EQ(xMissionQuest.shown.back(), 1) << "the one still running comes last";
    openMissionQuestInfo();
    xMissionQuestInfo.tab = 2;
    drawMissionQuestInfo();
    runFrames();
    // The finished one goes on showing its last step, reached.
    EXPECT_TRUE(sees("8골드 벌기") && sees("8/8"));
}

TEST_F(QuestTest, AFinishedDailyQuestShowsItsOwnProgress) {
    xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
    xDayQuestData.add(stepOf({CollectNotes, kNone, 8}));
    // Three of eight although finished: the list must show the stored progress and not fill it up
    // to the target, as it does for a finished mission.
    xDayQuest.lines[0] = {.state = QuestState::Finished, .progress = {3}};
    prcQuest();
    openMissionQuestInfo();
    drawMissionQuestInfo();
    runFrames();
    EXPECT_TRUE(sees("3/8"));
}

TEST_F(QuestTest, AnEventLineIsOpenedOrClosedOnlyByItsSwitchesTwoValues) {
    xEventQuestData[0].stepCount = xEventQuestData[1].stepCount = 1;
    xEventStateData.eventQuestLines[0] = EventLineSwitch{2};
    xEventStateData.eventQuestLines[1] = EventLineSwitch{2};
    xEventQuest.lines[1].state = QuestState::Running;
    prcQuest();
    EXPECT_EQ(xEventQuest.lines[0].state, QuestState::Closed);
    EXPECT_EQ(xEventQuest.lines[1].state, QuestState::Running);
    EXPECT_TRUE(drain().empty());

    xEventStateData.eventQuestLines[1] = EventLineSwitch::Off;
    prcQuest();
    EXPECT_EQ(xEventQuest.lines[1].state, QuestState::Closed);
}

// What the server does not offer is finished too, but the table's quests are all that there are.
TEST_F(QuestTest, CompleteDailyQuestsMoveUpAndFinishedOnesAreCounted) {
    // Quest 0 counts the other daily quests that are finished, 2 is finished already and 3 is
    // completed by the report below.
    for (const QuestCode code : {DailyQuestsDone, EarnGold, BarGold, CollectNotes})
        offerDaily(stepOf({code, kNone, 8}));
    xDayQuest.lines[2] = {.state = QuestState::Finished};
    // Index 6 lies past the four rows of the table, so it must not add to the count of quest 0.
    xDayQuest.lines[6] = {.state = QuestState::Finished};
    setQuest(CollectNotes, kNone, 8);
    prcQuest();
    // Quest 3 is complete and moves ahead of 2 and 1, giving 0, 3, 2, 1.
    EXPECT_THAT(std::vector(xDayQuest.shown.begin(), xDayQuest.shown.end()), ElementsAre(0, 3, 2, 1));
    EXPECT_EQ(xDayQuest.lines[0].progress[0], 1);

    // Collecting finishes quest 3, but quest 0 learns of it only in the next prcQuest, which
    // raises its count from 1 to 2.
    okQuestResult({QuestKind::Daily, 3});
    EXPECT_FALSE(hasQuestReward(QuestKind::Daily));
    prcQuest();
    EXPECT_EQ(xDayQuest.lines[0].progress[0], 2);
}

TEST_F(QuestTest, ListedStepsStatesAndProgressAreKeptAsTheyComeAndEachFamilyHeedsItsOwn) {
    xQuestData[1].steps[2] = xEventQuestData[0].steps[0] = xMissionQuestData[0].steps[0] = stepOf({EarnGold, kNone, 8});
    xEventQuestData[0].stepCount = xMissionQuestData[0].stepCount = 1;
    xEventStateData.eventQuestLines[0] = EventLineSwitch::On;
    // State 7, a value of -3 and step -1 are all out of the ordinary and must be stored without
    // being corrected. An omitted number, as in the two lists below, leaves the line at step 0.
    receive(Protocol::QuestList, R"("QuestList": [{"mquestType": 1, "mquestNum": 2, "state": 7, "value1": -3},
        {"mquestType": 2, "mquestNum": -1, "state": 1}])");
    receive(Protocol::EventQuestList, R"("EventQuestList": [{"mquestType": 0, "state": 5}])");
    receive(Protocol::MissionQuestList, R"("MissionQuestList": [{"mquestType": 0, "state": 1, "value1": 8}])");
    EXPECT_EQ(xQuest.lines[2].step, -1);
    EXPECT_EQ(toInt(xEventQuest.lines[0].state), 5);

    setQuest(EarnGold, kNone, 5);
    prcQuest();
    // A story line counts in any state but closed, an event line in any but closed and finished.
    EXPECT_EQ(xQuest.lines[1].progress[0], 2);
    EXPECT_EQ(xEventQuest.lines[0].progress[0], 5);
    EXPECT_EQ(xMissionQuest.lines[0].progress[0], 8);
    EXPECT_THAT(std::vector(xQuest.shown.begin(), xQuest.shown.end()), ElementsAre(1, 2));
    EXPECT_TRUE(xEventQuest.shown.empty());
    // Only a running mission has its conditions marked.
    EXPECT_EQ(xMissionQuest.shown.size(), kMissionLines);
    // The mission is listed as New with 8 of 8, and is still not complete.
    EXPECT_FALSE((Quest{QuestKind::Mission, 0}.complete()));
}

TEST_F(QuestTest, ADailyOrWeeklyQuestPaysItsFirstRewardOnly) {
    const XQUESTSTEP step =
        stepOf({EarnGold, kNone, 5}, {{{RewardKind::Gold, 100}, {RewardKind::Notes, 7}, {RewardKind::Hearts, 2}}});
    xDayQuestData.add(step);
    xWeekQuestData.add(step);
    // Both quests start at their target of 5, and each pays 100 gold: 200 in all, with the notes
    // and hearts of the second and third reward left out.
    for (const QuestKind kind : {QuestKind::Daily, QuestKind::Weekly}) {
        Quest{kind, 0}.line() = {.state = QuestState::Running, .progress = {5}};
    }
    prcQuest();
    okQuestResult({QuestKind::Daily, 0});
    okQuestResult({QuestKind::Weekly, 0});
    EXPECT_THAT((std::array{xPlayer.gold, xPlayer.beat, xPlayer.heart}), ElementsAre(200, 0, 0));
    EXPECT_EQ(xWeekQuest.lines[0].state, QuestState::Finished);
}

TEST_F(QuestTest, AcquaintancesAreNotCountedAsFriends) {
    runMainStep(stepOf({Friends, kNone, 8}));
    for (const int key : {1, 2, 3}) xFriend.rows.add({.userKey = key});
    // Three rows are known but only user 2 is a friend, so the count is 1. prcQuest works this out
    // by itself; the test makes no setQuest report.
    addUser(2).isFriend = xFriend.friendsLoaded = true;
    prcQuest();
    EXPECT_EQ(main.progress[0], 1);
}

TEST_F(QuestTest, TheSoundWaitsForTheEndOfALesson) {
    runMainStep(stepOf({EarnGold, kNone, 8}), 8);
    xTuto.active = true;
    // The condition is met and marked during the lesson; only the sound is held back, and the
    // first pass after the lesson plays it.
    prcQuest();
    EXPECT_TRUE(kMainQuest.complete());
    EXPECT_NE(xSound.lastEffect, toInt(Sound::QuestDing));
    xTuto.active = false;
    prcQuest();
    EXPECT_EQ(xSound.lastEffect, toInt(Sound::QuestDing));
}

TEST_F(QuestTest, CollectingPaysEndsTheLessonAndChecksTheBalances) {
    // Waits for earned gold and so shows whether the 100 paid by the result is wrongly counted; it
    // has to stay at 0.
    offerDaily(stepOf({EarnGold, kNone, 500}));
    runMainStep(stepOf({Tutorial, 0, 1}, {{{RewardKind::Gold, 100}, {RewardKind::Fame, 3}, {RewardKind::Notes, 7}}}),
                1);
    xTuto.active = true;
    // Marks the condition as met before the result is opened.
    prcQuest();
    setQuestResult(kMainQuest);
    okQuestResult(kMainQuest);
    EXPECT_THAT((std::array{xPlayer.gold, xPlayer.beat, main.step, xDayQuest.lines[0].progress[0]}),
                ElementsAre(100, 7, 1, 0));
    EXPECT_FALSE(xTuto.active || kMainQuest.complete() || playState != PlayState::None);

    // The kind in the middle is skipped, and the one after it still compared.
    EXPECT_EQ(sendQueued()["mquestNum"], 0);
    answerQueued(R"("rewardType1": 0, "rewardValue1": 100, "rewardType2": 5, "rewardType3": 3, "rewardValue3": 8)");
    EXPECT_THAT(takePopup(Popup::Fatal), HasSubstr("(7!=8)"));
}

TEST_F(QuestTest, TickersRunOneAtATimeAndAResultWaitsForTheOpenModal) {
    xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
    // The first ticker has stopped and the other two are still under way; the earlier of them in
    // the list is drawn and the third has to wait.
    const std::array<std::pair<const char*, int>, 3> tickers{{{"첫째", kTickerStopped}, {"둘째", 40}, {"셋째", 60}}};
    for (int line = 0; line < 3; ++line) {
        xQuest.lines[line].ticker = tickers[line].first;
        xQuest.lines[line].tickerFrame = tickers[line].second;
        questBoard(QuestKind::Story).shown.add(line);
    }
    drawQuestList();
    runFrames();
    EXPECT_TRUE(sees("둘째"));
    EXPECT_FALSE(sees("첫째") || sees("셋째"));

    // An open popup keeps its place: the result must not replace it.
    playState = PlayState::Popup;
    setQuestResult(kMainQuest);
    EXPECT_EQ(playState, PlayState::Popup);
}

TEST_F(QuestTest, NobodyPaysForAConditionThatWasMetMeanwhile) {
    runMainStep(stepOf({EarnGold, kNone, 8, 5}));
    prcQuest();
    // The player owns exactly the price of 5 that the popup quotes, so a payment would go through
    // and show as a balance of 0.
    xPlayer.pop = xPopup.extra = 5;
    // Meets the condition between the offer and the confirmation, so that finishQuestNow finds
    // nothing left to buy.
    setQuest(EarnGold, kNone, 8);
    finishQuestNow();
    EXPECT_EQ(xPlayer.pop, 5);
}

TEST_F(QuestTest, LinksLeadToTheirShopTabsOrSayWhyNot) {
    // Replaces the table that the fixture blocked. The menu locks are set up only after that.
    support::loadRealTables();
    initMenuLock();
    const struct {
        QuestCondition condition;
        int tab, subTab;
    } shopLinks[] = {{{PlaceItem, 20025}, 1, 3},   {{ClubSize}, 3, 4},        {{PlaceTiles}, 2, 3},
                     {{PlaceInnerWalls}, 2, 4},    {{PlaceOuterWalls}, 3, 1}, {{Fame}, 2, 1},
                     {{PlaceThemeItems, 3}, 4, 0}, {{OwnDances}, 6, 0}};
    for (const auto& [condition, tab, subTab] : shopLinks) {
        xWorldMap.screen = Screen::QuestInfo;
        getQuestLink(condition.code, condition.parameter, true);
        EXPECT_TRUE(onScreen(Screen::InteriorShop));
        EXPECT_EQ(std::pair(toInt(xInteriorShop.tab), xInteriorShop.subTab()), std::pair(tab, subTab));
    }
    // The theme is the parameter of PlaceThemeItems; the later OwnDances link leaves it as it was.
    EXPECT_EQ(xInteriorShop.theme, 3);

    xWorldMap.screen = Screen::QuestInfo;
    xSystemLock[toInt(SystemLock::Shop)] = true;
    const std::pair<QuestCode, const char*> refusals[] = {
        {ClubSize, "잠금 상태"}, {JoinParty, "파티를 시작하자(Lv.1)"}, {StartNotes, "비어있는 뮤직박스"}};
    for (const auto& [code, notice] : refusals) {
        // A refused link still returns true: the result says that the code has a link, not that
        // the player was taken anywhere. EarnGold below has none and returns false.
        EXPECT_TRUE(getQuestLink(code, kNone, true));
        EXPECT_THAT(takePopup(Popup::Notice), HasSubstr(notice));
        EXPECT_TRUE(onScreen(Screen::QuestInfo));
    }
    EXPECT_FALSE(getQuestLink(EarnGold, kNone, true));
    // Codes between the party codes are no party codes.
    EXPECT_TRUE(getQuestLink(PartyFirstPlace, kNone, false));
    for (const int code : {2004, 2013, 2018}) EXPECT_FALSE(getQuestLink(QuestCode{code}, kNone, false)) << code;
}

TEST_F(QuestTest, TheFunnelCountsTheMainLinesStepsFromOne) {
    host::Host host{director, {"http://127.0.0.1:9", "tester", dataFolder.path(), "", false}};
    attachHost(&host);
    xChs[toInt(Tuning::AnalyticsOn)] = 1;
    // Counted from one, these are quests 1, 2, 14 and 15. The fifteenth has a funnel event and the
    // fourteenth has none, so a count that is off by one would show.
    for (const int step : {0, 1, 13, 14}) {
        main = {.step = step, .state = QuestState::Running};
        requestQuestComplete(kMainQuest);
        drain();
    }
    // The host is a local object, so it is detached before the test ends and the global pointer
    // outlives it.
    attachHost(nullptr);
    const std::string log = base::readFile(dataFolder.path() + "analytics.log").value_or("");
    EXPECT_THAT(log, HasSubstr("퀘스트1 완료(한걸음,한걸음)"));
    EXPECT_THAT(log, HasSubstr("퀘스트2 완료(클럽의얼굴)"));
    EXPECT_THAT(log, Not(HasSubstr("퀘스트3 완료")));
    EXPECT_THAT(log, HasSubstr("퀘스트6 완료(골드벌기2)"));
    // A clear for each step, a funnel event for the first, second and fifteenth, and the conversion after that.
    EXPECT_EQ(std::ranges::count(log, '\n'), 8);
}

TEST(QuestContent, ConditionsAreWorded) {
    support::loadRealTables();
    const std::pair<QuestCondition, std::string_view> cases[] = {
        {{PlaceItem, 80103, 2}, "초록 화분 2개 설치하기"},
        {{ClubSize, kNone, 9}, "9 x 9 크기로 클럽확장하기"},
        {{OwnDjs, 2, 4}, "☆x3 이상 DJ 4명 보유하기"},
        {{DjPerformance, 3660, 2}, "1시간1분이상 DJ공연 2회 하기"},
        {{Recommendations, 1, 3}, "파티 성공해서 큐트추천 3회 받기"},
        {{QuestCode{2004}}, "구현중"},
    };
    for (const auto& [condition, text] : cases) EXPECT_EQ(getQuestInfo(condition), text);
}

TEST(QuestContent, EveryStepCanBeFinishedAndPaid) {
    support::loadRealTables();
    for (const QuestKind kind : kQuestKinds) {
        for (const Quest quest : questsOf(kind)) {
            // A line ends at the first step without conditions. Dated families are not a sequence
            // of steps, so only number 0 is looked at for them.
            for (int number = 0; !quest.stepAt(number).conditions.empty() && (number == 0 || !isDated(kind));
                 ++number) {
                SCOPED_TRACE(format("family %d, line %d, step %d", toInt(kind), quest.index, number));
                for (const QuestCondition& condition : quest.stepAt(number).conditions) {
                    EXPECT_THAT(getQuestInfo(condition), Not(HasSubstr("구현중")));
                    EXPECT_NE(condition.code, ProfilePhoto) << "nothing reports it";
                    EXPECT_GT(condition.target, 0);
                    // Story conditions other than the tutorial must have a price for finishing at
                    // once, and the rest must have none, so both directions are checked.
                    EXPECT_EQ(condition.finishPrice > 0, kind == QuestKind::Story && condition.code != Tutorial);
                }
                for (const Reward reward : quest.stepAt(number).rewards) EXPECT_LE(reward.kind, RewardKind::Exp);
            }
        }
    }
}

TEST(QuestContent, TheMainLinePaysTheExperienceThatItsLessonsNeed) {
    support::loadRealTables();
    int exp = 0;
    for (int number = 0; number <= 55; ++number) {
        const XQUESTSTEP& step = kMainQuest.stepAt(number);
        // Checked before the step's own experience is added: a step has to be reachable with what
        // the steps before it paid, without counting on experience from elsewhere.
        EXPECT_GE(getLv(exp), step.unlock) << number;
        for (const Reward reward : step.rewards) exp += reward.kind == RewardKind::Exp ? reward.value : 0;
    }
}

}  // namespace
