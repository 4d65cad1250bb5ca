/*
 * Draws six bars, each a function that paints one model into a Fixture and is listed by name in
 * kModels. They build the counter from the helpers in counters.h, dress its panels and then set
 * glasses, bottles and food on its top. Later paint covers earlier paint, so the order of calls is
 * the order of depth: body, panels, top, then goods, mostly from the far end of the counter to the
 * near one. In these coordinates x points to the front, y runs along the counter and z goes up.
 * The catalogue may draw a model twice, unlit and lit, and keep the difference, so shapes have to
 * stay the same in both and just colours may depend on f.lit.
 */
#include "interior/furniture/counters.h"

namespace content {
namespace {

// The rail leaves the front at x = 16, runs along at x = 21 and turns back in, ending 3 short of
// the counter at both ends.
void footRail(const Fixture& f, Color color) {
    const double end = counterLength(f) / 2 - 3;
    f.rod({{16, -end, 7}, {21, -end, 7}, {21, end, 7}, {16, end, 7}}, color, 1.8);
}

void bottles(const Fixture& f, Vec first, int count) {
    // The count shifts the colours, so groups of different size on one counter start differently:
    // four bottles begin at kNeon[4], three at kNeon[3].
    for (int i = 0; i < count; ++i) bottle(f, first + Vec{0, i * 10, 0}, kNeon[(i + count) % kNeon.size()]);
}

void beerTaps(const Fixture& f, double y, Color color) {
    // The rod goes up, across and down again, an arch 16 wide and 17 high. The handles start at
    // 18, just on its crossbar.
    f.rod({onCounter(y - 8), onCounter(y - 8) + up(17), onCounter(y + 8) + up(17), onCounter(y + 8)}, color, 3);
    for (const double side : {-3.5, 3.5}) {
        f.rod({onCounter(y + side) + up(18), onCounter(y + side) + up(26)}, side < 0 ? kRed : kBlue, 2.2);
    }
}

void homeBar(const Fixture& f) {
    const int tiles = f.width / kTile;
    const double end = counterLength(f) / 2;
    counterBody(f, f.main);
    counterPanels(f, [&](Canvas& face, Rect area) {
        // The division is cut to a whole number: a panel 65 wide gets two doors, one narrower than
        // 28 gets none. This runs for the front and for the shorter end.
        const int doors = area.w / 28;
        for (int i = 0; i < doors; ++i) patch(face, rounded(area.cell(i, doors).inset(4, 6), 2), f.main.darker(0.12));
    });
    emblem(f, onPanel(0, 21), glassGlyph, 22);
    footRail(f, kGold);
    counterTop(f, f.trim);
    // Goods near the ends are placed from end, so they keep their distance to it at any length.
    bottles(f, onCounter(7 - end, -7), 2);
    if (tiles > 1) {
        // The fruit comes before the bowl, whose rim is 6 above the counter. It hides their lower
        // parts, and the centres at 7 and 10 stay in view. A bar of one tile has no bowl.
        for (const double y : {-5, 5, 0}) f.ball(onCounter(y) + up(y == 0 ? 7 : 10), 4.5, y == 0 ? kRed : kGold);
        f.upright(onCounter(0),
                  [](Canvas& c) { cel(c, svg("M-13 -6 Q0 0 13 -6 Q10 4 0 4 Q-10 4 -13 -6 Z"), kCyan, 2); });
    }
    tumbler(f, onCounter(end - 26, 9), kOrange);
    cocktail(f, onCounter(end - 9, 5), kPink);
}

void ledBar(const Fixture& f) {
    const double length = counterLength(f);
    f.pool(slab(kCounterDepth + 4, length), f.trim);
    counterBody(f, f.main);
    for (int i = 0; i < 3; ++i) {
        const Vec middle = onPanel(spread(i, 3, length - 6), 19);
        f.paint(Face::Front, middle, slab(38, 25, 4), downward(kNight, f.trim.darker(f.lit ? 0 : 0.3)));
        f.neon(Face::Front, middle, slab(38, 25, 4), f.trim, 1.4);
        // The middle panel shows a glass. The outer two show stars above level 20, and bottles up
        // to and including it.
        emblem(f, middle, i == 1 ? glassGlyph : f.level > 20 ? starGlyph : bottleGlyph, 21);
    }
    f.neon(Face::Side, {0, length / 2, 19}, slab(22, 25, 4), f.trim, 1.4);
    counterTop(f, f.trim.mixed(kLinen, 0.55));
    f.box(onCounter(-48, -9), {13, 42, 11}, f.main);
    f.screen(Face::Front, onCounter(-48, -2.5) + up(6), slab(38, 5, 1), f.trim);
    // The four bottles stand on the box, which is 11 high: they are at -63, -53, -43 and -33, and
    // the box reaches from -69 to -27.
    bottles(f, onCounter(-63, -9) + up(11), 4);
    bottles(f, onCounter(-58, 7), 3);
    cocktail(f, onCounter(-12, 8), kPink);
    tumbler(f, onCounter(8, 9), kLime);
    cocktail(f, onCounter(26, 8), kCyan);
    if (f.level > 20) {
        iceBucket(f, onCounter(54));
        f.glint(onCounter(54) + up(24), 10);
    } else {
        beerTaps(f, 52, kSteel);
    }
}

void tuckShop(const Fixture& f) {
    counterBody(f, f.main);
    f.inlay(Face::Front, onPanel(0, 19), slab(78, 28, 2), kGlass.darker(0.12));
    f.decal(Face::Front, onPanel(0, 19), [](Canvas& face) {
        // Seven sweets to a row. Number 9, for instance, is the third of the lower row, with
        // corners of 0.5.
        for (int i = 0; i < 14; ++i) {
            const Point at{spread(i % 7, 7, 74), i < 7 ? -6 : 7};
            patch(face, slab(7, 9, i % 3 + 0.5).moved(at), kNeon[i * 5 % kNeon.size()]);
            face.fill(slab(7, 2.5).moved(at), kLinen);
        }
    });
    counterTop(f, f.trim);
    // The first pair spells out its type, and the braces after it are converted to that type.
    for (const auto& [y, juice] : {std::pair{-34, kOrange}, {-17, kViolet}}) {
        f.box(onCounter(y, -3), {16, 14, 9}, kSteel, 2);
        // The tank stands on the base of 9 and is 17 high, so the lid begins at 26.
        f.box(onCounter(y, -3) + up(9), {15, 13, 17}, juice.lighter(0.2), 3);
        f.box(onCounter(y, -3) + up(26), {16, 14, 3}, kLinen, 3);
    }
    tumbler(f, onCounter(4, 8), kYellow);
    f.box(onCounter(30, 3), {20, 22, 3}, kTimber, 3);
    for (const Vec bun : {Vec{-1, 26, 6}, {0, 35, 6}, {7, 30, 6}}) f.ball(onCounter(0) + bun, 5.5, kSponge);
}

void potionBar(const Fixture& f) {
    f.pool(slab(kCounterDepth, counterLength(f)), f.trim.alpha(0.6));
    counterBody(f, f.main);
    for (int i = 0; i < 5; ++i) {
        const Vec niche = onPanel(spread(i, 5, counterLength(f) - 6), 5);
        f.inlay(Face::Front, niche, arch(19, 27), kInk);
        flask(f, niche + up(2), i % 2 ? kMagenta : f.trim);
    }
    // Painted after the niches, so the icing lies over them wherever the two meet.
    counterPanels(f, [&](Canvas& face, Rect area) { icing(face, area.topPart(9), f.trim); });
    counterTop(f, kPlastic.lighter(0.1));
    // The pairs of a lathe are radius and height, from the bottom up. This pot ends at 21, where
    // its glowing surface lies.
    f.lathe(onCounter(-50), {{7, 0}, {13, 6}, {13, 14}, {10, 19}, {12, 21}}, kCharcoal);
    f.screen(Face::Top, onCounter(-50) + up(21), disc(9.5), f.trim);
    for (const Vec bubble : {Vec{0, -4, 29}, {0, 5, 36}, {0, -2, 44}}) f.ball(onCounter(-50) + bubble, 3, f.trim);
    flask(f, onCounter(-20, 6), kPink);
    flask(f, onCounter(14, 8), kCyan);
    candle(f, onCounter(42), 14);
    skull(f, onCounter(57, 4));
}

void tikiBar(const Fixture& f) {
    const auto torch = [&](double y) {
        f.rod({onCounter(y, 10), onCounter(y, 10) + up(34)}, f.main, 3);
        f.lathe(onCounter(y, 10) + up(30), {{2, 0}, {5, 10}}, kCocoa);
        flame(f, onCounter(y, 10) + up(40), 17);
    };
    bambooCounter(f, f.main);
    counterPanels(f, [&](Canvas& face, Rect area) {
        // The leaves are 10 wide but 8 apart, so neighbours overlap and leave no gaps.
        for (double x = area.x + 4; x < area.right(); x += 8)
            patch(face, svg("M-5 0 Q-5 9 0 15 Q5 9 5 0 Z").moved({x, area.y}), f.trim);
    });
    f.decal(Face::Front, onPanel(0, 17) + Vec{2, 0, 0}, [](Canvas& face) {
        cel(face, slab(20, 30, 7), kTimber);
        patch(face, bothSides(svg("M2 -5 L8 -10 V-4 Z")) + rounded({-7, 3, 14, 7}, 2), kLinen);
        patch(face, polygon({{0, -6}, {3, 1}, {-3, 1}}), kRed);
    });
    counterTop(f, kTimber);
    // This torch stands at the far end and comes before the goods. The one at the near end comes
    // last, so that it covers what is behind it.
    torch(-64);
    f.upright(onCounter(-42), [](Canvas& c) {
        cel(c, star({0, -22}, 10, 4, 7), kLeaf, 1);
        cel(c, ellipse({0, -9}, 8, 11), kGold);
        for (const double y : {-13, -8, -3})
            c.stroke(polyline({{-6, y}, {-3, y - 2}, {0, y}, {3, y - 2}, {6, y}}), kCocoa, 0.7);
    });
    bottles(f, onCounter(-24, -6), 2);
    tumbler(f, onCounter(6, 8), kCyan);
    f.ball(onCounter(26, 6) + up(5), 6.5, kCocoa);
    f.inlay(Face::Top, onCounter(26, 6) + up(9), disc(3.4), kLinen);
    cocktail(f, onCounter(46, 4), kOrange);
    torch(64);
}

void iceCreamBar(const Fixture& f) {
    constexpr std::array kFlavours = {rgb(0xFF9FCB), kCocoa, kCream, rgb(0x8FEBD0), kYellow};
    const auto cone = [&](Vec foot, double size) {
        f.lathe(foot, {{1.5 * size, 0}, {6 * size, 20 * size}}, kSponge);
        // With i * 3 % 4 the scoops take flavours 0, 3 and 2, and shrink from 9 to 7 while they
        // rise by 9. The cherry follows at 50, all times the size.
        for (int i = 0; i < 3; ++i) f.ball(foot + up((23 + 9 * i) * size), (9 - i) * size, kFlavours[(i * 3) % 4]);
        f.ball(foot + up(50 * size), 3 * size, kRed);
    };
    counterBody(f, f.main);
    counterPanels(f, [&](Canvas& face, Rect area) {
        stripes(face, rectangle(area), area.w / 9, f.main, kLinen);
        icing(face, area.topPart(15), f.trim);
    });
    counterTop(f, kLinen);
    f.cylinder(onCounter(-56), 6, 3, f.trim);
    cone(onCounter(-56) + up(3), 1.25);
    for (int i = 0; i < base::countOf(kFlavours); ++i) {
        // The tubs are at -30, -12, 6, 24 and 42, which leaves 3 between them and room for a cone
        // at both ends.
        const Vec tub = onCounter(-30 + i * 18, 3);
        f.box(tub, {20, 15, 3}, kSteel, 3);
        whippedCream(f, tub + up(4), 8, kFlavours[i]);
    }
    cone(onCounter(60, 4), 0.55);
    f.glint(onCounter(-60) + up(50), 11);
}

const Models kModels{{"bar-counter", homeBar},   {"bar-led", ledBar},   {"bar-kiosk", tuckShop},
                     {"bar-potions", potionBar}, {"bar-tiki", tikiBar}, {"bar-ice-cream", iceCreamBar}};

}  // namespace
}  // namespace content
