// The title screen with the real host and backend, for what a play script cannot bring about.

#include "server/title.h"

#include <chrono>
#include <thread>

#include "engine/http_client.h"
#include "runtime/application.h"
#include "runtime/bridge.h"
#include "runtime/files.h"
#include "runtime/game.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "runtime/video.h"
#include "server/game_make.h"
#include "server/messages/posts.h"
#include "server/platform.h"
#include "server/queue.h"
#include "server/transport.h"
#include "server/update.h"
#include "server/users.h"
#include "support/host_fixture.h"

class TitleTest : public HostFixture {
protected:
    TitleTest() {
        attachHost(&host);
        director.launch(game);
    }
    ~TitleTest() override { attachHost(nullptr); }

    template <class Condition>
    void runUntil(Condition condition) {
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, support::framesIn(60));
            director.http().waitForTransfers(support::kPatienceMillis);
            runFrames();
        }
    }

    void runUntilTitle(TitleState state) {
        runUntil([&] { return xLoading.state == GameState::Title && xMainMenu.state == state; });
    }

    void acceptUpdate() {
        runUntil(isPopupOpen);
        okResCheck();
        closeVideoPlayer();
    }

    void logIn() { vantoLoginStateRecv(true); }

    void loadNewPlayer() {
        acceptUpdate();
        runUntilTitle(TitleState::Terms);
        logIn();
        runUntilTitle(TitleState::CharacterCreation);
        setGameMakeNickname("춤추는별");
        okGameMake();
        runUntilLoading();
    }

    void runUntilLoading() {
        runUntil([] { return xLoading.state == GameState::Loading && xLoading.target == GameState::Club; });
    }

    void expectDownloadFailure() {
        runUntil(isPopupOpen);
        EXPECT_EQ(xPopup.type, Popup::Fatal);
        EXPECT_EQ(xPopup.message, "파일다운로드 실패\n종료후 재접속 해주세요");
    }

    int countDrawnNodes() { return countOf(director.runningScene().children().front()->children()); }

    GameApplication game;
};

TEST_F(TitleTest, WithoutAServerTheDownloadFails) {
    runUntil([] { return xVanto.configured; });
    xNet.contentServer = "http://127.0.0.1:1";
    expectDownloadFailure();
}

TEST_F(TitleTest, ADamagedArchiveKeepsTheVersion) {
    acceptUpdate();
    // The second archive is in, and waits to be unpacked.
    runUntil([&] { return sees("리소스 다운로드 2/"); });
    runUntil([&] { return sees("리소스 압축해제 2/"); });
    const std::string archive = loadNativeFileData("res.zip");
    writeNativeFileData("res.zip", archive.substr(0, archive.size() / 2));

    expectDownloadFailure();
    gameLoad(SaveSlot::Game);
    EXPECT_EQ(xSaveGame.resourceVersion, 1);
}

TEST_F(TitleTest, AStalledLoginGetsTheSpinnerAfterEightSeconds) {
    acceptUpdate();
    runUntilTitle(TitleState::Terms);
    server.stall(toInt(Protocol::Login));
    logIn();
    runUntil([] { return xNet.inFlight; });

    // It lies exactly over the title screen's own, so only the ring and its centre being drawn again show it.
    runFrames(support::framesIn(7.5));
    const int drawnBefore = countDrawnNodes();
    runFrames(support::framesIn(2));
    EXPECT_EQ(countDrawnNodes(), drawnBefore + 2);
    EXPECT_FALSE(isPopupOpen());
}

TEST_F(TitleTest, AfterALogoutTheSameCharacterComesBack) {
    loadNewPlayer();
    const int userKey = xPlayer.userKey;
    vantoLogout();
    runUntilTitle(TitleState::LoginButton);
    EXPECT_TRUE(xUserData.empty());
    EXPECT_FALSE(xSaveGame.loggedIn);

    logIn();
    runUntilLoading();
    EXPECT_EQ(userOf(userKey).strNickName, "춤추는별");
    EXPECT_EQ(userOf(userKey).age, 1996);
}

// As after a restart of the backend, which keeps its tokens in memory only.
TEST_F(TitleTest, ARequestWithAnEndedTokenIsRefusedAndEndsTheGameWithNothingDone) {
    loadNewPlayer();
    const support::BackendClient client(server.url());
    const support::Player player{xPlayer.memberNo, xNet.accessToken.str(), xPlayer.userKey};
    ASSERT_EQ(client.platform("logout", player).status, 200);

    requestWordOfTheDay("새 한마디");
    prcNetEvent();
    runUntil(isPopupOpen);
    EXPECT_EQ(xPopup.type, Popup::Fatal);
    EXPECT_EQ(xPopup.message, "네트워크가 불안정합니다.\n401ERR(134)");
    EXPECT_EQ(client.gameData(client.signIn("tester"))["strTalk"], "");
}

TEST_F(TitleTest, AfterAWithdrawalTheCharacterIsGone) {
    loadNewPlayer();
    vantoUnregister();
    runUntilTitle(TitleState::LoginButton);
    runFrames(2);
    EXPECT_TRUE(sees("탈퇴 처리 되었습니다."));

    logIn();
    runUntilTitle(TitleState::CharacterCreation);
}

// A request that is out when the player logs out is answered, refused for its ended token, after the next login. The
// backend holds both requests, and the test alone decides when frames run, so that no game time passes while they are
// out whatever the machine's speed.
TEST_F(TitleTest, AReplyToTheLastLoginsRequestIsNotTakenForTheNextOnes) {
    const auto sendHeld = [&](std::string_view talk, int held) {
        runUntil([] { return netEventCount() == 0 && !xNet.inFlight; });
        requestWordOfTheDay(talk);
        prcNetEvent();
        for (int tries = 0; server.stalledRequests() < held; ++tries) {
            ASSERT_LT(tries, 6000);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Taken for stalled at once, so that the frames after it wait only for the others.
        director.http().waitForTransfers(0);
    };
    loadNewPlayer();
    runUntil([] { return xLoading.state == GameState::Club; });
    server.stall(toInt(Protocol::Today));
    sendHeld("지난 한마디", 1);
    vantoLogout();
    runUntilTitle(TitleState::LoginButton);

    logIn();
    runUntil([] { return xLoading.state == GameState::Club; });
    sendHeld("새 한마디", 2);
    server.resume();
    ASSERT_TRUE(director.http().waitForEveryTransfer(60'000));
    runFrames(1);  // both replies, in the order of their sending
    settle();

    EXPECT_FALSE(isPopupOpen()) << xPopup.message.view();
    const support::BackendClient client(server.url());
    EXPECT_EQ(client.gameData(client.signIn("tester"))["strTalk"], "새 한마디");
}
