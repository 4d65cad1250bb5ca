#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/html_page.h"
#include "engine/overlay.h"

namespace engine {

// Shows web pages in a rectangle of the screen: scrolls by drag, wheel and keys, follows links, and goes back.
// A page that cannot be loaded stays blank.
class WebView : public Overlay {
public:
    explicit WebView(Rect window) : window_(window) {}

    void loadUrl(const std::string& url);
    void loadHtml(const std::string& html);

    bool canGoBack() const { return history_.size() > 1; }
    void goBack();

    bool onInput(const InputEvent& event) override;

protected:
    void paint(Canvas& canvas) override;

private:
    struct Visit {
        std::string url;
        std::string html;
        HtmlPage::Resources resources;
        int pendingFetches = 0;
        float scroll = 0;
    };

    struct Drag {
        Vec2 start;
        float startScroll = 0;
        bool moved = false;
    };

    Visit& visit() { return *history_.back(); }
    void beginVisit(Visit next);
    void fetch(const std::string& url, std::function<void(Visit&, const std::string& bytes)> store);
    void layOut();

    bool onTouch(const InputEvent& event);
    bool onKey(Key key);
    void scrollTo(float scroll);
    void paintScrollBar(Canvas& canvas);

    Rect window_;
    std::vector<std::shared_ptr<Visit>> history_;  // a fetch that outlives its visit is dropped
    std::unique_ptr<HtmlPage> page_;
    std::optional<Drag> drag_;
};

}  // namespace engine
