/*
 * Shows a web page below a title bar with a back and a close button. openWebView leaves two kinds
 * to the platform and for the others puts a web view into the running scene. drawWebView places
 * the touch areas that keyWebView tests, so a page must be drawn before its buttons respond.
 */
#include "runtime/web_page.h"

#include "engine/director.h"
#include "engine/web_view.h"
#include "host/host.h"
#include "runtime/bridge.h"
#include "runtime/button.h"
#include "runtime/text.h"
#include "server/platform.h"
#include "server/title.h"

namespace {

constexpr int kWebViewTag = 100;
constexpr int kBarHeight = 100;
constexpr int kBarFrame = 50;
constexpr int kTitleSize = 40;
constexpr XTOUCH kBackArea{0, 0, kBarHeight, kBarHeight};
constexpr XTOUCH kCloseArea{lcdW - kBarHeight, 0, kBarHeight, kBarHeight};

std::string siteAddress(std::string_view page) {
    return attachedHost() ? attachedHost()->platform().pageUrl(page) : "";
}

void choosePage(std::string_view title, std::string_view address) {
    // Kept as a view, so the title's characters must outlive the page; the callers here pass
    // literals.
    xWebView.title = title;
    xWebView.address = address;
}

}  // namespace

void openWebView(WebPage kind) {
    xWebView.kind = kind;
    switch (kind) {
        case WebPage::Events: return vantoOpenPage(VantoPage::Events, true);
        case WebPage::Inquiry: return vantoOpenPage(VantoPage::Inquiry);
        case WebPage::ServerNotice: choosePage("서버공지", xMainMenu.noticeAddress); break;
        case WebPage::Terms: choosePage("서비스 이용약관", siteAddress("terms")); break;
        case WebPage::Privacy: choosePage("개인정보 취급 방침", siteAddress("privacy")); break;
        // Keeps the address and title already in xWebView.
        case WebPage::StoredAddress: break;
    }

    // Without this, the pointer to an earlier view would be overwritten while that view stayed in
    // the scene under the same tag.
    closeWebView();
    auto view = std::make_unique<engine::WebView>(engine::Rect{0, kBarHeight, lcdW, lcdH - kBarHeight});
    view->loadUrl(xWebView.address.str());
    xWebView.view = &engine::director().runningScene().addChild(std::move(view), 0, kWebViewTag);
    xWebView.open = true;
}

void closeWebView() {
    if (xWebView.view) xWebView.view->removeFromParent();
    xWebView.view = nullptr;
    xWebView.open = false;
}

// Asks the scene, so open also turns false when something other than closeWebView removed the
// view.
void prcWebView() { xWebView.open = engine::director().runningScene().childByTag(kWebViewTag) != nullptr; }

void drawWebView() {
    fillScreen(kWhite);
    drawPacker(kBarFrame, cx, kBarHeight / 2);
    gDrawString(cx, kBarHeight / 2, xWebView.title, Anchor::Center, kTitleSize, kWhite);
    setCloseArea(xWebView.close, kCloseArea);
    xWebView.back = kBackArea;
}

void keyWebView() {
    if (pressed(xWebView.back)) return xWebView.view->goBack();
    if (pressed(xWebView.close)) closeWebView();
}
