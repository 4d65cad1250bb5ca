/*
 * Draws seven music machines that stand on the floor, paired with their ids in the table at the
 * end. A machine goes from its shadow or pool of light upwards and from back to front, since later
 * shapes cover earlier ones. Details on a face are drawn in a decal whose origin is a point of the
 * scene, with negative y pointing up. f.main and f.trim color the body and its details, some
 * machines brighten with f.lit, and the jukebox also changes with f.level.
 */
#include "interior/furniture/parts.h"

namespace content {
namespace {

constexpr int kLavishLevel = 25;

// There are three looks. Level 1 is 66 high with gold mixed into its light, the levels from 2 up
// to kLavishLevel are 76 high with the plain trim color, and from kLavishLevel on the light is
// yellow and a crown is added.
void jukebox(const Fixture& f) {
    const Color light = f.level >= kLavishLevel ? kYellow : f.trim.mixed(kGold, f.level == 1 ? 0.6 : 0);
    const double height = f.level == 1 ? 66 : 76;
    f.shadow(slab(30, 42));
    f.box({}, {30, 42, 6}, f.main.darker(0.45), 3);
    f.extrude(Face::Front, {-13, 0, 6}, arch(40, height), 26, f.main);
    // The body is extruded 26 forward from x -13, so its front face lies at x 13, and this is the
    // foot of that face.
    const Vec front{13, 0, 6};
    f.inlay(Face::Front, front, arch(28, height - 6), f.trim.darker(0.25));
    f.decal(Face::Front, front, [&](Canvas& face) {
        // Positions on the face are derived from height so that they follow the arch. The record
        // sits at -45 on the low body and at -55 on the high one.
        const Point record{0, 21 - height};
        face.fill(arch(24, 24).moved({0, 32 - height}), downward(kNight, kViolet));
        glyph(face, discGlyph, record, 21, f.main);
        for (int i = 0; i < 5; ++i) patch(face, rounded({-11.5 + i * 4.8, 36 - height, 3.6, 4.5}, 1), kNeon[i]);
        loudspeaker(face, {0, 27.0 - height * 0.56}, 10.5, kGold);
    });
    // The tube goes up one side, over the top in a half circle of radius 17 and down the other
    // side. That keeps it 3 inside the body, whose arch is 40 wide.
    f.neon(Face::Front, front, Path().moveTo({-17, -3}).arcTo({0, 20 - height}, 17, 180, 360).lineTo({17, -3}), light,
           3.2);
    f.neon(Face::Side, {0, 20, 6}, line({0, -8}, {0, 24 - height}), light, 1.8);
    if (f.level >= kLavishLevel) emblem(f, {8, 0, height + 15}, crownGlyph, 26);
    f.glint({13, -12, height}, 9);
}

void gramophone(const Fixture& f) {
    f.shadow(slab(32, 34));
    fourLegs(f, {25, 27, 14}, f.main.darker(0.2));
    f.box(up(12), {30, 32, 24}, f.main, 2);
    f.inlay(Face::Front, {15, 0, 23}, slab(24, 13, 2), f.main.darker(0.18));
    f.ball({16, 0, 23}, 2, f.trim);
    f.box(up(36), {33, 35, 3}, f.main.lighter(0.1), 2);
    // The platter stands on the lid, which ends at 39, and is 1.5 thick, which puts the label at
    // 40.5.
    f.cylinder({2, 0, 39}, 12, 1.5, kPlastic);
    f.inlay(Face::Top, {2, 0, 40.5}, disc(4), kRed);
    f.rod({{0, 16, 26}, {0, 23, 26}, {0, 23, 19}, {0, 27, 19}}, f.trim, 1.8);
    f.upright({-8, 8, 40}, [&](Canvas& c) {
        cel(c, svg("M-2 0 C4 -16 -2 -22 -22 -22 L-12 -58 C-6 -36 14 -30 4 0 Z"), f.trim);
        // Moves the origin to the mouth of the horn, so the bell and its creases can be drawn
        // around zero and tilt together.
        c.translate({-21, -41});
        c.rotate(18);
        const Path bell = star({}, 23, 20, 9, 6).scaled(0.76, 1);
        c.outlined(bell, radial({4, 2}, 22, {{0, kCocoa}, {0.45, f.trim.darker(0.2)}, {1, f.trim.lighter(0.5)}}),
                   outlineOf(f.trim), kSolidOutline);
        // Nine creases, 40 degrees apart, match the nine lobes of the bell. They take the same
        // 0.76 squeeze, or they would stick out at the sides.
        for (int i = 0; i < 9; ++i)
            c.stroke(line({3, 1}, polar(20, i * 40 - 70)).scaled(0.76, 1), kCocoa.alpha(0.4), 0.8);
    });
}

void boombox(const Fixture& f) {
    f.shadow(slab(32, 44));
    f.box({}, {30, 42, 22}, f.trim, 2);
    f.decal(Face::Front, {15, 0, 11}, [](Canvas& face) {
        for (int i = 0; i < 6; ++i) patch(face, slab(4, 13).moved({spread(i, 6, 36), 0}), kNeon[i]);
    });
    // The aerial and the handle start at 52, inside the body that reaches 54. They are drawn first
    // so that the body hides their ends.
    f.rod({{-4, 16, 52}, {-6, 26, 84}}, kSteel, 1.2);
    f.rod({{0, -15, 52}, {0, -14, 64}, {0, 14, 64}, {0, 15, 52}}, kPlastic, 3);
    // The body is 32 high around z 38, so it rests on the crate at 22. Its front lies at x 9,
    // where the speakers and the tape deck go.
    f.extrude(Face::Front, {-8, 0, 38}, slab(48, 32, 5), 17, f.main);
    for (const double y : {-15, 15}) {
        f.decal(Face::Front, {9, y, 33}, [&](Canvas& face) { loudspeaker(face, {}, 8, f.trim); });
        if (f.lit) f.neon(Face::Front, {9, y, 33}, disc(7), kCyan, 1.5);
    }
    f.inlay(Face::Front, {9, 0, 34}, slab(11, 10, 1), kPlastic);
    f.paint(Face::Front, {9, 0, 34}, circle({-2.5, 0}, 1.6) + circle({2.5, 0}, 1.6), kWhite);
    f.screen(Face::Front, {9, 0, 48}, slab(36, 4, 2), kLime);
}

void organ(const Fixture& f) {
    constexpr int kPipes = 5;
    f.shadow(slab(34, 42));
    for (int i = 0; i < kPipes; ++i) {
        // The integer division gives the middle index 2, so the pipes end at 66, 79, 92, 79 and
        // 66.
        const double top = 92 - 13 * std::abs(i - kPipes / 2);
        const Vec foot{-9, spread(i, kPipes, 40), 40};
        f.cylinder(foot, 3.2, top - 40, kSteel.mixed(f.main, 0.25));
        f.shine(foot + up(top - 36), 13, f.trim);
        f.screen(Face::Front, foot + Vec{3, 1, top - 56}, arch(3, 7), f.trim);
    }
    // Drawn after the pipes because it rises to 48 and has to hide their lowest 8.
    f.box({-4, 0, 0}, {22, 42, 48}, f.main, 2);
    f.box({11, 0, 24}, {12, 40, 6}, f.main.darker(0.2));
    f.decal(Face::Top, {12, 0, 30}, [](Canvas& top) {
        // The turn lays the keys out along y, the length of the keyboard, since the first axis of
        // the top face is x.
        top.rotate(90);
        stripes(top, slab(36, 9), 15, kBone, kInk);
    });
    f.screen(Face::Front, {7, 0, 40}, batShape().scaled(0.7), f.trim);
    f.screen(Face::Front, {7, 0, 1}, arch(14, 14), f.trim);
    candle(f, {2, -17, 48}, 9);
    skull(f, {2, 15, 48});
}

void shellBox(const Fixture& f) {
    f.shadow(disc(18));
    f.lathe({}, {{18, 0}, {18, 4}, {11, 10}, {10, 18}, {18, 27}, {20, 32}}, f.main);
    Path fan;
    // Seven ribs, 18 degrees apart, open the fan from -54 to 54.
    for (int rib = 0; rib < 7; ++rib)
        fan += svg("M0 0 L-7.5 -40 C-7 -51 7 -51 7.5 -40 Z").scaled(0.9).rotated((rib - 3) * 18);
    f.decal(Face::Front, {-13, -2, 34}, [&](Canvas& face) {
        face.outlined(fan, radial({}, 46, f.trim, f.main), outlineOf(f.main), kSolidOutline);
        // Strokes the ribs again on top of the fill, so that the lines between them show.
        face.stroke(fan, f.main.darker(0.25), 0.8);
    });
    f.cylinder(up(31), 16, 2, f.trim);
    f.shine(up(44), 28, kWhite);
    f.ball(up(44), 12, kLinen.mixed(kPink, 0.12));
    f.upright(up(44), [&](Canvas& c) { glyph(c, noteGlyph, {}, 16, kCyan); });
    f.upright({16, 12, 6}, [](Canvas& c) { cel(c, star({}, 9, 4, 5, 1.5), kYellow, 1); });
    f.glint({6, -4, 56}, 10);
}

void gumball(const Fixture& f) {
    f.shadow(disc(16));
    f.lathe({}, {{16, 0}, {16, 5}, {14, 6}, {11, 32}, {13, 34}, {13, 37}}, f.main);
    f.upright({9, 3, 23}, [&](Canvas& c) {
        patch(c, disc(7.5), f.trim);
        glyph(c, noteGlyph, {}, 12, kWhite);
        patch(c, arch(9, 7).moved({-1, 18}), kInk);
    });
    f.shine(up(58), 38, f.trim);
    f.upright(up(58), [&](Canvas& c) {
        c.outlined(disc(24), kGlass.alpha(0.9), kInk, kSolidOutline);
        // The clip trims the balls at the glass and stays on for the highlight, which fits inside
        // at radius 19.
        c.clip(disc(23));
        for (int i = 0; i < 28; ++i) {
            // Four rows of seven balls, 8 apart, with odd rows shifted by half a step and i % 3
            // adding a little unevenness. Ball 8 is in column 1 of row 1 and lands at -12, 5.
            const Point at{i % 7 * 8 - 24 + i / 7 % 2 * 4, i / 7 * 7 - 4 + i % 3};
            patch(c, circle(at, 4.4), kNeon[i * 5 % kNeon.size()].lighter(f.lit ? 0.45 : 0.1));
        }
        c.stroke(arc({}, 19, 195, 250), kWhite, 3);
    });
    f.lathe(up(78), {{9, 0}, {8, 4}, {3, 8}}, f.main);
    f.ball(up(89), 4, f.trim);
}

void synthTower(const Fixture& f) {
    f.pool(slab(34, 38), f.trim);
    f.box({}, {34, 40, 6}, kSteel, 6);
    f.box({-5, 0, 6}, {20, 34, 74}, f.main.lighter(0.08), 3);
    f.decal(Face::Front, {5, 0, 62}, [&](Canvas& face) {
        levelMeter(face, {-13, -13, 26, 26}, f.trim, kMagenta, f.lit);
    });
    f.decal(Face::Front, {5, 0, 17}, [&](Canvas& face) { loudspeaker(face, {}, 9, f.trim); });
    f.box({12, 0, 34}, {14, 42, 4}, kSteel, 2);
    f.decal(Face::Top, {13, 0, 38}, [](Canvas& top) {
        top.rotate(90);
        stripes(top, slab(38, 9), 17, kWhite, kNight);
    });
    // The cabinet is 34 wide, so y 17 is its near side.
    f.neon(Face::Side, {-5, 17, 43}, slab(9, 58, 4), f.trim, 1.6);
    f.neon(Face::Top, {-5, 0, 84}, disc(11), kMagenta, 1.6);
    f.shine({-5, 0, 98}, 24, f.trim);
    f.upright({-5, 0, 99}, [&](Canvas& c) { glyph(c, noteGlyph, {}, 26, f.trim); });
}

const Models kModels{{"jukebox", jukebox},    {"gramophone", gramophone}, {"boombox", boombox},       {"organ", organ},
                     {"shell-box", shellBox}, {"gumball", gumball},       {"synth-tower", synthTower}};

}  // namespace
}  // namespace content
