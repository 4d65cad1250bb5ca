#pragma once

// A figure's attitude at one moment. Lengths are pixels, angles degrees, positive clockwise in the front view.

#include <array>

namespace content {

// In the figure's own directions. For a hand or a foot `side` counts outwards, otherwise to the figure's left.
struct Vec3 {
    double side = 0;
    double up = 0;
    double forward = 0;
};

enum class Grip { Fist, Open, Point, Vee, Thumb };
constexpr int kGripCount = 5;

// What a hand holds, or, from Heart on, a sign that floats beside the figure.
enum class Prop {
    None,
    Glass,
    Shaker,
    Bottle,
    Ticket,
    Coin,
    Phone,
    Microphone,
    GlowStick,
    Rose,
    Pompom,
    Scarf,
    Fan,
    Heart,
    Note,
    Sparkle,
    Anger,
    Sweat,
    Snore,
    Alert,
    Swirl,
};
constexpr int kPropCount = 21;

struct BodySide {
    Vec3 hand{9, -29, 1};  // from the shoulder; an arm reaches 31
    Vec3 foot;             // from where it stands at rest
    Grip grip = Grip::Fist;
    Prop held = Prop::None;
};

struct Pose {
    std::array<BodySide, 2> sides;  // left, right
    Vec3 body;                      // of the hips, from where they are at rest
    double lift = 0;                // raises feet and all
    double lean = 0;                // of the upper body, sideways
    double bend = 0;                // of the upper body, forwards
    double twist = 0;               // brings the left shoulder forward
    double head = 0;                // tilt
    double nod = 0;                 // lowers the head
    double roll = 0;                // turns the whole picture about the hips
    double spin = 0;                // around the upright axis; from 90 on the figure shows its other side
    double elbows = -0.6;           // whether they point up (1) or down (-1)
    double knees = 0.15;            // whether they point outwards (1) or inwards (-1)
    double tip = 0;                 // of what the hands hold
    Prop mark = Prop::None;
    double markX = 0;  // on the screen, from the feet
    double markUp = 0;
};

constexpr int kPoseNumberCount = 28;

// Everything in a pose that changes smoothly.
std::array<double*, kPoseNumberCount> numbersOf(Pose& pose);

// Left for right.
Pose mirrored(Pose pose);

}  // namespace content
