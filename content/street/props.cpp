/*
 * Draws the trees, vehicles, lamps and other things of the street, each around its own origin on
 * the ground. A Prop brings the canvas, the district and an index; the small helpers turn these
 * into colours and the choice of snow, and the index also seeds the leaves and lights, so the same
 * index gives the same picture. Later shapes cover earlier ones, so the order of calls within a
 * function goes from shadow and back to front and glow. Some parts are solids placed in space,
 * while others are drawn flat on the canvas, where up is a negative y. Trees and planters share
 * foliage(), and both kinds of car share car().
 */
#include "street/props.h"

#include "kit/kit.h"

namespace content {
namespace {

constexpr Color kIron = rgb(0x3A3566);
constexpr Color kTimber = rgb(0x7A4E48);
constexpr Color kSnow = rgb(0xC6D0F5);
constexpr Color kGlass = rgb(0x27386E);

// The remainder keeps the index within the palette, provided it is not negative. For the two leaf
// colours, index 5 gives the second.
Color neonOf(const Prop& prop) { return kNeon[prop.variant % kNeon.size()]; }
Color leafOf(const Prop& prop) { return prop.district.foliage[prop.variant % prop.district.foliage.size()]; }
bool isSnowy(const Prop& prop) { return prop.district.weather == Weather::Snow; }

// Adds light or takes it away, depending on the colour: tree() passes a dark one to get a shadow.
void lightOnGround(const Prop& prop, Vec at, double radius, Color color) {
    prop.decal(Face::Top, at, [&](Canvas& ground) { halo(ground, {}, radius, color); });
}

void leafyTree(const Prop& prop, Random& random) {
    prop.lathe({}, {{9, 0}, {6, 14}, {5, 100}}, kTimber.darker(0.2));
    foliage(prop.canvas, {0, -142}, 68, leafOf(prop), random);
    for (int i = 0; i < 9; ++i) {
        // The square term makes the string sag, and the steady 6.5 makes up for the way the lights
        // come nearer, and so lower, as y grows. The heights are 130.8, 136 and 182.8 for the
        // first, middle and last.
        prop.bulb({0, 13 * i - 52, 110 + 6.5 * i + (i - 4) * (i - 4) * 1.3}, 2.2, prop.district.lamplight);
    }
}

void palm(const Prop& prop) {
    const Point top{prop.variant % 2 == 0 ? 16 : -16, -176};
    // The control point lies on the other side from the top, so the trunk bows before it leans.
    // Even and odd indices lean opposite ways.
    const Path trunk = Path().moveTo({}).quadTo({-top.x / 2, -90}, top);
    // The wider dark stroke leaves an outline of 1.5 on each side of the next one.
    prop.canvas.stroke(trunk, kTimber.darker(0.55), 16);
    prop.canvas.stroke(trunk, across(kTimber.lighter(0.15), kTimber), 13);
    const Path frond = svg("M0 0 Q40 -42 88 12 L70 2 L66 9 L54 -3 L48 5 L36 -5 L30 3 Z");
    for (const double angle : {-58, -22, 20}) {
        // Fronds drawn first are the darkest: the three angles give 0.44, 0.26 and 0.05, so the
        // nearer ones stand out.
        const Color color = leafOf(prop).darker(0.15 - angle / 200);
        // The mirrored frond is turned 6 degrees more, which keeps the crown from being
        // symmetrical.
        for (const Path& leaf : {frond.rotated(angle), frond.rotated(angle + 6).mirrored()}) {
            prop.canvas.outlined(leaf.moved(top), shaded(color), color.darker(0.55), kSolidOutline);
        }
    }
    for (const double x : {-7, 7})
        prop.upright({}, [&](Canvas& canvas) {
            canvas.outlined(circle(top + Point{x, 7}, 7), shaded(kTimber), kInk, 1);
        });
}

void fir(const Prop& prop, Random& random) {
    prop.cylinder({}, 7, 30, kTimber.darker(0.2));
    for (int tier = 0; tier < 4; ++tier) {
        const double radius = 44 - 9 * tier;
        // Tiers are 36 apart but 66 high, so each overlaps the next by 30. The last starts at 152
        // and ends at 218, just below the bulb on top.
        const Vec foot = up(44 + 36 * tier);
        prop.lathe(foot, {{radius, 0}, {0, 66}}, leafOf(prop));
        // At 18 above its foot the green cone has shrunk to about 0.73 of its radius, so the snow
        // starts at its surface, and both end in the same tip. It does not depend on the weather.
        prop.lathe(foot + up(18), {{radius * 0.72, 0}, {0, 48}}, kSnow.darker(0.08));
        // Five bulbs, from -20 to 108 degrees, on the side that faces the viewer.
        for (int angle = -20; angle <= 110; angle += 32) {
            const Point at = polar(radius * 0.92, angle);
            prop.bulb(foot + Vec{at.x, at.y, 4}, 2.8, random.pick(kNeon));
        }
    }
    prop.bulb(up(220), 6, kGold);
}

// The car lies along x with its lights at x 72. The profiles are side views, with heights as
// negative y, and are extruded across the full width. The cabin is 3 narrower on each side, so its
// window frames are drawn at kHalfWidth - 3 and not on the side of the body.
void car(const Prop& prop, Color paint) {
    constexpr double kHalfWidth = 31;
    const auto across = [&](const Path& profile, double halfWidth, Color color) {
        prop.extrude(Face::Side, {0, -halfWidth, 0}, profile, 2 * halfWidth, color);
    };
    prop.shadow(slab(146, 68, 14));
    across(polygon({{-72, -10}, {-72, -38}, {-36, -45}, {72, -45}, {72, -10}}, 9), kHalfWidth, paint);
    across(polygon({{-38, -45}, {-20, -74}, {46, -74}, {62, -45}}, 3), kHalfWidth - 3, kGlass);
    prop.decal(Face::Side, {0, kHalfWidth - 3, 0}, [&](Canvas& side) {
        side.stroke(svg("M-37 -46 L-20 -73 H46 L61 -46 M13 -73 V-46"), paint.darker(0.25), 4.5);
    });
    prop.box({-13, 0, 73}, {70, 2 * kHalfWidth - 4, isSnowy(prop) ? 10 : 4}, isSnowy(prop) ? kSnow : paint, 6);
    // Only the near wheels are drawn. Each tyre is 5 thick from kHalfWidth - 3, so its hub lies on
    // the outer face at kHalfWidth + 2.
    for (const double x : {-44, 44}) {
        prop.extrude(Face::Side, {x, kHalfWidth - 3, 14}, disc(15), 5, kInk);
        prop.inlay(Face::Side, {x, kHalfWidth + 2, 14}, disc(7), kGrey);
    }
    prop.inlay(Face::Front, {72, 0, 22}, slab(22, 8, 3), kInk);
    for (const double y : {-21, 21}) prop.inlay(Face::Front, {72, y, 27}, slab(12, 9, 4), kCream);
}

}  // namespace

void foliage(Canvas& canvas, Point center, double radius, Color color, Random& random) {
    std::vector<Path> clumps;
    for (int i = 0; i < 9; ++i) {
        clumps.push_back(circle(center + polar(radius * 0.62, 40 * i), radius * random.between(0.32, 0.43)));
    }
    clumps.push_back(circle(center, radius * 0.55));
    // The lowest clump comes first, so that higher and lighter ones overlap it.
    std::ranges::sort(clumps, {}, [](const Path& clump) { return -clump.bounds().center().y; });
    // All outlines go before any fill. The fills then cover the lines inside the mass, and only
    // its outer edge keeps one.
    for (const Path& clump : clumps) canvas.stroke(clump, color.darker(0.65), 2 * kSolidOutline);
    for (const Path& clump : clumps) {
        // The shade depends on the height within the mass: about 0.04 darker at the top, 0.22 in
        // the middle and 0.4 at the bottom.
        const Color shade = color.darker(0.22 + 0.3 * (clump.bounds().center().y - center.y) / radius);
        canvas.fill(clump, downward(shade.lighter(0.1), shade.darker(0.14)));
    }
    // One fleck for every 3 of radius, so 23 on a tree of radius 68. Each is turned to point away
    // from the centre.
    for (int i = 0; i < radius / 3; ++i) {
        const double angle = random.between(0, 360);
        const Point at = center + polar(radius * random.between(0.15, 0.85), angle);
        canvas.fill(ellipse(at, 4, 2.4).rotated(angle, at), color.lighter(0.3).alpha(0.4));
    }
}

void tree(const Prop& prop) {
    // Leafy trees and firs use this sequence; a palm varies only with the index itself.
    Random random(prop.variant);
    lightOnGround(prop, {}, 66, kMidnight.alpha(0.6));
    switch (prop.district.tree) {
        case Tree::Leafy: leafyTree(prop, random); break;
        case Tree::Palm: palm(prop); break;
        case Tree::Fir: fir(prop, random); break;
    }
}

void planter(const Prop& prop) {
    Random random(prop.variant);
    prop.shadow(slab(84, 22));
    prop.box({}, {84, 20, 14}, prop.district.pavement.lighter(0.06), 3);
    for (const double x : {-28, -9, 9, 28}) {
        // foliage() paints on the canvas, so the place in space has to be projected first.
        foliage(prop.canvas, prop.project({x, 0, 22}), 15, isSnowy(prop) ? kSnow : leafOf(prop), random);
    }
    for (const double x : {-30, 0, 30}) prop.bulb({x, 10, 7}, 2.2, prop.district.lamplight);
}

void streetLamp(const Prop& prop) {
    const Color light = prop.district.lamplight;
    lightOnGround(prop, {}, 150, light.alpha(0.3));
    prop.lathe({}, {{8, 0}, {7, 10}, {3.4, 24}, {2.4, 176}, {7, 182}}, kIron);
    // The ball has a radius of 14 and its centre is at 196, so it rests on the post's end at 182.
    // The glow comes last, to brighten the ball and the cap as well.
    prop.ball(up(196), 14, light.lighter(0.6));
    prop.lathe(up(205), {{9, 0}, {1, 10}}, isSnowy(prop) ? kSnow : kIron);
    prop.shine(up(194), 70, light);
    prop.shine(up(194), 24, kWhite);
}

void bench(const Prop& prop) {
    prop.shadow(slab(84, 26));
    for (const double x : {-34, 34}) prop.box({x, 0, 0}, {5, 22, 18}, kIron);
    prop.box(up(18), {86, 26, 4}, isSnowy(prop) ? kSnow : kTimber, 2);
    for (const double z : {27, 39}) prop.box({0, -12, z}, {86, 3, 9}, kTimber);
}

void parkedCar(const Prop& prop) { car(prop, neonOf(prop).darker(0.42)); }

void taxi(const Prop& prop) {
    lightOnGround(prop, {140, 0, 0}, 90, kYellow.alpha(0.3));
    car(prop, kOrange.darker(0.2));
    // The roof's top is at 77, or at 83 under snow, where the sign's foot is hidden inside it. It
    // must be drawn after the car.
    prop.box({-13, 0, 78}, {12, 28, 11}, kYellow, 3);
    prop.shine({-13, 0, 84}, 30, kYellow);
    for (const double y : {-21, 21}) prop.shine({74, y, 27}, 26, kCream);
}

void snackStall(const Prop& prop) {
    const Color tarp = kRed.mixed(kOrange, 0.35).darker(0.2);
    lightOnGround(prop, {0, 30, 0}, 150, kOrange.alpha(0.4));
    // The back wall comes first, then the counter with its pots, then posts and roof, and last the
    // stools that stand before it all.
    prop.box({0, -30, 0}, {136, 4, 122}, kGold.darker(0.15));
    prop.box({}, {136, 60, 46}, tarp.darker(0.2), 3);
    prop.decal(Face::Side, {0, 30, 23}, [](Canvas& side) { neonText(side, "떡볶이", {}, 28, kGold); });
    for (const double x : {-42, 0, 42}) prop.cylinder({x, 8, 46}, 13, 9, x == 0 ? kCream : kRed);
    for (const double x : {-66, 66}) prop.rod({{x, 28, 46}, {x, 28, 124}}, kSilver.darker(0.3), 3);
    prop.extrude(Face::Front, {-74, 0, 122}, polygon({{-40, 0}, {-40, -10}, {0, -32}, {40, -10}, {40, 0}}), 148,
                 isSnowy(prop) ? kSnow : tarp);
    for (int x = -60; x <= 60; x += 24) prop.bulb({x, 41, 117}, 4, kGold);
    for (const double x : {-40, 4, 48}) prop.lathe({x, 56, 0}, {{10, 0}, {8, 22}}, kBlue.darker(0.3));
}

void fountain(const Prop& prop) {
    const Color stone = prop.district.pavement.lighter(0.18);
    lightOnGround(prop, {}, 140, kCyan.alpha(0.3));
    prop.cylinder({}, 62, 16, stone);
    prop.screen(Face::Top, up(16), disc(53), kCyan.darker(0.4));
    prop.lathe(up(16), {{12, 0}, {6, 26}, {24, 40}}, stone);
    // The jets start at -56, level with the top of the stem at 16 + 40. Only the right half is
    // written out; mirroring adds the left.
    const Path jets = svg("M0 -56 C6 -128 46 -110 58 -22 M0 -56 C2 -124 22 -110 28 -4");
    prop.canvas.stroke(jets + jets.mirrored(), kCyan.lighter(0.6).alpha(0.55), 3);
}

void snowman(const Prop& prop) {
    prop.shadow(disc(22));
    prop.ball(up(26), 30, kSnow);
    // Drawn between body and head, so that the head covers its upper edge.
    prop.cylinder(up(48), 13, 7, kRed.darker(0.15));
    prop.ball(up(70), 21, kSnow);
    prop.lathe(up(86), {{11, 0}, {8, 18}}, neonOf(prop).darker(0.3));
    for (const Point coal : {Point{-8, -72}, {7, -72}, {0, -32}, {0, -20}}) prop.canvas.fill(circle(coal, 2.4), kInk);
    prop.canvas.fill(polygon({{1, -68}, {1, -62}, {-15, -62}}), kOrange);
}

void parasol(const Prop& prop) {
    const Color cloth = neonOf(prop).darker(0.25);
    prop.inlay(Face::Top, {26, 22, 0}, slab(76, 34, 3), cloth.mixed(kLavender, 0.4).darker(0.2));
    prop.rod({{}, up(76)}, kSilver.darker(0.3), 3);
    prop.lathe(up(70), {{40, 0}, {34, 10}}, kLavender.darker(0.1));
    prop.lathe(up(80), {{34, 0}, {20, 14}, {0, 22}}, cloth);
}

void boat(const Prop& prop) {
    const Path hull = svg("M-62 -20 Q30 -34 76 0 Q30 34 -62 20 Z");
    prop.pool(hull, prop.district.lamplight.alpha(0.4));
    prop.extrude(Face::Top, {}, hull, 16, neonOf(prop).darker(0.4));
    // The smaller copy on top of the hull leaves a rim of the hull's colour all round.
    prop.inlay(Face::Top, up(16), hull.scaled(0.88, 0.78), kTimber.darker(0.35));
    for (const double x : {-30, 14}) prop.inlay(Face::Top, {x, 0, 16}, slab(13, 38), kTimber);
    prop.rod({{52, 0, 16}, {52, 0, 52}}, kTimber, 2.4);
    prop.bulb({52, 0, 54}, 8, kGold);
}

void floatingLantern(const Prop& prop) {
    const Color light = neonOf(prop).mixed(prop.district.lamplight, 0.5);
    lightOnGround(prop, {8, 8, 0}, 46, light.alpha(0.5));
    prop.box({}, {20, 20, 3}, kTimber);
    prop.box(up(3), {14, 14, 18}, light.lighter(0.2));
    prop.shine(up(14), 24, kCream);
}

}  // namespace content
