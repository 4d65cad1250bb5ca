// Things from home, from school, from the haunted house, the beach and the sweet shop.
#include "interior/furniture/parts.h"

namespace content {
namespace {

void plant(const Fixture& f) {
    f.shadow(disc(13));
    f.lathe({}, {{9, 0}, {13, 20}, {14.5, 21}, {14.5, 26}}, f.trim);
    f.paint(Face::Top, up(26), disc(12), kCocoa);
    f.upright(up(25), [&](Canvas& c) {
        const Path leaf = svg("M0 -12 C-17 -26 -11 -50 0 -62 C11 -50 17 -26 0 -12 Z");
        // Painted in this order, so the small leaves at the end lie in front of the large ones.
        for (const auto& [degrees, size] :
             {std::pair{-20, 1.0}, {18, 1.05}, {-50, 0.78}, {50, 0.8}, {-2, 0.85}, {-30, 0.55}, {30, 0.55}}) {
            // Smaller leaves take more lime: 0.1 at size 1.0, but 0.55 at size 0.55. A size above
            // 1.1 would make the share negative.
            const Color green = f.main.mixed(kLime, 1.1 - size);
            cel(c, leaf.scaled(size).rotated(degrees), green, 3);
            c.stroke(line({}, {0, -50}).scaled(size).rotated(degrees), green.darker(0.35), 1.3);
        }
    });
}

// foot is the middle of the bottom face, so half of size leads from it to the front and side faces
// where the ribbon runs. The bow goes last, standing just above the lid.
void present(const Fixture& f, Vec foot, Vec size, Color paper, Color ribbon) {
    f.box(foot, size, paper, 1);
    f.paint(Face::Front, foot + Vec{size.x / 2, 0, size.z / 2}, slab(4, size.z), ribbon);
    f.paint(Face::Side, foot + Vec{0, size.y / 2, size.z / 2}, slab(4, size.z), ribbon.darker(0.2));
    f.paint(Face::Top, foot + up(size.z), slab(size.x, 4) + slab(4, size.y), ribbon);
    f.upright(foot + up(size.z + 3), [&](Canvas& c) { cel(c, ribbonBow({}, 15), ribbon, 1); });
}

void balloons(const Fixture& f) {
    f.shadow(slab(16, 16));
    // The strings start at 14, just above the lid at 13. The present follows last, so its bow
    // covers the place where they meet.
    for (const auto& [center, color] : {std::pair{Vec{0, 2, 112}, kCyan},
                                        {{9, -9, 94}, f.trim},
                                        {{-9, 10, 92}, kPink},
                                        {{6, -4, 66}, kViolet},
                                        {{-3, 7, 72}, f.main}})
        balloon(f, up(14), center, color);
    present(f, {}, {16, 16, 13}, f.main, f.trim);
}

void presents(const Fixture& f) {
    f.shadow(slab(38, 38));
    present(f, {-6, -5, 0}, {27, 30, 26}, f.main, f.trim);
    present(f, {-6, -5, 26}, {18, 19, 17}, kViolet, kYellow);
    present(f, {-4, 16, 0}, {17, 12, 19}, kGold, kPink);
    present(f, {14, 2, 0}, {14, 19, 13}, f.trim, kLinen);
}

void teddy(const Fixture& f) {
    const Color muzzle = f.main.lighter(0.6);
    f.shadow(disc(19));
    // Drawn flat in screen units, with y running down and the ground at 0. Body, limbs, ears, head
    // and bow overlap in that order: the head hides the inner part of the ears, and the bow hides
    // the neck.
    f.upright({}, [&](Canvas& c) {
        cel(c, ellipse({2, -19}, 22, 25), f.main, 4);
        c.fill(ellipse({-2, -15}, 13, 15), muzzle);
        // side mirrors the limbs about x = 0. The extra -4 and side * 2 shift the feet to (-21, 0)
        // and (13, 4), in line with a bear that looks to the lower left, where +x points on the
        // screen.
        for (const double side : {-1, 1}) {
            cel(c, ellipse({side * 21, -25}, 7, 13).rotated(side * -24, {side * 21, -25}), f.main);
            cel(c, ellipse({side * 17 - 4, 2 + side * 2}, 11, 12), f.main);
            c.fill(circle({side * 17 - 5, 3 + side * 2}, 6.5), muzzle);
            cel(c, circle({side * 19, -78}, 9.5), f.main);
            c.fill(circle({side * 19, -78}, 5), muzzle);
        }
        cel(c, ellipse({0, -60}, 26, 22), f.main, 4);
        c.fill(ellipse({-4, -53}, 10, 8), muzzle);
        c.fill(circle({-14, -63}, 2.6) + circle({6, -63}, 2.6) + ellipse({-4, -56}, 3.6, 2.5), kInk);
        c.stroke(svg("M-9 -51 Q-6 -48 -4 -52 Q-2 -48 1 -51"), kInk, 1.1);
        cel(c, ribbonBow({-2, -37}, 26), f.trim, 1.5);
    });
}

void fireplace(const Fixture& f) {
    // Bottom middle of the chimney's front: the body is centred on x = -4 and 28 deep, so its face
    // lies at -4 + 14 = 10. The decal, the flames and the log are all placed from here.
    const Vec front{10, 0, 5};
    f.shadow(slab(40, 88));
    f.box({}, {42, 90, 5}, kGrey, 2);
    f.box({-4, 0, 5}, {28, 80, 62}, f.main);
    f.decal(Face::Front, front, [&](Canvas& face) {
        // The rows of bricks reach past the wall, up to 56 where it ends at 40, so they need this
        // clip.
        face.clip(rectangle({-40, -62, 80, 62}));
        // Eight rows of six bricks, with every second row moved by half a brick: i = 7 is column 1
        // of row 1, at x = 16 - 48 + 8 = -24 and y = -16.
        for (int i = 0; i < 48; ++i)
            face.stroke(rectangle({i % 6 * 16 - 48 + i / 6 % 2 * 8, i / 6 * -8 - 8, 16, 8}), f.main.lighter(0.4), 0.7);
        face.outlined(arch(46, 46), radial({}, 44, f.trim.darker(0.2), kMidnight), kSand, 3);
    });
    // The middle flame comes last, over the other two, and the log then follows in front of them.
    for (const auto& [y, height] : {std::pair{-10, 20}, {10, 22}, {0, 31}}) flame(f, front + Vec{0, y, 4}, height);
    f.rod({front + Vec{3, -15, 2}, front + Vec{1, 14, 5}}, kCocoa, 5);
    f.box({-3, 0, 67}, {34, 88, 6}, kTimber, 2);
    bunting(f, {14, 0, 68}, 80);
    candle(f, {-2, -30, 73}, 13);
    emblem(f, {-4, 0, 85}, clockGlyph, 26);
    present(f, {-2, 28, 73}, {12, 12, 10}, kLeaf, kRed);
}

void lockers(const Fixture& f) {
    constexpr int kDoors = 4;
    f.shadow(slab(28, 90));
    f.box({-4, 0, 0}, {28, 90, 84}, f.trim, 1);
    f.decal(Face::Front, {10, 0, 43}, [&](Canvas& face) {
        // i % kDoors is the column and i / kDoors the row, so the yellow doors 2 and 5 are column
        // 2 of row 0 and column 1 of row 1.
        for (int i = 0; i < 2 * kDoors; ++i) {
            const Rect door = Rect::around({}, 86, 78).cell(i % kDoors, kDoors, i / kDoors, 2).inset(1.5);
            patch(face, rounded(door, 1.5), i == 2 || i == 5 ? kYellow : f.main);
            for (const double down : {0.14, 0.22, 0.3})
                face.stroke(line(door.at(0.25, down), door.at(0.75, down)), kInk.alpha(0.45), 1);
            patch(face, slab(2, 6, 1).moved(door.at(0.8, 0.6)), kLinen);
        }
        glyph(face, heartGlyph, {-34, -10}, 11);
    });
    f.ball({-4, 22, 94}, 11, kOrange);
    f.upright({-4, 22, 94}, [](Canvas& c) { c.stroke(svg("M-11 0 Q0 4 11 0 M0 -11 Q-4 0 0 11"), kCocoa, 1); });
}

void globe(const Fixture& f) {
    f.shadow(disc(13));
    f.lathe({}, {{13, 0}, {13, 4}, {4, 9}, {3, 16}, {5, 21}, {2, 30}}, f.trim);
    // The frame goes behind the ball. Its ends, -70 and 110 degrees, are half a turn apart, so the
    // line between them is an axis through the centre, and the ball then hides all but its tips.
    // Radius 26 brings the arc down to the stand's top at 56 - 26 = 30.
    f.upright(up(56),
              [](Canvas& c) { cord(c, arc({}, 26, -70, 110) + line(polar(28, -70), polar(28, 110)), kGold, 2.4); });
    f.ball(up(56), 21, f.main);
    f.upright(up(56), [](Canvas& c) {
        c.clip(disc(21));
        patch(c,
              svg("M-17 -14 Q-6 -21 -1 -13 Q-8 -8 -5 -2 Q4 2 -2 10 L-7 18 Q-8 6 -13 1 Q-22 -4 -17 -14 Z M8 -14 Q22 -14 "
                  "22 4 Q16 14 11 4 Q3 -4 8 -14 Z"),
              kLime);
    });
}

void piano(const Fixture& f) {
    const Color lacquer = f.main.lighter(0.06);
    f.shadow(slab(38, 86));
    f.box({-9, 0, 0}, {20, 84, 68}, lacquer, 1);
    f.box({-9, 0, 68}, {23, 88, 3}, lacquer.lighter(0.1), 2);
    for (const double y : {-6, 0, 6}) f.box({5, y, 1}, {7, 2.5, 1.5}, kGold);
    for (const double y : {-38, 38}) f.lathe({14, y, 0}, {{2, 0}, {3.4, 30}}, lacquer);
    f.box({10, 0, 30}, {19, 84, 7}, lacquer, 1);
    f.decal(Face::Top, {11, 0, 37}, [&](Canvas& top) {
        top.fill(slab(15, 76), f.trim);
        for (int key = 1; key < 19; ++key) {
            top.stroke(line({-7, key * 4 - 38}, {7.5, key * 4 - 38}), kGrey, 0.5);
            // Black keys sit on the lines between white ones, except where key % 7 is 0 or 3. That
            // leaves groups of two and three: 1, 2, then 4, 5, 6, then 8, 9.
            if (key % 7 != 0 && key % 7 != 3) top.fill(slab(9, 2.4).moved({-3, key * 4 - 38}), kMidnight);
        }
    });
    f.inlay(Face::Front, {1, 0, 53}, slab(28, 19, 1), kPaper);
    emblem(f, {1, 0, 53}, noteGlyph, 15, kSlate);
    f.lathe({-9, 28, 71}, {{3, 0}, {4.5, 5}, {2, 12}}, kCyan);
    f.upright({-9, 28, 92}, [](Canvas& c) { glyph(c, roseGlyph, {}, 22); });
}

void pumpkinLantern(const Fixture& f) {
    f.pool(disc(17), f.main);
    jackOLantern(f, {}, 28, f.main);
    jackOLantern(f, up(36), 17, f.main.mixed(f.trim, 0.25));
}

void ghost(const Fixture& f) {
    f.pool(disc(11), f.trim);
    f.upright(up(16), [&](Canvas& c) {
        const Path sheet =
            svg("M-21 -44 C-21 -76 21 -76 21 -44 Q30 -46 30 -38 Q27 -31 22 -29 Q24 -10 30 -2 Q20 3 14 -4 Q8 5 1 -3 Q-7 "
                "5 -12 -4 Q-22 2 -21 -28 Q-32 -32 -31 -41 Q-26 -44 -21 -40 Z");
        c.glow(sheet, f.trim.lighter(0.3).alpha(f.lit ? 1 : 0.4), 10, 3);
        cel(c, sheet, f.main, 4);
        c.fill(ellipse({-11, -48}, 3, 4.5) + ellipse({4, -48}, 3, 4.5) + ellipse({-4, -37}, 3.5, 4), kInk);
        c.fill(ellipse({-16, -41}, 3, 2) + ellipse({10, -41}, 3.5, 2), kPink.alpha(0.6));
        cel(c,
            svg("M-14 -66 Q-2 -72 0 -88 Q10 -100 18 -90 Q10 -88 14 -66 Q30 -58 22 -57 Q0 -56 -20 -62 Q-26 -66 -14 -66 "
                "Z"),
            f.trim);
    });
}

void cauldron(const Fixture& f) {
    f.pool(disc(17), kOrange);
    f.rod({{14, -14, 2}, {-6, 18, 2}}, kCocoa, 5);
    f.lathe(up(7), {{9, 0}, {17, 6}, {20, 16}, {19, 26}, {16, 32}, {19, 34}, {19, 37}}, f.main);
    // These come after the pot, since all three burn on its near side: 45 degrees points straight
    // at the viewer.
    for (const double degrees : {-10, 45, 100}) flame(f, around(16, degrees), 14);
    f.screen(Face::Top, up(44), disc(15.5), f.trim);
    f.rod({{-2, 5, 44}, {-8, 14, 76}}, kTimber, 3);
    f.shine(up(56), 32, f.trim);
    // The first pair sets the type for the whole list, so its radius is written 5.0; a plain 5
    // would make the radii ints.
    for (const auto& [center, radius] :
         {std::pair{Vec{4, -5, 47}, 5.0}, {{6, 7, 48}, 3.5}, {{0, -8, 62}, 4.0}, {{0, 2, 74}, 3.0}})
        f.ball(center, radius, f.trim);
}

void palm(const Fixture& f) {
    f.shadow(disc(15));
    f.lathe({}, {{12, 0}, {15, 10}, {14, 20}}, f.trim);
    f.paint(Face::Top, up(20), disc(12), kSand);
    palmTree(f, up(19), 96, f.main);
}

void surfboard(const Fixture& f) {
    // One path makes both the solid and the clip, so the picture ends exactly at the board's edge.
    // The solid runs from x = -2 to 2, which is where the decal lies.
    const Path board = boardShape(112, 32).rotated(90).moved({0, -58});
    f.shadow(disc(16));
    f.lathe({}, {{18, 0}, {14, 5}, {8, 8}}, kSponge);
    f.extrude(Face::Front, {-2, 0, 4}, board, 4, f.main);
    f.decal(Face::Front, {2, 0, 4}, [&](Canvas& face) {
        face.clip(board);
        face.fill(slab(9, 240), f.trim);
        face.fill(slab(2.5, 240), kWhite);
        face.fill(svg("M-20 0 V-26 Q-10 -36 0 -28 Q10 -20 20 -34 V0 Z"), kCyan);
        glyph(face, palmGlyph, {0, -66}, 26);
    });
}

void sandcastle(const Fixture& f) {
    const auto turret = [&](Vec foot, double radius, double height) {
        f.lathe(foot, {{radius, 0}, {radius - 1, height}}, f.main);
        f.lathe(foot + up(height), {{radius + 1, 0}, {0.5, radius * 2.2}}, f.main.darker(0.1));
        f.upright(foot + up(height * 0.45), [](Canvas& c) { c.fill(arch(4, 7).moved({-2, 0}), kCocoa); });
    };
    f.shadow(disc(21));
    f.lathe({}, {{23, 0}, {20, 4}}, f.main);
    f.box(up(4), {28, 28, 20}, f.main, 1);
    f.inlay(Face::Front, {14, 0, 4}, arch(10, 14), kCocoa);
    // The pole starts inside the middle roof, whose tip is at 24 + 30 + 17.6 = 71.6, so it has to
    // be painted before that turret.
    f.rod({up(70), up(90)}, kLinen, 1);
    f.upright(up(90), [&](Canvas& c) { patch(c, polygon({{0, 0}, {15, 4}, {0, 9}}), f.trim); });
    turret(up(24), 8, 30);
    // The corner at (13, 13) is nearest and goes last. The corner straight behind the middle
    // turret gets none.
    for (const Vec foot : {Vec{13, -13, 4}, {-13, 13, 4}, {13, 13, 4}}) turret(foot, 5.5, 25);
}

void giantLollipop(const Fixture& f) {
    f.shadow(disc(13));
    f.lathe({}, {{14, 0}, {13, 7}, {7, 13}}, kMint);
    lollipop(f, up(12), 76, 27, f.main, f.trim);
    f.decal(Face::Front, {3, 0, 52}, [](Canvas& face) { cel(face, ribbonBow({}, 26), kCyan, 1.5); });
}

void cupcake(const Fixture& f) {
    f.shadow(disc(15));
    f.lathe({}, {{14, 0}, {19, 28}}, f.main);
    // The folds fan out around 45 degrees, the direction of the viewer, and run from radius 14 at
    // the ground to 19 at height 28. These are the two rims of the cup above and must change with
    // it.
    for (int i = 0; i < 9; ++i) {
        const double degrees = 45 + spread(i, 9, 170);
        f.canvas.stroke(line(f.project(around(14, degrees)), f.project(around(19, degrees, 28))), f.main.darker(0.3),
                        1);
    }
    f.lathe(up(28), {{19, 0}, {20, 4}, {17, 8}}, kSponge);
    whippedCream(f, up(34), 26, f.trim.lighter(0.3));
    f.upright(up(46), [](Canvas& c) { sprinkles(c, ellipse({}, 19, 16), 22); });
    // Goes before the red ball, which hides the lower end.
    f.rod({up(76), {0, 5, 92}}, kLeaf, 1);
    f.ball(up(75), 7, kRed);
}

const Models kModels{{"plant", plant},         {"balloons", balloons},     {"presents", presents},
                     {"teddy", teddy},         {"fireplace", fireplace},   {"lockers", lockers},
                     {"globe", globe},         {"piano", piano},           {"pumpkin", pumpkinLantern},
                     {"ghost", ghost},         {"cauldron", cauldron},     {"palm", palm},
                     {"surfboard", surfboard}, {"sandcastle", sandcastle}, {"lollipop", giantLollipop},
                     {"cupcake", cupcake}};

}  // namespace
}  // namespace content
