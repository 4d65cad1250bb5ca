/*
 * Supplies the drawing pieces that the furniture models share, at three levels. Functions that
 * take a Canvas paint flat patterns in local coordinates, those that take a Scene place a prop at
 * a point in space, and the last three return bare outlines. Larger props are put together from
 * smaller ones, as a jack-o'-lantern is from a pumpkin and a candle from a flame. Nothing is kept
 * between calls except two constant paths. Shapes are painted in order, so the sequence within a
 * function decides what hides what.
 */
#include "interior/furniture/parts.h"

namespace content {

Vec around(double radius, double degrees, double height) {
    const Point point = polar(radius, degrees);
    return {point.x, point.y, height};
}

void stripes(Canvas& canvas, const Path& shape, int count, Color first, Color second) {
    // Holds the clip for this function only, so the caller's canvas is not left clipped.
    const auto inside = canvas.scope();
    canvas.clip(shape);
    canvas.fill(shape, first);
    // Paints the odd cells over a full coat of the first color. A count of 15 gives 8 stripes of
    // the first and 7 of the second, so an odd count has the first color at both ends.
    for (int i = 1; i < count; i += 2) canvas.fill(rectangle(shape.bounds().cell(i, count)), second);
}

void planks(Canvas& canvas, Rect area, int count, Color wood) {
    for (int i = 0; i < count; ++i) {
        const Rect plank = area.cell(i, count);
        // Only a translucent shade, with strengths 0, 0.07 and 0.14 in turn, so the caller has to
        // paint the wood underneath first.
        canvas.fill(rectangle(plank), wood.darker(0.5).alpha(i * 7 % 3 * 0.07));
        // The first plank gets no seam, as its left edge is the edge of the area.
        if (i > 0) canvas.stroke(line(plank.at(0, 0), plank.at(0, 1)), wood.darker(0.45), 0.8);
    }
}

void loudspeaker(Canvas& canvas, Point center, double radius, Color rim) {
    canvas.outlined(circle(center, radius), rim, kMidnight, 0.8);
    canvas.fill(circle(center, radius * 0.84), radial(center, radius, kMidnight, kSlate));
    canvas.stroke(arc(center, radius * 0.6, 0, 100), kWhite.alpha(0.3), 1);
    canvas.fill(circle(center, radius * 0.3), shaded(rim));
}

// Fits whole bars and rows into the area and stretches the cells to fill it: 66 by 18 gives 10
// bars of 4 rows. An area under 6.5 wide or 4 high shows only the frame.
void levelMeter(Canvas& canvas, Rect area, Color low, Color high, bool loud) {
    constexpr double kCell = 5;
    const int bars = area.w / (kCell + 1.5);
    const int rows = area.h / (kCell - 1);
    canvas.outlined(rounded(area.inset(-1.5), 2), kMidnight, low.darker(0.5), 0.7);
    for (int bar = 0; bar < bars; ++bar) {
        // Two sine waves make an uneven pattern that is the same at each drawing. The quiet level
        // stays between 0.06 and 0.94, so the bottom row is always on. A loud one may pass 1,
        // which just fills the bar. Bar 0 has 0.63 and lights 3 of 4 rows, or all 4 when loud.
        const double level = 0.5 + 0.28 * std::sin(bar * 0.9) + 0.16 * std::sin(bar * 2.3 + 1) + (loud ? 0.35 : 0);
        for (int row = 0; row < rows; ++row) {
            const double height = 1.0 * row / rows;
            const Color color = low.mixed(high, height).lighter(loud ? 0.3 : 0.05);
            // Row 0 is the bottom one, while cells count from the top, so the index is reversed.
            canvas.fill(rectangle(area.cell(bar, bars, rows - 1 - row, rows).inset(0.6)),
                        color.alpha(height < level ? 1 : 0.14));
        }
    }
}

void icing(Canvas& canvas, Rect area, Color color) {
    // One drip for each full 12 of width, so the area has to be at least that wide.
    const int drips = area.w / 12;
    Path shape;
    shape.moveTo(area.at(0, 0)).lineTo(area.at(0, 0.35));
    for (int i = 0; i < drips; ++i) {
        const Rect drip = area.cell(i, drips);
        // Long and short drips alternate. The long ones hang a fifth of the height below the area,
        // so leave room there.
        const double reach = i % 2 == 0 ? 1.2 : 0.8;
        // Each drip starts and ends at 0.35 of the height, where its neighbor takes over. The
        // level control points at the tip keep it round.
        shape.curveTo(drip.at(0.3, 0.35), drip.at(0.05, reach), drip.at(0.5, reach));
        shape.curveTo(drip.at(0.95, reach), drip.at(0.7, 0.35), drip.at(1, 0.35));
    }
    shape.lineTo(area.at(1, 0)).close();
    canvas.outlined(shape, color, color.darker(0.4), 0.6);
}

void sprinkles(Canvas& canvas, const Path& shape, int count) {
    const auto inside = canvas.scope();
    canvas.clip(shape);
    // Seeded with the count, so a given count scatters the same way each time and another count
    // moves all the sprinkles.
    Random random(count);
    for (int i = 0; i < count; ++i) {
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated. Two draws in one call could swap x and y between compilers.
        const double across = random.between(0, 1);
        // Points are spread over the bounding box, so those outside the shape are lost to the clip
        // and fewer than count may show.
        const Point at = shape.bounds().at(across, random.between(0, 1));
        canvas.stroke(line(at, at + polar(3, random.between(0, 360))), kNeon[i % kNeon.size()].lighter(0.25), 1.6);
    }
}

void swirl(Canvas& canvas, double radius, Color first, Color second) {
    constexpr int kArms = 5;
    // A unit arm from the middle to the rim, where it runs from 0 to 36 degrees. That is half of
    // the 72 degrees between arms, so both colors get an equal share of the rim.
    const Path arm = svg("M0 0 C.3 -.4 .8 -.35 1 0 Q1 .31 .81 .59 C.85 .15 .45 -.15 0 0 Z").scaled(radius);
    canvas.fill(disc(radius), second);
    for (int i = 0; i < kArms; ++i) canvas.fill(arm.rotated(360.0 * i / kArms), first);
}

// The legs lean inwards to 0.9 of their spread at the top. For a size of 25 by 27 the feet stand
// at x 12.5 and the tops at 11.25.
void fourLegs(const Scene& s, Vec size, Color color, double thickness) {
    const auto pair = [&](double x) {
        for (const double y : {-size.y / 2, size.y / 2})
            s.rod({{x, y, 1}, {x * 0.9, y * 0.9, size.z}}, color, thickness);
    };
    s.inDepth({[&] { pair(-size.x / 2); }, [&] { pair(size.x / 2); }});
}

void pedestal(const Scene& s, double radius, double height, Color color) {
    // The profile lists radius and height from the floor up, so height should be more than 10 to
    // keep it rising.
    s.lathe({}, {{radius, 0}, {radius, 2}, {radius * 0.4, 5}, {2.2, 10}, {2.2, height}}, color);
}

void truss(const Scene& s, Vec from, Vec to, Color color) {
    const Vec along = to + from * -1;
    // The two long bars lie above and below the axis of a level truss, and to its sides when it
    // climbs.
    const Vec half = along.z == 0 ? up(4.5) : Vec{0, 4.5, 0};
    // Counts one bay per 9 of length in y and z. It has to come to at least one, as the next loop
    // divides by it. The spot rig's 68 gives 7 bays and 8 corners.
    const int bays = (std::abs(along.y) + std::abs(along.z)) / 9;
    std::vector<Vec> zigzag;
    for (int i = 0; i <= bays; ++i) zigzag.push_back(from + along * (1.0 * i / bays) + half * (i % 2 ? 1 : -1));
    s.rod(zigzag, color, 1.1);
    for (const double side : {-1, 1}) s.rod({from + half * side, to + half * side}, color, 2.2);
}

void bulbRow(const Scene& s, Vec from, Vec to, int count, Color color) {
    for (int i = 0; i < count; ++i) {
        // Puts a bulb in the middle of each equal part, so the ends stay free. Nine bulbs over 136
        // stand 15.1 apart, the first 7.6 from the end.
        const double share = (i + 0.5) / count;
        s.bulb(from * (1 - share) + to * share, 2.4, color);
    }
}

void bunting(const Scene& s, Vec topMiddle, double width) {
    const int flags = width / 11;
    for (int i = 0; i < flags; ++i) {
        const double y = spread(i, flags, width);
        // A parabola that hangs 4 low in the middle and comes back to 0 at half the width on
        // either side.
        const double sag = 4 - 16 * y * y / (width * width);
        s.inlay(Face::Front, topMiddle + Vec{0, y, -sag}, polygon({{-5, 0}, {5, 0}, {0, 11}}), kNeon[i % kNeon.size()]);
    }
}

// A box more than 1.3 times as high as wide gets a small second cone above a lowered woofer. At 21
// by 32 the woofer sits at 10.9 and the small cone at 26.9. At 20 by 26 the limit is met but not
// passed, so one cone sits in the middle.
void speakerBox(const Scene& s, Vec foot, Vec size, Color color, Color rim) {
    s.box(foot, size, color, 2);
    const double radius = std::min(size.y, size.z) * 0.38;
    const bool tall = size.z > size.y * 1.3;
    const Vec woofer = foot + Vec{size.x / 2, 0, tall ? size.y * 0.52 : size.z / 2};
    s.decal(Face::Front, woofer, [&](Canvas& face) {
        loudspeaker(face, {}, radius, rim);
        if (tall) loudspeaker(face, {0, -size.z / 2}, radius * 0.52, rim);
    });
    if (s.lit) s.neon(Face::Front, woofer, disc(radius * 0.9), rim, 1.6);
}

void bottle(const Scene& s, Vec foot, Color color) {
    s.upright(foot, [&](Canvas& c) {
        c.outlined(svg("M-4 0 Q0 2.5 4 0 V-12 Q4 -15 1.5 -17 V-23 H-1.5 V-17 Q-4 -15 -4 -12 Z"),
                   across(color.lighter(0.3), color.darker(0.25)), outlineOf(color), 1);
        c.fill(svg("M-4 -4 Q0 -2 4 -4 V-10 Q0 -8 -4 -10 Z"), kCream);
        patch(c, rectangle({-1.6, -24, 3.2, 3.5}), kGold);
    });
}

void cocktail(const Scene& s, Vec foot, Color drink) {
    s.upright(foot, [&](Canvas& c) {
        c.outlined(svg("M-4 0 Q0 2 4 0 L.7 -1.5 V-8 L7 -16 H-7 L-.7 -8 V-1.5 Z"), kGlass, kInk, 0.8);
        c.fill(svg("M0 -8.5 L5.2 -14.5 H-5.2 Z"), drink);
        patch(c, circle({5, -17}, 2.2), kYellow);
    });
}

void tumbler(const Scene& s, Vec foot, Color drink) {
    s.upright(foot, [&](Canvas& c) {
        // The straw goes first, so that the glass covers its lower part.
        c.stroke(polyline({{0, -8}, {2, -18}, {5, -19}}), kWhite, 1.3);
        c.outlined(svg("M-3.2 0 Q0 2 3.2 0 L4.2 -12 H-4.2 Z"), across(drink.lighter(0.3), drink), outlineOf(drink),
                   0.9);
        c.fill(ellipse({0, -12}, 4.2, 1.6), kGlass);
    });
}

void flask(const Scene& s, Vec foot, Color potion) {
    s.shine(foot + up(6), 16, potion);
    s.upright(foot, [&](Canvas& c) {
        c.outlined(circle({0, -6}, 6.5) + rectangle({-2, -19, 4, 9}), kGlass.darker(0.15), kInk, 0.9);
        // An arc of 220 degrees closed by a straight line, which gives the potion a level surface
        // just above the middle of the bulb.
        c.fill(arc({0, -6}, 5.8, -20, 200).close(), potion);
        c.fill(circle({-2.5, -8}, 1.4), kWhite);
        patch(c, rectangle({-2, -22, 4, 3.5}), kTimber);
    });
}

void iceBucket(const Scene& s, Vec foot) {
    s.lathe(foot, {{4, 0}, {6, 12}}, kSteel);
    s.upright(foot + up(11), [](Canvas& c) {
        c.rotate(14);
        patch(c, svg("M-3.5 1 V-4 L-1.4 -9 H1.4 L3.5 -4 V1 Z"), kLeaf.darker(0.3));
        patch(c, rounded({-1.8, -16, 3.6, 8}, 1), kGold);
    });
}

void flame(const Scene& s, Vec foot, double height) {
    // A tongue of height 1 with its foot at the origin, parsed once and scaled for each flame.
    static const Path kTongue = svg("M0 0 C-.5 0 -.42 -.5 0 -1 C.1 -.62 .6 -.06 0 0 Z");
    const double size = height * (s.lit ? 1.25 : 1);
    s.shine(foot + up(height / 2), height * 1.5, kOrange);
    s.upright(foot, [&](Canvas& c) {
        c.fill(kTongue.scaled(size), kOrange);
        c.fill(kTongue.scaled(size * 0.62), kYellow);
    });
}

// The flame adds 10 to the given height, or a little over 12 when lit.
void candle(const Scene& s, Vec foot, double height) {
    s.cylinder(foot, 2, height, kBone);
    flame(s, foot + up(height + 1), 9);
}

void skull(const Scene& s, Vec foot) {
    s.upright(foot, [](Canvas& c) {
        // The jaw, eyes and nose are centred about 1 left of the head, which makes the skull look
        // turned aside.
        cel(c, ellipse({0, -10}, 8.5, 7.5) + rounded({-5.5, -7, 9, 7}, 2), kBone, 1.5);
        c.fill(circle({-4.5, -9}, 2.4) + circle({2, -9}, 2.4) + polygon({{-1.2, -7}, {0, -4.5}, {-2.4, -4.5}}), kInk);
    });
}

void strawberry(const Scene& s, Vec foot, double size) {
    s.upright(foot, [&](Canvas& c) {
        c.scale(size);
        patch(c, svg("M0 -13 C4 -13 9 1 0 1 C-9 1 -4 -13 0 -13 Z"), kRed);
        for (const Point seed : {Point{-2, -3}, {2, -4}, {0, -8}}) c.fill(circle(seed, 0.7), kYellow);
    });
}

void whippedCream(const Scene& s, Vec foot, double radius, Color color) {
    s.upright(foot, [&](Canvas& c) {
        const Path coil = svg("M-1 -.2 C-1.1 .5 1.1 .5 1 -.2 C.9 -.7 .3 -.6 .1 -1.1 C-.2 -.7 -.9 -.7 -1 -.2 Z");
        cel(c, coil.scaled(radius), color, radius * 0.2);
        // Leaves the drawing after one coil, as a small dab has no room for tiers. Larger ones get
        // two more coils, painted upwards so that each covers the tip below it.
        if (radius < 10) return;
        cel(c, coil.scaled(radius * 0.76).moved({0, -radius * 0.5}), color, radius * 0.16);
        cel(c, coil.scaled(radius * 0.48).moved({0, -radius}), color, radius * 0.12);
    });
}

void pumpkin(const Scene& s, Vec foot, double radius, Color color) {
    // The middle lies 0.55 radii above foot while the body reaches 0.74 down, so it dips a little
    // below foot. jackOLantern() repeats the 0.55 to place its face and must change with it.
    s.upright(foot + up(radius * 0.55), [&](Canvas& c) {
        c.outlined(ellipse({}, radius, radius * 0.74), color.darker(0.25), outlineOf(color), kSolidOutline);
        // The outer lobes come first and the middle one last, on top. The outermost are half a
        // radius wide to either side and so end exactly at the rim.
        for (const double across : {-0.5, 0.5, -0.24, 0.24, 0.0}) {
            const Path lobe = ellipse({across * radius, 0}, radius * (0.3 + 0.4 * std::abs(across)), radius * 0.74);
            c.outlined(lobe, shaded(color.darker(std::max(0.0, across * 0.3))), color.darker(0.35), 0.6);
        }
    });
}

void jackOLantern(const Scene& s, Vec foot, double radius, Color color) {
    static const Path kGrin = bothSides(svg("M.14 -.06 L.36 -.4 L.56 -.06 Z")) +
                              svg("M-.6 .1 L-.3 .2 L-.2 .32 L-.08 .22 H.08 L.2 .32 L.3 .2 L.6 .1 Q0 .95 -.6 .1 Z");
    pumpkin(s, foot, radius, color);
    // The body ends at about 1.29 radii, so a stalk from 1.2 is rooted in it.
    s.rod({foot + up(radius * 1.2), foot + Vec{0, 2, radius * 1.5}}, kLeaf, radius * 0.18);
    s.upright(foot + up(radius * 0.55), [&](Canvas& c) {
        const Path face = kGrin.scaled(radius).moved({-radius * 0.12, 0});
        if (s.lit) c.glow(face, kYellow, 7, 2);
        c.outlined(face, kYellow.lighter(s.lit ? 0.8 : 0), outlineOf(color), 0.9);
    });
}

void lollipop(const Scene& s, Vec foot, double height, double radius, Color first, Color second) {
    s.rod({foot, foot + up(height)}, kLinen, radius * 0.18);
    // The disc is 5 thick from x -2, which puts its front at 3, where the swirl is painted.
    s.extrude(Face::Front, foot + Vec{-2, 0, height}, disc(radius), 5, first);
    s.decal(Face::Front, foot + Vec{3, 0, height}, [&](Canvas& face) {
        swirl(face, radius, first, second);
        face.stroke(arc({}, radius * 0.8, 200, 250), kWhite.alpha(0.8), 2);
    });
}

void balloon(const Scene& s, Vec knot, Vec center, Color color) {
    s.canvas.stroke(line(s.project(knot), s.project(center)), kLinen.alpha(0.85), 0.9);
    s.upright(center, [&](Canvas& c) {
        cel(c, svg("M0 16 C-19 6 -16 -16 0 -16 C16 -16 19 6 0 16 L2.5 19 H-2.5 Z"), color, 3);
        c.fill(ellipse({-6, -7}, 2.4, 4).rotated(30, {-6, -7}), kWhite.alpha(0.75));
    });
}

void palmTree(const Scene& s, Vec foot, double height, Color leaves) {
    // One segment per full 12 of height. The height has to be at least 12, since along() divides
    // by the number of rings.
    const int rings = height / 12;
    // The sine goes to 3 radians, just short of half a turn, so the trunk bows out by 9 and is
    // back to about 1.3 at the crown.
    const auto along = [&](int ring) { return foot + Vec{0, 9 * std::sin(3.0 * ring / rings), height * ring / rings}; };
    // The segments are 13 high but stand about 12 apart, so they overlap. Each flares upwards, and
    // the trunk narrows by 0.14 a ring.
    for (int i = 0; i < rings; ++i) s.lathe(along(i), {{4.2 - i * 0.14, 0}, {5.4 - i * 0.14, 13}}, kTimber);
    const Vec crown = along(rings) + up(3);
    s.upright(crown, [&](Canvas& c) {
        for (const double degrees : {-62, -28, 4, 36}) {
            const Path frond = frondShape().rotated(degrees);
            cel(c, frond, leaves.darker(0.1 - degrees * 0.002), 1.5);
            cel(c, frond.mirrored().rotated(8), leaves.lighter(0.1 - degrees * 0.002), 1.5);
        }
    });
    for (const double y : {-5, 5, 0}) s.ball(crown + Vec{0, y, y == 0 ? -8 : -3}, 4.5, kCocoa);
}

// center is the middle of the rim, and the tip stands 0.62 radii above it. The panels are closed
// paths in canvas coordinates, built and outlined first and filled in a second pass.
void parasol(const Scene& s, Vec center, double radius, Color first, Color second) {
    constexpr int kPanels = 10;
    constexpr double kStep = 360.0 / kPanels;
    const Point tip = s.project(center + up(radius * 0.62));
    std::vector<Path> panels;
    for (int i = 0; i < kPanels; ++i) {
        const double from = 135 + i * kStep;  // the far half first
        const auto at = [&](double reach, double degrees, double z) {
            return s.project(center + around(reach, degrees, z));
        };
        panels.push_back(Path()
                             .moveTo(tip)
                             .quadTo(at(radius * 0.7, from, radius * 0.55), at(radius, from, 0))
                             .quadTo(at(radius, from + kStep / 2, -6), at(radius, from + kStep, 0))
                             .quadTo(at(radius * 0.7, from + kStep, radius * 0.55), tip));
        // The outlines are all drawn at double width before any fill. The fills then cover the
        // inner half, and no heavy line is left between panels.
        s.canvas.stroke(panels.back(), outlineOf(first), 2 * kSolidOutline);
    }
    for (int i = 0; i < kPanels; ++i)
        s.canvas.outlined(panels[i], shaded(i % 2 ? second : first), first.darker(0.3), 0.3);
    s.ball(center + up(radius * 0.62 + 2), 2.5, kGold);
}

void emblem(const Scene& s, Vec center, Glyph shape, double size, std::optional<Color> tint) {
    s.decal(Face::Front, center, [&](Canvas& face) { glyph(face, shape, {}, size, tint); });
}

Path batShape() {
    // Only one half is given, and bothSides() mirrors it to a span of 40.
    return bothSides(svg("M0 -4 L2 -4 L4 -8 L5 -2 Q12 -3 14 -9 Q20 -4 20 3 Q16 0 14 5 Q10 1 7 6 Q3 4 0 9 Z"));
}

// Grows from the origin to a length of 50, so palmTree() can turn it about the crown.
Path frondShape() { return svg("M0 0 C12 -20 42 -18 50 10 L41 1 L39 7 L32 -2 L28 4 L22 -3 L17 3 L12 -1 Z"); }

Path boardShape(double length, double width) {
    // The unit outline has its tip at -0.5 and a blunt end at 0.5. It bulges to about half a unit
    // on either side, so length and width come out nearly true.
    return svg("M-.5 0 C-.36 -.68 .3 -.62 .5 -.2 V.2 C.3 .62 -.36 .68 -.5 0 Z").scaled(length, width);
}

}  // namespace content
