/*
 * Keeps a history of visits and shows the last one as a laid-out page. A load adds a visit,
 * fetches what it needs and lays it out when the last answer is in; layout may ask for more
 * resources, which starts another round. Until then page_ is null, and painting and input have to
 * allow for that. Each visit keeps its own bytes and scroll position, so going back needs no new
 * request for what has already come.
 */
#include "engine/web_view.h"

#include <cmath>

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/http_client.h"

namespace engine {
namespace {

constexpr std::size_t kMaxResources = 32;
constexpr float kTapSlop = 10;
constexpr float kScrollStep = 76;
constexpr float kBarWidth = 8;
constexpr float kBarMargin = 6;
constexpr float kMinBarHeight = 40;
constexpr Color kBarColor{70, 50, 120, 110};

}  // namespace

void WebView::loadUrl(const std::string& url) {
    beginVisit({.url = url});
    fetch(url, [](Visit& visit, const std::string& bytes) { visit.html = bytes; });
}

void WebView::loadHtml(const std::string& html) {
    beginVisit({.html = html});
    layOut();
}

void WebView::goBack() {
    // The first visit is never removed, so visit() stays valid once something has been loaded.
    if (!canGoBack()) return;
    history_.pop_back();
    layOut();
}

void WebView::beginVisit(Visit next) {
    history_.push_back(std::make_shared<Visit>(std::move(next)));
    page_.reset();
}

void WebView::fetch(const std::string& url, std::function<void(Visit&, const std::string&)> store) {
    ++visit().pendingFetches;
    director().http().send({.url = url}, [this, store, asker = std::weak_ptr(history_.back())](const auto& response) {
        // The history holds the only lasting reference to a visit. If the visit was left by going
        // back, or the whole view is gone, the lock fails and the answer is dropped before this is
        // touched.
        const std::shared_ptr<Visit> visit = asker.lock();
        if (!visit) return;
        // A failure is stored as empty bytes and still counts as an answer, so one missing
        // resource cannot hold up the page.
        store(*visit, response.ok() ? response.body : "");
        // A visit covered by a newer one only stores its bytes; goBack lays it out later.
        if (--visit->pendingFetches == 0 && visit == history_.back()) layOut();
    });
}

// A page shows once all that it refers to has come or failed.
void WebView::layOut() {
    Visit& shown = visit();
    page_ = std::make_unique<HtmlPage>(shown.html, shown.url, shown.resources, Size{window_.width, window_.height});
    for (const std::string& url : page_->wanted()) {
        // The limit holds for the visit as a whole, over all its rounds of layout.
        if (shown.resources.size() == kMaxResources) break;
        // The entry is made before the answer comes, so a resource counts towards the limit while
        // it is still on its way.
        shown.resources[url] = {};
        fetch(url, [url](Visit& visit, const std::string& bytes) { visit.resources[url] = bytes; });
    }
    // This page served only to find out what is wanted. The last answer calls layOut again, which
    // builds it anew with the resources.
    if (shown.pendingFetches > 0) page_.reset();
}

bool WebView::onInput(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Press:
        case InputEvent::Kind::Move:
        case InputEvent::Kind::Release: return onTouch(event);
        case InputEvent::Kind::Wheel:
            if (page_) scrollTo(visit().scroll - event.wheel * kScrollStep);
            return true;
        case InputEvent::Kind::KeyDown: return page_ && onKey(event.key);
        default: return false;
    }
}

bool WebView::onTouch(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Press) {
        const bool inside = window_.contains(event.position);
        // Without a page the press is still taken, but starts no drag.
        if (inside && page_) drag_ = Drag{event.position, visit().scroll};
        return inside;
    }
    if (!drag_) return false;

    const Vec2 way = event.position - drag_->start;
    // Once past the slop it stays a drag, even if the finger returns to its start, so the release
    // follows no link.
    drag_->moved = drag_->moved || std::hypot(way.x, way.y) > kTapSlop;
    if (page_ && drag_->moved) scrollTo(drag_->startScroll - way.y);
    if (event.kind == InputEvent::Kind::Move) return true;

    if (page_ && !drag_->moved) {
        // From screen to page coordinates: with the window at y 50 and scrolled by 200, a tap at y
        // 80 is at 230 on the page.
        const std::string link = page_->linkAt(event.position - Vec2{window_.x, window_.y - visit().scroll});
        if (isWebUrl(link)) loadUrl(link);
    }
    drag_.reset();
    return true;
}

bool WebView::onKey(Key key) {
    const float scroll = visit().scroll;
    // One step less than the window, so that a strip of the old screenful stays in sight.
    const float screenful = window_.height - kScrollStep;
    switch (key) {
        case Key::Up: scrollTo(scroll - kScrollStep); return true;
        case Key::Down: scrollTo(scroll + kScrollStep); return true;
        case Key::PageUp: scrollTo(scroll - screenful); return true;
        case Key::PageDown: scrollTo(scroll + screenful); return true;
        case Key::Home: scrollTo(0); return true;
        case Key::End: scrollTo(page_->height()); return true;
        default: return false;
    }
}

void WebView::scrollTo(float scroll) {
    // Needs a page. One shorter than the window stays at 0; one of 1000 in a window of 600 stops
    // at 400, which is also where the End key's 1000 lands.
    visit().scroll = std::clamp(scroll, 0.0F, std::max(0.0F, page_->height() - window_.height));
}

void WebView::paint(Canvas& canvas) {
    canvas.fillRect(window_, {});
    if (!page_) return;
    page_->paint(canvas, window_, visit().scroll);
    if (page_->height() > window_.height) paintScrollBar(canvas);
}

void WebView::paintScrollBar(Canvas& canvas) {
    const float track = window_.height - 2 * kBarMargin;
    // The bar is to the track as the window is to the page. With a window of 612 and a page of
    // 1224, the track is 600 and the bar 300; scrolled halfway, by 306, its top is at 150. The
    // caller makes sure that the page is the taller, or the next line would divide by zero.
    const float height = std::max(kMinBarHeight, track * window_.height / page_->height());
    const float top = (track - height) * visit().scroll / (page_->height() - window_.height);
    const Rect bar{window_.right() - kBarMargin - kBarWidth, window_.y + kBarMargin + top, kBarWidth, height};
    canvas.fillRoundedRect(bar, static_cast<int>(kBarWidth / 2), kBarColor);
}

}  // namespace engine
