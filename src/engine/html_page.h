#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Canvas;

// An HTML document laid out for one window: text, colours, borders and pictures. It runs no scripts and fetches
// nothing.
class HtmlPage {
public:
    // The bytes of style sheets and pictures by absolute address; empty for one that could not be had.
    using Resources = std::map<std::string, std::string>;

    HtmlPage(const std::string& html, const std::string& url, const Resources& resources, Size window);
    ~HtmlPage();

    // What the page refers to and `resources` lacked.
    const std::vector<std::string>& wanted() const;

    float height() const;

    // Draws what shows in `window` when the page is scrolled down by `scroll`.
    void paint(Canvas& canvas, Rect window, float scroll);

    // The absolute address of the link at a point of the page; empty when there is none.
    std::string linkAt(Vec2 point);

private:
    class Container;
    std::unique_ptr<Container> container_;
};

}  // namespace engine
