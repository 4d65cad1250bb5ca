/*
 * Drives the host as the game does, through numbered platform commands and a set of callbacks, and
 * checks the replies, the boxes on the screen and the files left behind. The fixture connects the
 * callbacks to three members: heard lists short notes in order, reply holds the last platform
 * answer, and picture the last chosen image. Replies arrive only while frames are run, so a test
 * settles first and reads afterwards. Commands that open a page or a box stay unanswered until a
 * label is tapped or Back is pressed.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/image.h"
#include "host/json.h"
#include "host/picture_chooser.h"
#include "support/host_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values are the numbers that the platform takes, so their order matters. The gaps before 8
// and 15 are set by hand, and a new name put in between would shift those that count on from it.
enum Command {
    kLogin = 1,
    kLogout,
    kWithdraw,
    kOpenPage,
    kPurchase,
    kConfigure,
    kGetPush = 8,
    kSetPush,
    kProducts = 15
};

constexpr std::string_view kProduct = "kor_zolvary_pop_tier_3";

class HostTest : public HostFixture {
protected:
    HostTest() {
        const auto note = [this](const char* what) {
            // The pointer is kept, not the text, which is fine for the string literals passed
            // here. A note reads, for example, photo yes.
            return [this, what](bool yes) { heard.push_back(what + std::string(yes ? " yes" : " no")); };
        };
        host.connect({
            .fileDownloaded = note("file"),
            .photoDownloaded = note("photo"),
            .photoUploaded = note("upload"),
            .pictureChosen = [this](std::string_view png) { picture = png; },
            .answered = note("answer"),
            .platformReplied = [this](std::string_view json) { reply = host::parseObject(json); },
            .loginState = note("logged in"),
            .termsNeeded = [this] { heard.emplace_back("terms"); },
        });
        // Lets the platform's first announcement arrive, so that it cannot be taken for the answer
        // to a test's first command.
        settle();
    }

    // Returns the member itself, so the next command overwrites what an earlier reference shows.
    // Tests that compare two answers copy the part they need. A null result means that nothing has
    // been answered yet.
    const Json::Value& command(Command number, int argument = -1, std::string_view text = "DONT") {
        reply = {};
        host.platform().command(number, argument, text);
        // An answer from inside the call would reach the game before command() had returned, so it
        // has to wait for a later frame.
        EXPECT_TRUE(reply.isNull()) << "answered from inside the call";
        settle();
        return reply;
    }

    void askLoginState() {
        host.platform().askLoginState();
        settle();
    }

    std::optional<std::string> dataFile(const std::string& name) { return base::readFile(dataFolder.path() + name); }

    std::vector<std::string> heard;
    Json::Value reply;
    std::string picture;
};

TEST_F(HostTest, PlatformAnnouncesItselfAndGivesTheServerAddresses) {
    EXPECT_EQ(host::toText(reply), R"({"api_id":0,"return_code":0})");
    const Json::Value addresses = command(kConfigure)["config_info"];
    EXPECT_EQ(addresses["LoginServer"], server.url() + "/login");
    EXPECT_EQ(addresses["GameServer"], server.url() + "/game");
    EXPECT_EQ(addresses["CDNServer"], server.url() + "/content");
}

TEST_F(HostTest, LoginIsRememberedUntilLogoutAndTheTermsComeOnlyOnce) {
    askLoginState();
    const Json::Value first = command(kLogin)["login_info"];
    askLoginState();
    EXPECT_EQ(command(kLogout)["api_id"], kLogout);
    askLoginState();
    // The first question brings the terms, the second comes after a login and the third after a
    // logout. The third is answered with a plain no, without the terms again.
    EXPECT_THAT(heard, ElementsAre("terms", "logged in yes", "logged in no"));

    const Json::Value second = command(kLogin)["login_info"];
    // The member stays the same over a logout, but the access token is new for each login and must
    // not be found in the host's file.
    EXPECT_EQ(second["member_no"], first["member_no"]);
    EXPECT_NE(second["game_access_token"], first["game_access_token"]);
    EXPECT_THAT(*dataFile("host.json"), testing::Not(testing::HasSubstr(second["game_access_token"].asString())));

    EXPECT_EQ(command(kWithdraw)["return_code"], 0);
    // After a withdrawal the same command makes a new member, with another number.
    EXPECT_NE(command(kLogin)["login_info"]["member_no"], first["member_no"]);
}

TEST_F(HostTest, RefusedWithdrawalIsNotReportedAsDone) {
    // Nobody has logged in here, so the withdrawal is refused. The refusal is first shown in a
    // box, and the code reaches the game only when that box is confirmed.
    EXPECT_TRUE(command(kWithdraw).isNull());
    tapLabel("확인");
    EXPECT_EQ(reply["return_code"], 39006);
}

TEST_F(HostTest, PurchaseNeedsConfirmingAndGivesAnOrder) {
    command(kLogin);
    EXPECT_THAT(host::toText(command(kProducts)),
                testing::AllOf(testing::HasSubstr(kProduct), testing::SizeIs(testing::Lt(5120))));

    EXPECT_TRUE(command(kPurchase, -1, kProduct).isNull());
    EXPECT_TRUE(sees("실제 요금은 청구되지 않습니다."));
    tapLabel("취소");
    // Cancelling is an answer too: the game hears a code other than 0 and is not left waiting.
    EXPECT_NE(reply["return_code"], 0);

    command(kPurchase, -1, kProduct);
    tapLabel("구매");
    EXPECT_EQ(reply["return_code"], 0);
    EXPECT_NE(reply["order_id"].asString(), "");

    // An unknown product is refused straight away, without a question to confirm.
    EXPECT_NE(command(kPurchase, -1, "no such product")["return_code"], 0);
}

TEST_F(HostTest, PagesReportTheirClosingAndTheExitQuestionItsAnswer) {
    for (const int page : {1, 4, 5, 6, 10, 14}) {
        EXPECT_TRUE(command(kOpenPage, page).isNull());
        // A page that failed to load would show little more than its frame, so a handful of texts
        // is asked for.
        EXPECT_GT(director.record().visibleTexts().size(), 4U) << "page " << page << " is blank";
        tapLabel("닫기");
        EXPECT_EQ(reply["ui_num"], page);
    }
    // Page 8 is answered without anything to close.
    EXPECT_EQ(command(kOpenPage, 8)["ui_num"], 8);

    command(kOpenPage, 7);
    // Back counts as staying and gives 0, while a yes to leaving gives -1.
    pressKey(engine::Key::Back);
    settle();
    EXPECT_EQ(reply["return_code"], 0);
    command(kOpenPage, 7);
    tapLabel("예");
    EXPECT_EQ(reply["return_code"], -1);
    EXPECT_FALSE(host.showsDialog());
}

TEST_F(HostTest, SettingsAndRecordsLastAndBelongToTheirAccount) {
    EXPECT_EQ(command(kGetPush)["is_active"], true);
    command(kSetPush, 0);
    EXPECT_EQ(command(kGetPush)["is_active"], false);
    host.gameServices().unlock(33);
    host.gameServices().submitScore(2, 70);
    // The lower score comes last and must not replace the 70.
    host.gameServices().submitScore(2, 50);

    // A second Preferences made from the same settings sees what the first one stored, as it would
    // after a restart. The other account shares the data folder and still must not see the
    // unlocked achievement.
    host::Preferences same(settings);
    EXPECT_TRUE(host::GameServices(same).isUnlocked(33));
    EXPECT_EQ(host::GameServices(same).bestScore(2), 70);
    host::Preferences other({.account = "other", .dataFolder = dataFolder.path()});
    EXPECT_FALSE(host::GameServices(other).isUnlocked(33));

    host.gameServices().showAchievements();
    EXPECT_TRUE(sees("34개 중 1개 달성"));
}

TEST_F(HostTest, FailedDownloadKeepsTheOldFile) {
    host.downloadFile(host.platform().pageUrl("terms"), "kept");
    settle();
    const std::optional<std::string> terms = dataFile("kept");
    ASSERT_THAT(terms, testing::Optional(testing::HasSubstr("약관")));

    // Three failures in turn: a page that does not exist, an address that is not for the web, and
    // a name that leads out of the data folder. Each is reported with a no, and the file from the
    // first download stays as it was.
    host.downloadFile(host.platform().pageUrl("absent"), "kept");
    host.downloadFile("file://" + package + "a.ttf", "kept");
    host.downloadFile(host.platform().pageUrl("terms"), "../outside");
    settle();
    EXPECT_THAT(heard, ElementsAre("file yes", "file no", "file no", "file no"));
    EXPECT_EQ(dataFile("kept"), terms);
}

TEST_F(HostTest, BoxesKeepInputFromTheGame) {
    int gameInputs = 0;
    director.setTouchListener({.began = [&](engine::Touches) { ++gameInputs; }});
    director.setKeyReleasedListener([&](engine::Key) { ++gameInputs; });

    host.ask("재생을 종료하시겠습니까?");
    // This tap misses the box, and it must neither answer the question nor reach the game below.
    tap(5, 5);
    tapLabel("예");
    host.ask("정말요?");
    pressKey(engine::Key::Back);
    EXPECT_THAT(heard, ElementsAre("answer yes", "answer no"));
    EXPECT_EQ(gameInputs, 0);

    host.tellAndExit("끝");
    // The game ends only after the message has been confirmed, not when it is shown.
    EXPECT_FALSE(director.hasQuit());
    tapLabel("확인");
    EXPECT_TRUE(director.hasQuit());
    EXPECT_FALSE(host.wantsRestart());
}

TEST_F(HostTest, DroppedPictureIsCutToItsMiddleAndScaled) {
    engine::Image wide = engine::Image::filled(900, 300, {255, 0, 0});
    // Green covers columns 280 to 619. The middle square of a 900 x 300 picture spans 300 to 599,
    // so the result is green to its corner. Squeezing the whole picture would leave red there.
    for (int y = 0; y < wide.height; ++y) std::fill_n(wide.row(y) + 280, 340, 0xFF00FF00);
    base::replaceFile(dataFolder.path() + "wide.png", wide.encodePng());
    base::replaceFile(dataFolder.path() + "broken.png", "no picture");
    const auto drop = [&](const char* name) {
        director.send({.kind = engine::InputEvent::Kind::FileDropped, .text = dataFolder.path() + name});
    };

    host.choosePicture();
    drop("broken.png");
    tapLabel("확인");
    // A file that is no picture brings up a message and passes nothing on, and the chooser goes on
    // waiting for the next drop.
    EXPECT_THAT(picture, IsEmpty());

    drop("wide.png");
    const auto photo = engine::Image::decode(picture);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, host::kPhotoSide);
    EXPECT_EQ(photo->height, host::kPhotoSide);
    EXPECT_EQ(photo->at(0, 0), (engine::Color{0, 255, 0}));
    EXPECT_FALSE(host.showsDialog());
}

TEST_F(HostTest, BrowserOpensOnlyWebAddresses) {
    EXPECT_TRUE(host.openBrowser("https://example.org/a?b=c&d"));
    // Refused are other schemes, a text that a command line would read as an option, and an
    // address with a space in it.
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "http://a b"}) {
        EXPECT_FALSE(host.openBrowser(url)) << url;
    }
}

TEST(Pushes, RingOnceUnlessReplacedOrCancelled) {
    base::ManualClock clock(support::kStartMillis);
    host::Pushes pushes(clock);
    pushes.schedule(1, 10, "replaced", "");
    // The same number replaces the earlier push, with its text and its time, so nothing may ring
    // at 10 seconds.
    pushes.schedule(1, 20, "kept", "bell");
    pushes.schedule(2, 10, "cancelled", "");
    pushes.cancel(2);

    clock.advance(19'000);
    // At 19 seconds both pushes set for 10 would be overdue, so an empty list shows that one was
    // replaced and the other cancelled. One second later the kept push is due, and taking it
    // removes it.
    EXPECT_THAT(pushes.takeDue(), IsEmpty());
    clock.advance(1'000);
    EXPECT_THAT(pushes.takeDue(), ElementsAre(host::Pushes::Due{"kept", "bell"}));
    EXPECT_THAT(pushes.takeDue(), IsEmpty());
}

}  // namespace
