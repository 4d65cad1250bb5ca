/*
 * Draws the glyphs for controls, signs and tools, many from a handful of shared helpers that take
 * an angle, a sign or a path along with a usual colour. A change to a helper therefore alters a
 * whole family, such as the four arrows or the two padlocks. Parts are painted from back to front,
 * so the order of calls decides what hides what. Where several pieces should look like one, their
 * paths are added together and drawn in one call.
 */
#include "kit/glyphs.h"

namespace content {
namespace {

// Only the arrow to the right is spelled out; the others are turns of it about the origin. Angles
// run clockwise, so -90 points up and 90 down.
void arrow(Pen& pen, double degrees, Color usual) {
    const Path right = polygon({{-42, -16}, {0, -16}, {0, -44}, {48, 0}, {0, 44}, {0, 16}, {-42, 16}}, 6);
    pen.solid(right.rotated(degrees), pen.tint(usual));
}

// An arrow that runs clockwise round the middle.
void turningArrow(Pen& pen, double from, double to, Color color) {
    constexpr double kRadius = 30;
    const Path shaft = arc({0, 0}, kRadius, from, to);
    // The head is built at three o'clock, where clockwise means down, and then turned by `to`,
    // which carries it to the end of the shaft and keeps it pointing along the circle.
    const Path head = polygon({{kRadius - 19, -2}, {kRadius + 19, -2}, {kRadius - 2, 24}}, 3).rotated(to);
    pen.tube(shaft, color, 12);
    pen.solid(head, color);
    // Repeats the last 12 degrees of the shaft on top of the head, whose back edge would otherwise
    // cut across it.
    pen.line(arc({0, 0}, kRadius, to - 12, to), color.lighter(0.15), 12);
}

void roundSign(Pen& pen, std::string_view sign, Color usual) {
    pen.solid(circle({0, 0}, 43), pen.tint(usual));
    pen.write(sign, {0, 1}, 68, kWhite);
}

void padlock(Pen& pen, const Path& shackle, Color usual) {
    // The shackle goes first: ends at -6 disappear behind the body, whose top is at -8.
    pen.tube(shackle, kSilver, 9);
    pen.solid(rounded({-33, -8, 66, 52}, 10), pen.tint(usual));
    // Circle and slot are one path, so the keyhole is filled as one shape.
    pen.flat(circle({0, 12}, 8) + pill({-3.5, 12, 7, 20}), kInk);
    pen.shine({-21, 3}, 6);
}

// Shared by soundGlyph and muteGlyph. It ends at x = 4, which leaves the right side free for the
// waves or the cross.
Path loudspeaker() { return polygon({{-44, -15}, {-24, -15}, {4, -40}, {4, 40}, {-24, 15}, {-44, 15}}, 5); }

}  // namespace

void arrowLeftGlyph(Pen& pen) { arrow(pen, 180, kGold); }
void arrowRightGlyph(Pen& pen) { arrow(pen, 0, kGold); }
void arrowUpGlyph(Pen& pen) { arrow(pen, -90, kLime); }
void arrowDownGlyph(Pen& pen) { arrow(pen, 90, kRed); }
void chevronLeftGlyph(Pen& pen) { pen.tube(svg("M16 -34 L-18 0 L16 34"), pen.tint(kWhite), 17); }
void chevronRightGlyph(Pen& pen) { pen.tube(svg("M-16 -34 L18 0 L-16 34"), pen.tint(kWhite), 17); }
void checkGlyph(Pen& pen) { pen.tube(svg("M-34 2 L-11 27 L35 -27"), pen.tint(kLime), 19); }
void crossGlyph(Pen& pen) { pen.tube(svg("M-29 -29 L29 29 M29 -29 L-29 29"), pen.tint(kRed), 20); }
void plusGlyph(Pen& pen) { pen.tube(svg("M-32 0 H32 M0 -32 V32"), pen.tint(kLime), 22); }
void minusGlyph(Pen& pen) { pen.tube(svg("M-32 0 H32"), pen.tint(kRed), 22); }
void menuGlyph(Pen& pen) { pen.tube(svg("M-33 -28 H33 M-33 0 H33 M-33 28 H33"), pen.tint(kWhite), 13); }
void playGlyph(Pen& pen) { pen.solid(polygon({{-30, -44}, {46, 0}, {-30, 44}}, 11), pen.tint(kLime)); }
void pauseGlyph(Pen& pen) { pen.tube(svg("M-18 -28 V28 M18 -28 V28"), pen.tint(kWhite), 19); }
void stopGlyph(Pen& pen) { pen.solid(rounded({-33, -33, 66, 66}, 10), pen.tint(kRed)); }
void infoGlyph(Pen& pen) { roundSign(pen, "i", kBlue); }
void questionGlyph(Pen& pen) { roundSign(pen, "?", kViolet); }
void alertGlyph(Pen& pen) { roundSign(pen, "!", kRed); }
void lockGlyph(Pen& pen) { padlock(pen, svg("M-19 -6 V-20 C-19 -47 19 -47 19 -20 V-6"), kGold); }
// The right end stops at -27, well above the body, and that makes the lock look open.
void unlockGlyph(Pen& pen) { padlock(pen, svg("M-19 -6 V-22 C-19 -46 15 -48 19 -27"), kLime); }
// The shaft covers 275 degrees; the remaining 85 leave room for the head.
void rotateGlyph(Pen& pen) { turningArrow(pen, 40, 315, pen.tint(kCyan)); }

void refreshGlyph(Pen& pen) {
    // Two arcs of 115 degrees, half a turn apart. The 65 degrees between them hold the heads.
    turningArrow(pen, 205, 320, pen.tint(kLime));
    turningArrow(pen, 25, 140, pen.tint(kLime));
}

void backGlyph(Pen& pen) {
    pen.solid(svg("M-45 -12 L-8 -43 V-25 C54 -28 62 44 0 42 C34 30 30 0 -8 1 V19 Z"), pen.tint(kWhite));
}

void fastForwardGlyph(Pen& pen) {
    // The right triangle comes first. The left one then lies over it, its tip reaching 9 past the
    // other's back edge.
    for (const double x : {0.0, -40.0}) pen.solid(polygon({{x, -35}, {x + 49, 0}, {x, 35}}, 7), pen.tint(kMint));
}

void swapGlyph(Pen& pen) {
    // The tint goes to this arrow only, so the pair keeps two colours unless the tint is pink as
    // well.
    pen.part(arrowRightGlyph, {14, -20}, 62, pen.tint(kCyan));
    pen.part(arrowLeftGlyph, {-14, 20}, 62, kPink);
}

// The bar's ends lie about 35.4 from the middle, just short of the ring's radius of 36, so the two
// join.
void banGlyph(Pen& pen) { pen.tube(circle({0, 0}, 36) + line({-25, -25}, {25, 25}), pen.tint(kRed), 13); }

// The arc leaves out 80 degrees centred on the top, and the upright line runs through that gap.
void powerGlyph(Pen& pen) { pen.tube(arc({0, 4}, 33, -50, 230) + line({0, -38}, {0, 0}), pen.tint(kRed), 12); }

void keyGlyph(Pen& pen) {
    // The shaft starts at {-7, -7}, on the lower right edge of the bow: 17 along the diagonal from
    // {-20, -20} is about {-8, -8}.
    pen.tube(circle({-20, -20}, 17) + svg("M-7 -7 L36 36 M18 18 L8 28 M31 31 L22 40"), pen.tint(kGold), 10);
}

void clockGlyph(Pen& pen) {
    pen.solid(circle({0, 0}, 43), pen.tint(kBlue));
    pen.solid(circle({0, 0}, 31), kWhite);
    pen.line(svg("M0 -20 V0 L14 9"), kInk, 6);
    pen.flat(circle({0, 0}, 5), kRed);
}

void stopwatchGlyph(Pen& pen) {
    // The crown and side button go first, so the dial covers their feet.
    pen.tube(svg("M-10 -42 H10 M0 -42 V-28 M26 -22 L32 -28"), kSilver, 7);
    pen.part(clockGlyph, {0, 8}, 86, pen.tint(kOrange));
}

void hourglassGlyph(Pen& pen) {
    pen.solid(svg("M-25 -36 H25 Q25 -10 6 0 Q25 10 25 36 H-25 Q-25 10 -6 0 Q-25 -10 -25 -36 Z"),
              kWhite.mixed(kCyan, 0.25));
    pen.flat(svg("M-16 -19 H16 Q10 -8 0 -2 Q-10 -8 -16 -19 Z M-20 34 Q0 2 20 34 Z"), kOrange);
    // The caps go last, to cover the flat ends of the glass at -36 and 36.
    pen.tube(svg("M-28 -39 H28 M-28 39 H28"), pen.tint(kViolet), 9);
}

void calendarGlyph(Pen& pen) {
    pen.solid(rounded({-40, -34, 80, 77}, 9), kWhite);
    // Repeats the page's upper corners, 9 units across, so that the red band fits its outline.
    pen.solid(svg("M-40 -12 V-25 Q-40 -34 -31 -34 H31 Q40 -34 40 -25 V-12 Z"), pen.tint(kRed));
    pen.tube(svg("M-20 -42 V-29 M20 -42 V-29"), kSilver, 6);
    pen.line(svg("M-17 14 L-5 27 L18 2"), kGreen, 10);
}

void gearGlyph(Pen& pen) {
    Path wheel = circle({0, 0}, 33);
    // Eight teeth, 45 degrees apart. Their feet lie about 30 from the centre, inside the wheel's
    // radius of 33, so no gap opens between tooth and rim.
    for (int tooth = 0; tooth < 8; ++tooth)
        wheel += polygon({{-11, -28}, {-7, -45}, {7, -45}, {11, -28}}, 3).rotated(45 * tooth);
    pen.solid(wheel, pen.tint(kSilver));
    pen.solid(circle({0, 0}, 13), kViolet);
}

void searchGlyph(Pen& pen) {
    pen.tube(line({14, 14}, {37, 37}), kOrange, 13);
    pen.solid(circle({-11, -11}, 33), pen.tint(kSilver));
    pen.solid(circle({-11, -11}, 22), kCyan.lighter(0.3));
    pen.shine({-19, -20}, 9);
}

void hammerGlyph(Pen& pen) {
    // Holds the tilt until the function ends, so the hammer can be written upright. The head is
    // drawn after the handle and hides its upper end.
    const auto tilted = pen.canvas.scope();
    pen.canvas.rotate(38);
    pen.solid(rounded({-7, -20, 14, 70}, 6), kBronze);
    pen.solid(rounded({-29, -38, 58, 28}, 6), pen.tint(kSilver));
    pen.shine({-12, -31}, 9, 0);
}

void pencilGlyph(Pen& pen) {
    const auto tilted = pen.canvas.scope();
    pen.canvas.rotate(45);
    pen.solid(rounded({-13, -52, 26, 26}, 7), kPink);
    pen.solid(svg("M-13 28 L0 55 L13 28 Z"), kSkin);
    // The barrel follows the rubber and the tip because it overlaps the rubber between -34 and
    // -26.
    pen.solid(rectangle({-13, -34, 26, 62}), pen.tint(kGold));
    // The lead matches the tip's slope: at 44 the wood is about 5.3 wide on each side, and the
    // lead 5.
    pen.flat(svg("M-5 44 L0 55 L5 44 Z"), kInk);
}

void rollerGlyph(Pen& pen) {
    pen.tube(svg("M28 -29 H40 V-3 H0 V12"), kSilver, 5);
    pen.solid(rounded({-42, -43, 72, 27}, 8), pen.tint(kMint));
    pen.solid(rounded({-7, 11, 14, 34}, 5), kOrange);
}

void trashGlyph(Pen& pen) {
    pen.solid(polygon({{-30, -22}, {30, -22}, {24, 44}, {-24, 44}}, 6), pen.tint(kSilver));
    pen.solid(pill({-37, -34, 74, 13}) + rounded({-12, -44, 24, 14}, 5), pen.tint(kSilver));
    pen.line(svg("M-13 -7 L-11 30 M0 -7 V30 M13 -7 L11 30"));
}

void crateGlyph(Pen& pen) {
    const Color color = pen.tint(kBronze);
    // Three shades of one tint make the box solid: left side plain, right side darker, top
    // lighter. The faces meet at {0, -2}, so a move of that corner has to be made in all three.
    pen.solid(svg("M-40 -22 L0 -2 V45 L-40 23 Z"), color);
    pen.solid(svg("M40 -22 L0 -2 V45 L40 23 Z"), color.darker(0.2));
    pen.solid(svg("M0 -42 L40 -22 L0 -2 L-40 -22 Z"), color.lighter(0.25));
    pen.flat(svg("M-24 -28 L-14 -33 L25 -13 V2 L15 7 V-8 Z"), kCream);
}

void saveGlyph(Pen& pen) {
    pen.solid(polygon({{-39, -39}, {24, -39}, {39, -24}, {39, 39}, {-39, 39}}, 6), pen.tint(kBlue));
    pen.solid(rectangle({-20, -39, 36, 22}), kSilver);
    pen.solid(rounded({-25, 4, 50, 35}, 3), kWhite);
}

void questGlyph(Pen& pen) {
    pen.solid(rounded({-35, -38, 70, 83}, 8), pen.tint(kBronze));
    pen.flat(rounded({-27, -28, 54, 65}, 3), kPaper);
    pen.solid(rounded({-15, -45, 30, 16}, 5), kSilver);
    // Rows are 19 apart. The tick is written round height 0 and moved to each row, level with its
    // line.
    for (const double y : {-13.0, 6.0, 25.0}) {
        pen.line(svg("M-21 0 L-16 5 L-8 -5").moved({0, y}), kGreen, 5);
        pen.line(line({1, y}, {20, y}), kGrey, 5);
    }
}

void chartGlyph(Pen& pen) {
    pen.solid(rounded({-44, -6, 30, 46}, 4), kCyan);
    pen.solid(rounded({14, 10, 30, 30}, 4), kPink);
    // All bars stand on y = 40. This one comes last because it overlaps each neighbour by 1, and
    // the figure is written on it.
    pen.solid(rounded({-15, -36, 30, 76}, 4), pen.tint(kGold));
    pen.write("1", {0, -15}, 32, kInk);
}

void targetGlyph(Pen& pen) {
    pen.solid(circle({0, 0}, 43), pen.tint(kRed));
    // Ring and disc in white leave the tint showing from 43 to 32 and from 21 to 10, which gives
    // the bands.
    pen.flat(ring({0, 0}, 32, 21) + circle({0, 0}, 10), kWhite);
}

void globeGlyph(Pen& pen) {
    pen.solid(circle({0, 0}, 43), pen.tint(kBlue));
    pen.line(ellipse({0, 0}, 18, 40) + svg("M-37 -15 H37 M-37 15 H37"), kWhite);
}

void gamepadGlyph(Pen& pen) {
    pen.solid(svg("M-24 -27 H24 C44 -27 54 32 35 32 Q26 32 17 16 H-17 Q-26 32 -35 32 C-54 32 -44 -27 -24 -27 Z"),
              pen.tint(kMint));
    pen.line(svg("M-31 -5 H-13 M-22 -14 V4"), kInk, 6);
    pen.flat(circle({16, 0}, 5.5) + circle({28, -10}, 5.5), kInk);
}

void soundGlyph(Pen& pen) {
    pen.solid(loudspeaker(), pen.tint(kWhite));
    // Both waves are arcs about {2, 0}, opening to the right from the loudspeaker's mouth.
    pen.tube(arc({2, 0}, 21, -40, 40) + arc({2, 0}, 39, -42, 42), kCyan, 6);
}

void muteGlyph(Pen& pen) {
    pen.solid(loudspeaker(), pen.tint(kSilver));
    // Sits where soundGlyph has its waves, and keeps the cross's usual red whatever the tint.
    pen.part(crossGlyph, {29, 0}, 42);
}

}  // namespace content
