// Sound, light and glamour.
#include "interior/furniture/parts.h"

namespace content {
namespace {

void speaker(const Fixture& f) {
    f.shadow(slab(32, 36));
    speakerBox(f, {}, {30, 35, 62}, f.main, f.trim);
    // Half the box's width of 35 puts the inlay exactly on its side.
    f.inlay(Face::Side, {0, 17.5, 44}, slab(13, 5, 2), kMidnight);
}

void speakerTower(const Fixture& f) {
    f.pool(slab(34, 38), f.trim);
    // The boxes are 40, 36 and 28 high, so they start at 0, 40 and 76 and end at 104, where the
    // neon goes. A new height for one moves everything above it.
    speakerBox(f, {}, {36, 40, 40}, f.main, f.trim);
    speakerBox(f, up(40), {32, 36, 36}, f.main, f.trim);
    speakerBox(f, up(76), {28, 32, 28}, f.main, kCyan);
    f.decal(Face::Side, {0, 20, 20},
            [&](Canvas& face) { levelMeter(face, Rect::around({}, 26, 28), kCyan, f.trim, f.lit); });
    f.neon(Face::Top, up(104), slab(26, 30, 2), f.trim, 1.5);
}

void showPodium(const Fixture& f) {
    f.pool(slab(84, 84, 30), f.trim);
    f.extrude(Face::Top, {}, slab(90, 90, 30), 8, kPlastic);
    // The upper part makes up the rest, so the top comes out at kPodiumHeight whatever the height
    // of the foot.
    f.extrude(Face::Top, up(8), slab(86, 86, 29), kPodiumHeight - 8, f.main);
    f.paint(Face::Top, up(kPodiumHeight), slab(76, 76, 25), radial({}, 46, f.trim.lighter(0.5), f.trim.darker(0.2)));
    f.neon(Face::Top, up(kPodiumHeight), slab(76, 76, 25), f.trim, 1.8);
    // The far corner, so the fan rises behind whoever stands on the podium.
    const Vec fan{-30, -30, kPodiumHeight};
    f.upright(fan, [&](Canvas& c) {
        c.scale(1.15, 1.5);
        // From the outside in, with the upright plume last, so the inner plumes overlap the outer
        // ones. The angle has to be a floating number: the divisions below would lose their
        // fractions with whole ones.
        for (const double degrees : {-66, 66, -44, 44, -22, 22, 0}) {
            const Path plume = svg("M0 0 C-26 -60 -18 -96 0 -100 C18 -96 26 -60 0 0 Z")
                                   .scaled(1 - std::abs(degrees) / 260)
                                   .rotated(degrees);
            c.outlined(plume, radial({}, 100, f.main, f.trim), outlineOf(f.trim), kSolidOutline);
            // The dot keeps to about 82 hundredths of its plume: at 66 degrees the plume is 74.6
            // long and the dot sits at 61.4, at 0 degrees it is 100 and 82. Polar angles start at
            // the right, hence the 90 taken off.
            halo(c, polar(82 - std::abs(degrees) / 3.2, degrees - 90), 9, kWhite);
        }
    });
}

void floorLamp(const Fixture& f) {
    f.pool(disc(14), f.trim.alpha(0.7));
    pedestal(f, 11, 76, f.trim);
    // The glow comes before the shade, which would otherwise vanish behind it.
    f.shine(up(84), 42, kYellow);
    f.lathe(up(72), {{16, 0}, {15.5, 3}}, f.trim);
    f.lathe(up(75), {{15.5, 0}, {9, 24}}, f.main.mixed(kYellow, 0.3).lighter(f.lit ? 0.55 : 0));
    // The shade ends at 75 + 24, and its opening has a radius of 9 there, so the light fits
    // inside.
    f.screen(Face::Top, up(99), disc(7.5), kYellow);
}

void ropePosts(const Fixture& f) {
    const auto post = [&](double y) {
        f.lathe({0, y, 0}, {{6.5, 0}, {6.5, 2}, {1.8, 6}, {1.8, 42}, {3, 43}}, f.trim);
        f.ball({0, y, 47}, 4.6, f.trim);
    };
    f.shadow(slab(10, 46, 5));
    post(-18);
    // The order is far post, rope, near post, so that the rope passes in front of one and behind
    // the other. Its curve has controls 24 below the ends, which makes it sag by 18, from 40 down
    // to 22.
    cord(f.canvas, f.project(Face::Front, up(40), svg("M-17 0 C-10 24 10 24 17 0")), f.main, 4);
    post(18);
}

void lightPillar(const Fixture& f) {
    constexpr double kHeight = 112;
    f.pool(disc(17), f.main);
    f.lathe({}, {{15, 0}, {15, 6}, {11, 11}}, kPlastic.lighter(0.1));
    f.upright(up(11), [&](Canvas& c) {
        // Measured from the base's rim at 11, the tube's top at 11 - kHeight is kHeight above the
        // floor, where the cap begins. Its lower end hangs 6 below the rim and overlaps the base.
        const Path tube = rounded({-12, 11 - kHeight, 24, kHeight - 5}, 7);
        const Color core = f.main.lighter(f.lit ? 0.95 : 0.6);
        c.glow(tube, f.main.alpha(f.lit ? 1 : 0.55), 13, 3);
        c.fill(tube, across({{0, f.main}, {0.4, core}, {0.6, core}, {1, f.main}}));
        // The remainder scatters the bubbles between -7 and 7. Number 4 is at x = 6 and y = -38
        // with a radius of 2.1. Even the largest, 2.8, stays inside the tube's half width of 12.
        for (int i = 0; i < 11; ++i) c.stroke(circle({i * 7 % 15 - 7, -4 - i * 8.5}, 1.4 + i % 3 * 0.7), f.trim, 0.9);
    });
    f.lathe(up(kHeight), {{10, 0}, {12, 3}, {12, 7}}, kPlastic.lighter(0.1));
    f.neon(Face::Top, up(kHeight + 7), disc(8), f.main, 1.4);
}

void neonPalm(const Fixture& f) {
    f.pool(disc(15), f.trim);
    f.lathe({}, {{10, 0}, {13, 16}}, kPlastic.lighter(0.1));
    f.neon(Face::Top, up(16), disc(12), kCyan, 1.4);
    f.neon(svg("M-5 -16 Q-12 -60 0 -98 M5 -16 Q-3 -60 4 -98 M-6 -32 L2 -36 M-7 -50 L0 -54 M-6 -68 H1"), f.trim, 2.4);
    const Path frond = svg("M0 0 C10 -18 34 -16 42 6 Q22 -8 0 0 Z");
    Path crown;
    // Three fronds and their mirror images make six.
    for (const double degrees : {-48, -6, 36}) crown += bothSides(frond.rotated(degrees));
    // The crown sits at x = 2, midway between the two lines of the trunk, which end at 0 and 4.
    f.neon(crown.moved({2, -100}), f.main, 2.2);
}

void arcade(const Fixture& f) {
    f.shadow(slab(34, 34));
    // The outline is seen from the side, with the front at negative x: its -17 is x = 17 in the
    // room, where the coin door goes, and -6 and -13 carry the two screens. A change of the
    // outline has to move those parts too. The body is 32 deep from y = -16, so its painted side
    // is at y = 16.
    f.extrude(Face::Side, {0, -16, 0}, svg("M-17 0 V-40 L-6 -46 V-74 L-13 -78 V-92 H16 V0 Z"), 32, f.main);
    f.paint(Face::Side, {0, 16, 0}, svg("M-17 -8 L16 -40 V-30 L-15 0 H-17 Z") + star({5, -62}, 8, 3.5), f.trim);
    f.screen(Face::Front, {6, 0, 61}, slab(26, 22, 3), kBlue);
    emblem(f, {6, 0, 61}, dancerGlyph, 20, kWhite);
    f.screen(Face::Front, {13, 0, 85}, slab(28, 10, 1), f.trim);
    emblem(f, {13, 0, 85}, gamepadGlyph, 14, kPink);
    // The control panel slopes from 40 at x = 17 to 46 at x = 6, so at x = 12 its surface is at
    // about 43.
    f.rod({{12, -8, 43}, {12, -8, 50}}, kSteel, 1);
    f.ball({12, -8, 51}, 2.8, kRed);
    for (int i = 0; i < 3; ++i) f.inlay(Face::Top, {12, 1 + i * 5, 43}, disc(1.8), kNeon[i]);
    f.inlay(Face::Front, {17, 0, 22}, slab(15, 17, 2), kPlastic);
    f.screen(Face::Front, {17, 0, 24}, slab(3, 6).moved({-3, 0}) + slab(3, 6).moved({3, 0}), kOrange);
}

void glassTower(const Fixture& f) {
    constexpr int kStoreys = 4;
    f.shadow(disc(19));
    f.lathe({}, {{21, 1}, {20, 24}}, f.trim);
    f.cylinder(up(22), 20.5, 3, f.main);
    f.shine(up(54), 42, f.main);
    for (int storey = 0; storey < kStoreys; ++storey) {
        // Four glasses at the bottom, then three, two and one.
        const int glasses = kStoreys - storey;
        for (int i = 0; i < glasses; ++i) {
            const double across = spread(i, glasses, glasses * 7);
            // What x loses y gains, so a row runs level across the picture and its glasses stand
            // side by side. Storeys are 15 apart, just more than the 14.5 of a glass.
            f.upright({-across, across, 23 + storey * 15}, [&](Canvas& c) {
                c.outlined(svg("M-4 0 H4 L.7 -1.5 V-7 Q7 -8 6.5 -14.5 H-6.5 Q-7 -8 -.7 -7 V-1.5 Z"), kGlass, kCocoa,
                           0.7);
                c.fill(svg("M-5.6 -13 H5.6 Q5 -8 0 -8 Q-5 -8 -5.6 -13 Z"), shaded(f.main));
            });
        }
    }
    f.glint(up(84), 12);
    f.glint({8, -8, 48}, 8);
}

void trophy(const Fixture& f) {
    f.shadow(slab(34, 34));
    f.box({}, {35, 35, 5}, f.main, 2);
    f.box(up(5), {29, 29, 24}, f.trim, 1);
    f.inlay(Face::Front, {14.5, 0, 17}, slab(18, 9, 1), f.main);
    f.box(up(29), {33, 33, 3}, f.main, 2);
    // The handles come before the cup, so that it covers their inner ends.
    f.upright(up(80), [&](Canvas& c) { cord(c, bothSides(svg("M17 -7 C38 -12 32 14 11 18")), f.main, 3.5); });
    f.lathe(up(32), {{10, 0}, {9, 4}, {3, 9}, {2.5, 18}, {8, 24}, {13, 36}, {14, 56}, {15.5, 58}}, f.main);
    // The cup starts at 32 and is 58 high, so this is its mouth. The smaller radius leaves a rim
    // of 2.5.
    f.paint(Face::Top, up(90), disc(13), f.main.darker(0.35));
    f.upright(up(66), [](Canvas& c) { patch(c, star({-2, 0}, 8, 3.6), kLinen); });
    f.glint({10, -6, 92}, 13);
}

void fountain(const Fixture& f) {
    // Theme 5 swaps the two colours, so that the liquid takes the main one.
    const Color liquid = f.row.number("theme") == 5 ? f.main.lighter(0.08) : f.trim;
    const Color stone = f.row.number("theme") == 5 ? f.trim : f.main;
    // The water falls from the basin's height to the surface below, so height - fall must match
    // that: 56 - 36 is the pool at 20, and 84 - 28 is the lower basin at 56. The fall has to be
    // more than 17, or the points of the stem would no longer rise.
    const auto basin = [&](double height, double radius, double fall) {
        f.lathe(up(height - fall), {{7, 0}, {4, 6}, {4, fall - 11}, {radius * 0.8, fall - 5}, {radius, fall}}, stone);
        f.paint(Face::Top, up(height), disc(radius - 2), shaded(liquid));
        for (int i = 0; i < 6; ++i) {
            // The streams spread around 45 degrees, the direction that faces the viewer. They land
            // 6 outside the basin: at radius 30 in the pool of 38, and at 19 in the lower basin's
            // 22.
            const double degrees = 45 + spread(i, 6, 200);
            const Point foot = f.project(around(radius + 6, degrees, height - fall));
            const Path stream = Path()
                                    .moveTo(f.project(around(radius - 2, degrees, height)))
                                    .quadTo(f.project(around(radius + 6, degrees, height + 2)), foot);
            f.canvas.stroke(stream, liquid.darker(0.15), 4);
            f.canvas.stroke(stream, liquid.lighter(f.lit ? 0.7 : 0.35), 1.5);
        }
    };
    f.shadow(disc(43));
    f.lathe({}, {{44, 0}, {44, 4}, {41, 6}, {41, 15}, {44, 17}, {44, 20}}, stone);
    f.decal(Face::Top, up(20), [&](Canvas& top) {
        top.outlined(disc(38), radial({}, 38, liquid.lighter(f.lit ? 0.6 : 0.25), liquid.darker(0.15)), kGold, 1.5);
        top.stroke(disc(31), liquid.lighter(0.5), 1);
    });
    // The lower basin goes first, as the upper one's streams fall into it.
    basin(56, 24, 36);
    basin(84, 13, 28);
    f.lathe(up(84), {{4, 0}, {2, 12}}, stone);
    f.upright(up(104), [](Canvas& c) { glyph(c, starGlyph, {}, 24); });
    f.glint({0, 6, 112}, 11);
}

void robot(const Fixture& f) {
    f.pool(disc(15), f.trim);
    // The raised arm is on the far side and comes before the body. The other arm is on the near
    // side and comes last.
    f.rod({{0, -14, 50}, {2, -24, 58}, {2, -25, 74}}, kSlate, 4);
    f.ball({2, -25, 77}, 5.5, f.trim);
    for (const double y : {-8, 8}) {
        f.cushion({2, y, 0}, {19, 12, 7}, f.trim);
        f.cylinder({0, y, 7}, 3, 15, kSlate);
    }
    f.box(up(22), {21, 28, 32}, f.main, 4);
    f.decal(Face::Front, {10.5, 0, 38},
            [&](Canvas& face) { levelMeter(face, Rect::around({}, 20, 17), f.trim, kPink, f.lit); });
    // Legs of 7 + 15 carry the body at 22. The head starts at 56 and ends at 83, where the antenna
    // begins. Faces and ears sit at half the size of their box, such as 13.5 for the head's 27.
    f.box(up(56), {27, 34, 27}, f.main, 6);
    f.inlay(Face::Front, {13.5, 0, 69}, slab(26, 18, 5), kNight);
    f.neon(Face::Front, {13.5, 0, 69}, bothSides(arc({6, 0}, 3, 190, 350)) + arc({0, 2}, 3.5, 30, 150), f.trim, 1.5);
    f.extrude(Face::Side, {0, 17, 69}, disc(6), 3, kPink);
    f.rod({up(83), up(95)}, kSlate, 1.6);
    f.bulb(up(97), 4, kPink);
    f.rod({{0, 16, 48}, {2, 25, 40}, {8, 22, 30}}, kSlate, 4);
    f.ball({9, 22, 28}, 5.5, f.trim);
}

void rocket(const Fixture& f) {
    const Path fin = svg("M14 -62 Q40 -44 40 0 Q30 -22 14 -24 Z");
    f.pool(disc(38), kOrange.alpha(0.6));
    f.cylinder({}, 42, 7, kSlate);
    f.neon(Face::Top, up(7), disc(36), kYellow, 1.6);
    // Two fins stand behind the hull and are painted before it. The other two follow at the end,
    // in front of it.
    f.extrude(Face::Front, {-2, 0, 8}, fin.mirrored(), 4, f.trim);
    f.extrude(Face::Side, {0, -2, 8}, fin, 4, f.trim);
    f.shine(up(14), 40, kOrange);
    f.lathe(up(16), {{13, 0}, {9, 12}}, kCharcoal);
    f.lathe(up(28), {{14, 0}, {18, 14}}, f.trim);
    // The hull is stacked from lathes that start where the one below ends: 28 + 14 is 42, and 42 +
    // 80 is 122. From here up the radii meet at 18, which hides the seams.
    f.lathe(up(42), {{18, 0}, {21, 20}, {22, 42}, {21, 62}, {18, 80}}, f.main);
    f.lathe(up(122), {{18, 0}, {13, 18}, {7, 33}, {0.5, 44}}, f.trim);
    // The first pair sets the types for both, so its radius has to be written as a floating
    // number.
    for (const auto& [height, radius] : {std::pair{98, 10.0}, {70, 7.0}}) {
        f.upright({17, 10, height}, [&](Canvas& c) {
            cel(c, disc(radius + 3), kSteel, 1.5);
            patch(c, disc(radius), kCyan.lighter(f.lit ? 0.6 : 0));
            c.stroke(arc({}, radius * 0.6, 190, 260), kWhite, 1.6);
        });
    }
    f.extrude(Face::Front, {-2, 4, 8}, fin, 4, f.trim);
    f.extrude(Face::Side, {4, -2, 8}, fin.mirrored(), 4, f.trim);
}

// The names are what makeItem looks up from an item's row, and an item whose name is not found is
// rejected. A renamed model needs the same change in the table.
const Models kModels{{"speaker", speaker},        {"speaker-tower", speakerTower},
                     {"show-podium", showPodium}, {"floor-lamp", floorLamp},
                     {"rope-posts", ropePosts},   {"light-pillar", lightPillar},
                     {"neon-palm", neonPalm},     {"arcade", arcade},
                     {"glass-tower", glassTower}, {"trophy", trophy},
                     {"fountain", fountain},      {"robot", robot},
                     {"rocket", rocket}};

}  // namespace
}  // namespace content
