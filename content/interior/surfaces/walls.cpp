// Wallpapers and outer walls. What crosses a pattern's left edge is drawn at its right edge too.
#include "interior/surfaces/surface.h"
#include "kit/lights.h"
#include "kit/random.h"

namespace content {
namespace {

constexpr Rect kWall{0, 0, kTile, kWallHeight};
constexpr double kDadoHeight = 66;
constexpr double kDadoTop = kWallHeight - kDadoHeight;

// Draws one strip across the full tile width, so it joins the same strip on the neighbouring tile.
// The building block for mouldings, dados and glows here.
void band(Canvas& canvas, double top, double height, const Paint& paint) {
    canvas.fill(rectangle({0, top, kTile, height}), paint);
}

// The shadow is a separate 4-unit band just below the moulding, so a 9-unit moulding at the top
// takes up 13 units. Draw it after whatever the shadow should fall on.
void moulding(Canvas& canvas, double top, double height, Color color) {
    band(canvas, top + height, 4, downward(kMidnight.alpha(0.35), kMidnight.alpha(0)));
    band(canvas, top, height, shaded(color));
}

// Patterns call this late, because the skirting covers the lowest 12 units of whatever was painted
// there, the dado included.
void corniceAndSkirting(Canvas& canvas, Color color) {
    moulding(canvas, 0, 9, color);
    moulding(canvas, kWallHeight - 12, 12, color.darker(0.2));
}

void dado(Canvas& canvas, Color color, Color rail) {
    band(canvas, kDadoTop, kDadoHeight, downward(color, color.darker(0.2)));
    // The inset starts 14 units below the top of the dado, clear of the rail and its shadow (6 +
    // 4), and is 66 - 33 = 33 high. That leaves 66 - 47 = 19 units below it, of which the skirting
    // takes 12, so 7 remain, the same margin as at the sides.
    const Path inset = rounded({7, kDadoTop + 14, kTile - 14, kDadoHeight - 33}, 2);
    // The lighter copy sits 1.5 units lower and is painted first, so only its bottom edge shows
    // past the panel, as a highlight.
    canvas.stroke(inset.moved({0, 1.5}), color.lighter(0.14), 2);
    canvas.outlined(inset, color.darker(0.14), color.darker(0.3), 1);
    moulding(canvas, kDadoTop, 6, rail);
}

void lightStrip(Canvas& canvas, double y, Color color) {
    // The glow is 52 high and strongest at its middle stop, which puts its brightest line exactly
    // at y, behind the tube.
    band(canvas, y - 26, 52, downward({{0, color.alpha(0)}, {0.5, color.alpha(0.4)}, {1, color.alpha(0)}}));
    // The tube runs a whole tile past both edges, so its ends never show and the light looks
    // continuous from tile to tile.
    neonTube(canvas, line({-kTile, y}, {2 * kTile, y}), color, 4);
}

// Rows of blocks, every other one shifted by half a block.
void masonry(Canvas& canvas, double width, double height, double rounding, Color color, Color tinge) {
    // The fixed seed gives the same shades at every build. One number is drawn per block, so a
    // change to the loops reshuffles the shades of the blocks that follow.
    Random random(11);
    for (int row = 0; row * height < kWallHeight; ++row) {
        for (double x = row % 2 * width / 2; x < kTile; x += width) {
            const Color shade = color.mixed(tinge, random.between(0, 1));
            // Insetting by 1 leaves a gap of 2 units between blocks, through which the caller's
            // background shows as mortar.
            const Path block = rounded(Rect{x, row * height, width, height}.inset(1), rounding);
            // A block that crosses the right edge comes back in at the left through the copy, with
            // the same shade. With a width of kTile, an odd row has one block starting at
            // mid-tile: its right half is cut off and the copy supplies the left half of the tile.
            canvas.fill(block + block.moved({-kTile, 0}), downward(shade.lighter(0.08), shade.darker(0.08)));
        }
    }
}

void plain(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(rectangle(kWall), downward(fixture.main.lighter(0.14), fixture.main.darker(0.12)));
    canvas.fill(rectangle({12, 0, 24, kWallHeight}), kWhite.alpha(0.045));
    for (int row = 0; row < 4; ++row) canvas.fill(star({24, 36 + 36 * row}, 6, 2.4, 4), kLavender.alpha(0.25));
    band(canvas, 0, 60, downward(kMagenta.alpha(0.35), kMagenta.alpha(0)));
    dado(canvas, fixture.trim, fixture.main.lighter(0.3));
    corniceAndSkirting(canvas, fixture.trim.lighter(0.08));
}

void brick(const Fixture& fixture, Canvas& canvas) {
    // This is the mortar colour, seen only in the gaps that masonry leaves, so it has to be
    // painted before the blocks.
    canvas.fill(fixture.main.mixed(fixture.trim, 0.4).darker(0.3));
    masonry(canvas, kTile / 2, 15, 1.5, fixture.main.lighter(0.05), fixture.main.darker(0.2));
    canvas.fill(rectangle(kWall), downward(kMidnight.alpha(0), kMidnight.alpha(0.25)));
    corniceAndSkirting(canvas, fixture.trim.darker(0.1));
}

void stone(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(fixture.main.darker(0.55));
    masonry(canvas, kTile, 30, 6, fixture.main.lighter(0.1), fixture.main.mixed(fixture.trim, 0.35));
    // The cracks stay between x = 12 and x = 31, so they need no second copy at the other edge.
    canvas.stroke(svg("M30 62 L26 70 L31 76 L28 86 M12 152 L17 160 L14 168"), fixture.main.darker(0.4), 1.5);
    band(canvas, kWallHeight - 90, 90, downward(fixture.trim.alpha(0), fixture.trim.lighter(0.15).alpha(0.55)));
    moulding(canvas, 0, 12, fixture.main.darker(0.2));
}

void neon(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(fixture.main.darker(0.4));
    // The inset leaves one unit of the darker background at each side, which makes a seam of two
    // units where tiles meet.
    canvas.fill(rectangle(kWall.inset(1, 0)), downward(fixture.main, fixture.main.darker(0.22)));
    band(canvas, kDadoTop, kDadoHeight, kMidnight.alpha(0.3));
    for (int bar = 0; bar < 4; ++bar) {
        // One entry per bar, so its length must match the loop's bar count.
        constexpr std::array kSteps = {2, 4, 5, 3};
        for (int step = 0; step < kSteps[bar]; ++step) {
            // Steps are stacked upwards from the skirting. The lowest ends 16 units above the
            // floor, 4 clear of the skirting, and the fifth starts at 21 + 32 = 53, still inside
            // the 66-unit dado. Opacity falls from 0.6 to 0.6 - 0.36 = 0.24 there, so more than
            // six further steps would turn it negative.
            canvas.fill(rectangle({2 + 12 * bar, kWallHeight - 21 - 8 * step, 8, 5}),
                        fixture.trim.alpha(0.6 - 0.09 * step));
        }
    }
    corniceAndSkirting(canvas, fixture.main.darker(0.35));
    // The strips come last so that their glow also lies over the cornice and the dado.
    lightStrip(canvas, 22, fixture.trim);
    lightStrip(canvas, kDadoTop, fixture.trim);
}

void stripes(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(rectangle(kWall), downward(fixture.main, fixture.main.darker(0.12)));
    for (const double x : {6, 30}) canvas.fill(rectangle({x, 0, 12, kWallHeight}), fixture.trim.alpha(0.42));
    dado(canvas, kWood, fixture.main);
    corniceAndSkirting(canvas, kWood);
}

void panel(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(rectangle(kWall), downward(fixture.main.darker(0.03), fixture.main.darker(0.2)));
    canvas.stroke(rounded({7, 26, kTile - 14, kDadoTop - 40}, 2), fixture.trim.alpha(0.35), 2);
    dado(canvas, fixture.trim.darker(0.12), fixture.trim.lighter(0.3));
    corniceAndSkirting(canvas, fixture.trim.darker(0.15));
}

void waves(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(rectangle(kWall),
                downward({{0, fixture.main.mixed(fixture.trim, 0.5)}, {0.3, fixture.main}, {0.58, rgb(0xFFD9C2)}}));
    band(canvas, 138, kWallHeight, fixture.trim.darker(0.15));
    // The crest holds three scallops of 48 units, from -48 to 96. Moved right by half a tile it
    // still reaches past both edges, so one path serves both kinds of row.
    const Path crest = svg("M-48 0 Q-24 16 0 0 Q24 16 48 0 Q72 16 96 0 V120 H-48 Z");
    for (int row = 0; row < 4; ++row) {
        // Each row is painted over the lower part of the one before it, so the loop must run from
        // the top down.
        canvas.outlined(crest.moved({row % 2 * kTile / 2, 150 + 19 * row}), fixture.trim.mixed(kMint, 0.17 * row),
                        kWhite.alpha(0.7), 2);
    }
    corniceAndSkirting(canvas, kCream);
}

void icing(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(rectangle(kWall), downward(fixture.main.lighter(0.25), fixture.main));
    for (const double y : {kDadoTop, kDadoTop + 28}) moulding(canvas, y, 9, fixture.trim);
    for (const double x : {12, 36})
        canvas.outlined(circle({x, kDadoTop + 2}, 4.5), shaded(kRed), kRed.darker(0.3), 0.8);
    Random random(2);
    for (int i = 0; i < 7; ++i) {
        // The remainder scatters the sprinkles without a visible slope: x runs 8, 21, 34, 15, 28,
        // 9, 22. It can't exceed 8 + 31 = 39, so a sprinkle 8 long stays inside the tile at any
        // angle.
        const Point at{8 + i * 13 % 32, 76 + 13 * i};
        canvas.fill(pill(Rect::around(at, 8, 3)).rotated(random.between(0, 180), at), random.pick(kNeon).lighter(0.5));
    }
    // The outline is at a height of 30 at both x = 0 and x = 48, so the drips join across tiles.
    // The longest ends near 62, above the first sprinkle at 76.
    const Path drips =
        svg("M-8 0 V30 H0 Q6 30 6 38 V54 C6 65 20 65 20 54 V38 C20 29 29 29 29 37 V41 C29 51 42 51 42 41 V37 Q42 30 48 "
            "30 H56 V0 Z");
    canvas.fill(drips.moved({0, 3}), kInk.alpha(0.2));
    canvas.fill(drips, downward(fixture.trim.lighter(0.5), fixture.trim));
    moulding(canvas, kWallHeight - 12, 12, fixture.main.darker(0.3));
}

void quilt(const Fixture& fixture, Canvas& canvas) {
    constexpr double kHalf = kTile / 2;
    canvas.fill(fixture.main.darker(0.45));
    for (int row = 0; row <= 8; ++row) {
        // Even rows have a diamond centred on each edge of the tile, hence the <=, and odd rows
        // have a single one in the middle. The two halves at the edges complete each other on
        // neighbouring tiles.
        for (double x = row % 2 * kHalf; x <= kTile; x += kTile) {
            const Point at{x, row * kHalf};
            // Four points with an inner radius of outer / sqrt 2 put the inner corners on the
            // straight line between the points, so the star is a plain diamond. The 0.5 taken off
            // leaves a thin seam of background.
            canvas.fill(star(at, kHalf - 0.5, (kHalf - 0.5) / std::numbers::sqrt2, 4),
                        radial(at + Point{0, -5}, kHalf, fixture.main.lighter(0.18), fixture.main.darker(0.22)));
            // The button sits at the top corner, where four diamonds meet. The other three are in
            // earlier rows or already painted, so no later diamond covers it.
            canvas.fill(circle(at + Point{0, -kHalf}, 3), shaded(fixture.trim));
        }
    }
    dado(canvas, kNight, fixture.trim);
    corniceAndSkirting(canvas, fixture.trim.darker(0.1));
}

void stars(const Fixture& fixture, Canvas& canvas) {
    canvas.fill(rectangle(kWall),
                downward({{0, fixture.main.darker(0.55)}, {0.5, fixture.main}, {0.9, kViolet.darker(0.25)}}));
    const std::vector<Point> constellation = {{12, 40}, {34, 58}, {24, 88}, {38, 112}};
    canvas.stroke(polyline(constellation), fixture.trim.alpha(0.25), 1.5);
    for (const Point at : constellation) sparkle(canvas, at, 5, fixture.trim);
    // The x values stay within 4 and 44 and differ for all ten dots, so none is cut by an edge.
    // The last is at y = 22 + 153 = 175, above the ledge at 200.
    for (int i = 0; i < 10; ++i) canvas.fill(circle({4 + i * 17 % 41, 22 + 17 * i}, 1.1), kWhite.alpha(0.6));
    moulding(canvas, 200, 28, kSlate);
    corniceAndSkirting(canvas, kSlate.lighter(0.2));
    lightStrip(canvas, 200, fixture.trim);
}

void bamboo(const Fixture& fixture, Canvas& canvas) {
    for (int i = 0; i < 4; ++i) {
        const Rect cane = kWall.cell(i, 4);
        // Two shades alternate over an even number of canes, so the alternation carries on across
        // the tile's edge.
        const Color color = fixture.main.mixed(fixture.trim, i % 2 * 0.16);
        canvas.fill(rectangle(cane),
                    across({{0, color.darker(0.35)}, {0.35, color.lighter(0.1)}, {1, color.darker(0.25)}}));
        // The first joint is at 14, 37, 60 and 33 for the four canes, so the joints of neighbours
        // don't line up.
        for (int y = 14 + i * 23 % 50; y < kWallHeight; y += 56) {
            canvas.fill(pill({cane.x, y, cane.w, 3}), color.darker(0.35));
        }
    }
    for (const double y : {60, 186}) moulding(canvas, y, 7, kWood);
    const Path leaf = svg("M-9 -4 Q-10 18 0 32 Q10 18 9 -4 Z");
    // The order matters: the leaves at 12 and 36 hang 8 units lower and go behind the rest. Those
    // at 0 and 48 are two halves of one leaf across the edge.
    for (const double x : {12, 36, 0, 24, 48}) {
        canvas.outlined(leaf.moved({x, x == 12 || x == 36 ? 2 : -6}), shaded(fixture.trim), fixture.trim.darker(0.4),
                        1);
    }
}

// The pattern is a template argument, so each wall<...> is an ordinary function of the fixture
// alone and can stand in the table below. A new pattern needs an entry there.
template <void (*Pattern)(const Fixture&, Canvas&)>
void wall(const Fixture& fixture) {
    wallSection(fixture, [&](Canvas& canvas) { Pattern(fixture, canvas); });
}

const Models kModels{
    {"wall-plain", wall<plain>}, {"wall-brick", wall<brick>},     {"wall-stone", wall<stone>},
    {"wall-neon", wall<neon>},   {"wall-stripes", wall<stripes>}, {"wall-panel", wall<panel>},
    {"wall-waves", wall<waves>}, {"wall-icing", wall<icing>},     {"wall-quilt", wall<quilt>},
    {"wall-stars", wall<stars>}, {"wall-bamboo", wall<bamboo>},
};

}  // namespace
}  // namespace content
