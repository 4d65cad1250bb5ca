#pragma once

// Outlined solids in the club's isometric view. They are painted as they are asked for: from the back to the front.

#include <vector>

#include "kit/output.h"
#include "kit/palette.h"

namespace content {

constexpr double kTile = 48;  // a tile's edge, in floor units
constexpr double kSolidOutline = 1.3;

// Floor units: x runs to the lower left of the screen, y to the lower right, z up. One unit is one pixel sideways or
// up.
struct Vec {
    constexpr Vec() = default;
    constexpr Vec(Number auto px, Number auto py, Number auto pz) : x(px), y(py), z(pz) {}

    constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec operator*(double factor) const { return {x * factor, y * factor, z * factor}; }

    double x = 0;
    double y = 0;
    double z = 0;
};

constexpr Vec up(double height) { return {0, 0, height}; }

// A plane for flat shapes. On Top (facing up) a shape's x and y are the floor's. Front (facing +x) and Side (facing +y)
// are like a wall seen from before it: x to the right and y down.
enum class Face { Top, Front, Side };

// One point of a turned shape's profile.
struct Turn {
    constexpr Turn(Number auto r, Number auto z) : radius(r), height(z) {}

    double radius;
    double height;
};

// Shapes around the origin, for a face.
Path slab(double width, double height, double rounding = 0);
Path disc(double radius);
Path arch(double width, double height);  // stands on the origin, with a round top

class Scene {
public:
    // The floor's origin is the canvas's. A `turned` scene shows its solids from behind.
    explicit Scene(Canvas& target, bool lightsUp = false, bool turned = false)
        : canvas(target), lit(lightsUp), turned_(turned) {}

    Point project(Vec point) const;
    Path project(Face face, Vec origin, const Path& shape) const;

    // Draws parts that are listed from the rear to the front, starting with whichever end is further away.
    void inDepth(const std::vector<std::function<void()>>& parts) const;

    // Solids. `foot` is the middle of the underside.
    void extrude(Face face, Vec origin, const Path& shape, double depth, Color color) const;
    void box(Vec foot, Vec size, Color color, double rounding = 0) const;
    void cushion(Vec foot, Vec size, Color color) const;
    void cylinder(Vec foot, double radius, double height, Color color) const;
    void lathe(Vec foot, const std::vector<Turn>& profile, Color color) const;  // from the bottom up
    void ball(Vec center, double radius, Color color) const;
    void rod(const std::vector<Vec>& points, Color color, double width) const;

    // Flat things on a face, or standing upright and facing the viewer.
    void decal(Face face, Vec origin, const Drawing& draw) const;
    void paint(Face face, Vec origin, const Path& shape, const Paint& fill) const;
    void inlay(Face face, Vec origin, const Path& shape, Color color) const;  // with a thin outline
    void upright(Vec origin, const Drawing& draw) const;

    // Lights. They always shine, and flare when the scene is lit.
    void neon(const Path& onScreen, Color color, double width = 2.4) const;
    void neon(Face face, Vec origin, const Path& shape, Color color, double width = 2.4) const;
    void screen(Face face, Vec origin, const Path& shape, Color color) const;
    void bulb(Vec center, double radius, Color color) const;
    void shine(Vec center, double radius, Color color) const;
    void glint(Vec center, double radius) const;  // only when lit

    // On the floor, before all else.
    void shadow(const Path& ground) const;
    void pool(const Path& ground, Color light) const;

    Canvas& canvas;
    const bool lit;

private:
    Vec seen(Vec point) const { return turned_ ? Vec{-point.x, -point.y, point.z} : point; }

    bool turned_;
};

}  // namespace content
