#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/text_style.h"

namespace engine {

// UTF-8 text in the node's colour. Labels are cheap: what they show is laid out and rendered once, by `Fonts`.
class Label : public Node {
public:
    Label(std::string_view text, const TextStyle& style) : text_(text), style_(style) {}

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style) { style_ = style; }

    Size contentSize() const override;

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    std::string text_;
    TextStyle style_;
};

}  // namespace engine
