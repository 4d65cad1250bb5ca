#pragma once

// Chance and plane geometry. A direction is in degrees: 0 points down the screen, 90 right, 180 up and 270 left.

#include "runtime/common.h"

struct PointF {
    float x = 0;
    float y = 0;
};

inline PointF toPointF(Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

// The point that getRadiusPos gave last.
inline base::Record<PointF> xRadius;

void seedRandom(long seed);

// From `low` to `high`, both included; 0 when `high` is below `low`.
int ranDom(int low, int high);

// One element of a container that is not empty.
template <class Container>
decltype(auto) randomElement(Container& container) {
    return container[ranDom(0, countOf(container) - 1)];
}

// Entry `step` of an animation's table; its last entry from there on.
template <class Container>
constexpr auto curveAt(const Container& curve, int step) {
    return curve[std::clamp(step, 0, countOf(curve) - 1)];
}

// A rough square root: its square is within 0.5 of `square`.
double Newton_Raphson(double square, double guess);

// The distance between two points, as rough as Newton_Raphson.
float getRadiusSpeed(float x1, float y1, float x2, float y2);

// The direction from the first point to the second, in whole degrees.
float getArcTan(float x1, float y1, float x2, float y2);

// The point at `radius` from (x, y) in a direction.
PointF getRadiusPos(float x, float y, float radius, float degrees);

// What a move of `length` from `from` towards `goal` adds to a position, in whole pixels.
Point stepToward(Point from, Point goal, float length);
