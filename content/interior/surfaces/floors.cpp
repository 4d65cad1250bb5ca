// Floor tiles. Small zooms skip pixels, so their lines are wide and soft.
#include "interior/surfaces/surface.h"
#include "kit/lights.h"
#include "kit/random.h"

namespace content {
namespace {

// Paints floor patterns on a flat square of 48 by 48, which tile() passes to floorTile(). There
// the square is drawn into a swatch and repeated, so whatever lies outside 0 to 48 is cut off, not
// carried over. A pattern therefore has to fit itself: what crosses one edge must come back at the
// opposite one, or keep clear of the edges. Random details use fixed seeds, so that a tile's
// picture does not change from one drawing to the next.
constexpr Rect kSquare{0, 0, kTile, kTile};
constexpr Point kMiddle = kSquare.center();

// A polished slab, brightest at its far corner.
void polished(Canvas& canvas, Rect area, Color color, double rounding = 1.5) {
    canvas.fill(rounded(area, rounding),
                linear(area.at(0, 0), area.at(1, 1), {{0, color.lighter(0.12)}, {0.5, color}, {1, color.darker(0.1)}}));
}

void speckle(Canvas& canvas, Color color, int count, double radius, int seed) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Centres keep 2 from the edges, more than the largest radius in use (1.3), so no dot is
        // cut at a seam. The braces also fix the order of the two random calls: x, then y.
        const Point at{random.between(2, kTile - 2), random.between(2, kTile - 2)};
        canvas.fill(circle(at, radius * random.between(0.6, 1)), color);
    }
}

// One full wave across the tile.
Path ripple(double y) { return svg("M-24 0 Q-12 5 0 0 Q12 -5 24 0 Q36 5 48 0 Q60 -5 72 0").moved({0, y}); }

void plain(const Fixture& fixture, Canvas& canvas) {
    const Color slab = fixture.main.mixed(kLavender, 0.42);
    canvas.fill(slab.mixed(fixture.trim, 0.4));
    polished(canvas, kSquare.inset(0.9), slab, 2);
    // i % 2 and i / 2 visit the corners (0, 0), (1, 0), (0, 1) and (1, 1). A quarter of each star
    // lies on this tile, and the neighbours add the rest.
    for (int i = 0; i < 4; ++i) canvas.fill(star(kSquare.at(i % 2, i / 2), 9, 5, 4), fixture.trim.lighter(0.15));
}

void checker(const Fixture& fixture, Canvas& canvas) {
    for (int i = 0; i < 4; ++i) {
        const Color color = i == 0 || i == 3 ? fixture.main : fixture.trim.mixed(fixture.main, 0.2);
        // Nothing is painted below the cells, so their corners are all but square. The default
        // rounding would leave small gaps where they meet.
        polished(canvas, kSquare.cell(i % 2, 2, i / 2, 2), color, 0.01);
    }
}

void light(const Fixture& fixture, Canvas& canvas) {
    const Color color = fixture.main;
    const Path pane = rounded(kSquare.inset(2), 4);
    canvas.fill(color.darker(fixture.lit ? 0.35 : 0.75));
    if (fixture.lit) {
        // The pane's corners are about 22 * 1.41 = 31 from the middle, so a radius of 32 spreads
        // the gradient over the whole pane.
        canvas.fill(pane, radial(kMiddle, 32, {{0, fixture.trim}, {0.5, color.lighter(0.5)}, {1, color}}));
    } else {
        canvas.fill(
            pane, radial(kMiddle, 32, {{0, color.lighter(0.15)}, {0.55, color.darker(0.14)}, {1, color.darker(0.4)}}));
    }
    canvas.stroke(rounded(kSquare.inset(8), 3), fixture.trim.alpha(fixture.lit ? 0.7 : 0.28), 2);
}

void grid(const Fixture& fixture, Canvas& canvas) {
    polished(canvas, kSquare, fixture.main, 0.01);
    const double strength = fixture.lit ? 1.8 : 1;
    // Half of each stroke falls on this tile and half outside it. The layers add up to a glow:
    // three within 2.5 of the edge, two up to 4 and one up to 6.
    for (const double width : {12.0, 8.0, 5.0})
        canvas.stroke(rectangle(kSquare), fixture.trim.alpha(0.05 * strength), width);
    canvas.stroke(rectangle(kSquare), fixture.trim.alpha(0.3 * strength), 2.4);
}

void planks(const Fixture& fixture, Canvas& canvas) {
    // Where each row is cut. With one joint to a row, a plank is 48 long and runs on over the
    // tile's edge.
    constexpr std::array kJoints = {10, 34, 20};
    const Color wood = fixture.main.darker(0.1);
    canvas.fill(wood.darker(0.3));
    for (int row = 0; row < 3; ++row) {
        // The inset is only across the rows. The dark base shows in gaps of 1.4, while the planks
        // reach both side edges and go on next door.
        const Rect plank = kSquare.cell(0, 1, row, 3).inset(0, 0.7);
        canvas.fill(rectangle(plank), wood.mixed(fixture.trim, 0.09 * row));
        canvas.stroke(line(plank.at(0.1 + 0.2 * row, 0.35), plank.at(0.5 + 0.2 * row, 0.35)), wood.darker(0.1), 1.4);
        canvas.stroke(line(plank.at(0.5 - 0.2 * row, 0.7), plank.at(0.9 - 0.2 * row, 0.7)), wood.lighter(0.16), 1.4);
        canvas.fill(rectangle({kJoints[row], plank.y, 1.5, plank.h}), wood.darker(0.22));
    }
}

void stones(const Fixture& fixture, Canvas& canvas) {
    // These cover the square exactly: 504 + 560 + 510 + 620 + 110 = 2304 = 48 * 48. If one
    // changes, its neighbours must follow, or the dark base shows as a hole.
    constexpr std::array<Rect, 5> kStones{
        {{0, 0, 28, 18}, {28, 0, 20, 28}, {0, 18, 17, 30}, {17, 28, 31, 20}, {17, 18, 11, 10}}};
    Random random(3);
    canvas.fill(fixture.trim.darker(0.6));
    for (const Rect stone : kStones) {
        polished(canvas, stone.inset(1.1), fixture.main.mixed(fixture.trim, random.between(0, 0.3)), 5);
    }
    canvas.stroke(svg("M33 4 L38 11 L36 16 L41 21"), fixture.main.darker(0.35), 1.4);
}

void sand(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(fixture.main.darker(0.04));
    // Waves 16 apart divide 48 evenly, so the step from 40 to the next tile's 8 is no different
    // from the others.
    for (const double y : {8, 24, 40}) {
        canvas.stroke(ripple(y + 2), fixture.main.darker(0.09), 3);
        canvas.stroke(ripple(y), fixture.trim.alpha(0.35), 2.5);
    }
    speckle(canvas, fixture.trim, 8, 1, 4);
    speckle(canvas, fixture.main.darker(0.22), 7, 0.9, 5);
}

void water(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(fixture.main.mixed(kBlue, 0.4));
    for (const double y : {6, 30}) {
        canvas.stroke(ripple(y + 4), fixture.main, 8);
        canvas.stroke(ripple(y), fixture.trim.alpha(fixture.lit ? 0.2 : 0.55), 2);
        // 12 is half the distance between the waves, so these lines lie at 18 and 42, between
        // those at 6 and 30. As the latter fade when lit, the highlights seem to move.
        if (fixture.lit) canvas.stroke(ripple(y + 12), fixture.trim.alpha(0.8), 2.4);
    }
}

void waffle(const Fixture& fixture, Canvas& canvas) {
    const Color baked = fixture.main.mixed(kOrange, 0.12);
    canvas.fill(baked);
    for (int i = 0; i < 4; ++i) {
        // Dents of 17 leave ridges of 7. At the tile's edge two halves of 3.5 make up a ridge.
        const Path dent = rounded(kSquare.cell(i % 2, 2, i / 2, 2).inset(3.5), 3);
        canvas.fill(dent, baked.mixed(fixture.trim, 0.2));
        canvas.innerGlow(dent, fixture.trim.alpha(0.45), 2, {2, 2});
    }
}

void carpet(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(fixture.main);
    speckle(canvas, fixture.main.lighter(0.07), 60, 1.3, 6);
    // The tips touch the middle of each side, so neighbouring diamonds join into a lattice.
    canvas.stroke(polygon({{24, 0}, {48, 24}, {24, 48}, {0, 24}}), fixture.trim.alpha(0.25), 2);
    canvas.fill(star(kMiddle, 8, 3, 4), fixture.trim.alpha(0.85));
}

void marble(const Fixture& fixture, Canvas& canvas) {
    const Color stone = fixture.main.darker(0.1);
    polished(canvas, kSquare, stone, 0.01);
    // The veins end inside the square, so none breaks off at a seam.
    const Path veins = svg("M2 30 Q12 26 17 17 Q22 11 33 3 M17 17 Q27 22 30 33 Q34 40 45 42");
    canvas.stroke(veins, stone.darker(0.2).alpha(0.2), 4);
    canvas.stroke(veins, stone.darker(0.3).alpha(0.3), 1.3);
    canvas.stroke(rectangle(kSquare), fixture.trim.darker(0.12), 2.4);
    for (int i = 0; i < 4; ++i) canvas.fill(star(kSquare.at(i % 2, i / 2), 8, 4, 4), fixture.trim.darker(0.2));
}

void stars(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(fixture.main.darker(0.2));
    halo(canvas, kMiddle, 24, kViolet.alpha(0.25));
    canvas.stroke(rectangle(kSquare), fixture.trim.alpha(0.14), 2);
    // The seed is the same lit or not: the dots stay in place and only brighten.
    speckle(canvas, kWhite.alpha(fixture.lit ? 0.8 : 0.35), 6, 1.1, 8);
    sparkle(canvas, {32, 16}, fixture.lit ? 7 : 3, fixture.trim);
}

// Taking the pattern as a template argument makes each tile a plain function of the fixture alone,
// as the table needs.
template <void (*Pattern)(const Fixture&, Canvas&)>
void tile(const Fixture& fixture) {
    floorTile(fixture, [&](Canvas& canvas) { Pattern(fixture, canvas); });
}

const Models kModels{
    {"tile-plain", tile<plain>},   {"tile-checker", tile<checker>}, {"tile-light", tile<light>},
    {"tile-grid", tile<grid>},     {"tile-planks", tile<planks>},   {"tile-stones", tile<stones>},
    {"tile-sand", tile<sand>},     {"tile-water", tile<water>},     {"tile-waffle", tile<waffle>},
    {"tile-carpet", tile<carpet>}, {"tile-marble", tile<marble>},   {"tile-stars", tile<stars>},
};

}  // namespace
}  // namespace content
