#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/geometry.h"

namespace engine {

enum class Key {
    None = 0,
    Back = 6,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Paste
};

// What the player does, as the window reports it and as overlays see it.
struct InputEvent {
    enum class Kind {
        Press,        // position, finger
        Move,         // position, finger; only while the finger is down
        Release,      // position, finger
        Wheel,        // position, wheel
        KeyDown,      // key; repeats while it is held
        KeyUp,        // key
        Text,         // text: typed, or committed by the input method
        Composition,  // text: what the input method is still composing; empty when nothing
        FileDropped,  // text: the path
    };

    Kind kind = Kind::Press;
    Vec2 position;  // design pixels from the top left
    int finger = 0;
    float wheel = 0;  // notches, positive away from the player
    Key key = Key::None;
    std::string text;
};

struct Touch {
    int id = 0;
    Vec2 location;  // scene coordinates: y grows upwards
};

using Touches = std::span<const Touch>;

// `moved` gets all fingers that are down, the others only those concerned.
struct TouchListener {
    std::function<void(Touches)> began;
    std::function<void(Touches)> moved;
    std::function<void(Touches)> ended;
    std::function<void(Touches)> cancelled;
};

// The wheel over a point of the scene (y grows upwards), in notches, positive away from the player. It comes only while
// no finger is down.
using WheelListener = std::function<void(Vec2 location, float notches)>;

}  // namespace engine
