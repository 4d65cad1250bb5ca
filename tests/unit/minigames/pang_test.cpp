/*
 * Plays Pang through its own entry points: touches go to keyWorldMapEvent, ticks to prcPang, and
 * scripted replies answer the queued requests. The fixture puts its own scores over the loaded
 * tables, so the expected numbers can be worked out from them. The cases move time by hand through
 * xCalendar: pop() advances the milliseconds, which decide combos, and passSeconds() the seconds,
 * which drive the countdown. A round that runs out stays in TimeOver until its report is answered,
 * and that reply can also set the party's phase.
 */
#include "minigames/pang.h"

#include "club/world_map.h"
#include "engine/node.h"
#include "minigames/pang/chain.h"
#include "minigames/pang/round.h"
#include "minigames/pang_lobby.h"
#include "progress/tutorial.h"
#include "runtime/save.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/tuning.h"
#include "server/messages/pang.h"
#include "social/party.h"
#include "social/party_rank.h"
#include "support/real_tables.h"
#include "unit/minigames/pang_boards.h"
#include "unit/server/message_fixture.h"

namespace {

constexpr int kOperator = 1;
constexpr int kMember = 7;
constexpr int kDance = 3;
constexpr XTOUCH kButton{0, 300, 50, 50};
constexpr int kAutoStepTicks = 9;

// Each user's character has the user's key, and that row of the table.
class PangTest : public MessageTest {
protected:
    PangTest() {
        support::loadRealTables();
        xPlayer.mainCharacter = kUserKey;
        xPlayer.nickname = "나";
        xPlayer.heart = 5;
        xWorldMap.operatorKey = xWorldMap.operatorCharacterKey = kOperator;
        for (const int key : {kUserKey, kOperator, kMember}) setUserCharacterDataCode(*meetUserCharacter(key), key);
        for (const int key : {kUserKey, kMember}) xPartyTime.members.add({.userKey = key, .characterKey = key});
        addUser(kMember).strNickName = "너";

        // These replace loaded values, so they must come after loadRealTables. A chain of three
        // gives 100 and the character adds 10 per cent, which makes 110; with the dance it is 150
        // + 15 = 165.
        xChs[toInt(Tuning::PangBlockScore)] = 100;
        xDanceData[kDance].score = 50;
        xCharacterData[kUserKey].pangScorePercent = 10;
        xCharacterData[kUserKey].pangSeconds = 5;
        xCharacterData[kMember].grade = 5;
    }

    // Enters the mode's lobby and then the board without pressing start, so no start request goes
    // out and no hearts are needed, then ticks until the round accepts play.
    static void startRound(PangMode mode) {
        xPang.mode = mode;
        setWorldMapState(pangLobbyOf(mode));
        setWorldMapState(Screen::Pang);
        while (xPang.state != PangState::Playing) prcPang();
    }

    static void touch(TouchType type, Point at) {
        xTouch.w = xTouch.h = 20;
        initTouchCletEvent(type, at.x, at.y);
        keyWorldMapEvent({touchTypeTemp, at.x, at.y});
    }

    // Releases one chain of `length` blocks, `afterMillis` later on the clock. Repainting the
    // board and forcing Playing skip the wait for falling blocks, and the single move links the
    // blocks between its ends. Only five blocks match, so `length` can be 5 at most.
    static void pop(int length, int afterMillis) {
        xCalendar.millis += afterMillis;
        paintPangBoard({{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}});
        setPangState(PangState::Playing);
        touch(TouchType::Began, pangCellCenter({2, 0}));
        touch(TouchType::Moved, pangCellCenter({2, length - 1}));
        touch(TouchType::Ended, {cx, cy});
    }

    // Ticks once for each new second, since the countdown follows the change of the second; 59
    // wraps to 0. The milliseconds stand still.
    static void passSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            xCalendar.second = (xCalendar.second + 1) % 60;
            prcPang();
        }
    }
};

TEST_F(PangTest, ChainsScoreByLengthDanceCharacterAndCombo) {
    startRound(PangMode::Friends);
    pop(2, 0);
    EXPECT_EQ(xPang.state, PangState::Playing);
    pop(3, 0);
    EXPECT_EQ(xPang.score.total(), 110);
    EXPECT_EQ(xPang.combo, 0);

    meetUserCharacter(kUserKey)->pangDances[0] = kDance;
    // A chain 1999 ms after the last one still builds a combo, and one after 2000 ms no longer
    // does. Five blocks give 300 and the dance 50, the character adds 35 and the combo 3.
    pop(5, 1999);
    EXPECT_EQ(xPang.score.withFriends(), 110 + 350 + 35 + 3);
    pop(3, 2000);
    EXPECT_EQ(xPang.combo, 0);
    EXPECT_EQ(xPang.maxCombo, 1);
}

TEST_F(PangTest, ASharedDanceDoublesAChainAndThePartnersStarsAddAShare) {
    startRound(PangMode::Couple);
    pop(3, 0);
    EXPECT_EQ(xPang.score.couple, 0) << "two empty slots are no shared dance";

    for (const int key : {kUserKey, kMember}) meetUserCharacter(key)->pangDances[0] = kDance;
    // The 5000 ms keep a combo out of the sum. The shared dance gives the 165 once more as the
    // couple score, and the partner's grade of 5 brings 12 per cent of 110 + 165 + 165 = 440,
    // which is 52.8, cut to 52.
    pop(3, 5000);
    EXPECT_EQ(xPang.score.couple, 165);
    EXPECT_EQ(xPang.score.friends, (110 + 2 * 165) * 12 / 100);
}

TEST_F(PangTest, TimeStandsStillInPausesAndLessonsAndItsEndIsReported) {
    startRound(PangMode::Couple);
    pop(3, 0);
    paintPangBoard({{2, 0}, {2, 1}, {2, 2}});
    passSeconds(2);  // the first is the refill's
    EXPECT_EQ(xPang.secondsLeft, 24);

    touch(TouchType::Began, pangCellCenter({2, 0}));
    pausePang();
    passSeconds(5);
    touch(TouchType::Ended, {cx, cy});
    EXPECT_EQ(xPangChain.links.size(), 1) << "a pause ignores the release and keeps the chain";
    setPangState(PangState::Playing);
    xTuto = {.active = true, .step = kPangTimeStep};
    passSeconds(5);
    EXPECT_EQ(xPang.secondsLeft, 24);
    xTuto = {};
    playState = PlayState::QuestResult;
    passSeconds(5);
    EXPECT_EQ(xPang.secondsLeft, 19) << "a modal over the board does not stop the clock";

    playState = PlayState::None;
    passSeconds(100);
    EXPECT_EQ(xPang.state, PangState::TimeOver) << "it waits for the reply";
    const Reply report = sendQueued();
    // The chain's 110 and the partner's 12 per cent of it, 13.2 cut to 13.
    EXPECT_EQ(report["ActionScore"], 123);
    EXPECT_EQ(report["ReceiveActionScore"], 12);
    EXPECT_EQ(report["ReceiveuserKey"], kMember);
    EXPECT_EQ(report.text("Content"), "나님이 너님과 커플팡을 했습니다.");

    // The reply brings the phase, 1 for succeeded; the next tick then takes the round from
    // TimeOver to Result.
    answerQueued(R"("Party_achieve": 1)");
    prcPang();
    EXPECT_EQ(xPang.state, PangState::Result);
    EXPECT_EQ(xPartyTime.phase, PartyPhase::Succeeded);
    EXPECT_THAT(xSaveGame.pangBestScores, testing::ElementsAre(123, 0));
}

TEST_F(PangTest, AutomaticPlayTakesOverTheChainAndPlaysTheHintOneStepInNineTicks) {
    startRound(PangMode::Friends);
    paintPangBoard({{2, 0}, {2, 1}, {2, 2}});
    ASSERT_TRUE(checkPang());
    touch(TouchType::Began, pangCellCenter({2, 0}));
    xPangButtons.autoPlay = kButton;
    touch(TouchType::Began, kButton.center());
    EXPECT_TRUE(xPang.autoPlay);
    EXPECT_EQ(xPangChain.links.size(), 1) << "the toggle leaves the chain as it is";

    touch(TouchType::Moved, pangCellCenter({2, 1}));
    EXPECT_EQ(xPangChain.links.size(), 1) << "only the automatic finger plays";
    xGame.ticks = 1;
    int ticks = 0;
    // Three steps of nine ticks, 27 in all, play the three blocks and release them; the limit of
    // 100 ends the loop if the chain is never released.
    while (xPang.state == PangState::Playing && ticks < 100) {
        playPangAutomatically();
        ++ticks;
    }
    EXPECT_EQ(ticks, 3 * kAutoStepTicks);
    EXPECT_EQ(xPang.score.total(), 110);
}

// A report for a party that is gone names no phase; taken as 0, it would make the ended party run again.
TEST_F(PangTest, AReportThatNamesNoPhaseLeavesThePartysPhase) {
    for (const auto& [members, phase] : {std::pair{R"("RESULT": 2)", PartyPhase::Succeeded},
                                         {R"("RESULT": 2, "Party_achieve": 2)", PartyPhase::Failed}}) {
        // Set anew for each reply, and to something other than Running, so that a missing phase
        // read as 0 would show.
        xPartyTime.phase = PartyPhase::Succeeded;
        requestResultAction(PangMode::Friends, kNone, 10);
        sendQueued();
        answerQueued(members);
        EXPECT_EQ(takePopup(Popup::Notice), "파티가 종료되어\n결과가 반영되지 않았습니다.");
        EXPECT_EQ(xPartyTime.phase, phase);
    }
}

TEST_F(PangTest, TheSelectedCandidateDecidesTheTypeWhenTheChosenPartnerHasGone) {
    xPangLobby.start = kButton;
    const auto pressStart = [](int chosen, int specialUses) {
        xWorldMap.connecting = false;
        xPartyTime.specialPartnerUses = specialUses;
        xPangLobby.chosenKey = chosen;
        setWorldMapState(Screen::PangLobby);
        touch(TouchType::Began, kButton.center());
    };
    // 999 is nobody in the party, and with a special use left the request has type 0. The operator
    // without a use left gives type 1, and so does the member.
    for (const auto& [chosen, specialUses, type] : {std::array{999, 1, 0}, {kOperator, 0, 1}, {kMember, 1, 1}}) {
        pressStart(chosen, specialUses);
        EXPECT_EQ(sendQueued()["Type"], type);
        answerQueued(R"("RESULT": 2)");
        EXPECT_EQ(takePopup(Popup::Notice), "재화부족.");
        EXPECT_FALSE(xWorldMap.connecting);
    }

    // Position 1 is kMember, added after the user. With no special use either, nobody is left to
    // play with, so no request goes out and no heart is spent.
    xPartyTime.members.remove(1);
    pressStart(kMember, 0);
    EXPECT_EQ(netEventCount(), 0);
    EXPECT_EQ(xPlayer.heart, 5);
}

TEST_F(PangTest, AStartTakesTheServersCountsAndAReportWithoutAPartyKeepsItsPhase) {
    xPangLobbyFriend.start = kButton;
    // Failed to begin with, so that Running can come only from the reply's phase 0.
    xPartyTime.phase = PartyPhase::Failed;
    setWorldMapState(Screen::PangLobbyFriend);
    touch(TouchType::Began, kButton.center());
    sendQueued();
    const int hearts = xPlayer.heart - partyRules().pangHearts;
    answerQueued(format(R"("heart": %d, "PangCount": -1, "nikita": -1, "Party_achieve": 0)", hearts));
    EXPECT_EQ(xWorldMap.screen, Screen::Pang);
    EXPECT_EQ(xPartyTime.phase, PartyPhase::Running);
    EXPECT_EQ(xPartyRank.pangGames, -1) << "as the server counts";
    EXPECT_EQ(xPartyTime.specialPartnerUses, 0) << "taken only for a round with the special partner";

    // The party was gone: the refusal has no phase to tell, and the ended party must not read as running.
    xPartyTime.phase = PartyPhase::Failed;
    requestResultAction(PangMode::Friends, kNone, 0);
    sendQueued();
    answerQueued(R"("RESULT": 2)");
    EXPECT_EQ(takePopup(Popup::Notice), "파티가 종료되어\n결과가 반영되지 않았습니다.");
    EXPECT_EQ(xPartyTime.phase, PartyPhase::Failed);
    EXPECT_FALSE(xWorldMap.connecting);
}

TEST_F(PangTest, OnlyTheFriendsLobbysStartMeetsTheStartLesson) {
    xTuto = {.active = true, .step = 33003};
    xPangLobby.start = xPangLobbyFriend.start = kButton;
    // Couple has to come first: after the friends' lobby has met the goal, the phase would still
    // read GoalMet when the couple lobby is checked.
    for (const PangMode mode : {PangMode::Couple, PangMode::Friends}) {
        xWorldMap.connecting = false;
        setWorldMapState(pangLobbyOf(mode));
        touch(TouchType::Began, kButton.center());
        EXPECT_EQ(xTuto.phase == TutoPhase::GoalMet, mode == PangMode::Friends);
    }
    xTuto = {};
}

TEST_F(PangTest, TooFewHeartsStartNothing) {
    xPlayer.heart = 0;
    xPangLobbyFriend.start = xPangButtons.replay = kButton;
    setWorldMapState(Screen::PangLobbyFriend);
    touch(TouchType::Began, kButton.center());
    EXPECT_NE(takePopup(Popup::NoHearts), "");

    // Replay without hearts stays silent, unlike the lobby's start: no popup and no request.
    startRound(PangMode::Friends);
    setPangState(PangState::Result);
    touch(TouchType::Began, kButton.center());
    EXPECT_FALSE(isPopupOpen());
    EXPECT_EQ(netEventCount(), 0);
}

TEST_F(PangTest, TheDanceSettingTakesAnEntryOnItsIconAndNotInTheGapBeside) {
    xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
    xInventoryDance[kDance] = 1;
    setWorldMapState(Screen::PangLobby);
    xPangEdit.caller = Screen::PangLobby;
    setWorldMapState(Screen::PangEdit);
    drawPangEdit();
    const int last = xPangEdit.dances.size() - 1;
    ASSERT_GE(last, 0);
    const Point entry = xPangEdit.list.cells[last].at;

    // The gap is tried first, while nothing is picked, so the kNone expected there does not depend
    // on an earlier pick being cleared.
    for (const Point at : {Point{entry.x + 33, entry.y}, entry}) {
        touch(TouchType::Began, at);
        touch(TouchType::Ended, at);
        EXPECT_EQ(xPangEdit.picked, at == entry ? last : kNone);
    }
}

}  // namespace
