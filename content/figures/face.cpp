/*
 * Paints the front of a head: skin, ear and cheeks, then eyes and mouth for an expression, and
 * finally the hair in front. drawFaceAndHair fixes that order. The look supplies the shapes of a
 * calm face, and the expression either keeps them or replaces them with drawings of its own. The
 * head is turned to the left, so the halves differ: the far eye and lens are narrower, and one ear
 * shows. drawEyewear is called from the hair code, which needs the glasses to be beneath the
 * locks.
 */
#include "figures/head.h"
#include "figures/ink.h"

namespace content {
namespace {

constexpr Color kLash = rgb(0x33162B);
constexpr Color kMouthInside = rgb(0x8E2743);
constexpr Color kTongue = rgb(0xFF8A9B);
constexpr Color kBlush = rgb(0xFF6F86);
constexpr Color kTear = rgb(0x8FE0FF);
// Mouths are drawn around {0, 0}, and drawMouth moves them here.
constexpr Point kMouthAt{kFaceMiddle - 1, 24};

// An eye around its centre, the outer corner to the right.
struct EyeShape {
    // Used twice: alone as the thick upper line, and joined to the underside as the outline of the
    // white. It must therefore begin with its own M and stay open.
    const char* lid;
    const char* underside;  // carries on from the lid, around the white
    const char* lashes;
    const char* brow;
    // Horizontal radius of the iris, from which drawOpenEye takes 0.7 to make room for its
    // outline.
    double irisWidth;
};

// Not a path by itself: it has no M and continues from wherever the lid ends. Z then closes the
// gap to the lid's starting point, which differs a little from row to row.
constexpr const char* kDeepEye = "C9 6 6 9.5 0 9.5 C-5 9.5 -8 6 -7.5 -2 Z";
constexpr const char* kShallowEye = "C8.5 5 6 8 0 8 C-5 8 -7.5 5 -7.5 -2 Z";

// Indexed by the number of the Eyes value, so the rows must keep the order of that enum, and a new
// value needs a row.
constexpr EyeShape kEyeShapes[] = {
    {"M-7.5 -2 C-6 -10.5 7 -11 8.5 -1", kDeepEye, "", "M-5 -14.5 Q1 -17 6 -14.5", 6.3},
    {"M-7.5 -2 C-6 -11 7 -11.5 9 -1", kDeepEye, "M7 -5 L11.5 -7 M8.5 -2 L12 -2.5", "M-5 -15 Q1 -17.5 7 -14.5", 6.5},
    {"M-7.5 0 C-5 -8 4 -9.5 9.5 -5", kDeepEye, "M7 -6 L12 -8", "M-5 -12.5 Q2 -16 8 -15", 6},
    {"M-7.5 -4 C-4 -10.5 6 -9 9.5 1", kDeepEye, "M8 -1.5 L11.5 0", "M-5 -16 Q2 -16 7 -12.5", 6.4},
    {"M-7.5 -2 C-5 -8 4 -9 9 -5", kShallowEye, "", "M-5.5 -12.5 Q1 -15.5 7.5 -14", 5.7},
    {"M-8 -3.5 Q0 -6 9 -3.5", kShallowEye, "", "M-6 -11.5 Q1 -13 7 -12", 5.8},
};

// Draws both eyes; `draw` learns whether it has the near one, on the right.
template <class Draw>
void forBothEyes(Canvas& canvas, Draw draw) {
    // The far eye comes first. Its negative scale mirrors it and narrows it to 0.9, so one drawing
    // with the outer corner on the right fits both sides. A scope for each pass keeps the second
    // eye from inheriting the transform of the first.
    for (const bool near : {false, true}) {
        const auto scope = canvas.scope();
        canvas.translate({near ? 11.5 : -19.5, 9});
        canvas.scale(near ? 1 : -0.9, 1);
        draw(near);
    }
}

void drawOpenEye(Canvas& canvas, const Look& look, bool near) {
    const EyeShape& shape = kEyeShapes[int(look.eyes)];
    const Path white = svg(std::string(shape.lid) + " " + shape.underside);
    // Multiplying an x offset by this cancels the mirroring. The shine at 2.6 * left lands at 11.5
    // - 2.6 = 8.9 for the near eye and at -19.5 - 0.9 * 2.6 = -21.84 for the far one, left of the
    // centre in both.
    const double left = near ? -1 : 1;  // the far eye is mirrored, but light and gaze are not
    canvas.fill(white, kWhite);
    {
        const auto scope = canvas.scope();
        // The iris is taller than the opening, so the white has to clip it to make it look tucked
        // under the lid. The wide, faint stroke leaves a shadow below the lid, and its outer half
        // is clipped away.
        canvas.clip(white);
        const Point center{0.5 * left, 0.6};
        const Paint iris = downward({{0.15, look.iris.darker(0.75)}, {0.6, look.iris}, {1, look.iris.lighter(0.55)}});
        canvas.outlined(ellipse(center, shape.irisWidth - 0.7, 8.2), iris, look.iris.darker(0.75), 0.8);
        canvas.fill(ellipse(center, 2.8, 4), look.iris.darker(0.85));
        canvas.stroke(svg(shape.lid), kLash.alpha(0.2), 6);
    }
    // Drawn after the clip has ended, so that the lid keeps its full width and the lashes can
    // reach past the white.
    canvas.stroke(svg(shape.lid), kLash, 2.6);
    canvas.stroke(svg(shape.lashes), kLash, 1.6);
    const Point shine{2.6 * left, look.eyes == Eyes::Cool ? -0.5 : -2.8};
    // The lights come after the lid, so nothing dims them. Grade 5 has a sparkle in place of the
    // round one.
    canvas.fill(look.grade == 5 ? twinkle(shine, 4.6) : ellipse(shine, 2.4, 2.6), kWhite);
    canvas.fill(circle({-2.4 * left, 4.6}, 1.2), kWhite.alpha(0.9));
}

void drawLine(Canvas& canvas, const char* path, double width = 2.6) { canvas.stroke(svg(path), kLash, width); }

// An opening spiral of 40 short lines, 20 degrees apart: 800 degrees, a little over two turns,
// ending at radius 0.19 * 40 = 7.6, about the size of an eye.
Path spiral() {
    Path path;
    for (int step = 0; step <= 40; ++step) path.lineTo(polar(0.19 * step, 20 * step));
    return path;
}

// Runs inside the frame set by forBothEyes, where negative x points to the nose. Whatever should
// sit on the same side in both eyes therefore has to look at `near`.
void drawEye(Canvas& canvas, const Look& look, Expression expression, bool near) {
    constexpr const char* kSmiling = "M-7 3 C-5 -6 6 -6 8 3";
    switch (expression) {
        case Expression::Normal:
        case Expression::Talking: return drawOpenEye(canvas, look, near);
        case Expression::Happy:
            if (look.female) drawLine(canvas, "M6.5 -1 L10.5 -2.5", 1.6);
            return drawLine(canvas, kSmiling);
        case Expression::EyesClosed:
            if (look.female) drawLine(canvas, "M7 3.5 L11 4.5", 1.6);
            return drawLine(canvas, "M-7.5 2 Q0 8 8.5 1.5");
        case Expression::Angry:
            canvas.outlined(svg("M-7 0 L8 -6 C10 5 5 8 0 8 C-4 8 -7 5 -7 0 Z"), kWhite, kLash, 1.4);
            canvas.fill(circle({-0.5, 2}, 3), kLash);
            // Slopes down towards the nose, which makes the frown. It is thick enough to stand in
            // for the brow.
            return drawLine(canvas, "M-8.5 -1 L9.5 -8", 3.2);
        case Expression::Sad:
            // The tear is painted first so that the lid lies over its top. The second part of the
            // line below is a brow of this expression's own.
            canvas.fill(rounded({-1, 2, 7.5, 17}, 3.5), downward(kTear, kTear.alpha(0.55)));
            return drawLine(canvas, "M-7 0 Q0 -1 8.5 3.5 M-6 -11 Q0 -8 7 -7.5", 2.4);
        case Expression::InLove:
            canvas.outlined(heart({0, 0}, 18), downward(kPink.lighter(0.25), kRed), kRed.darker(0.5), 1);
            // The sign changes with the eye so that the light stays on the left of both hearts.
            return canvas.fill(circle({near ? -4 : 4, -3.5}, 2), kWhite);
        case Expression::Dizzy:
            canvas.fill(ellipse({3, 11}, 9, 4), kBlush.alpha(0.5));
            return canvas.stroke(spiral(), kLash, 1.7);
        case Expression::Surprised:
            canvas.outlined(ellipse({0, 0}, 7, 8.2), kWhite, kLash, 1.7);
            return canvas.fill(circle({0, 0}, 2.4), kLash);
        // One eye winks, the near one; the far one stays open in the look's own shape.
        case Expression::Wink: return near ? drawLine(canvas, "M8 -5 L-6 1.5 L8 6") : drawOpenEye(canvas, look, near);
    }
}

void drawOpenMouth(Canvas& canvas, const Path& shape) {
    canvas.outlined(shape, kMouthInside, kMouthInside.darker(0.45), 0.9);
    const auto scope = canvas.scope();
    canvas.clip(shape);
    // Centred on the lower edge of the mouth and a touch to the right, so the clip leaves just the
    // top of the tongue. For the round mouth, whose bounds run from {-3.6, -2.7} to {3.6, 5.7},
    // that is {0.36, 5.7}.
    canvas.fill(ellipse(shape.bounds().at(0.55, 1), 4.6, 3.6), kTongue);
}

// The mouth that belongs to the character. It shows when the expression has none of its own, as
// with Normal and EyesClosed.
void drawClosedMouth(Canvas& canvas, Mouth mouth) {
    constexpr Color kLine = rgb(0x7A2E36);
    switch (mouth) {
        case Mouth::Smile: return canvas.stroke(svg("M-4.5 -1 Q0 3.5 4.5 -1"), kLine, 1.6);
        case Mouth::Kitten: return canvas.stroke(svg("M-5.5 -1 Q-3 3 0 -0.5 Q3 3 5.5 -1"), kLine, 1.5);
        case Mouth::Smirk: return canvas.stroke(svg("M-3.5 0.5 Q2 2.5 5.5 -2"), kLine, 1.6);
        case Mouth::Grin: return canvas.outlined(svg("M-5 -1.5 H5.5 C4 4 -3.5 4 -5 -1.5 Z"), kWhite, kLine, 1.1);
        case Mouth::Lips:
            canvas.fill(svg("M-4.5 -0.7 Q-2 -2.6 0 -1.3 Q2 -2.6 4.5 -0.7 C2.5 4 -2.5 4 -4.5 -0.7 Z"), rgb(0xF0527A));
            return canvas.stroke(svg("M-4.5 -0.8 Q0 1.6 4.5 -0.8"), kLine, 0.9);
    }
}

// Called while drawBlankFace still clips to the face, so a mark near the edge, such as the goatee
// on the chin, cannot spill over it.
void drawMark(Canvas& canvas, const Look& look) {
    switch (look.mark) {
        case FaceMark::None: return;
        case FaceMark::Freckles:
            for (const Point dot : {Point{13, 21}, Point{17, 23}, Point{20, 20.5}}) {
                // Three dots are given for the right cheek and mirrored about the middle of the
                // turned face, not about x = 0. Mixing brown into the skin keeps them in tune with
                // its tone.
                canvas.fill(bothSides(circle(dot, 0.8), kFaceMiddle), look.skin.mixed(kBrown, 0.7));
            }
            return;
        case FaceMark::Mole: return canvas.fill(circle({19, 21}, 1.1), kLash);
        case FaceMark::Sticker: return canvas.outlined(star({21, 22}, 4.4, 2.1), look.accent, kWhite, 0.7);
        case FaceMark::Plaster: return patch(canvas, rounded({15, 20, 11, 4.5}, 1.5).rotated(-20, {20, 22}), kCream);
        case FaceMark::Goatee:
            return canvas.fill(svg("M-11 34.5 Q-9 30 -5 30.5 Q0 30 2 34.5 Q-4 37 -11 34.5 Z"), look.hair);
    }
}

}  // namespace

void drawBlankFace(Canvas& canvas, const Look& look) {
    const Path face =
        svg("M-35 -6 C-35 -42 35 -42 35 -6 C36 12 33 24 21 30 C12 34 0 36 -9 35 C-24 33 -34 27 -36 16 "
            "C-37 9 -35 2 -35 -6 Z");
    const Color edge = look.skin.mixed(rgb(0x4A1526), 0.75);
    const Color shade = look.skin.mixed(rgb(0xC2524F), 0.24);
    // Face and ear are filled with the shade first. The lighter skin is added below, inside a clip
    // of the face alone, so the ear stays in shade.
    canvas.outlined(face + ellipse({35, 12}, 5.5, 7), shade, edge, kFigureOutline);
    canvas.stroke(svg("M35 9.5 Q38.5 10 36 15"), edge.alpha(0.5), 1);
    // The earring hangs outside the face, so it has to be drawn before the clip.
    if (look.grade >= 2) patch(canvas, look.glitters() ? twinkle({37, 23}, 4.5) : circle({36.5, 19.5}, 1.6), kGold);

    const auto scope = canvas.scope();
    canvas.clip(face);
    // The same face moved up and to the left: where it no longer covers the first one, a rim of
    // shade remains along the right and the chin.
    canvas.fill(face.moved({-3.5, -1.5}), look.skin);
    // The shadow of the fringe, cast 3 lower than the hair itself. drawHairInFront later paints
    // the real fringe from the same shape.
    canvas.fill(fringeShape(look).moved({0.5, 3}), shade);
    for (const Point cheek : {Point{-26, 21}, Point{18, 21}}) {
        const Color blush = kBlush.alpha(look.female ? 0.55 : 0.3);
        // Fades to the same colour at zero alpha, so the blush has no visible edge.
        canvas.fill(ellipse(cheek, 9, 6), radial(cheek, 9, blush, blush.alpha(0)));
    }
    canvas.fill(ellipse({kFaceMiddle - 2, 17.5}, 1.1, 0.8), edge.alpha(0.45));
    drawMark(canvas, look);
}

void drawEyes(Canvas& canvas, const Look& look, Expression expression) {
    // Depends on the order of the Expression values: those after Happy and before Talking get no
    // brow from the look. Inserting a value into the enum can change which faces have brows.
    const bool calm = expression <= Expression::Happy || expression >= Expression::Talking;
    forBothEyes(canvas, [&](bool near) {
        if (calm) canvas.stroke(svg(kEyeShapes[int(look.eyes)].brow), look.hair.darker(0.55), look.female ? 1.3 : 2.2);
        drawEye(canvas, look, expression, near);
    });
}

void drawMouth(Canvas& canvas, const Look& look, Expression expression) {
    // The scope undoes the move to the mouth on each return below, so what is drawn next starts
    // from the head's own frame again.
    const auto scope = canvas.scope();
    canvas.translate(kMouthAt);
    switch (expression) {
        case Expression::Normal:
        case Expression::EyesClosed: return drawClosedMouth(canvas, look.mouth);
        case Expression::Happy:
        case Expression::InLove:
        case Expression::Wink: return drawOpenMouth(canvas, svg("M-6 -2.5 Q0 -1.5 6 -2.5 C6 8.5 -6 8.5 -6 -2.5 Z"));
        case Expression::Talking:
        case Expression::Surprised: return drawOpenMouth(canvas, ellipse({0, 1.5}, 3.6, 4.2));
        case Expression::Angry:
            canvas.outlined(svg("M-7 4.5 C-7 -4 7 -4 7 4.5 Z"), kWhite, kLash, 1.3);
            return canvas.stroke(svg("M-2.3 -1.5 V4.5 M2.3 -1.5 V4.5"), kLash.alpha(0.6), 0.8);
        case Expression::Sad: return drawOpenMouth(canvas, svg("M-6 5 C-6 -4.5 6 -4.5 6 5 Q0 3.5 -6 5 Z"));
        case Expression::Dizzy: return drawLine(canvas, "M-7 1 Q-4.5 -2.5 -2 1 Q0 4 2.5 1 Q5 -2.5 7 1", 1.6);
    }
}

// Hair comes last because the fringe has to cover the forehead and may cover the brows. The hair
// behind the head must already be on the canvas, since the face would not hide it if it were added
// later.
void drawFaceAndHair(Canvas& canvas, const Look& look, Expression expression) {
    drawBlankFace(canvas, look);
    drawEyes(canvas, look, expression);
    drawMouth(canvas, look, expression);
    drawHairInFront(canvas, look);
}

void drawEyewear(Canvas& canvas, const Look& look) {
    Path lens;
    // Clear glass and a dark rim are the defaults; the cases change just what differs, but each
    // has to supply a lens.
    Paint glass = kWhite.alpha(0.16);
    Color rim = kCharcoal;
    switch (look.eyewear) {
        case Eyewear::None: return;
        case Eyewear::Round:
            lens = circle({12, 9}, 12);
            rim = kBronze.darker(0.3);
            break;
        case Eyewear::Square: lens = rounded({0, -1, 24, 20}, 5); break;
        case Eyewear::Shades:
            lens = svg("M-1 0 H25 C26 14 21 19 12 19 C3 19 -1 13 -1 0 Z");
            glass = downward(kInk, look.accent.darker(0.3));
            break;
        case Eyewear::Stars:
            lens = star({12, 9}, 16.5, 10.5, 5, 2);
            glass = look.accent.alpha(0.3);
            rim = look.accent;
            break;
        case Eyewear::Visor:
            lens = svg("M-4 -1 H28 Q29 18 14 19 Q2 19 -4 14 Z");
            glass = downward(look.accent.alpha(0.7), kCyan.alpha(0.25));
            rim = kLinen;
    }
    // The lens is given for the near eye. Its mirror image is narrowed to 0.92 about the middle of
    // the face, which keeps the bridge in place while the far lens shrinks.
    const Path lenses = lens + lens.mirrored(kFaceMiddle).scaled(0.92, 1, {kFaceMiddle, 0});
    canvas.fill(lenses, glass);
    // Adds the bridge, and one arm on the right where the ear is. The locks drawn afterwards can
    // cover the arm.
    canvas.stroke(lenses + svg("M-8 5 Q-4 2.5 0 5 M25 5 L34 4"), rim, 1.7);
    canvas.stroke(svg("M16 12 L21 4 M-16 12 L-12 4"), kWhite.alpha(0.45), 1.4);
}

}  // namespace content
