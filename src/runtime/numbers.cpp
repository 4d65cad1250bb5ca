/*
 * Draws random whole numbers and does approximate plane geometry. A step towards a goal first
 * becomes a whole-degree direction in getArcTan, and getRadiusPos then turns that into an offset,
 * so the rounding of both adds up. Distances come from an iterated square root that stops early.
 * The random numbers share the one generator that seedRandom sets.
 */
#include "runtime/numbers.h"

#include <cmath>
#include <cstdlib>

namespace {

// Not quite pi: paths and effects are tuned to this value.
double radians(double degrees) { return degrees * 3.1459 / 180; }

// The whole degree, below 90, whose tangent is nearest to `slope`.
int degreesOfSlope(double slope) {
    const auto error = [&](int degrees) { return std::abs(slope - std::tan(radians(degrees))); };
    // The tangent grows up to 89, so the error falls until the nearest degree and the walk can
    // stop there. 90 is not tried: with this radians() it lies past the quarter turn, where the
    // tangent is negative.
    int degrees = 0;
    while (degrees < 89 && error(degrees) > error(degrees + 1)) ++degrees;
    return degrees;
}

}  // namespace

void seedRandom(long seed) { srand48(seed); }

int ranDom(int low, int high) {
    if (low == high) return high;
    if (high < low) return 0;
    // ranDom(3, 5) takes a remainder by 3, which is 0 to 2, and adds 3. The cast widens the
    // subtraction where long is larger than int.
    return static_cast<int>(low + lrand48() % (static_cast<long>(high) - low + 1));
}

// `guess` must not be 0, as the first step divides by it. For 25 from 1 the steps are 13, 7.46,
// 5.41 and 5.02, whose square is near enough.
double Newton_Raphson(double square, double guess) {
    constexpr int kMostSteps = 200;  // a huge square never comes within the tolerance
    double root = guess;
    for (int step = 0; step < kMostSteps; ++step) {
        root = (square / root + root) / 2;
        if (std::abs(root * root - square) < 0.5) break;
    }
    return root;
}

float getRadiusSpeed(float x1, float y1, float x2, float y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Equal points give 0.5 and not 0: from 1 the root is halved to 0.5, whose square is already
    // within the tolerance.
    return static_cast<float>(Newton_Raphson(dx * dx + dy * dy, 1));
}

float getArcTan(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // A vertical line would divide by zero below. Equal points count as down, 0.
    if (dx == 0) return dy < 0 ? 180 : 0;
    // The angle away from the horizontal, positive downwards. For (1, 1) it is 45, giving 90 - 45
    // = 45; for (-1, 1) it gives 270 + 45 = 315.
    const int fromLevel = degreesOfSlope(std::abs(dy / dx)) * (dy > 0 ? 1 : -1);
    return dx > 0 ? 90 - fromLevel : 270 + fromLevel;
}

PointF getRadiusPos(float x, float y, float radius, float degrees) {
    // Clamped, not wrapped: 360 becomes 359 and a negative direction becomes 0.
    const double angle = radians(std::clamp(degrees, 0.0f, 359.0f));
    xRadius = {static_cast<float>(x + radius * std::sin(angle)), static_cast<float>(y + radius * std::cos(angle))};
    return xRadius;
}

Point stepToward(Point from, Point goal, float length) {
    const PointF step = getRadiusPos(0, 0, length, getArcTan(from.x, from.y, goal.x, goal.y));
    // The cast drops the fraction, so a length of 1 at 45 degrees moves by 0 on both axes.
    return {static_cast<int>(step.x), static_cast<int>(step.y)};
}
