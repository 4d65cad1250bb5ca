/*
 * Sends window events to overlays or to the game's listeners. Presses, wheel turns, keys and text
 * are offered to the visible overlays, the last drawn first, until one takes them. Presses, wheel
 * turns and key releases that no overlay wants reach the listeners. `fingers_` remembers who got
 * each press, so its moves and release go straight there without a new offer, while `takenKeys_`
 * swallows the release of a key whose press was taken.
 */
#include "engine/input_router.h"

#include <array>

#include "engine/overlay.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Parents come before their children, as in drawing, so the back of the list is the topmost. A
// hidden node hides its whole subtree from input.
void collectOverlays(Node& node, std::vector<Overlay*>& overlays) {
    if (!node.isVisible()) return;
    if (auto* overlay = dynamic_cast<Overlay*>(&node)) overlays.push_back(overlay);
    for (const auto& child : node.children()) collectOverlays(*child, overlays);
}

void tell(const std::function<void(Touches)>& listener, Touches touches) {
    if (listener && !touches.empty()) listener(touches);
}

}  // namespace

void InputRouter::route(const InputEvent& event, Node& scene, float screenHeight) {
    const Vec2 location = Transform::upsideDown(screenHeight).apply(event.position);
    switch (event.kind) {
        case Kind::Press: press(event, scene, location); break;
        case Kind::Move:
        case Kind::Release: follow(event, location); break;
        case Kind::Wheel:
            if (!offer(event, scene) && fingers_.empty() && wheel_) wheel_(location, event.wheel);
            break;
        case Kind::KeyDown:
            if (offer(event, scene)) takenKeys_.insert(event.key);
            break;
        case Kind::KeyUp: {
            const bool wasTaken = takenKeys_.erase(event.key) > 0;
            if (!wasTaken && !offer(event, scene) && keyReleased_) keyReleased_(event.key);
            break;
        }
        default: offer(event, scene);
    }
}

bool InputRouter::offer(const InputEvent& event, Node& scene) {
    candidates_.clear();
    collectOverlays(scene, candidates_);
    while (!candidates_.empty()) {
        Overlay* overlay = candidates_.back();
        candidates_.pop_back();
        // Noted before the call, so that `forget` can clear it if the overlay is destroyed inside
        // its own `onInput`.
        if (event.kind == Kind::Press) fingers_[event.finger].overlay = overlay;
        if (overlay->onInput(event)) return true;
    }
    return false;
}

void InputRouter::press(const InputEvent& event, Node& scene, Vec2 location) {
    fingers_[event.finger] = {location};
    if (offer(event, scene)) return;
    // A new entry also drops the pointer to the last overlay that refused.
    fingers_[event.finger] = {location, true};
    tell(touches_.began, std::array{Touch{event.finger, location}});
}

void InputRouter::follow(const InputEvent& event, Vec2 location) {
    const auto found = fingers_.find(event.finger);
    if (found == fingers_.end()) return;
    found->second.location = location;
    // A copy, because a release erases the entry and a callback may change the map.
    const Finger finger = found->second;
    if (event.kind == Kind::Release) fingers_.erase(found);

    if (!finger.isGames) {
        if (finger.overlay) finger.overlay->onInput(event);
    } else if (event.kind == Kind::Release) {
        tell(touches_.ended, std::array{Touch{event.finger, location}});
    } else {
        tell(touches_.moved, gameTouches());
    }
}

std::vector<Touch> InputRouter::gameTouches() const {
    std::vector<Touch> touches;
    for (const auto& [id, finger] : fingers_) {
        if (finger.isGames) touches.push_back({id, finger.location});
    }
    return touches;
}

void InputRouter::cancelTouches() {
    const std::vector<Touch> touches = gameTouches();
    // Cleared before the listener runs; later moves and releases of these fingers find no entry
    // and are ignored.
    fingers_.clear();
    tell(touches_.cancelled, touches);
}

void InputRouter::forget(const Overlay& overlay) {
    // An overlay may be destroyed while `offer` is still working through this list.
    std::erase(candidates_, &overlay);
    for (auto& [id, finger] : fingers_) {
        if (finger.overlay == &overlay) finger.overlay = nullptr;
    }
}

}  // namespace engine
