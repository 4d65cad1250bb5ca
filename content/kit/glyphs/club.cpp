/*
 * Draws the glyphs for the club, its furniture and its themes out of simple shapes, in coordinates
 * that run to roughly 50 on either side of the origin, with y down. Later shapes cover earlier
 * ones, so the order of the calls is the layering, and many joints are hidden by what is drawn
 * next. The main part usually takes its colour from `pen.tint`, which is given the usual colour,
 * while details keep fixed ones. Larger pictures place whole glyphs with `pen.part`, and tilted
 * ones turn the canvas inside a scope.
 */
#include "kit/glyphs.h"

namespace content {

void headphonesGlyph(Pen& pen) {
    const Color color = pen.tint(kCyan);
    // The band comes first so that the cups cover its two ends.
    pen.tube(svg("M-35 10 V-2 C-35 -48 35 -48 35 -2 V10"), kWhite, 9);
    // A factor of -1 across mirrors each piece: the right cup spans 24 to 45, the left one -45 to
    // -24.
    for (const double side : {-1.0, 1.0}) {
        pen.solid(rounded({24, 4, 21, 33}, 10).scaled(side, 1), color);
        pen.solid(rounded({16, -1, 13, 43}, 6).scaled(side, 1), kSlate);
    }
}

void glassGlyph(Pen& pen) {
    // Straw and fruit go first, so the bowl hides their lower parts.
    pen.tube(line({4, -14}, {-16, -42}), kYellow, 4);
    pen.solid(circle({29, -27}, 14), kLime);
    pen.solid(svg("M-39 -26 H35 L2 14 V35 L19 40 V44 H-23 V40 L-6 35 V14 Z"), kWhite.mixed(kCyan, 0.2));
    pen.flat(svg("M-27 -18 H23 L-2 10 Z"), shaded(pen.tint(kPink)));
    pen.shine({-13, -11}, 6, 48);
}

void bottleGlyph(Pen& pen) {
    // Must be a named local that lives to the end of the function. The upright coordinates below
    // are tilted only while it holds the rotation, and its end gives the caller's canvas back
    // unturned.
    const auto tilted = pen.canvas.scope();
    pen.canvas.rotate(20);
    pen.solid(svg("M-6 -38 H6 V-22 Q18 -14 18 2 V38 Q18 43 12 43 H-12 Q-18 43 -18 38 V2 Q-18 -14 -6 -22 Z"),
              pen.tint(kGreen));
    pen.solid(rounded({-8, -46, 16, 14}, 3), kGold);
    pen.solid(rectangle({-18, 7, 36, 22}), kCream);
    pen.flat(star({0, 18}, 9, 4), kRed);
}

void shoeGlyph(Pen& pen) {
    pen.solid(svg("M-42 22 V-28 Q-28 -20 -14 -32 L-4 -30 Q2 -6 26 0 Q44 4 44 22 Z"), pen.tint(kPink));
    pen.solid(svg("M20 22 Q18 6 28 1 Q44 6 44 22 Z"), kWhite);
    // The sole starts at 20, above the lower edge of upper and toe cap at 22, and so covers the
    // seam.
    pen.solid(rounded({-45, 20, 91, 14}, 6), kWhite);
    pen.line(svg("M-4 -18 L-12 -14 M2 -9 L-6 -4 M11 -2 L4 3"), kWhite, 4);
    pen.flat(star({-26, 1}, 12, 6), kYellow);
}

void dancerGlyph(Pen& pen) {
    const Color color = pen.tint(kPink);
    pen.tube(svg("M-38 -6 L-22 6 L-2 -4 L20 -16 L32 -39 M-2 -4 L2 16 L-14 26 L-17 41 M2 16 L22 22 L30 38"), color, 12);
    pen.solid(circle({-8, -27}, 16), color);
}

void discGlyph(Pen& pen) {
    pen.solid(circle({0, 0}, 44), kSlate.darker(0.3));
    // The two groups of arcs are 180 degrees apart, at the upper left and the lower right, like
    // light caught by the grooves.
    for (const double radius : {27.0, 35.0})
        pen.line(arc({0, 0}, radius, 195, 255) + arc({0, 0}, radius, 15, 75), kLavender, 3);
    pen.flat(circle({0, 0}, 18), shaded(pen.tint(kPink)));
    pen.flat(circle({0, 0}, 4.5), kWhite);
}

void mirrorBallGlyph(Pen& pen) {
    constexpr int kBands = 7;
    constexpr double kRadius = 40;
    const Color color = pen.tint(kLavender);
    // Maps grid positions to the visible half of the ball. Row 0 is the top pole and row 7 the
    // bottom one; column 0 is the left rim and column 7 the right. Fractions are allowed: (3.5,
    // 3.5) gives the ball's middle, {0, 4}.
    const auto onBall = [](double column, double row) {
        const double latitude = radians(180.0 * row / kBands);
        return Point{-kRadius * std::sin(latitude) * std::cos(radians(180.0 * column / kBands)),
                     4 - kRadius * std::cos(latitude)};
    };
    pen.tube(line({0, -44}, {0, -30}), kSilver, 5);
    // This darker ball shows through between the facets as the joints.
    pen.solid(circle({0, 4}, kRadius), color.darker(0.4));
    const std::array facets = {kWhite, color, kCyan.lighter(0.3), color.lighter(0.5), kPink.lighter(0.4)};
    for (int row = 0; row < kBands; ++row) {
        for (int column = 0; column < kBands; ++column) {
            // Each facet runs from 0.06 to 0.94 of its cell, which leaves the gaps. Facets narrow
            // towards the rim because the corners are placed on the sphere.
            const Path facet = polygon({onBall(column + 0.06, row + 0.06), onBall(column + 0.94, row + 0.06),
                                        onBall(column + 0.94, row + 0.94), onBall(column + 0.06, row + 0.94)});
            // Picks a scattered but repeatable colour: row 2, column 3 gives 18 % 5 = 3, the half
            // lightened tint. Shade begins once row + column passes 5 and reaches 7 * 0.035 =
            // 0.245 at the lower right.
            pen.flat(facet, facets[(row * 3 + column * column + column) % facets.size()].darker(
                                std::max(0, row + column - 5) * 0.035));
        }
    }
    pen.flat(star({-17, -13}, 19, 3.5, 4), kWhite);
}

void speakerGlyph(Pen& pen) {
    pen.solid(rounded({-31, -44, 62, 88}, 9), kSlate);
    // Each pair holds the height and radius of one cone, the small one above the large.
    for (const auto& [y, radius] : {std::pair{-24.0, 9.0}, std::pair{15.0, 20.0}}) {
        pen.solid(circle({0, y}, radius), pen.tint(kCyan));
        pen.flat(circle({0, y}, radius * 0.42), kInk);
    }
}

void microphoneGlyph(Pen& pen) {
    const auto tilted = pen.canvas.scope();
    pen.canvas.rotate(35);
    pen.solid(polygon({{-13, -8}, {13, -8}, {7, 50}, {-7, 50}}, 4), pen.tint(kViolet));
    pen.solid(circle({0, -26}, 22), kSilver);
    // The collar goes last, over the joint between handle and head.
    pen.solid(pill({-22, -16, 44, 9}), kGold);
    pen.shine({-8, -35}, 8);
}

void musicBoxGlyph(Pen& pen) {
    pen.solid(svg("M-35 44 V-10 C-35 -56 35 -56 35 -10 V44 Z"), pen.tint(kOrange));
    pen.solid(svg("M-22 8 V-10 C-22 -39 22 -39 22 -10 V8 Z"), kNight);
    pen.part(noteGlyph, {-1, -10}, 32);
    pen.line(svg("M-20 21 H20 M-20 32 H20"), kInk, 5);
}

void stageGlyph(Pen& pen) {
    pen.solid(svg("M-44 20 V30 C-44 49 44 49 44 30 V20 Z"), pen.tint(kViolet));
    pen.solid(ellipse({0, 20}, 44, 14), kPink);
    // The beam fades from full yellow at the top to 0.45 at the foot, so the deck shows through
    // where it lands.
    pen.flat(svg("M-8 -42 H8 L30 20 Q0 34 -30 20 Z"), downward(kYellow, kYellow.alpha(0.45)));
    pen.part(starGlyph, {0, -6}, 50);
}

void popperGlyph(Pen& pen) {
    const Path cone = polygon({{-45, 45}, {-20, -18}, {18, 20}}, 4);
    pen.solid(cone, pen.tint(kGold));
    // The stripes run past the cone's edges on purpose; passing the same path as the limit trims
    // them to it.
    pen.flatWithin(cone, svg("M-50 -10 L10 50 H-4 L-50 4 Z M-40 -24 L24 40 L18 46 L-46 -18 Z"), kPink);
    pen.tube(svg("M-4 -14 Q6 -26 -4 -40"), kCyan, 5);
    pen.tube(svg("M14 4 Q26 -6 40 4"), kLime, 5);
    pen.part(starGlyph, {26, -26}, 42, kPink);
    pen.solid(circle({34, 27}, 5), kViolet);
    pen.solid(circle({-27, -37}, 5), kOrange);
}

void balloonGlyph(Pen& pen) {
    pen.tube(svg("M0 24 Q-8 34 4 44"), kWhite, 2);
    // Body and knot form one path and overlap between 16 and 21, so they are drawn as a single
    // piece.
    pen.solid(ellipse({0, -12}, 29, 33) + svg("M0 16 L7 28 H-7 Z"), pen.tint(kRed));
    pen.shine({-13, -27}, 10, -55);
}

void chairGlyph(Pen& pen) {
    const Color color = pen.tint(kRed);
    pen.tube(svg("M-28 30 V39 M28 30 V39"), kGold, 6);
    pen.solid(rounded({-32, -36, 64, 56}, 18), color);
    pen.solid(rounded({-30, 8, 60, 24}, 6), color.lighter(0.2));
    // Arms go last, in front of back and seat. Their left edges, -45 and 27, place them
    // symmetrically at a width of 18.
    for (const double x : {-45.0, 27.0}) pen.solid(rounded({x, -6, 18, 38}, 8), color);
}

void tableGlyph(Pen& pen) {
    pen.solid(ellipse({0, 34}, 23, 9), kSilver);
    pen.tube(line({0, 0}, {0, 30}), kSilver, 8);
    pen.solid(svg("M-44 -18 V-10 C-44 14 44 14 44 -10 V-18 Z"), pen.tint(kMint).darker(0.25));
    pen.solid(ellipse({0, -18}, 44, 17), pen.tint(kMint));
}

void plantGlyph(Pen& pen) {
    const Path leaf = svg("M0 14 C-22 -8 -12 -32 0 -45 C12 -32 22 -8 0 14 Z");
    // The leaves turn about their common foot at {0, 14}. The upright one comes last, to lie over
    // the other two, and the pot then hides the foot.
    for (const double degrees : {-46.0, 46.0, 0.0}) pen.solid(leaf.rotated(degrees, {0, 14}), kGreen);
    pen.solid(polygon({{-24, 12}, {24, 12}, {17, 45}, {-17, 45}}, 4), pen.tint(kOrange));
}

void bulbGlyph(Pen& pen) {
    pen.solid(rounded({-13, 20, 26, 24}, 7), kSilver);
    pen.solid(svg("M-14 24 C-14 8 -31 4 -31 -16 C-31 -54 31 -54 31 -16 C31 4 14 8 14 24 Z"), pen.tint(kYellow));
    pen.line(svg("M-9 -6 L0 3 L9 -6 M0 3 V20"), kOrange);
    pen.shine({-14, -27}, 9);
}

void tileGlyph(Pen& pen) {
    const Color color = pen.tint(kViolet);
    // The side of the tile: the same lower edge as the top face, 10 further down, drawn first so
    // that only that strip shows.
    pen.solid(svg("M-46 -4 V6 L0 32 L46 6 V-4 Z"), color.darker(0.3));
    pen.solid(svg("M0 -30 L46 -4 L0 22 L-46 -4 Z"), color);
    // The far and near quarters of the diamond, which leaves a chequered pattern of two by two.
    pen.flat(svg("M0 -30 L23 -17 L0 -4 L-23 -17 Z M0 -4 L23 9 L0 22 L-23 9 Z"), color.lighter(0.65));
}

void wallGlyph(Pen& pen) {
    pen.solid(rounded({-42, -34, 84, 68}, 5), pen.tint(kOrange.mixed(kRed, 0.4)));
    pen.line(svg("M-42 -11 H42 M-42 12 H42 M0 -34 V-11 M-21 -11 V12 M21 -11 V12 M0 12 V34"));
}

void doorGlyph(Pen& pen) {
    pen.solid(svg("M-34 44 V-14 C-34 -55 34 -55 34 -14 V44 Z"), kGold);
    pen.solid(svg("M-23 44 V-13 C-23 -41 23 -41 23 -13 V44 Z"), pen.tint(kRed));
    pen.flat(star({0, -9}, 12, 6), kYellow);
    pen.solid(circle({12, 17}, 3.5), kYellow);
}

void expandGlyph(Pen& pen) {
    pen.part(tileGlyph, {0, 0}, 66, pen.tint(kViolet));
    // One angle serves for both place and direction. Corner 0 is at 45 degrees, about {31, 31},
    // with its arrow turned by 45 so that it points outwards.
    for (int corner = 0; corner < 4; ++corner)
        pen.part(arrowRightGlyph, polar(44, 45 + 90 * corner), 36, kLime, 45 + 90 * corner);
}

void shopGlyph(Pen& pen) {
    pen.solid(rounded({-36, -10, 72, 52}, 4), kCream);
    pen.solid(rectangle({-26, 12, 20, 30}), kViolet);
    pen.solid(rectangle({5, 12, 22, 16}), kCyan);
    const Path awning =
        svg("M-34 -40 H34 L45 -10 C45 6 27 6 27 -8 C27 6 9 6 9 -8 C9 6 -9 6 -9 -8 C-9 6 -27 6 -27 -8 C-27 6 -45 6 -45 "
            "-10 Z");
    pen.solid(awning, pen.tint(kPink));
    // The awning's foot has five scallops, each 18 wide. This stripe ends on the one from 9 to 27
    // and its mirror image on the one from -27 to -9; both reach below the edge and are trimmed to
    // the awning.
    const Path stripe = svg("M7 -40 H20 L27 -8 V6 H9 V-8 Z");
    pen.flatWithin(awning, stripe + stripe.mirrored(), kWhite);
}

void homeGlyph(Pen& pen) {
    pen.solid(svg("M-31 -4 L0 -32 L31 -4 V42 H-31 Z"), kCream);
    pen.tube(svg("M-39 0 L0 -37 L39 0"), pen.tint(kPink), 12);
    pen.solid(svg("M-11 42 V20 C-11 5 11 5 11 20 V42 Z"), kViolet);
}

void towerGlyph(Pen& pen) {
    const Color color = pen.tint(kViolet);
    for (int floor = 0; floor < 3; ++floor) {
        // Floors are 21 high and 21 apart, so they touch. They narrow from 78 to 58 to 38 while
        // the windows go from 4 to 3 to 2.
        const Rect block = Rect::around({0, 34 - 21 * floor}, 78 - 20 * floor, 21);
        pen.solid(rounded(block, 4), color.mixed(kPink, 0.35 * floor));
        for (int i = 0; i < 4 - floor; ++i)
            pen.flat(rounded(Rect::around(block.inset(5).cell(i, 4 - floor).center(), 8, 9), 2), kYellow);
    }
    pen.part(starGlyph, {0, -31}, 38);
}

void moonGlyph(Pen& pen) {
    pen.solid(svg("M2 -43 C-58 -36 -56 44 2 44 Q28 42 40 20 C0 30 -22 -12 2 -43 Z"), pen.tint(kYellow));
    pen.part(starGlyph, {26, -16}, 36, kWhite);
}

void sunGlyph(Pen& pen) {
    pen.solid(star({0, 0}, 49, 31, 10, 3), kOrange);
    pen.solid(circle({0, 0}, 25), pen.tint(kYellow));
}

void palmGlyph(Pen& pen) {
    pen.tube(svg("M0 -14 Q12 14 6 41"), kWood, 10);
    const Path frond = svg("M0 -16 Q20 -38 42 -12 Q20 -20 0 -16 Z");
    // Each angle gives a frond on the right and its mirror image on the left. All meet at {0,
    // -16}, where the circle drawn last covers the joint.
    for (const double degrees : {32.0, -28.0}) {
        pen.solid(frond.rotated(degrees, {0, -16}), pen.tint(kGreen));
        pen.solid(frond.rotated(degrees, {0, -16}).mirrored(), pen.tint(kGreen));
    }
    pen.solid(circle({0, -12}, 7), kBronze);
}

void planetGlyph(Pen& pen) {
    // The near side of the ring, drawn again after the planet so that the ring passes behind it
    // and then in front. Flattening comes before turning, to match the ellipse: 43 * 0.3 is about
    // its 13.
    const Path front = arc({0, 0}, 43, -38, 218).scaled(1, 0.3).rotated(-22);
    pen.tube(ellipse({0, 0}, 43, 13).rotated(-22), kGold, 5);
    pen.solid(circle({0, 0}, 29), pen.tint(kBlue));
    pen.tube(front, kGold, 5);
    pen.shine({-11, -17}, 8);
}

}  // namespace content
