// What the minigames' replies tell the analytics.

#include "base/files.h"
#include "club/world_map.h"
#include "host/host.h"
#include "minigames/infinite.h"
#include "progress/levels.h"
#include "runtime/bridge.h"
#include "runtime/tables/tuning.h"
#include "server/messages/infinite.h"
#include "server/messages/pang.h"
#include "social/party.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::ElementsAre;

// Answers minigame requests with scripted server replies and checks the lines that then reach
// analytics.log. A case queues a request, sends it, answers it with JSON and reads the log through
// events(), which returns just the lines added since its last call, so a line left unread in one
// step turns up in the next. The fixture's host is given the same data folder that events() reads,
// and it is detached before that member is destroyed.
class MinigameAnalyticsTest : public MessageTest {
protected:
    MinigameAnalyticsTest() {
        support::loadRealTables();
        attachHost(&host);
        xChs[toInt(Tuning::AnalyticsOn)] = 1;
        xPlayer.nickname = "나";
        // The second event of a counted round carries this level, as Lv07.
        xLvUp.celebrated = 7;
    }
    ~MinigameAnalyticsTest() override { attachHost(nullptr); }

    // The events since the last call, each without its time.
    std::vector<std::string> events() {
        std::vector<std::string> lines;
        const std::string log = base::readFile(dataFolder.path() + "analytics.log").value_or("");
        // Takes only lines that end in a newline; a last line still without one waits for a later
        // call.
        for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = log.substr(start, end - start);
            // Without a tab, find gives npos, and npos + 1 wraps to 0, which keeps the whole line.
            lines.push_back(line.substr(line.find('\t') + 1));
        }
        // The whole log is read afresh on each call, so the lines already returned are dropped;
        // min keeps the erase within the vector if the log has become shorter.
        lines.erase(lines.begin(), lines.begin() + std::min(seen_, lines.size()));
        seen_ += lines.size();
        return lines;
    }

    host::Host host{director, {"http://127.0.0.1:9", "tester", dataFolder.path(), "", false}};

private:
    std::size_t seen_ = 0;
};

TEST_F(MinigameAnalyticsTest, APangRoundIsPaidAndReportedByItsModeAndScore) {
    const int cost = partyRules().pangHearts;
    // Started from the couple lobby, the round is paid and reported; elsewhere it is only paid.
    for (const auto& [screen, reported] : {std::pair{Screen::PangLobby, true}, {Screen::Floor, false}}) {
        xWorldMap.screen = screen;
        xPlayer.heart = cost;
        requestStartAction(false);
        sendQueued();
        answerQueued(R"("heart": 0, "Party_achieve": 0)");
        EXPECT_EQ(xPlayer.heart, 0);
        if (reported) {
            EXPECT_THAT(events(), ElementsAre(format("event\t재화\t하트 사용\tNULL\tNULL\t커플팡\t%d", cost)));
        } else {
            EXPECT_THAT(events(), ElementsAre());
        }
    }

    // Exactly 100,000 is still within its bracket.
    for (const auto& [mode, score, line] :
         {std::tuple{PangMode::Friends, 100'000, "event\t콘텐츠 이용\t댄스팡 이용\tNULL\tNULL\t100,000점 이하\t1"},
          {PangMode::Couple, 1'000'001, "event\t콘텐츠 이용\t커플팡 이용\tNULL\tNULL\t1,000,000점 초과\t1"}}) {
        requestResultAction(mode, mode == PangMode::Couple ? 7 : kNone, score);
        sendQueued();
        answerQueued(R"("Party_achieve": 0)");
        const std::string name(pangName(mode));
        // A counted round gives two events: one with the bracket of its score, one with the mode's
        // name and the level.
        EXPECT_THAT(events(), ElementsAre(line, format("event\t콘텐츠 이용\t추가 콘텐츠 이용\t%s\tLv07\t%s\t1",
                                                       name.c_str(), name.c_str())));
    }

    requestResultAction(PangMode::Friends, kNone, 10);
    sendQueued();
    answerQueued(R"("RESULT": 2, "Party_achieve": 1)");
    EXPECT_THAT(events(), ElementsAre()) << "a round that the party did not count is not reported";
}

TEST_F(MinigameAnalyticsTest, AChallengeTellsTheFloorAndItsOutcome) {
    // Result 0 is told as a success and 4 as a failure, both with floor 3.
    for (const auto& [result, line] : {std::pair{0, "event\t콘텐츠 이용\t무한의스테이지\tNULL\t성공\t3층 성공\t1"},
                                       {4, "event\t콘텐츠 이용\t무한의스테이지\tNULL\t실패\t3층 실패\t1"}}) {
        requestChallenge(3, 500, kEmptyPreset);
        sendQueued();
        answerQueued(format(R"("RESULT": %d, "heart": 0, "BattleMission": 3)", result));
        EXPECT_THAT(events(), ElementsAre(line));
    }
}

}  // namespace
