/*
 * Paints the clothing of a figure's torso and hips, and whatever hangs behind it: tail, cape or
 * wings. Drawing goes from back to front, so the order of calls decides what covers what.
 * drawTorso lays down the cloth and clips to its outline, and then lets drawCut and either
 * drawChest or drawBack add the details of the chosen top. Because of that clip the details may be
 * drawn larger than the body. drawHips and drawWings work without a clip, since skirts, aprons and
 * wings reach beyond the body. y grows downwards, so the shoulders lie near -33 and the waist near
 * -7.
 */
#include "figures/body.h"
#include "figures/ink.h"

namespace content {
namespace {

// drawTorso moves the canvas by this after clipping, so the details below are laid out around x =
// 0 and still end up on the turned chest.
constexpr double kChestMiddle = -2;  // the body is turned a little to the left

// The fitted outline draws in at the waist and widens again to 12 at the hem, where the loose one
// runs almost straight from 15 to 14. Hoodie and Track stay loose on a female look too. The result
// serves both as the filled shape and as the clip for the details on it.
Path torsoShape(const Look& look) {
    const bool fitted = look.female && look.top != Top::Hoodie && look.top != Top::Track;
    return svg(
        fitted ? "M-6 -33 Q-14 -31 -14 -23 C-14 -16 -10.5 -13 -12 -4 Q0 0 12 -4 C10.5 -13 14 -16 14 -23 Q14 -31 6 -33 Z"
               : "M-6 -33 Q-15 -31 -15 -23 L-14 -2 Q0 3 14 -2 L15 -23 Q15 -31 6 -33 Z");
}

// Gold replaces the accent on trimmed looks. Hems, belts and bows that ask here change together;
// details that use kGold or look.accent directly do not.
Color trimOf(const Look& look) { return look.trimmed() ? kGold : look.accent; }

// Slightly transparent white, so a little of the cloth's colour comes through the sparkles.
void drawGlitter(Canvas& canvas, std::initializer_list<Point> points) {
    for (const Point point : points) canvas.fill(twinkle(point, 2.6), kWhite.alpha(0.9));
}

// Buttons run downwards from fromY, 5.5 apart: three from -22 sit at -22, -16.5 and -11.
void drawButtons(Canvas& canvas, double x, double fromY, int count) {
    for (int i = 0; i < count; ++i) canvas.fill(circle({x, fromY + 5.5 * i}, 1.35), kGold);
}

void drawBowTie(Canvas& canvas, Color color) {
    patch(canvas, ribbonBow({0, -25.5}, 12), color);
    patch(canvas, circle({0, -25.5}, 1.2), color);
}

// Starts at y = -34, above the top of the torso at -33, so that no strip of cloth is left at the
// neck; the clip cuts off the excess.
void drawShirtFront(Canvas& canvas) { patch(canvas, svg("M-8 -34 H8 Q6 -20 0 -12 Q-6 -20 -8 -34 Z"), kLinen); }
void drawNecktie(Canvas& canvas, Color color) {
    patch(canvas, svg("M-2 -28 H2 L1 -25 L2.6 -14 L0 -11 L-2.6 -14 L-1 -25 Z"), color);
}
// One lapel is written out for the right and bothSides adds its mirror image. They meet at {0,
// -10}, leaving a V in which the shirt and tie stay visible.
void drawLapels(Canvas& canvas, Color color) {
    patch(canvas, bothSides(svg("M7 -33 L11 -25 L8 -23 L9 -20 L0 -10 Q6 -22 7 -33 Z")), color);
}
// An ellipse of skin centred close to the upper edge: the clip removes its top, and what is left
// is a round neckline down to y = -25.5.
void drawNeckline(Canvas& canvas, const Look& look) { patch(canvas, ellipse({0, -32}, 7.5, 6.5), look.skin); }

void drawPrint(Canvas& canvas, const Look& look, Point at) {
    canvas.outlined(look.female ? heart(at, 10) : star(at, 6, 2.9), look.accent, kLinen, 0.8);
}

// What goes all round the body.
void drawCut(Canvas& canvas, const Look& look) {
    // These details are the same in both views and go on before those of the chest or back, which
    // may cover them. The stripes end at x = 17, which the shift of -2 turns into 15, the widest
    // point of the torso.
    switch (look.top) {
        case Top::Stripes:
            for (const double y : {-24, -17, -10}) canvas.stroke(svg("M-17 0 Q0 4 17 0").moved({0, y}), kLinen, 3);
            return;
        // The cloth already fills the whole torso, so a short top is made by painting skin over
        // everything from y = -13 down and then running the hem along the seam.
        case Top::Crop:
            canvas.fill(rectangle({-20, -13, 40, 20}), look.skin);
            return canvas.stroke(svg("M-16 -14.5 Q0 -11 16 -14.5"), trimOf(look), 2.6);
        case Top::Overalls:
            return patch(canvas, svg("M-18 -9 H-9 V-34 H-5.5 V-20 H5.5 V-34 H9 V-9 H18 V4 H-18 Z"), look.second);
        case Top::Track: return canvas.stroke(svg("M-16 -23 L0 -17 L16 -23"), kLinen, 4);
        case Top::Uniform:
        case Top::Dress: return canvas.stroke(svg("M-16 -7 Q0 -3 16 -7"), trimOf(look), 3.6);
        default: return;
    }
}

// Each case paints from the skin outwards: shirt, then tie or buttons, then collar or lapels.
// Swapping calls within a case puts an inner garment over an outer one.
void drawChest(Canvas& canvas, const Look& look) {
    switch (look.top) {
        case Top::Tee:
        // Falls through on purpose: a tee or tank has a print and then the same neckline as the
        // striped and cropped tops, which go without a print.
        case Top::Tank: drawPrint(canvas, look, {0, -15}); [[fallthrough]];
        case Top::Stripes:
        case Top::Crop: return drawNeckline(canvas, look);
        case Top::Hoodie:
            patch(canvas, svg("M-6 -12 H6 L9 -4 Q0 -2 -9 -4 Z"), look.main.lighter(0.25));
            canvas.stroke(svg("M-3.5 -26 V-17 M3.5 -26 V-18"), kLinen, 1.3);
            return cord(canvas, svg("M-11 -31 Q0 -23 13 -31"), look.main.lighter(0.25), 3.5);
        case Top::Shirt:
            drawNecktie(canvas, look.accent);
            return patch(canvas, bothSides(svg("M0 -29 L8 -33 L6 -24 Z")), kLinen);
        case Top::Sailor:
            patch(canvas, svg("M-15 -32 H17 L15 -26 L0 -18 L-13 -26 Z"), look.second);
            return patch(canvas, ribbonBow({0, -19}, 13), look.accent);
        // The bib and straps came from drawCut. These buttons sit on the straps, which run from x
        // = 5.5 to 9, just below the point where they join the bib at y = -20.
        case Top::Overalls: return canvas.fill(bothSides(circle({7, -19}, 1.5)), kGold);
        case Top::Track: return canvas.stroke(line({0, -30}, {0, 2}), look.main.darker(0.5), 1.2);
        // The strip from x = -5 to 5 is what shows between the open halves of the jacket. The
        // print goes on the strip, and the collar comes last to cover its edges.
        case Top::Jacket:
            patch(canvas, rectangle({-5, -34, 10, 40}), look.female ? kLinen : kCharcoal);
            drawPrint(canvas, look, {0, -13});
            return patch(canvas, bothSides(svg("M5 -33 L12 -27 L5 -19 Z")), trimOf(look));
        case Top::Vest:
            drawShirtFront(canvas);
            drawButtons(canvas, 0, -10, 2);
            return drawBowTie(canvas, look.accent);
        // The tie has to come after the shirt front it lies on and before the lapels, which
        // overlap the shirt's edges.
        case Top::Suit:
            drawShirtFront(canvas);
            drawNecktie(canvas, look.accent);
            drawButtons(canvas, 0, -6, 1);
            return drawLapels(canvas, look.trimmed() ? kGold : look.main.darker(0.25));
        case Top::Uniform:
            for (const double x : {-4.5, 4.5}) drawButtons(canvas, x, -22, 3);
            return canvas.stroke(svg("M-8 -31 Q0 -25 8 -31"), kGold, 2.4);
        case Top::Dress:
            patch(canvas, svg("M-12 -34 H14 V-25 Q6 -27 0 -22 Q-6 -27 -12 -25 Z"), look.skin);
            return patch(canvas, ribbonBow({0, -19}, 11), trimOf(look));
        case Top::Tailcoat:
            drawShirtFront(canvas);
            drawLapels(canvas, kGold);
            canvas.stroke(svg("M-6 -9 H6 M-5 -4.5 H5"), kGold, 1.5);
            return drawBowTie(canvas, look.accent);
    }
}

// Tops without a case here show plain cloth from behind, apart from what drawCut has put on them.
void drawBack(Canvas& canvas, const Look& look) {
    switch (look.top) {
        case Top::Hoodie: return cel(canvas, svg("M-12 -32 H12 C13 -12 -13 -12 -12 -32 Z"), look.main.lighter(0.25));
        case Top::Sailor: return patch(canvas, rectangle({-11, -34, 22, 15}), look.second);
        case Top::Jacket: return drawPrint(canvas, look, {0, -16});
        case Top::Dress: return patch(canvas, ribbonBow({0, -7}, 18), trimOf(look));
        case Top::Vest:
        case Top::Suit:
        case Top::Tailcoat: return canvas.stroke(line({0, -26}, {0, 2}), look.main.darker(0.4), 1);
        default: return;
    }
}

// A skirt from the waist down to `hem`, with that many scallops.
Path skirtShape(double halfWidth, double hem, int scallops) {
    Path path;
    path.moveTo({-11, -7}).lineTo({11, -7}).quadTo({halfWidth - 3, 0}, {halfWidth, hem - 3});
    // Maps a share of the hem, 0 at the right corner and 1 at the left, to a point on a shallow
    // arc. With halfWidth 20 and hem 12, share 0 gives {20, 9}, 0.5 gives {0, 12} and 1 gives
    // {-20, 9}. The path arrives at the right corner first, so the shares must run in this
    // direction.
    const auto onHem = [&](double share) {
        const double across = 1 - 2 * share;
        return Point{halfWidth * across, hem - 3 * across * across};
    };
    // A scallop is one curve between neighbouring points of the arc, pulled down by a control
    // point 3.5 below it. With a count of 1 the hem becomes a single gentle curve; a count of 0
    // would leave the hem out and run from the right corner straight back to the waist.
    for (int i = 0; i < scallops; ++i) {
        path.quadTo(onHem((i + 0.5) / scallops) + Point{0, 3.5}, onHem((i + 1.0) / scallops));
    }
    return path.quadTo({3 - halfWidth, 0}, {-11, -7}).close();
}

void drawSkirt(Canvas& canvas, const Look& look) {
    // A dress continues in the colour of its torso, while a separate skirt has the second colour.
    const Color color = look.top == Top::Dress ? look.main : look.second;
    const Path folds = bothSides(svg("M3 -3 L5 13 M8 -3 L14 11"));
    // Layers go from the longest and widest to the shortest, so that a rim of each lower one stays
    // visible: the hems lie at 14, 9 and 4.
    if (look.bottom == Bottom::Tutu) {
        cel(canvas, skirtShape(26, 14, 7), kLinen);
        cel(canvas, skirtShape(23, 9, 6), look.accent);
        cel(canvas, skirtShape(19, 4, 5), color);
    } else if (look.bottom == Bottom::Gown) {
        cel(canvas, skirtShape(27, 25, 7), look.trimmed() ? kYellow : kLinen);
        cel(canvas, skirtShape(25, 20, 4), color, 4);
        // The folds are drawn for the short skirt and stretched here: their lowest point moves
        // from 13 to 18.2, still above the gown's hem at 20.
        canvas.stroke(folds.scaled(1, 1.4), color.darker(0.3), 1);
    } else {
        // From grade 2 a petticoat shows below the skirt, its hem at 15 against 12. It must be
        // drawn first, or it would hide the skirt.
        if (look.grade >= 2) cel(canvas, skirtShape(20.5, 15, 7), look.trimmed() ? kYellow : kLinen, 1);
        cel(canvas, skirtShape(look.bottom == Bottom::Pleats ? 20 : 18, 12, look.bottom == Bottom::Pleats ? 5 : 1),
            color);
        if (look.bottom == Bottom::Pleats) canvas.stroke(folds, color.darker(0.4), 1);
    }
    if (look.glitters()) drawGlitter(canvas, {{-11, 4}, {1, 6}, {12, 3}});
}

// Written for the right wing and mirrored. The lavender lines start at the notches of the outline,
// such as {53, -36} and {49, -23}, so a change to the outline means moving them as well.
void drawFeatheredWings(Canvas& canvas) {
    const Path wing =
        svg("M4 -22 C18 -30 34 -50 57 -52 Q61 -42 53 -36 Q60 -30 49 -23 Q53 -14 40 -12 Q41 -3 28 -6 "
            "Q22 2 4 -10 Z");
    cel(canvas, bothSides(wing), kLinen, 2);
    canvas.stroke(bothSides(svg("M53 -36 L36 -30 M49 -23 L32 -22 M40 -12 L26 -16 M28 -6 L20 -12")), kLavender, 1.3);
    canvas.stroke(bothSides(svg("M8 -23 C20 -31 35 -47 55 -50")), kGold, 2);
}

}  // namespace

void drawTorso(Canvas& canvas, const Look& look, View view) {
    // The tails reach down to y = 19, far below the torso, so they are drawn before the clip is
    // set, and the torso then covers their upper ends.
    if (look.top == Top::Tailcoat) {
        const Path tails = bothSides(svg("M13 -8 Q20 6 18 19 Q8 12 5 -4 Z"));
        cel(canvas, tails, look.main, 2);
        canvas.stroke(bothSides(svg("M17.5 17 Q8.5 11 6 -2")), kGold, 1.4);
    }
    const Path shape = torsoShape(look);
    const Color cloth = look.top == Top::Sailor ? kLinen : look.main;
    // Outlined before clipping, because the clip would cut away the part of the line outside the
    // shape.
    canvas.outlined(shape, cloth, outlineOf(cloth), kFigureOutline);

    // Clip first, then shift: the other way round the clip would move along with the details and
    // no longer match the outline just drawn. The scope confines both to this function.
    const auto scope = canvas.scope();
    canvas.clip(shape);
    canvas.translate({kChestMiddle, 0});
    drawCut(canvas, look);
    if (look.glitters()) drawGlitter(canvas, {{-8, -17}, {10, -21}, {9, -9}});
    view == View::Front ? drawChest(canvas, look) : drawBack(canvas, look);
    // The necklace depends on the order of the Top values: those up to Crop get one, so where a
    // new top is inserted decides whether it does too.
    if (view == View::Front && look.grade >= 2 && look.top <= Top::Crop) {
        canvas.stroke(svg("M-6.5 -30 Q0 -15 6.5 -30"), kGold, 1.5);
        patch(canvas, circle({0, -22}, 2), kGold);
    }
    // Translucent shade down the right side and under the chin. It comes last so that it darkens
    // cloth, prints and buttons alike.
    const Color shade = rgb(0x3A1060).alpha(0.2);
    canvas.fill(svg("M13 -34 Q14 -12 9 4 H22 V-34 Z"), shade);
    canvas.fill(ellipse({2, -34}, 17, 6), shade);
}

void drawHips(Canvas& canvas, const Look& look, View view) {
    // Depends on the order of the Bottom values: Skirt and those after it are drawn as skirts,
    // those before it as the seat of trousers.
    if (look.bottom >= Bottom::Skirt) {
        drawSkirt(canvas, look);
    } else {
        // Open below, where the legs go on.
        const Path seat = svg("M-12 -7 H12 L13.3 2 Q6 6 0 6 Q-6 6 -13.3 2 Z");
        // Stroked along the sides and the waist but not the lower edge, so no line separates the
        // seat from the legs. The width is doubled because the fill that follows covers the inner
        // half.
        canvas.stroke(svg("M-13.3 2 L-12 -7 H12 L13.3 2"), outlineOf(look.second), 2 * kFigureOutline);
        canvas.fill(seat, across({{0.8, look.second}, {0.85, shadeOf(look.second)}}));
        canvas.stroke(svg("M-12 -3 Q0 1 12 -3"), trimOf(look), 2.4);
    }
    // An apron goes over skirt and trousers alike, so it waits until both branches are done. From
    // behind just its bow shows. No shift is applied in this function, so the front piece has the
    // turn to the left in its own coordinates, with its lower edge centred on x = -2.
    if (!look.apron) return;
    if (view == View::Back) return patch(canvas, ribbonBow({0, 1}, 15), kLinen);
    cel(canvas, svg("M-11 -4 H8 L10 11 Q-2 18 -14 11 Z"), kLinen, 1.5);
    canvas.stroke(svg("M-11.5 9 Q-2 14.5 7.5 9"), trimOf(look), 1.3);
}

// Takes no view, so front and back get the same picture. The tail is the one shape here that is
// not mirrored: it swings out to the right in the colour of the hair.
void drawWings(Canvas& canvas, const Look& look) {
    switch (look.wings) {
        case Wings::None: return;
        case Wings::Tail: return cord(canvas, svg("M2 2 C22 14 34 4 29 -8 Q26 -18 35 -20"), look.hair, 5);
        case Wings::Cape: {
            // Half a cape, starting at x = 0 so that the two halves meet without a gap. The gold
            // line repeats the hem a little further in and has to follow changes to it.
            const Path cape = bothSides(svg("M0 -32 H12 C22 -20 28 4 35 21 Q26 27 17 24 Q8 29 0 26 Z"));
            cel(canvas, cape, look.accent.darker(0.15), 4);
            return canvas.stroke(bothSides(svg("M33 20 Q26 25 17 22 Q8 27 0 24")), kGold, 2.2);
        }
        case Wings::Fairy: {
            const Path wings =
                bothSides(svg("M3 -18 C18 -46 58 -56 56 -36 C54 -22 36 -15 24 -14 C46 -10 46 12 34 10 Q14 6 3 -14 Z"));
            canvas.fill(wings, radial({0, -16}, 56, kWhite.alpha(0.9), look.accent.alpha(0.75)));
            canvas.stroke(wings, look.accent.lighter(0.6), 1.5);
            return drawGlitter(canvas, {{-45, -35}, {45, -35}, {-33, 1}, {33, 1}, {-34, -25}, {34, -25}});
        }
        case Wings::Bat:
            cel(canvas,
                bothSides(svg("M4 -20 Q26 -26 40 -46 Q58 -34 59 -12 Q50 -20 44 -7 Q35 -16 27 -3 Q18 -14 4 -10 Z")),
                kDusk);
            return canvas.stroke(bothSides(svg("M40 -43 Q46 -26 44 -10 M40 -43 Q34 -22 27 -6")), look.accent, 1.3);
        case Wings::Angel: return drawFeatheredWings(canvas);
    }
}

}  // namespace content
