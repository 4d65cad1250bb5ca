#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace engine {

class Canvas;

// The buttons of an overlay. One acts when the finger that pressed it is released inside it.
class Buttons {
public:
    enum class Look { Primary, Plain };

    void add(Rect box, std::string label, Look look, std::function<void()> action);
    void clear();

    // Whether the event was for a button.
    bool onInput(const InputEvent& event);
    void paint(Canvas& canvas) const;

private:
    struct Button {
        Rect box;
        std::string label;
        Look look;
        std::function<void()> action;
    };

    int buttonAt(Vec2 point) const;

    std::vector<Button> buttons_;
    int pressed_ = -1;
};

}  // namespace engine
