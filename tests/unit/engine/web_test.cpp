/*
 * Runs the HTTP client and the web view against the fixture's local server. The client collects
 * finished transfers while it waits and calls their listeners only from deliverCompletions(), so a
 * test decides when results arrive. The view tests load a page, let it settle and then judge it by
 * the texts that can be seen.
 */
#include <gmock/gmock.h>

#include "engine/web_view.h"
#include "support/host_fixture.h"

namespace {

using engine::HttpResponse;
using WebTest = HostFixture;

constexpr int kPatienceMillis = 5000;

TEST_F(WebTest, StalledTransferHoldsUpNeitherOthersNorTheWaiting) {
    std::vector<int> statuses;
    const auto note = [&](const HttpResponse& response) { statuses.push_back(response.status); };
    engine::HttpClient http;
    server.stall(102);
    http.send(
        {engine::HttpMethod::Post, server.url() + "/login", {"Content-Type: application/json"}, R"({"PROTOCOL": 102})"},
        note);
    // This short wait lets the login begin and get stuck before the others are sent.
    http.waitForTransfers(20);

    http.send({.url = server.url() + "/content/pages/absent.html"}, note);
    http.send({.url = "http://127.0.0.1:1/"}, note);
    http.send({.url = server.url() + "/content/pages/terms.html"}, note);
    const base::SystemClock realTime;
    const std::int64_t start = realTime.epochMillis();
    http.waitForTransfers(kPatienceMillis);
    // The wait must end when the other three are done, not run out because of the stalled login.
    EXPECT_LT(realTime.epochMillis() - start, kPatienceMillis);
    EXPECT_THAT(statuses, testing::IsEmpty());

    http.deliverCompletions();
    // Results come in the order of sending. Nothing answers at port 1, and a transfer without any
    // reply has status 0.
    EXPECT_THAT(statuses, testing::ElementsAre(404, 0, 200));
    EXPECT_FALSE(http.idle());
}

TEST_F(WebTest, ViewScrollsFollowsLinksAndGoesBack) {
    auto& view = director.runningScene().addChild(std::make_unique<engine::WebView>(engine::Rect{0, 100, 1280, 400}));
    view.loadUrl(host.platform().pageUrl("terms"));
    settle();
    EXPECT_TRUE(sees("클럽을 열기 전에"));
    EXPECT_FALSE(sees("개인정보 안내"));

    press(900, 490);
    moveTo(900, 110);
    release(900, 110);
    EXPECT_FALSE(sees("클럽을 열기 전에"));
    director.send({.kind = engine::InputEvent::Kind::Wheel, .wheel = -100});
    tapLabel("개인정보 안내");
    EXPECT_TRUE(sees("내 정보는 어디에 있나요?"));

    view.goBack();
    // Only one link was followed, so this second step back has nowhere to go and must leave the
    // page standing.
    view.goBack();
    EXPECT_TRUE(sees("제5조 탈퇴"));
}

TEST_F(WebTest, ViewSurvivesFailuresAndBeingClosedWhileItLoads) {
    auto& view = director.runningScene().addChild(std::make_unique<engine::WebView>(engine::Rect{0, 0, 1280, 720}));
    view.loadHtml("<img src='http://127.0.0.1:1/a.png'><a href='file:///etc/passwd'>local</a>");
    settle();
    tapLabel("local");
    // The link to a local file was not followed, so there is no page to go back to.
    EXPECT_FALSE(view.canGoBack());

    view.loadUrl(host.platform().pageUrl("absent"));
    settle();
    tap(100, 100);
    EXPECT_THAT(director.record().visibleTexts(), testing::IsEmpty());

    view.loadUrl(host.platform().pageUrl("terms"));
    // This destroys the view while its page is still on the way, so view must not be used after
    // it.
    view.removeFromParent();
    settle();
    EXPECT_THAT(director.record().visibleTexts(), testing::IsEmpty());
}

}  // namespace
