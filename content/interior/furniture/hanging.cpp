// What hangs above the guests' heads, from a ceiling that is not drawn.
#include "interior/furniture/parts.h"

namespace content {
namespace {

// The models are placed around this height, with offsets from kMiddle, so changing it moves them
// together.
constexpr double kHangingHeight = 205;
constexpr Vec kMiddle = up(kHangingHeight);

// Runs straight up on the canvas from the projected point, where a smaller y is higher, to y -275.
// The upper half fades to nothing, so no ceiling is needed. Call it before drawing the body, which
// then covers the lower end.
void wire(const Fixture& f, Vec from) {
    const Point low = f.project(from);
    const Point high{low.x, -kHangingHeight - 70};
    f.canvas.stroke(line(low, high), linear(low, high, {{0.5, kSteel}, {1, kSteel.alpha(0)}}), 1.6);
}

void mirrorBall(const Fixture& f) {
    constexpr double kRadius = 27;
    constexpr int kBands = 9;
    wire(f, kMiddle);
    f.upright(kMiddle, [&](Canvas& c) {
        rays(c, {}, 66, kGlass.alpha(f.lit ? 0.9 : 0.35), 10);
        patch(c, slab(9, 7, 2).moved({0, -kRadius - 1}), kSteel);
        c.outlined(disc(kRadius), kDusk, kInk, kSolidOutline);
        // Maps a grid corner to the visible half of the sphere. The band gives the latitude from
        // -90 to 90 and the column a turn from 0 to 180 degrees, right to left. The factors 0.96
        // and 0.26 are about the cosine and sine of 15 degrees, which tilts the ball. Band 3 has
        // latitude -30 and radius 23.4, so its ends lie at y -13 while its middle sags to about
        // -7.
        const auto corner = [&](int column, int band) {
            const Point level = polar(kRadius, 180.0 * band / kBands - 90);
            const Point turn = polar(level.x, 180.0 * column / kBands);
            return Point{turn.x, level.y * 0.96 + turn.y * 0.26};
        };
        // The seed depends on f.lit alone, so the facets change with the light and not with the
        // row. Draws are taken in sequence, so one more or fewer reshuffles the facets after it.
        Random random(f.lit ? 2 : 1);
        for (int i = 0; i < kBands * kBands; ++i) {
            const auto [column, band] = std::pair(i % kBands, i / kBands);
            // Neighbors share corners, since column + 1 and band + 1 run up to kBands and close
            // the grid without gaps.
            const Path facet = polygon({corner(column, band), corner(column + 1, band), corner(column + 1, band + 1),
                                        corner(column, band + 1)});
            const Color tint =
                random.chance(0.3) ? random.pick(kNeon).lighter(0.45) : f.main.lighter(random.between(0, 1));
            // Shading rises from -0.025 at the upper left facet to 0.375 at the lower right one,
            // as if lit from the upper left, where the sparkle sits.
            c.outlined(facet, tint.darker(0.025 * (band + kBands - column) - 0.05), kDusk, 0.5);
        }
        sparkle(c, {-11, -12}, 10);
    });
    for (const Vec spark : {Vec{0, 30, 24}, {0, -34, -32}, {0, 18, -18}}) f.glint(kMiddle + spark, 12);
}

void spotRig(const Fixture& f) {
    const Vec bar = kMiddle + up(22);
    for (const double y : {-26, 26}) wire(f, bar + Vec{0, y, 0});
    truss(f, bar + Vec{0, -34, 0}, bar + Vec{0, 34, 0}, kSteel);
    for (const auto& [y, color] : {std::pair{-23, kPink}, {0, f.trim}, {23, kYellow}}) {
        f.upright(bar + Vec{0, y, -14}, [&](Canvas& c) {
            // Turns the outer lamps about 16 degrees in opposite directions and leaves the middle
            // one straight. The beam, housing and lens that follow all turn with it.
            c.rotate(-y * 0.7);
            beam(c, {0, 6}, {0, 104}, 58, color.alpha(f.lit ? 2 : 0.9));
            cel(c, svg("M-6 -9 Q0 -13 6 -9 L9 9 H-9 Z"), f.main.lighter(0.15));
            halo(c, {0, 10}, 16, color.alpha(f.lit ? 1 : 0.6));
            c.outlined(ellipse({0, 9}, 7, 3), color.lighter(0.75), color, 1.4);
        });
    }
}

// The largest lantern comes last in the list because it hangs in front and has to cover the
// others.
void lanterns(const Fixture& f) {
    for (const auto& [offset, radius, color] :
         {std::tuple{Vec{0, 22, 30}, 13.0, kPink}, {{0, -24, 6}, 14.0, f.trim}, {{0, 2, -8}, 20.0, f.main}}) {
        wire(f, kMiddle + offset);
        f.shine(kMiddle + offset, radius * 2.1, color);
        f.upright(kMiddle + offset, [&](Canvas& c) {
            // The strip is 2.1 radii high and the paper drawn over it only 1.8, so just the caps
            // at top and bottom stay visible, 3 units each for a radius of 20.
            patch(c, slab(radius * 0.8, radius * 2.1, 2), kCocoa);
            c.outlined(ellipse({}, radius, radius * 0.9), radial({}, radius, kYellow.lighter(f.lit ? 1 : 0.4), color),
                       color.darker(0.6), 1.1);
            for (const double rib : {0.3, 0.7})
                c.stroke(ellipse({}, radius * rib, radius * 0.9), color.darker(0.3).alpha(0.5), 0.8);
        });
    }
}

void batMobile(const Fixture& f) {
    // The offsets are in scene units and stay unscaled. Only the bat itself grows, by
    // c.scale(size), and the largest is drawn last.
    for (const auto& [offset, size] : {std::pair{Vec{0, 26, 34}, 0.9}, {{0, -28, 4}, 1.0}, {{0, 6, -12}, 1.45}}) {
        wire(f, kMiddle + offset);
        f.upright(kMiddle + offset, [&](Canvas& c) {
            c.scale(size);
            c.glow(batShape(), f.trim.lighter(0.3), 5, 1.5);
            c.outlined(batShape(), downward(f.trim, f.main), kInk, 0.9);
            c.fill(bothSides(circle({2, -0.5}, 1.3)), kYellow);
        });
    }
}

void cloud(const Fixture& f) {
    wire(f, kMiddle);
    f.upright(kMiddle, [&](Canvas& c) {
        for (const Point drop : {Point{-22, 34}, {0, 44}, {22, 30}}) {
            // The threads start at the middle of the cloud, and the puffs drawn afterwards hide
            // their upper ends.
            c.stroke(line({drop.x, 0}, drop), kLinen, 0.8);
            cel(c, star(drop, 8, 4, 5, 1.2), drop.x == 0 ? kYellow : f.trim, 1);
        }
        const Path puffs = circle({-26, 2}, 13) + circle({-11, -10}, 17) + circle({12, -7}, 16) + circle({28, 3}, 12) +
                           pill({-30, -2, 60, 19});
        c.outlined(puffs, across(f.main.lighter(0.35), f.trim.lighter(0.35)), f.main.darker(0.5), kSolidOutline);
        c.innerGlow(puffs, kWhite.alpha(0.8), 4, {1, 3});
        c.stroke(bothSides(arc({9, 2}, 3, 20, 160)) + arc({0, 6}, 2.5, 20, 160), kInk, 1.3);
    });
}

void chandelier(const Fixture& f) {
    // Draws half a ring of four arms around the direction from. The two calls put the far half,
    // 225, before the column and the near half, 45, after it, so that the column stands between
    // them.
    const auto arms = [&](double radius, double height, double from) {
        for (int i = 0; i < 4; ++i) {
            const Vec tip = kMiddle + around(radius, from + spread(i, 4, 180), height);
            const Point hub = f.project(kMiddle + up(height - 4));
            // The control point lies 22 below the tip, which makes the arm dip after the hub and
            // rise to its candle.
            cord(f.canvas, Path().moveTo(hub).quadTo(f.project(tip + up(-22)), f.project(tip)), f.main, 1.8);
            f.upright(tip + up(-17), [](Canvas& c) { patch(c, polygon({{0, -6}, {3, 1}, {0, 6}, {-3, 1}}), kGlass); });
            f.lathe(tip, {{1.5, 0}, {3.6, 2}}, f.main);
            candle(f, tip + up(2), 8);
        }
    };
    wire(f, kMiddle);
    f.shine(kMiddle, 60, f.main);
    arms(29, -6, 225);
    f.lathe(kMiddle + up(-26), {{0.5, 0}, {6, 8}, {2, 15}, {5, 22}, {1.5, 32}, {1.5, 50}, {5, 54}, {1, 60}}, f.main);
    arms(29, -6, 45);
    for (const Vec spark : {Vec{0, 30, -8}, {0, -26, -36}, {0, 0, 28}}) f.glint(kMiddle + spark, 10);
}

void planet(const Fixture& f) {
    constexpr double kTilt = -16;
    // Half of the ring, flattened, tilted and moved to the projected middle, since this neon call
    // takes a path on the canvas. The half from 180 is the upper one and goes behind the ball, the
    // half from 0 in front.
    const auto orbit = [&](double from) {
        return arc({}, 46, from, from + 180).scaled(1, 0.28).rotated(kTilt).moved(f.project(kMiddle));
    };
    wire(f, kMiddle);
    f.shine(kMiddle, 52, f.main);
    f.neon(orbit(180), f.trim, 4);
    f.ball(kMiddle, 26, f.main);
    f.upright(kMiddle, [&](Canvas& c) {
        // The bands reach 28 to either side, so the clip ends them at the edge of the ball.
        c.clip(disc(26));
        c.rotate(kTilt);
        for (const double y : {-17, -6, 15}) c.stroke(svg("M-28 0 Q0 10 28 0").moved({0, y}), kPink.alpha(0.5), 4);
    });
    f.neon(orbit(0), f.trim, 4);
    f.ball(kMiddle + Vec{0, -36, 6}, 5, kCyan);
    f.glint(kMiddle + Vec{0, 34, -8}, 8);
}

const Models kModels{{"mirror-ball", mirrorBall}, {"spot-rig", spotRig}, {"lantern", lanterns},
                     {"bats", batMobile},         {"cloud", cloud},      {"chandelier", chandelier},
                     {"planet", planet}};

}  // namespace
}  // namespace content
