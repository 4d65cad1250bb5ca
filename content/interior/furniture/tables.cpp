/*
 * Draws nine tables, each with a plain function that paints straight onto the Fixture's canvas.
 * Nothing sorts what is drawn, so the order of the calls is the depth order: shadow or light pool
 * first, then legs, top, and the things on it from far to near. kModels at the end files the
 * functions under their names, which is where findModel() gets them.
 */
#include "interior/furniture/parts.h"

namespace content {
namespace {

// Height of the finished surface: tops are built to end here, and what stands on them starts here.
constexpr double kTableHeight = 34;
constexpr Vec kTableTop = up(kTableHeight);

// The top is 4 thick and starts at height - 4, so its face lands exactly on height: 30 + 4 = 34 by
// default. It comes after the pedestal to cover the upper end.
void roundTop(const Fixture& f, Color top, Color leg, double height = kTableHeight, double radius = 20) {
    f.shadow(disc(radius - 4));
    pedestal(f, 11, height - 4, leg);
    f.cylinder(up(height - 4), radius, 4, top);
}

// The cocktail is farther from the viewer, with x + y = -4 against 8, so it goes first.
void drinksForTwo(const Fixture& f, double height) {
    cocktail(f, {3, -7, height}, kPink);
    tumbler(f, {0, 8, height}, kLime);
}

void roundTable(const Fixture& f) {
    roundTop(f, f.main, f.main.darker(0.2));
    f.inlay(Face::Top, kTableTop, star({}, 14, 12, 12, 2), f.trim);
    drinksForTwo(f, kTableHeight);
}

void highTable(const Fixture& f) {
    constexpr double kHeight = 44;
    // This top is 10 above kTableTop, so everything on it has to use kHeight.
    roundTop(f, f.main, f.trim, kHeight, 17);
    f.paint(Face::Top, up(kHeight), ring({}, 14.5, 13.5), kWhite.alpha(0.6));
    bottle(f, {-7, -5, kHeight}, kLeaf);
    drinksForTwo(f, kHeight);
}

void cubeTable(const Fixture& f) {
    constexpr double kSide = 34;
    f.pool(slab(kSide, kSide), f.main);
    f.box({}, {kSide, kSide, kTableHeight - 3}, f.main.darker(0.55), 2);
    for (const auto& [face, middle] :
         {std::pair{Face::Front, Vec{kSide / 2, 0, 15}}, {Face::Side, {0, kSide / 2, 15}}}) {
        f.screen(face, middle, slab(26, 22, 3), f.main);
        f.paint(face, middle, twinkle({}, 8), f.trim);
    }
    f.box(up(kTableHeight - 3), {kSide + 3, kSide + 3, 3}, kPlastic, 3);
    f.neon(Face::Top, kTableTop, slab(kSide - 2, kSide - 2, 3), f.main, 1.6);
    // Levels below 20 get drinks; from 20 on, a beam and a floating planet take their place.
    if (f.level < 20) return drinksForTwo(f, kTableHeight);
    beam(f.canvas, f.project(kTableTop), f.project(kTableTop + up(46)), 50, f.trim);
    f.upright(kTableTop + up(25), [&](Canvas& c) { glyph(c, planetGlyph, {}, 32, f.trim); });
}

void pizzaTable(const Fixture& f) {
    f.shadow(slab(34, 34));
    fourLegs(f, {30, 30, kTableHeight - 4}, f.main);
    f.box(up(kTableHeight - 7), {39, 39, 7}, f.trim, 2);
    f.decal(Face::Top, kTableTop, [&](Canvas& top) {
        // Steps of 2 through 7 columns give a checkerboard because 7 is odd: i = 6 ends row 0 in
        // column 6, and i = 8 starts row 1 in column 1. An even number of columns would give
        // stripes.
        for (int i = 0; i < 49; i += 2) top.fill(rectangle(Rect::around({}, 38, 38).cell(i % 7, 7, i / 7, 7)), kLinen);
    });
    tumbler(f, {-13, 12, kTableHeight}, kCocoa);
    f.cylinder({2, -1, kTableHeight}, 13, 2, kBronze);
    f.decal(Face::Top, {2, -1, kTableHeight + 2}, [](Canvas& top) {
        top.fill(disc(11), kYellow);
        for (int i = 0; i < 6; ++i) {
            top.stroke(line({}, polar(11, i * 60)), kBronze, 0.8);
            top.fill(circle(polar(7, i * 60 + 30), 2.2), kRed);
        }
    });
}

void schoolDesk(const Fixture& f) {
    f.shadow(slab(28, 36));
    fourLegs(f, {25, 33, kTableHeight - 4}, f.trim, 2.4);
    f.box(up(kTableHeight - 12), {24, 32, 9}, f.trim);
    f.inlay(Face::Front, {12, 0, kTableHeight - 8}, slab(26, 5), kInk);
    f.box(up(kTableHeight - 3), {31, 41, 3}, f.main.lighter(0.2), 3);
    // The two boxes are a stack: 34 to 37, then 37 to 40.
    f.box({-3, -9, kTableHeight}, {16, 13, 3}, kBlue);
    f.box({-3, -8, kTableHeight + 3}, {14, 12, 3}, kPink);
    f.inlay(Face::Top, {4, 9, kTableHeight}, slab(14, 12).rotated(12), kLinen);
    f.ball({-8, 11, kTableHeight + 4}, 4.5, kRed);
}

void candleTable(const Fixture& f) {
    f.shadow(disc(18));
    f.lathe({}, {{20, 1}, {18, kTableHeight - 2}, {17, kTableHeight}}, f.main);
    f.upright({13, 13, 17}, [&](Canvas& c) { c.fill(batShape().scaled(0.7), f.trim); });
    f.inlay(Face::Top, kTableTop, star({}, 16, 10, 8), f.trim);
    f.lathe(kTableTop, {{4, 0}, {1, 4}, {1, 14}}, kGold);
    // Points with y = -x lie level on the screen, so this arm spreads sideways. Its ends at height
    // 13 are where the outer candles stand.
    f.rod(
        {kTableTop + Vec{5, -5, 13}, kTableTop + Vec{4, -4, 7}, kTableTop + Vec{-4, 4, 7}, kTableTop + Vec{-5, 5, 13}},
        kGold, 1.5);
    for (const double side : {-5, 0, 5}) candle(f, kTableTop + Vec{side, -side, 13}, side == 0 ? 14 : 9);
}

void parasolTable(const Fixture& f) {
    constexpr double kShade = 96;
    roundTop(f, f.trim, kTimber);
    f.rod({kTableTop, up(kShade)}, kLinen, 2);
    drinksForTwo(f, kTableHeight);
    parasol(f, up(kShade), 29, f.main, f.trim);
}

void donutTable(const Fixture& f) {
    f.shadow(disc(16));
    pedestal(f, 12, 22, f.trim);
    f.lathe(up(20), {{15, 0}, {20, 4}, {21, 8}, {19, 12}}, kSponge);
    const Path glaze = star({}, 20, 17.5, 11, 5);
    f.extrude(Face::Top, up(kTableHeight - 3), glaze, 3, f.main);
    f.decal(Face::Top, kTableTop, [&](Canvas& top) {
        sprinkles(top, disc(17), 36);
        // The dough is solid, so the hole is painted, after the sprinkles to cover those in the
        // middle.
        top.outlined(disc(5.5), linear({-4, -4}, {4, 4}, {{0, kSponge}, {0.7, f.trim}}), f.main.darker(0.4), 1);
    });
}

void champagneTable(const Fixture& f) {
    roundTop(f, f.trim, f.trim);
    f.decal(Face::Top, kTableTop, [&](Canvas& top) {
        top.fill(disc(18), f.main);
        top.stroke(svg("M-14 -6 Q-4 -8 0 2 Q4 8 13 9 M2 -15 Q6 -6 15 -5"), kGrey.alpha(0.5), 0.9);
    });
    iceBucket(f, {-4, -3, kTableHeight});
    cocktail(f, {11, -3, kTableHeight}, kGold);
    cocktail(f, {0, 12, kTableHeight}, kGold);
    f.glint(kTableTop + up(24), 9);
}

const Models kModels{{"table-round", roundTable},     {"table-high", highTable},   {"table-cube", cubeTable},
                     {"table-pizza", pizzaTable},     {"school-desk", schoolDesk}, {"table-candles", candleTable},
                     {"table-parasol", parasolTable}, {"table-donut", donutTable}, {"table-champagne", champagneTable}};

}  // namespace
}  // namespace content
