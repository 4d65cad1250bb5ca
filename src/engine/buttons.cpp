/*
 * Holds the buttons of an overlay, matches a press with its release and paints the result. The
 * index of the held button links the two halves: input sets and clears it, and painting draws that
 * button sunk.
 */
#include "engine/buttons.h"

#include <utility>

#include "base/containers.h"
#include "engine/canvas.h"

namespace engine {
namespace {

struct Colors {
    Color face;
    Color edge;
};

constexpr Colors kPrimary{{236, 64, 152}, {160, 28, 104}};
constexpr Colors kPlain{{92, 76, 148}, {58, 46, 102}};
constexpr int kRadius = 16;
constexpr float kEdgeHeight = 5;
constexpr TextStyle kLabelStyle{.size = 26};

}  // namespace

void Buttons::add(Rect box, std::string label, Look look, std::function<void()> action) {
    buttons_.push_back({box, std::move(label), look, std::move(action)});
}

void Buttons::clear() {
    buttons_.clear();
    // The old index would otherwise point into an empty or newly filled list.
    pressed_ = -1;
}

int Buttons::buttonAt(Vec2 point) const {
    return base::findIndex(buttons_, [&](const Button& button) { return button.box.contains(point); });
}

bool Buttons::onInput(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Press) {
        // A press beside the buttons gives -1, so its release is not claimed either.
        pressed_ = buttonAt(event.position);
        return pressed_ >= 0;
    }
    if (event.kind != InputEvent::Kind::Release || pressed_ < 0) return false;

    // Cleared before the action runs, since the action may change the list. A release outside the
    // button cancels it but still counts as handled.
    const int pressed = std::exchange(pressed_, -1);
    if (pressed == buttonAt(event.position)) {
        const std::function<void()> action = buttons_[pressed].action;  // a copy, since it may replace the buttons
        action();
    }
    return true;
}

void Buttons::paint(Canvas& canvas) const {
    for (int i = 0; i < base::countOf(buttons_); ++i) {
        const Button& button = buttons_[i];
        const Colors& colors = button.look == Look::Primary ? kPrimary : kPlain;
        Rect face = button.box;
        // For a box from 100 to 160 the face covers 100 to 155 and the edge 105 to 160. A held
        // face moves onto the edge, so neither leaves the box.
        face.height -= kEdgeHeight;
        const Rect edge{face.x, face.y + kEdgeHeight, face.width, face.height};
        if (i == pressed_) face = edge;

        canvas.fillRoundedRect(edge, kRadius, colors.edge);
        canvas.fillRoundedRect(face, kRadius, colors.face);
        if (!button.label.empty()) canvas.drawText(button.label, face.center(), kLabelStyle, {}, {0.5F, 0.5F});
    }
}

}  // namespace engine
