/*
 * Gives access to a pose's smoothly changing numbers as one flat list, and swaps a pose left for
 * right.
 */
#include "figures/pose.h"

#include <utility>

namespace content {

std::array<double*, kPoseNumberCount> numbersOf(Pose& pose) {
    std::array<double*, kPoseNumberCount> numbers{&pose.lift, &pose.lean,  &pose.bend,  &pose.twist,  &pose.head,
                                                  &pose.nod,  &pose.roll,  &pose.spin,  &pose.elbows, &pose.knees,
                                                  &pose.tip,  &pose.markX, &pose.markUp};
    // The 13 single numbers come first, then five points of three make 28. The pointers lead into
    // the caller's pose and last only as long as it does.
    auto next = numbers.begin() + 13;
    auto& [left, right] = pose.sides;
    for (Vec3* point : {&pose.body, &left.hand, &left.foot, &right.hand, &right.foot}) {
        for (double* number : {&point->side, &point->up, &point->forward}) *next++ = number;
    }
    return numbers;
}

Pose mirrored(Pose pose) {
    std::swap(pose.sides[0], pose.sides[1]);
    // Hands and feet count outwards, so swapping the sides is enough for them.
    for (double* number : {&pose.body.side, &pose.lean, &pose.twist, &pose.head, &pose.roll, &pose.spin, &pose.tip}) {
        *number = -*number;
    }
    if (pose.mark == Prop::Sparkle) pose.markX = -pose.markX;  // it goes with a hand or a foot
    return pose;
}

}  // namespace content
