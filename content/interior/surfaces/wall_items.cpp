// Pictures, windows and ornaments for both sides of the walls.
#include "interior/surfaces/surface.h"
#include "kit/kit.h"

namespace content {
namespace {

// Draws what hangs on the walls. The functions place their parts with onWall(), which turns a
// height and a distance from the wall into a point, and paint them from the wall outwards, because
// later parts cover earlier ones. board() lays down a shadow, a thick shape and the picture on its
// front, and tubes() adds glowing lines at that same depth. Two scales meet here: on a Front face
// y counts down from the origin, while a height and a Vec's z count up. A Vec's y runs along the
// wall, to the right.
constexpr double kEyeLevel = 146;
constexpr double kBoardDepth = 3;

// A flat shape with some thickness, and what is painted on it.
void board(const Fixture& fixture, const Path& shape, Color color, const Drawing& draw) {
    // The shadow belongs to the wall itself, so it goes first and the board covers its middle.
    fixture.decal(Face::Front, onWall(fixture, kEyeLevel), [&](Canvas& wall) { wall.shadow(shape, 4, 3); });
    fixture.extrude(Face::Front, onWall(fixture, kEyeLevel), shape, kBoardDepth, color);
    // The picture's origin is the board's middle, on its front. A y of 10 there is a height of 146
    // - 10 = 136.
    fixture.decal(Face::Front, onWall(fixture, kEyeLevel, kBoardDepth), draw);
}

void poster(const Fixture& fixture) {
    board(fixture, slab(40, 72), kCream, [&](Canvas& canvas) {
        // Leaves a cream border of 2.5 on every side. The fill that follows is 1 larger than the
        // clip, so it reaches right up to the clip's edge.
        canvas.clip(slab(35, 67));
        canvas.fill(slab(36, 68), downward(fixture.main.darker(0.3), kPink));
        rays(canvas, {0, -6}, 46, fixture.trim.alpha(0.8), 10);
        glyph(canvas, dancerGlyph, {0, -7}, 40, fixture.trim);
        canvas.fill(pill({-13, 19, 26, 4}), kWhite);
        canvas.fill(pill({-8, 26, 16, 3}), fixture.trim);
    });
}

void sconce(const Fixture& fixture) {
    const Color light = fixture.trim.mixed(kGold, 0.4);
    fixture.decal(Face::Front, onWall(fixture, kEyeLevel + 14), [&](Canvas& wall) {
        // Stretches the halo to a radius of 32 sideways and about 54 up and down.
        wall.scale(1, 1.7);
        halo(wall, {}, 32, light.alpha(fixture.lit ? 0.95 : 0.55));
    });
    fixture.extrude(Face::Front, onWall(fixture, kEyeLevel - 10), slab(12, 26, 6), 2, fixture.main);
    // Starts on the front of the plate, 2 out, bends away to 10 and rises to eye level, where the
    // foot of the shade covers its end.
    fixture.rod(
        {onWall(fixture, kEyeLevel - 14, 2), onWall(fixture, kEyeLevel - 12, 10), onWall(fixture, kEyeLevel, 10)},
        fixture.main, 3);
    // The shade widens from a radius of 4 to 9 over its height of 24. The shine at 18 is therefore
    // inside it, and is painted afterwards to show through.
    fixture.lathe(onWall(fixture, kEyeLevel, 10), {{4, 0}, {7, 6}, {9, 24}}, light.lighter(fixture.lit ? 0.7 : 0.35));
    fixture.shine(onWall(fixture, kEyeLevel + 18, 10), 20, kWhite.alpha(0.7));
}

void bunting(const Fixture& fixture) {
    fixture.decal(Face::Front, onWall(fixture, kEyeLevel + 46, 1), [&](Canvas& canvas) {
        const std::array colors = {fixture.main, fixture.trim, kMint};
        for (int row = 0; row < 2; ++row) {
            // A parabola: in the middle the cord hangs 14 down, at x -45 and 45 only 14 * (1 -
            // 2025 / 2116) = 0.6.
            const auto along = [&](double x) { return Point{x, 36 * row + 14 * (1 - x * x / (46 * 46))}; };
            Path cord;
            for (int flag = 0; flag < 5; ++flag) {
                // Five flags of 18 fill -45 to 45, each beginning where the one before it ended.
                const Point left = along(-45 + 18 * flag);
                const Point right = along(-27 + 18 * flag);
                // Adding the row shifts the colours by one, so flags that hang one above the other
                // differ.
                const Color color = colors[(flag + row) % colors.size()];
                canvas.outlined(polygon({left, right, (left + right) * 0.5 + Point{0, 22}}), shaded(color),
                                color.darker(0.5), 0.9);
                cord.lineTo(left).lineTo(right);
            }
            // Comes after the flags, to cover their upper edges.
            canvas.stroke(cord, kCream, 1.8);
        }
    });
}

void window(const Fixture& fixture) {
    constexpr Rect kGlass = Rect::around({}, 68, 72);
    board(fixture, slab(80, 84, 3), fixture.main, [&](Canvas& canvas) {
        canvas.fill(rectangle(kGlass), downward(fixture.trim, fixture.trim.mixed(kPink, 0.5)));
        canvas.fill(circle({19, -21}, 8), kCream);
        // How many numbers a tower uses depends on its height, so a change to one tower also
        // alters those after it.
        Random random(5);
        for (int i = 0; i < 6; ++i) {
            const Rect tower = kGlass.cell(i, 6).bottomPart(random.between(16, 42));
            canvas.fill(rectangle(tower), kNight.alpha(0.85));
            for (double y = tower.y + 4; y < tower.bottom() - 4; y += 8) {
                // A tower is 68 / 6 = 11.3 wide. A window starts at most 6 in and is 3 wide, so it
                // stays on its tower.
                canvas.fill(rectangle({tower.x + random.between(2, 6), y, 3, 3}), kYellow);
            }
        }
        canvas.fill(slab(4, kGlass.h) + slab(kGlass.w, 3).moved({0, -8}), fixture.main);
    });
    // 12 deep with its middle 6 out, so its back touches the wall. It spans heights 94 to 106 and
    // overlaps the window frame, which ends at 104.
    fixture.box(onWall(fixture, kEyeLevel - 52, 6), {12, 80, 12}, kWood, 2);
    for (int i = 0; i < 7; ++i) {
        // Balls of radius 7 stand 11 apart and merge into a hedge. The next ball begins 11 - 7 = 4
        // along the wall and a flower reaches only 3.6, so no flower gets covered.
        const Vec at = onWall(fixture, kEyeLevel - 37, 7) + Vec{0, 11 * i - 33, 0};
        fixture.ball(at, 7, kGreen);
        fixture.ball(at + Vec{2, 0, 4 + i % 2 * 3}, 3.6, i % 2 == 0 ? kPink : kYellow);
    }
}

void blackboard(const Fixture& fixture) {
    board(fixture, slab(88, 68, 2), fixture.trim, [&](Canvas& canvas) {
        canvas.fill(slab(80, 60), fixture.main.darker(0.5));
        for (const double y : {-20, -13, -6, 1}) canvas.stroke(line({-34, y}, {34, y}), kWhite.alpha(0.4), 1);
        // The first note names its type, and the list's type is deduced from it. Bare braces alone
        // would not compile.
        for (const Point note : {Point{-24, 0}, {-8, -7}, {8, -3}, {24, -11}}) {
            canvas.fill(ellipse(note, 4, 3), kWhite);
            canvas.stroke(line(note + Point{3.4, 0}, note + Point{3.4, -14}), kWhite, 1.5);
        }
        canvas.stroke(heart({-20, 17}, 16), kPink.lighter(0.4), 1.6);
        canvas.stroke(star({2, 17}, 8, 4), kYellow, 1.5);
        canvas.stroke(svg("M16 20 Q20 10 24 18 Q28 24 33 14"), kCyan.lighter(0.4), 1.5);
    });
    // The ledge spans heights 109 to 112, and the board's lower edge is at 146 - 34 = 112, so the
    // two meet.
    fixture.box(onWall(fixture, kEyeLevel - 37, 4), {8, 84, 3}, fixture.trim);
    // Stands on the ledge's top at 112, so it has to be painted after the ledge.
    fixture.box(onWall(fixture, kEyeLevel - 34, 5) + Vec{0, 24, 0}, {5, 13, 5}, kBlue);
}

void clock(const Fixture& fixture) {
    board(fixture, disc(21), fixture.trim, [&](Canvas& canvas) {
        canvas.fill(disc(17.5), fixture.main);
        for (int hour = 0; hour < 12; ++hour) canvas.fill(circle(polar(14, 30 * hour), 1.1), fixture.trim);
        // Both hands are one line through the centre, which joins them there without a gap.
        canvas.stroke(polyline({polar(8, 210), {}, polar(12, 320)}), fixture.trim, 2.2);
        canvas.stroke(line({}, polar(12, 100)), kRed, 1.1);
    });
}

void cobweb(const Fixture& fixture) {
    fixture.decal(Face::Front, onWall(fixture, kEyeLevel + 34, 1), [&](Canvas& canvas) {
        Path web = line({}, {0, 56});
        for (int angle = 0; angle < 360; angle += 45) {
            web += line({}, polar(27, angle));
            for (const double radius : {9, 16, 24}) {
                // The control point lies midway between two spokes at three quarters of the
                // radius, so the thread sags inwards. For a radius of 24 its middle is about 20
                // from the centre, where a straight thread would be at 22.
                web.moveTo(polar(radius, angle)).quadTo(polar(radius * 0.75, angle + 22.5), polar(radius, angle + 45));
            }
        }
        canvas.stroke(web.scaled(0.88, 1.2), fixture.main.alpha(0.85), 1.3);
        // The web is stretched by 1.2, so its long thread ends at 56 * 1.2 = 67.2. A body of
        // radius 8 centred at 68 hides that end.
        canvas.translate({0, 68});
        const Path legs = svg("M0 0 Q10 -12 15 -4 M0 0 Q12 -4 15 4 M0 0 Q10 2 12 11");
        canvas.stroke(legs + legs.mirrored(), fixture.trim.lighter(0.3), 1.8);
        canvas.outlined(disc(8), shaded(fixture.trim), kInk, 1.2);
        for (const double x : {-3, 3}) canvas.outlined(circle({x, 1}, 1.1), kInk, kWhite, 1.5);
    });
}

void lifeRing(const Fixture& fixture) {
    fixture.decal(Face::Front, onWall(fixture, kEyeLevel, 2), [&](Canvas& canvas) {
        const Path tube = ring({}, 22, 11);
        // The cord's ends are about 21 from the middle, between the ring's radii of 11 and 22, so
        // the tube painted over them hides them.
        canvas.stroke(polyline({{-12, -17}, {0, -40}, {12, -17}}), kSand, 2);
        canvas.shadow(tube, 4, 3);
        canvas.outlined(tube, fixture.trim, fixture.main.darker(0.6), kSolidOutline);
        canvas.clip(tube);
        // Wedges of 46 degrees begin at 22, 112, 202 and 292. Their radius of 24 goes past the
        // ring's 22, and the clip trims them to bands.
        for (int angle = 22; angle < 360; angle += 90) {
            canvas.fill(Path().moveTo({}).arcTo({}, 24, angle, angle + 46).close(), fixture.main);
        }
        canvas.innerGlow(tube, kInk.alpha(0.4), 3, {0, -2});
    });
}

void cookie(const Fixture& fixture) {
    board(fixture, heart({}, 45), fixture.main.darker(0.1), [&](Canvas& canvas) {
        canvas.outlined(heart({}, 32), shaded(fixture.trim), kWhite, 1.8);
        for (const Point pearl : {Point{-7, -5}, {7, -5}, {0, 5}}) canvas.fill(circle(pearl, 2.2), kWhite);
        canvas.stroke(line({0, -13}, {0, -36}), kRed, 2.4);
        canvas.outlined(svg("M0 -36 L-11 -43 V-30 L11 -43 V-30 Z"), kRed, kRed.darker(0.5), 1);
    });
}

void recordFrame(const Fixture& fixture) {
    board(fixture, slab(43, 66, 2), fixture.main, [&](Canvas& canvas) {
        const Point middle{0, -8};
        canvas.fill(slab(37, 60), fixture.trim);
        canvas.fill(circle(middle, 16), shaded(fixture.main));
        for (const double radius : {13, 10}) canvas.stroke(circle(middle, radius), fixture.main.darker(0.25), 0.8);
        canvas.outlined(circle(middle, 1.5), fixture.trim, kRed, 4);
        canvas.fill(rounded({-11, 15, 22, 8}, 1), shaded(fixture.main));
    });
    // The record's middle is 8 above eye level. This point is 9 higher and 8 to the left, so it
    // falls on the upper left of the disc.
    fixture.glint(onWall(fixture, kEyeLevel + 17, kBoardDepth) + Vec{0, -8, 0}, 14);
}

void porthole(const Fixture& fixture) {
    // The clip, the fill and the neon share this path, so the tube runs exactly along the glass's
    // edge. The frame is 7 wider on every side.
    const Path glass = slab(74, 62, 24);
    board(fixture, slab(88, 76, 30), fixture.main, [&](Canvas& canvas) {
        canvas.clip(glass);
        canvas.fill(glass, downward(kMidnight, fixture.trim));
        halo(canvas, {-16, 14}, 44, kMagenta.alpha(fixture.lit ? 0.9 : 0.45));
        sparkles(canvas, glass.bounds(), 12, fixture.lit ? 7 : 4, 3);
        glyph(canvas, planetGlyph, {8, -2}, 46, kOrange);
    });
    fixture.neon(Face::Front, onWall(fixture, kEyeLevel, kBoardDepth), glass, kCyan, 1.8);
}

void awning(const Fixture& fixture) {
    constexpr int kStripes = 7;
    constexpr double kStripe = 13;
    board(fixture, slab(76, 76, 2), fixture.trim, [](Canvas& canvas) {
        canvas.fill(slab(66, 66), downward(kOrange, kYellow));
        glyph(canvas, palmGlyph, {0, 12}, 40);
    });
    for (int i = 0; i < kStripes; ++i) {
        const Color color = i % 2 == 0 ? fixture.main : fixture.trim;
        // 7 / 2.0 = 3.5 centres the stripes, from -45.5 to 45.5. Dividing by a plain 2 would give
        // 3 and shift them all by half a stripe.
        const Vec left{0, (i - kStripes / 2.0) * kStripe, 0};
        const Vec right = left + Vec{0, kStripe, 0};
        const Vec top = onWall(fixture, kEyeLevel + 52);
        const Vec hem = onWall(fixture, kEyeLevel + 36, 18);
        // The flap's path is 13 wide to match kStripe, so the two must change together.
        fixture.inlay(Face::Front, hem + left, svg("M0 0 V6 C0 14 13 14 13 6 V0 Z"), color.darker(0.12));
        // The sloping cloth lies on none of the three faces, so its corners are projected one by
        // one and joined on the screen. It comes after the flap and covers the flap's upper edge.
        fixture.canvas.outlined(polygon({fixture.project(top + left), fixture.project(top + right),
                                         fixture.project(hem + right), fixture.project(hem + left)}),
                                color, fixture.main.darker(0.3), 0.5);
    }
}

// Lit signs. On one of the two walls the game mirrors them, so their words read the same both ways.

void tubes(const Fixture& fixture, const Path& first, const Path& second) {
    // The same depth as the front of a board. A sign that has one must call board() first, or the
    // board would cover the tubes.
    const Vec middle = onWall(fixture, kEyeLevel, kBoardDepth);
    fixture.shine(middle, 42, fixture.main.alpha(0.7));
    // The second shape goes below the first, whose thicker tube stays whole where they cross.
    fixture.neon(Face::Front, middle, second, fixture.trim, 2.4);
    fixture.neon(Face::Front, middle, first, fixture.main, 3.4);
}

void neonHeart(const Fixture& fixture) { tubes(fixture, heart({}, 42).scaled(1, 1.2), heart({}, 18).scaled(1, 1.2)); }

void neonNote(const Fixture& fixture) {
    tubes(fixture, ellipse({-12, 20}, 7, 6) + ellipse({11, 14}, 7, 6) + svg("M-5 20 V-20 L18 -27 V14 M-5 -10 L18 -17"),
          star({-15, -27}, 5, 1.5, 4));
}

void neonGlass(const Fixture& fixture) {
    tubes(fixture, svg("M-19 -20 H19 L0 6 Z M0 6 V28 M-11 29 H11"), svg("M0 -6 L12 -34") + circle({3, -12}, 3.5));
}

void danceSign(const Fixture& fixture) {
    // An empty drawing leaves the board bare. The first tube follows the same slab, so the sign's
    // edge is what glows.
    board(fixture, slab(42, 78, 10), kNight, [](Canvas&) {});
    // Each of these strokes is symmetrical about x = 0, so the sign stays the same when it is
    // mirrored.
    tubes(
        fixture, slab(42, 78, 10),
        svg("M0 -30 V-24 M-11 -23 H11 M-12 -9 Q-1 -13 0 -23 Q1 -13 12 -9 M-14 -1 H14 M0 -1 V9 M-10 11 H10 V28 H-10 Z"));
}

void wowSign(const Fixture& fixture) {
    // This letter is symmetrical about x = 25, so mirrored() yields the same letter at -25, not a
    // reversed one.
    const Path letter = svg("M14 -14 L19 14 L25 -6 L31 14 L36 -14");
    board(fixture, slab(90, 60, 14), kNight, [](Canvas&) {});
    tubes(fixture, letter + letter.mirrored() + ellipse({}, 9, 14), slab(90, 60, 14));
}

void donutSign(const Fixture& fixture) {
    board(fixture, disc(22), fixture.trim, [&](Canvas& canvas) {
        canvas.fill(star({}, 20, 16, 9, 3), shaded(fixture.main));
        canvas.outlined(disc(5), kNight, fixture.trim, 2.4);
        for (int i = 0; i < 8; ++i) {
            // Sprinkles start 12.5 from the middle and are 3 long. They stay between 9.5 and 15.5,
            // clear of the hole's 5 and within the icing's inner radius of 16.
            const Point at = polar(12.5, 45 * i);
            canvas.stroke(line(at, at + polar(3, 110 * i)), kNeon[i % kNeon.size()].lighter(0.6), 2);
        }
    });
    fixture.neon(Face::Front, onWall(fixture, kEyeLevel, kBoardDepth), disc(24), fixture.main, 2);
}

void starSign(const Fixture& fixture) {
    constexpr Rect kBulbs = Rect::around({}, 80, 60);
    board(fixture, slab(92, 72, 8), fixture.main, [&](Canvas& canvas) {
        canvas.clip(slab(70, 50, 4));
        canvas.fill(fixture.trim.darker(0.25));
        rays(canvas, {}, 56, fixture.main.alpha(fixture.lit ? 1 : 0.5));
        glyph(canvas, starGlyph, {}, 48, fixture.main);
    });
    for (int column = 0; column <= 5; ++column) {
        for (int row = 0; row <= 4; ++row) {
            // Keeps only the border of the 6 by 5 grid: a bulb needs column 0 or 5, or row 0 or 4.
            // That leaves 18 of the 30.
            if (column % 5 != 0 && row % 4 != 0) continue;
            const Point at = kBulbs.at(column / 5.0, row / 4.0);
            // at.y counts down but is used as a height here. The ring of bulbs is the same upside
            // down, so the picture does not change.
            fixture.bulb(onWall(fixture, kEyeLevel, kBoardDepth) + Vec{0, at.x, at.y}, 3, kYellow);
        }
    }
}

void equalizerScreen(const Fixture& fixture) {
    // Must have as many entries as kPeaks: the two are then of one type, which lets the
    // conditional below choose between them.
    constexpr std::array kResting = {3, 5, 4, 6, 3, 5, 2, 4};
    constexpr std::array kPeaks = {6, 8, 5, 8, 7, 6, 5, 7};
    board(fixture, slab(90, 74, 5), kMidnight, [&](Canvas& canvas) {
        for (int bar = 0; bar < 8; ++bar) {
            for (int step = 0; step < 8; ++step) {
                // Steps count from the bottom, so a level of 3 lights steps 0, 1 and 2. Rows count
                // from the top, hence the 7 - step.
                const bool on = step < (fixture.lit ? kPeaks : kResting)[bar];
                canvas.fill(rectangle(Rect::around({}, 80, 64).cell(bar, 8, 7 - step, 8).inset(1.1)),
                            fixture.main.mixed(fixture.trim, step / 6.0 * 0.85).alpha(on ? 1 : 0.14));
            }
        }
    });
    fixture.neon(Face::Front, onWall(fixture, kEyeLevel, kBoardDepth), slab(90, 74, 5), kViolet, 1.8);
}

// The drawing functions are local to this file, so a new one can be reached only through an entry
// here.
const Models kModels{
    {"poster", poster},
    {"sconce", sconce},
    {"bunting", bunting},
    {"window", window},
    {"blackboard", blackboard},
    {"clock", clock},
    {"cobweb", cobweb},
    {"life-ring", lifeRing},
    {"cookie", cookie},
    {"porthole", porthole},
    {"record-frame", recordFrame},
    {"awning", awning},
    {"neon-heart", neonHeart},
    {"neon-note", neonNote},
    {"neon-glass", neonGlass},
    {"sign-dance", danceSign},
    {"sign-wow", wowSign},
    {"sign-donut", donutSign},
    {"sign-star", starSign},
    {"equalizer", equalizerScreen},
};

}  // namespace
}  // namespace content
