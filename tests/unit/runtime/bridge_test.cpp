/*
 * Runs the bridge calls against a test host and backend and checks what they leave behind: state
 * in shared globals such as xDownLoader and xPush, files in the data folder, and what the host
 * itself recorded. The fixture keeps the host attached for the length of one test. Tests start a
 * transfer or page load and call settle() before they check its outcome; a check before that sees
 * the request still under way.
 */
#include "runtime/bridge.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "progress/achievements.h"
#include "progress/coupon.h"
#include "progress/options.h"
#include "runtime/game.h"
#include "runtime/tables/tuning.h"
#include "runtime/web_page.h"
#include "server/photos.h"
#include "server/platform.h"
#include "server/player.h"
#include "server/queue.h"
#include "support/host_fixture.h"

namespace {

class BridgeTest : public HostFixture {
protected:
    BridgeTest() { attachHost(&host); }
    // Runs before the base fixture destroys its host, so the bridge is not left with a pointer to
    // a dead one.
    ~BridgeTest() override { attachHost(nullptr); }

    // A missing file reads as an empty string, just like an empty one, so a comparison with ""
    // covers both.
    std::string dataFile(std::string_view name) {
        return base::readFile(dataFolder.path() + std::string(name)).value_or("");
    }
};

TEST_F(BridgeTest, DownloadStateFollowsTheTransfer) {
    dataDownLoad(host.platform().pageUrl("terms"), "unused", DownloadMode::ToBuffer);
    EXPECT_EQ(xDownLoader.state, DownloadState::Busy);
    settle();
    EXPECT_EQ(xDownLoader.state, DownloadState::Done);
    EXPECT_NE(dataFile(kDownloadBufferFile), "");

    AmazonDownLoad(profilePhotoName(999'999, 0));
    settle();
    EXPECT_EQ(xDownLoader.state, DownloadState::Failed);
}

TEST_F(BridgeTest, ChosenPictureIsStoredAsThePlayersPhoto) {
    xPlayer.userKey = support::BackendClient(server.url()).newPlayer(settings.account).key;
    xProfileUpLoad.photoNumber = 3;
    openGallery();
    // Without a platform login the upload is refused on the spot: a notice appears and no network
    // event is queued.
    tapLabel("고양이");
    EXPECT_TRUE(sees("사진을 올리지 못했습니다.")) << "the platform has no token yet";
    EXPECT_EQ(netEventCount(), 0);
    tapLabel("확인");

    vantoLogin();
    settle();
    openGallery();
    tapLabel("토끼");
    EXPECT_EQ(netEventCount(), 1);

    AmazonDownLoad(profilePhotoName(xPlayer.userKey, 3));
    settle();
    EXPECT_EQ(xDownLoader.state, DownloadState::Done);
    EXPECT_EQ(dataFile(kPhotoDownloadFile), dataFile(kPhotoUploadFile));
}

TEST_F(BridgeTest, PushesNeedConsentAndKeepTheNightQuiet) {
    constexpr int kHour = 3600;
    xCalendar.hour = 14;
    xCalendar.minute = 30;
    sendPush(1, 60, "no consent", kPushSound);
    EXPECT_EQ(xPush.seconds[1], 0);

    xOption.push = true;
    // The calendar says 14:30, so 6 h 29 min later is 20:59, the last minute before the quiet
    // hours.
    sendPush(1, 6 * kHour + 29 * 60, "20:59", kPushSound);
    sendPush(2, 60, "replaced by the next", kPushSound);
    // A second push with the same id takes the place of the first even when it is itself dropped:
    // 14:30 plus 6 h 30 min is 21:00, so slot 2 ends up empty and neither text is delivered.
    sendPush(2, 6 * kHour + 30 * 60, "21:00", kPushSound);
    EXPECT_EQ(xPush.seconds[2], kNone);
    xOption.nightPush = true;
    sendPush(3, 10 * kHour, "0:30", kPushSound);

    clock.advance(10 * kHour * 1000);
    using Due = host::Pushes::Due;
    EXPECT_THAT(host.pushes().takeDue(), testing::ElementsAre(Due{"20:59", "sndpush"}, Due{"0:30", "sndpush"}));
}

TEST_F(BridgeTest, AnalyticsAreLoggedOnlyWhileSwitchedOn) {
    trackSpend(Currency::Gold, "샵 확장", 1);
    setTabjoyPurchase("정액제", 5500);
    EXPECT_EQ(dataFile("analytics.log"), "");

    xChs[toInt(Tuning::AnalyticsOn)] = 1;
    trackGain(Currency::Notes, "뮤직\n박스", 30);
    // The line break inside the item name becomes a space, which keeps the record on one line.
    EXPECT_THAT(dataFile("analytics.log"), testing::EndsWith("\t재화\t음표 획득\tNULL\tNULL\t뮤직 박스\t30\n"));
}

TEST_F(BridgeTest, GameServicesWorkOnlyWhileSignedIn) {
    GameSharing::UnlockAchivement(0);
    GameSharing::ShowAchievementsUI();
    EXPECT_FALSE(host.gameServices().isUnlocked(0));
    EXPECT_FALSE(host.showsDialog());

    GameSharing::googlePlayLogin();
    GameSharing::SubmitScore(4321, Leaderboard::Recommendations);
    GameSharing::ShowLeaderboards(Leaderboard::Recommendations);
    settle();
    EXPECT_TRUE(sees("4321"));
    EXPECT_EQ(GameSharing::localPlayerScore, 4321);
}

TEST_F(BridgeTest, WhatWasEarnedWhileSignedOutIsNotSentAgainInTheSameRun) {
    googleFeaturedClear(Feat::Level, 10);
    googleFeaturedLeader(Leaderboard::Fame, 50);
    GameSharing::googlePlayLogin();
    googleFeaturedClear(Feat::Level, 15);
    // The 50 was already noted as the best while signed out, so repeating it sends nothing and the
    // service still has 0. Only a higher score, such as the 51 below, goes out.
    googleFeaturedLeader(Leaderboard::Fame, 50);
    googleFeaturedLeader(Leaderboard::Popularity, 7);
    const host::GameServices& services = host.gameServices();
    EXPECT_THAT((std::array{services.isUnlocked(0), services.isUnlocked(1), services.isUnlocked(2)}),
                testing::ElementsAre(false, false, true));
    EXPECT_THAT((std::array{services.bestScore(0), services.bestScore(1)}), testing::ElementsAre(0, 7));

    googleFeaturedLeader(Leaderboard::Fame, 51);
    EXPECT_EQ(services.bestScore(0), 51);
}

TEST_F(BridgeTest, TermsOpenInTheGameAndEventsOnThePlatform) {
    openWebView(WebPage::Terms);
    settle();
    prcWebView();
    EXPECT_TRUE(xWebView.open);
    EXPECT_TRUE(sees("클럽을 열기 전에"));
    closeWebView();

    openWebView(WebPage::Events);
    settle();
    prcWebView();
    EXPECT_FALSE(xWebView.open);
    EXPECT_FALSE(sees("클럽을 열기 전에"));
    EXPECT_TRUE(host.showsDialog());
    EXPECT_TRUE(xVanto.openedFromWeb);
}

TEST(Bridge, PastedCouponMustFit) {
    const std::string longest(63, 'a');
    couponPasteRecv(longest);
    // One character too many: the paste is refused whole, not cut to 63, and the earlier code
    // stays.
    couponPasteRecv(std::string(64, 'b'));
    EXPECT_EQ(xCoupon.code, longest);
}

}  // namespace
