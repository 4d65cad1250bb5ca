/*
 * Draws currencies, prizes, gifts, tickets and ornaments as small pictures around the origin, with
 * y growing downwards. The functions paint from back to front, and later shapes often hide the
 * loose ends of earlier ones. Where several parts should change colour together, the tint is read
 * once and the shades are derived from it with darker, lighter and mixed. Some glyphs serve as
 * parts of others: the pouch carries the coin, the capsule holds the star and the coupons are two
 * tickets.
 */
#include "kit/glyphs.h"

namespace content {

void goldGlyph(Pen& pen) {
    const Color color = pen.tint(kGold);
    pen.solid(circle({0, 0}, 43), color);
    pen.flat(circle({0, 0}, 32), downward(color.mixed(kOrange, 0.8), color.mixed(kOrange, 0.25)));
    // The dark letter lies 3 lower than the light one and must come first, so that only its lower
    // edge shows and the G looks raised.
    pen.write("G", {0, 3}, 52, color.darker(0.4));
    pen.write("G", {0, 0}, 52, color.lighter(0.75));
    pen.shine({-25, -27}, 9, -45);
}

void popGlyph(Pen& pen) {
    const Color color = pen.tint(kMagenta);
    const Path gem = polygon({{-26, -36}, {26, -36}, {47, -9}, {0, 45}, {-47, -9}}, 5);
    pen.solid(gem, color);
    // The facets have sharp corners and the gem has rounded ones, so they are confined to its
    // outline. Areas without a facet, such as the lower left one, keep the colour of the gem
    // itself.
    pen.flatWithin(gem, svg("M0 -36 L20 -9 H-20 Z"), color.lighter(0.7));
    pen.flatWithin(gem, svg("M-26 -36 L-20 -9 H-47 Z M26 -36 L47 -9 H20 Z"), color.lighter(0.5));
    pen.flatWithin(gem, svg("M-20 -9 H20 L0 45 Z"), downward(color.lighter(0.35), color.mixed(kCyan, 0.45)));
    pen.flatWithin(gem, svg("M20 -9 H47 L0 45 Z"), color.mixed(kViolet, 0.6).darker(0.2));
    pen.flat(star({-22, -20}, 15, 3.5, 4), kWhite);
}

void noteGlyph(Pen& pen) {
    const Path heads =
        ellipse({-26, 29}, 17, 13).rotated(-20, {-26, 29}) + ellipse({22, 20}, 17, 13).rotated(-20, {22, 20});
    pen.solid(heads + svg("M-19 28 V-30 Q-19 -34 -15 -35 L34 -45 Q39 -45 39 -41 V19 H29 V-22 L-9 -14 V28 Z"),
              pen.tint(kCyan));
    pen.shine({-30, 25}, 6, -25);
    pen.shine({18, 16}, 6, -25);
}

void heartGlyph(Pen& pen) {
    pen.solid(heart({0, 0}, 90), pen.tint(kRed.mixed(kPink, 0.4)));
    pen.shine({-25, -21}, 11);
}

void starGlyph(Pen& pen) {
    // A five-pointed star of radius 52 reaches 52 up but only about 42 down. Its centre at y = 4
    // balances that: it spans about -48 to 46 before its corners are rounded.
    pen.solid(star({0, 4}, 52, 26, 5, 7), pen.tint(kGold));
    pen.shine({-7, -16}, 9, -60);
}

void expGlyph(Pen& pen) {
    pen.solid(star({0, 0}, 49, 38, 8, 6), pen.tint(kLime));
    pen.write("EXP", {0, 0}, 33, kInk);
}

void fameGlyph(Pen& pen) {
    const Path shield = svg("M0 -45 Q18 -33 39 -34 V2 Q38 30 0 46 Q-38 30 -39 2 V-34 Q-18 -33 0 -45 Z");
    pen.solid(shield, kGold);
    // Shrinking the shield around the origin leaves a golden rim: the side at x = 39 moves to
    // about 30.4, which makes the rim some 8.6 wide there.
    pen.flat(shield.scaled(0.78), shaded(pen.tint(kViolet)));
    pen.flat(star({0, -1}, 25, 12, 5, 3), downward(kWhite, kYellow));
}

void crownGlyph(Pen& pen) {
    const Color color = pen.tint(kGold);
    pen.solid(polygon({{-34, 28}, {-41, -20}, {-18, 0}, {0, -32}, {18, 0}, {41, -20}, {34, 28}}, 3), color);
    // The balls sit on the three upper points of the crown, so their positions have to follow the
    // polygon above.
    for (const Point tip : {Point{-39, -21}, Point{0, -33}, Point{39, -21}}) pen.solid(circle(tip, 6.5), color);
    pen.solid(rounded({-36, 24, 72, 14}, 6), color.mixed(kOrange, 0.5));
    pen.flat(star({0, 7}, 12, 8, 2), kRed);
}

void trophyGlyph(Pen& pen) {
    const Color color = pen.tint(kGold);
    const Path handle = svg("M24 -30 H41 Q42 -2 18 2");
    // The handles come before the cup because their ends, (24, -30) and (18, 2), lie inside it and
    // are to be hidden.
    pen.tube(handle + handle.mirrored(), color, 6);
    pen.solid(svg("M-28 -42 H28 V-16 Q26 8 7 14 V24 L16 32 H-16 L-7 24 V14 Q-26 8 -28 -16 Z"), color);
    pen.solid(rounded({-25, 31, 50, 14}, 4), kDusk);
    pen.flat(star({0, -16}, 15, 7, 5, 2), kWhite);
}

void medalGlyph(Pen& pen) {
    const Path band = svg("M-32 -45 H-10 L10 -8 H-12 Z");
    pen.solid(band, kBlue);
    pen.solid(band.mirrored(), kRed);
    // The disc covers the place where the two bands cross and their lower ends at y = -8.
    pen.solid(circle({0, 15}, 30), pen.tint(kGold));
    pen.flat(circle({0, 15}, 21), pen.tint(kGold).darker(0.18));
    pen.flat(star({0, 16}, 18, 9, 5, 2), pen.tint(kGold).lighter(0.75));
}

void giftGlyph(Pen& pen) {
    const Color color = pen.tint(kPink);
    // Keeps the ribbon distinct from the box. A box with red 1 and green 0.8 gets a red ribbon;
    // with red 1 and green 0.5 it gets a yellow one. Both limits must be exceeded, and blue plays
    // no part.
    const Color ribbon = color.r > 0.9 && color.g > 0.7 ? kRed : kYellow;
    const Path loop = svg("M0 -20 C-8 -50 -38 -48 -29 -28 Q-24 -20 0 -20 Z");
    pen.solid(rounded({-35, -6, 70, 50}, 6), color.darker(0.08));
    pen.flat(rectangle({-8, 0, 16, 44}), shaded(ribbon));
    pen.solid(loop, ribbon);
    pen.solid(loop.mirrored(), ribbon);
    // The lid hides the upper edge of the box and the ends of the bow, so it comes after them. It
    // also covers the space above the vertical ribbon, hence the second strip on the lid.
    pen.solid(rounded({-42, -21, 84, 21}, 5), color);
    pen.flat(rectangle({-9, -21, 18, 21}), shaded(ribbon));
    pen.shine({-28, -13}, 7, 0);
}

void roseGlyph(Pen& pen) {
    const Color color = pen.tint(kRed);
    pen.tube(svg("M0 8 Q3 28 -3 43"), kGreen, 5);
    pen.solid(svg("M2 34 Q10 12 36 18 Q26 40 2 34 Z"), kGreen);
    pen.solid(svg("M0 28 Q-10 12 -32 16 Q-22 34 0 28 Z"), kGreen);
    pen.solid(ellipse({0, -31}, 21, 13), color.darker(0.15));
    pen.line(svg("M-1 -31 Q8 -31 6 -36 Q-2 -40 -10 -34"), kInk, 3);
    pen.solid(svg("M29 -33 C32 -4 20 11 0 11 Q-16 6 -10 -10 Q4 -30 29 -33 Z"), color);
    pen.solid(svg("M-29 -33 C-32 -4 -20 11 0 11 Q12 10 14 2 Q6 -26 -29 -33 Z"), color);
    pen.shine({-18, -16}, 7, 70);
}

void ticketGlyph(Pen& pen) {
    // The named scope lasts until the function returns and keeps the rotation from reaching what
    // is drawn afterwards. A temporary would end at once.
    const auto tilted = pen.canvas.scope();
    pen.canvas.rotate(-18);
    pen.solid(svg("M-40 -25 H40 V-9 C29 -9 29 9 40 9 V25 H-40 V9 C-29 9 -29 -9 -40 -9 Z"), pen.tint(kOrange));
    // Four dashes, at y = -17, -6, 5 and 16, mark the line to tear along. The last ends at 19,
    // inside the lower edge at 25.
    for (int y = -17; y < 20; y += 11) pen.line(line({19, y}, {19, y + 3}), kWhite, 3);
    pen.flat(star({-7, 1}, 18, 9, 5, 2), kWhite);
}

void couponGlyph(Pen& pen) {
    pen.part(ticketGlyph, {-2, -8}, 86, kCyan, -8);
    pen.part(ticketGlyph, {2, 10}, 90, pen.tint(kPink), 16);
}

void pouchGlyph(Pen& pen) {
    const Color color = pen.tint(kBronze);
    pen.solid(svg("M-12 -22 L-24 -40 Q-10 -46 0 -39 Q10 -46 24 -40 L12 -22 Z"), color);
    pen.solid(svg("M-12 -22 C-48 0 -52 44 -16 44 H16 C52 44 48 0 12 -22 Z"), color);
    pen.solid(pill({-18, -27, 36, 9}), kRed);
    pen.part(goldGlyph, {0, 14}, 42);
}

void chestGlyph(Pen& pen) {
    const Color color = pen.tint(kWood);
    pen.solid(svg("M-43 0 V-12 Q-43 -34 -20 -34 H20 Q43 -34 43 -12 V0 Z"), color);
    pen.solid(rounded({-43, 0, 86, 38}, 4), color.darker(0.12));
    // x is the left edge of a band 10 wide, so -31 and 21 give bands that mirror each other.
    for (const double x : {-31.0, 21.0}) pen.solid(rectangle({x, -33, 10, 71}), kGold);
    pen.solid(rounded({-9, -9, 18, 24}, 5), kGold);
    pen.flat(pill({-2.5, -2, 5, 11}), kInk);
}

void capsuleGlyph(Pen& pen) {
    const auto tilted = pen.canvas.scope();
    pen.canvas.rotate(-20);
    pen.solid(circle({0, 0}, 42), kCyan.lighter(0.6));
    pen.part(starGlyph, {4, -8}, 56);
    // Angles from 12 to 168 pass through the bottom because y grows downwards, and close() adds
    // the straight edge. Drawn after the star, this half covers its lower points, so the star
    // seems to sit inside.
    pen.solid(arc({0, 0}, 42, 12, 168).close(), pen.tint(kPink));
    pen.shine({-23, -23}, 9, -45);
}

void cardsGlyph(Pen& pen) {
    const Path card = rounded({-24, -35, 48, 70}, 7);
    pen.solid(card.rotated(-16).moved({-13, 0}), kCyan);
    pen.solid(card.rotated(12).moved({13, 2}), pen.tint(kViolet));
    // The star repeats the angle and offset of the front card. Change one and the other must
    // follow, or the star no longer lies straight on the card.
    pen.flat(star({13, 2}, 19, 9, 5, 2).rotated(12, {13, 2}), kYellow);
}

void flameGlyph(Pen& pen) {
    pen.solid(svg("M2 -46 C8 -24 36 -14 35 14 C34 36 18 45 0 45 C-20 45 -35 34 -35 13 Q-35 -6 -22 -20 Q-20 -10 -13 -7 "
                  "Q-14 -32 2 -46 Z"),
              pen.tint(kOrange.mixed(kRed, 0.5)));
    pen.flat(svg("M2 -6 C6 8 19 12 18 25 Q16 39 0 39 Q-17 39 -18 25 C-18 12 -4 10 2 -6 Z"),
             downward(kGold, kYellow.lighter(0.5)));
}

void boltGlyph(Pen& pen) {
    pen.solid(polygon({{16, -49}, {-35, 9}, {-5, 9}, {-16, 49}, {35, -12}, {5, -12}}, 4), pen.tint(kYellow));
}

void sparkleGlyph(Pen& pen) {
    const Path shape = svg("M0 -10 Q1.5 -1.5 10 0 Q1.5 1.5 0 10 Q-1.5 1.5 -10 0 Q-1.5 -1.5 0 -10 Z");
    pen.solid(shape.scaled(3.7).moved({-8, 7}), pen.tint(kYellow));
    pen.solid(shape.scaled(1.7).moved({28, -28}), kWhite);
}

void cloverGlyph(Pen& pen) {
    pen.tube(svg("M0 0 Q4 30 22 42"), kGreen, 5);
    for (int leaf = 0; leaf < 4; ++leaf)
        pen.solid(heart({0, -22}, 42).rotated(90 * leaf + 20).moved({0, -3}), pen.tint(kGreen));
}

void flagGlyph(Pen& pen) {
    pen.solid(svg("M-28 -36 C-4 -50 12 -22 42 -34 V8 C12 20 -4 -8 -28 6 Z"), pen.tint(kRed));
    // The pole comes after the cloth to cover its straight edge at x = -28.
    pen.tube(line({-31, -40}, {-31, 42}), kSilver, 7);
}

}  // namespace content
