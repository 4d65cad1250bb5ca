/*
 * Draws people, faces, signs, clothes and the objects of messages and media as small pictures
 * around the origin, with y growing downwards. A glyph function hands its shapes to the Pen from
 * back to front, so the order of the calls decides what covers what. pen.tint receives the usual
 * colour of a part, while constants such as kInk and kSkin are passed directly and stay fixed.
 * Pictures made of other pictures place them with pen.part, and the three round faces share
 * faceWithEyes.
 */
#include "kit/glyphs.h"

namespace content {
namespace {

// Call this before drawing a mouth or brows, because the disc would cover them. The eyes end at y
// = 1, which leaves the space below for the mouth.
void faceWithEyes(Pen& pen, Color usual) {
    pen.solid(circle({0, 0}, 43), pen.tint(usual));
    pen.flat(ellipse({-15, -7}, 5, 8) + ellipse({15, -7}, 5, 8), kInk);
}

}  // namespace

void personGlyph(Pen& pen) {
    // The shoulders peak at y = 9.5 and the head reaches down to 13, so the head has to come
    // second to hide the join.
    pen.solid(svg("M-33 44 C-35 -2 35 -2 33 44 Z"), pen.tint(kBlue));
    pen.solid(circle({0, -15}, 28), kSkin);
    // The hair starts and ends on the edge of the head and peaks at y = -43.75, just past the top
    // of the head at -43, so no skin shows above it.
    pen.solid(svg("M-28 -13 C-34 -54 34 -54 28 -13 Q14 -16 6 -28 Q-6 -15 -28 -13 Z"), kWood.darker(0.25));
    pen.flat(ellipse({-10, -7}, 3.2, 4.5) + ellipse({10, -7}, 3.2, 4.5), kInk);
    pen.line(svg("M-5 3 Q0 7 5 3"), kInk, 2.5);
}

void friendsGlyph(Pen& pen) {
    // The person behind is drawn first and is pink whatever the tint; only the one in front takes
    // it.
    pen.part(personGlyph, {20, -7}, 76, kPink);
    pen.part(personGlyph, {-17, 7}, 82, pen.tint(kCyan));
}

void addFriendGlyph(Pen& pen) {
    pen.part(personGlyph, {-10, 0}, 96, pen.tint(kBlue));
    pen.part(plusGlyph, {26, 24}, 48);
}

void femaleGlyph(Pen& pen) { pen.tube(circle({0, -16}, 23) + svg("M0 8 V40 M-15 26 H15"), pen.tint(kPink), 12); }

void maleGlyph(Pen& pen) {
    pen.tube(circle({-11, 12}, 24) + svg("M8 -7 L34 -34 M12 -35 H35 V-12"), pen.tint(kBlue), 12);
}

void smileGlyph(Pen& pen) {
    faceWithEyes(pen, kYellow);
    pen.flat(svg("M-19 10 H19 C16 36 -16 36 -19 10 Z"), kInk);
    // The tongue ends at y = 29 and the mouth at 29.5, so a larger tongue would spill onto the
    // chin.
    pen.flat(ellipse({0, 24}, 9, 5), kPink);
}

void sadGlyph(Pen& pen) {
    faceWithEyes(pen, kCyan);
    // A control point above the ends bends the mouth down at its corners: the middle lies at y =
    // 17, the ends at 24.
    pen.line(svg("M-14 24 Q0 10 14 24"), kInk, 5);
    pen.flat(svg("M25 2 C38 20 14 22 25 2 Z"), kWhite);
}

void angryGlyph(Pen& pen) {
    faceWithEyes(pen, kRed);
    pen.line(svg("M-27 -23 L-7 -13 M27 -23 L7 -13 M-14 24 Q0 13 14 24"), kInk, 5);
}

void sleepGlyph(Pen& pen) {
    const Path letter = svg("M-10 -10 H10 L-10 10 H10");
    // Scaling comes before moving, or the offset would grow too. The tube widths are given
    // separately for each letter.
    pen.tube(letter.scaled(1.9).moved({-18, 18}), pen.tint(kLavender), 10);
    pen.tube(letter.scaled(1.2).moved({26, -25}), pen.tint(kLavender), 8);
}

void thumbGlyph(Pen& pen) {
    pen.solid(svg("M-20 -2 Q-4 -16 -2 -42 C18 -46 18 -24 13 -10 H34 Q46 -8 42 4 L35 32 Q32 40 22 40 H-20 Z"), kSkin);
    pen.line(svg("M26 7 H40 M24 23 H36"), kInk, 3);
    pen.solid(rounded({-43, -6, 22, 49}, 5), pen.tint(kBlue));
}

void handGlyph(Pen& pen) {
    pen.solid(svg("M-16 10 V-36 C-16 -48 2 -48 2 -36 V-14 Q12 -19 15 -9 Q25 -13 27 -3 Q39 -6 39 8 Q39 26 30 36 H-10 "
                  "L-36 8 C-40 -2 -28 -6 -16 10 Z"),
              pen.tint(kWhite));
    // The creases start at the notches between the fingers, (2, -14), (15, -9) and (27, -3), so
    // they must move together with the outline above.
    pen.line(svg("M2 -14 V2 M15 -9 V4 M27 -3 V7"), kInk, 3);
    pen.solid(rounded({-14, 33, 48, 12}, 4), kPink);
}

void lipsGlyph(Pen& pen) {
    pen.solid(svg("M-45 0 Q-18 -38 0 -20 Q18 -38 45 0 C24 40 -24 40 -45 0 Z"), pen.tint(kRed));
    pen.line(svg("M-42 0 Q-16 -6 0 2 Q16 -6 42 0"));
    pen.shine({-8, 14}, 10, 8);
}

void bowTieGlyph(Pen& pen) {
    const Path wing = polygon({{-6, 0}, {45, -32}, {45, 32}}, 9);
    pen.solid(wing, pen.tint(kBlue));
    pen.solid(wing.mirrored(), pen.tint(kBlue));
    // The knot comes last: it spans x from -10 to 10 and covers the inner ends of both wings at -6
    // and 6.
    pen.solid(rounded({-10, -13, 20, 26}, 7), pen.tint(kBlue).lighter(0.2));
}

void shirtGlyph(Pen& pen) {
    pen.solid(svg("M-14 -38 Q0 -22 14 -38 L30 -33 L46 -8 L31 2 L25 -7 V40 H-25 V-7 L-31 2 L-46 -8 L-30 -33 Z"),
              pen.tint(kMint));
    pen.flat(star({0, 4}, 15, 7, 5, 2), kWhite);
}

void mailGlyph(Pen& pen) {
    pen.solid(rounded({-44, -31, 88, 62}, 7), pen.tint(kCream));
    pen.line(svg("M-41 -27 L0 7 L41 -27"));
    pen.part(heartGlyph, {0, 6}, 34);
}

void chatGlyph(Pen& pen) {
    pen.solid(rounded({-44, -37, 88, 62}, 24) + svg("M-24 18 L-28 42 L4 20 Z"), pen.tint(kWhite));
    for (const double x : {-21.0, 0.0, 21.0}) pen.flat(circle({x, -6}, 6.5), kDusk);
}

void bookGlyph(Pen& pen) {
    pen.solid(rounded({-33, -30, 68, 74}, 7), kCream);
    // The cover ends 14 higher than the pages drawn before it, which leaves a strip of paper
    // visible below.
    pen.solid(rounded({-35, -44, 70, 74}, 7), pen.tint(kViolet));
    pen.line(line({-22, -43}, {-22, 29}), kInk, 3);
    pen.flat(heart({7, -8}, 34), kWhite);
    pen.solid(svg("M12 31 H24 V46 L18 41 L12 46 Z"), kRed);
}

void megaphoneGlyph(Pen& pen) {
    pen.tube(line({-20, 14}, {-14, 36}), kSlate, 10);
    pen.solid(svg("M-26 -14 Q4 -16 26 -36 V32 Q4 14 -26 14 Z"), kWhite);
    pen.solid(rounded({-44, -16, 26, 32}, 9), pen.tint(kRed));
    pen.solid(ellipse({29, -2}, 11, 36), pen.tint(kRed));
}

void bellGlyph(Pen& pen) {
    // The clapper reaches from y = 22 to 44 and the bell, drawn over it, ends at 30, so only the
    // lower part shows.
    pen.solid(circle({0, 33}, 11), kOrange);
    pen.solid(circle({0, -38}, 6) + svg("M-39 30 Q-27 16 -27 -6 C-27 -46 27 -46 27 -6 Q27 16 39 30 Z"),
              pen.tint(kGold));
    pen.shine({-13, -16}, 9, -65);
}

void sirenGlyph(Pen& pen) {
    pen.tube(svg("M0 -43 V-35 M-37 -29 L-31 -23 M37 -29 L31 -23"), kYellow, 5);
    pen.solid(svg("M-27 28 V4 C-27 -31 27 -31 27 4 V28 Z"), pen.tint(kRed));
    pen.solid(rounded({-36, 27, 72, 15}, 5), kSilver);
    pen.shine({-12, -3}, 10, -65);
}

void cameraGlyph(Pen& pen) {
    pen.solid(rounded({-44, -24, 88, 60}, 10) + polygon({{-22, -20}, {-14, -37}, {14, -37}, {22, -20}}, 4),
              pen.tint(kViolet));
    pen.solid(circle({0, 6}, 21), kWhite);
    pen.flat(circle({0, 6}, 14), downward(kNight, kCyan));
    pen.flat(circle({-5, 1}, 4) + circle({32, -13}, 4.5), kWhite);
}

void photoGlyph(Pen& pen) {
    pen.solid(rounded({-43, -36, 86, 72}, 7), kWhite);
    // The picture leaves a frame of 8 at the top and sides and 10 at the bottom. The hills end on
    // its lower edge, y = 26.
    pen.flat(rounded({-35, -28, 70, 54}, 3), shaded(pen.tint(kCyan)));
    pen.flat(svg("M-35 26 V16 L-14 -8 L6 14 L18 3 L35 20 V26 Z"), kGreen.darker(0.1));
    pen.flat(circle({18, -14}, 8), kYellow);
}

}  // namespace content
