#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/input.h"

namespace engine {

class Node;
class Overlay;

// Offers each event to the overlays, the topmost first, and turns what they leave into the game's touches and keys.
class InputRouter {
public:
    void setTouchListener(TouchListener listener) { touches_ = std::move(listener); }
    void setKeyReleasedListener(std::function<void(Key)> listener) { keyReleased_ = std::move(listener); }
    void setWheelListener(WheelListener listener) { wheel_ = std::move(listener); }

    void route(const InputEvent& event, Node& scene, float screenHeight);
    void cancelTouches();
    void forget(const Overlay& overlay);

private:
    struct Finger {
        Vec2 location;
        bool isGames = false;
        Overlay* overlay = nullptr;  // that took the press, while it lives
    };

    bool offer(const InputEvent& event, Node& scene);
    void press(const InputEvent& event, Node& scene, Vec2 location);
    void follow(const InputEvent& event, Vec2 location);
    std::vector<Touch> gameTouches() const;

    TouchListener touches_;
    std::function<void(Key)> keyReleased_;
    WheelListener wheel_;
    std::map<int, Finger> fingers_;  // those that are down
    std::set<Key> takenKeys_;
    std::vector<Overlay*> candidates_;  // still to be asked about the current event, the topmost last
};

}  // namespace engine
