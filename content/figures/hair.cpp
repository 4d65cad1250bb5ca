/*
 * Builds hair from a style, a fringe and two colours, and paints it in layers around the head.
 * hairdoOf sorts a style into parts according to where they hang, and the three drawing functions
 * pick the parts they need. From the front, drawHairBehind has to run before the body and
 * drawHairInFront after the face. From behind, drawHeadFromBehind does it all in one pass and
 * mirrors what was laid out for the front.
 */
#include "figures/head.h"
#include "figures/ink.h"

namespace content {
namespace {

// From the left temple over the top to the right one.
constexpr const char* kDome = "M-38 13 C-51 -20 -32 -44 0 -44 C31 -44 50 -23 39 7";

// The hairline, on from the right temple: tips and partings in turn.
constexpr const char* kFringes[] = {
    "Q36 5 32 17 Q31 0 27 -11 Q26 -4 21 1 Q17 -7 14 -17 Q11 -6 4 0 Q1 -8 -1 -18 Q-4 -8 -9 1 Q-14 -7 -15 -17 "
    "Q-21 -9 -24 1 Q-28 -4 -29 -11 Q-34 0 -34 18 Z",
    "Q35 6 31 18 Q31 6 29 -3 L17 -3.5 L15 -13 L13 -3.5 Q-2 -5 -15 -3.5 L-16.5 -12 L-19 -3.5 L-31 -2 Q-34 8 -33 19 Z",
    "Q36 5 32 16 Q31 -8 21 -22 Q15 -8 2 -2 Q6 -8 7 -14 Q-4 -2 -19 1 Q-14 -3 -12 -8 Q-22 0 -32 3 Q-34 9 -34 18 Z",
    "Q36 8 31 18 Q32 6 28 -1 Q6 -6 -3 -27 Q-10 -7 -30 0 Q-35 8 -33 19 Z",
    "Q35 4 32 13 L29 -9 L24 -4 L20 -16 L12 -6 L8 -18 L-1 -3 L-6 -17 L-14 -6 L-19 -16 L-27 -4 L-31 -10 L-35 12 Z",
    "Q35 4 32 13 Q32 -2 28 -8 Q28 -18 20 -19 Q6 -21 -4 -17 Q-14 -21 -24 -18 Q-34 -12 -35 10 Z",
    "Q34 12 31 6 Q26 2 29 -6 Q20 -3 18 -13 Q10 -5 4 -15 Q-4 -6 -11 -15 Q-18 -6 -24 -13 Q-26 -4 -33 -5 Q-31 4 -35 9 Z",
};

// Parts are separated by when they are drawn, not by how they look. A part that a style leaves out
// stays an empty path.
struct Hairdo {
    Path crown;  // on top of the dome, unless a hat is
    Path locks;  // beside the face
    Path fall;   // down the back
    Path tails;  // tied up, and swinging free
    Path ties;
    Path strands;  // lines on the fall and the tails
};

// Circles along an arc, both ends included: 180 to 360 in steps of 20 makes ten. Angles are in
// degrees and y grows downwards, so that range passes over the top of the head.
Path puffs(Point center, double radius, double size, int from, int to, int step) {
    Path path;
    for (int angle = from; angle <= to; angle += step) path += circle(center + polar(radius, angle), size);
    return path;
}

// A string of ellipses, each narrower than the last by `taper`. Their height follows from the
// step: with 9 between centres the radius is 6.12, so neighbours overlap and no gap opens. `width`
// must stay above taper * (count - 1), and step.y must be positive.
Path beads(Point from, Point step, int count, double width, double taper) {
    Path path;
    for (int i = 0; i < count; ++i) path += ellipse(from + step * i, width - taper * i, 0.68 * step.y);
    return path;
}

// Takes the styles that hairdoOf does not handle. A style missing here as well gets an empty
// hairdo, which leaves the dome and the fringe.
Hairdo shortHairdo(HairStyle style) {
    switch (style) {
        case HairStyle::Spiky:
            return {.crown = svg("M-40 2 L-52 -8 L-42 -15 L-52 -31 L-35 -33 L-37 -51 L-20 -44 L-12 -60 L0 -46 L15 -59 "
                                 "L20 -43 L38 -50 L36 -32 L53 -29 L43 -15 L52 -5 L38 2 L0 -30 Z")};
        case HairStyle::Shaggy:
            return {.crown = svg("M-2 -42 Q-3 -56 12 -57 Q4 -51 7 -42 Z") +
                             bothSides(svg("M36 -26 Q43 -17 51 -16 Q46 -11 42 -11 Q44 -2 50 2 Q43 5 36 0 Z")),
                    .fall = bothSides(svg("M0 -20 H40 Q41 12 48 22 Q40 24 36 20 Q37 29 40 34 Q30 34 26 29 L0 30 Z"))};
        case HairStyle::Quiff:
            return {.crown = svg("M-30 -20 C-52 -26 -50 -48 -38 -57 Q-36 -51 -28 -52 C-8 -62 26 -54 36 -28 Z")};
        case HairStyle::Crest:
            return {.crown = svg("M-20 -34 L-30 -56 L-15 -50 L-14 -69 L-2 -54 L7 -70 L11 -52 L25 -60 L21 -34 Z")};
        case HairStyle::Afro:
            // A ring of curls in two halves: the upper one is the crown, in front, and the lower
            // one is the fall, behind the face and slightly flattened.
            return {.crown = puffs({0, -12}, 38, 14, 180, 360, 20),
                    .fall = puffs({0, -10}, 37, 14, 0, 180, 20).scaled(1, 0.8)};
        case HairStyle::Locs: {
            Hairdo locs{.crown = puffs({0, -8}, 33, 7, 190, 350, 16)};
            // Four ropes a side, from the outermost inwards: they start at x = 33, 24, 15 and 6,
            // grow from 50 to 62 in length and hang ever straighter. Their outlines are kept as
            // strands too, so that lines drawn over the fill tell the ropes apart.
            for (int i = 0; i < 4; ++i) {
                const Path rope = pill({33 - 9 * i, -18, 10, 50 + 4 * i}).rotated(-11 + 3 * i, {36, -18});
                locs.fall += bothSides(rope);
                locs.strands += bothSides(rope);
            }
            return locs;
        }
        // The knot counts as a tail, not as a crown, so a hat does not remove it, and from the
        // front it is painted behind the head.
        case HairStyle::TopKnot: return {.tails = ellipse({4, -50}, 14, 12.5), .ties = pill({-6, -46, 20, 5})};
        default: return {};
    }
}

// Locks are mirrored about x = -1 instead of 0, in keeping with the turned head; what hangs behind
// is mirrored about 0.
Hairdo hairdoOf(HairStyle style) {
    const Path sideLocks = bothSides(svg("M41 -10 C44 8 42 26 31 38 Q34 18 31 0 Z"), -1);
    switch (style) {
        case HairStyle::Bob:
            return {.locks = bothSides(svg("M41 -14 C49 8 46 30 27 34 Q35 18 31 -2 Z"), -1),
                    .fall = bothSides(svg("M0 -30 H36 C50 0 50 34 28 36 H0 Z"))};
        case HairStyle::Long:
            return {.locks = sideLocks,
                    .fall = bothSides(svg("M0 -30 H37 C48 0 46 36 41 62 L34 56 L29 64 L20 58 L12 64 L0 60 Z")),
                    .strands = bothSides(svg("M37 20 Q37 42 34 56 M21 20 Q22 42 20 58"))};
        case HairStyle::Wavy:
            return {.locks = bothSides(svg("M41 -12 C50 6 38 14 43 26 Q44 37 31 41 Q37 33 32 24 Q29 14 32 0 Z"), -1),
                    .fall = bothSides(svg("M0 -30 H37 C54 -4 42 6 51 20 C58 33 46 38 50 48 Q48 62 34 58 Q24 66 14 59 "
                                          "Q6 64 0 61 Z")),
                    .strands = bothSides(svg("M42 26 C47 38 34 44 36 56 M20 14 C28 30 12 42 15 57"))};
        // Not mirrored: there is one tail, on the right. drawHeadFromBehind gives it a place of
        // its own for that reason.
        case HairStyle::Ponytail:
            return {.tails = svg("M22 -36 C34 -62 66 -50 63 -16 C61 4 56 16 62 32 Q50 30 47 20 Q46 30 48 37 "
                                 "C30 22 42 -8 30 -26 Z"),
                    .ties = pill({22, -42, 17, 7}).rotated(42, {30, -38}),
                    .strands = svg("M44 -42 C58 -30 48 0 47 20")};
        case HairStyle::TwinTails:
            return {.tails = bothSides(svg("M32 -30 C48 -50 68 -32 66 -2 C65 20 58 36 62 52 Q52 48 50 38 Q48 48 44 54 "
                                           "C36 34 46 4 38 -18 Z")),
                    .ties = bothSides(ribbonBow({37, -31}, 19).rotated(50, {37, -31})),
                    .strands = bothSides(svg("M52 -28 C60 -8 50 18 50 38"))};
        case HairStyle::Buns:
            return {.locks = bothSides(svg("M40 -6 Q42 16 33 30 Q35 14 32 0 Z"), -1),
                    .tails = bothSides(circle({33, -39}, 15)),
                    .ties = bothSides(pill({19, -37, 22, 5}).rotated(42, {30, -35})),
                    .strands = bothSides(svg("M26 -47 Q40 -52 42 -37"))};
        case HairStyle::Braids: {
            // Five beads, 8 wide at the top and 5.2 at the end. The same path serves as the
            // strands, which draws the edges of the beads over the hair.
            const Path braids = bothSides(beads({37, 18}, {0.6, 9}, 5, 8, 0.7));
            return {.tails = braids, .ties = bothSides(pill({34, 48, 11, 4.5})), .strands = braids};
        }
        case HairStyle::Ringlets: {
            // Built like the braids but larger: the widths go from 15 down to 6.6, and the lowest
            // coil is centred at {52, 40}.
            const Path coils = bothSides(beads({48, -12}, {1, 13}, 5, 15, 2.1));
            return {.locks = sideLocks,
                    .tails = coils,
                    .ties = bothSides(ribbonBow({39, -26}, 22).rotated(52, {39, -26})),
                    .strands = coils};
        }
        default: return shortHairdo(style);
    }
}

// What shows under a hat.
Hairdo hairdoOf(const Look& look) {
    Hairdo hairdo = hairdoOf(look.hairStyle);
    // A hat takes the place of the crown alone. Locks, fall and tails still show below it, and the
    // drawing functions leave out the ties themselves.
    if (look.hatted()) hairdo.crown = {};
    return hairdo;
}

// `shade` darkens a whole layer, so that hair further back recedes: 0.22 for the fall against 0
// for the fringe. `tipsAt` is the height at which the gradient reaches the colour of the tips, so
// it should lie near the lower end of the shape.
void drawHair(Canvas& canvas, const Look& look, const Path& shape, double shade, double tipsAt) {
    const Color tips = look.hairTips.darker(shade);
    const Color hair = look.hair.darker(shade);
    const Paint paint = linear({0, -50}, {0, tipsAt}, {{0, hair.lighter(0.12)}, {0.55, hair}, {1, tips}});
    // The outline comes from the undarkened hair, so the layers share one line colour although
    // their fills differ.
    canvas.outlined(shape, paint, outlineOf(look.hair), kFigureOutline);
    const auto scope = canvas.scope();
    canvas.clip(shape);
    // Darkens the hair towards its edges. The centre is up and to the left, so the shadow falls
    // mainly to the right and below. The circle is just a large area for the clip to cut down.
    canvas.fill(circle({0, 0}, 90), radial({-12, -10}, 62, {{0.6, kInk.alpha(0)}, {1, kInk.alpha(0.2)}}));
}

void drawStrands(Canvas& canvas, const Look& look, const Path& strands) {
    canvas.stroke(strands, look.hair.darker(0.6).alpha(0.45), 1);
}

// The band of light across the top of the head.
void drawSheen(Canvas& canvas, const Look& look) {
    const Path band =
        svg("M-33 -21 Q-29 -31 -19 -34 L-18 -30.5 L-14 -35.5 Q-4 -38 6 -36 L8 -32 L11 -35 Q17 -33 21 -30 "
            "L17 -26 L12 -28 L8 -25 L5 -30 Q-4 -31 -13 -29.5 L-18 -24 L-21 -28 Q-28 -26 -33 -21 Z");
    canvas.fill(band + ellipse({26, -25}, 2.2, 1.8), look.hair.lighter(0.6).alpha(0.7));
}

}  // namespace

// The dome leaves its path open at the right temple, and the fringe carries on from there and
// closes it. The fringes are indexed by enum value, so their order must match it. drawBlankFace
// uses the same shape for the shadow on the forehead.
Path fringeShape(const Look& look) { return svg(std::string(kDome) + " " + kFringes[int(look.fringe)]); }

void drawHairBehind(Canvas& canvas, const Look& look) {
    const Hairdo hairdo = hairdoOf(look);
    // Tails first, then the fall over their roots, then the strands over both.
    drawHair(canvas, look, hairdo.tails, 0.05, 50);
    // The ellipse closes the space behind the face, so that there is hair even for a style without
    // a fall.
    drawHair(canvas, look, hairdo.fall + ellipse({1, 2}, 38, 24), 0.22, 60);
    drawStrands(canvas, look, hairdo.strands);
}

void drawHairInFront(Canvas& canvas, const Look& look) {
    const Hairdo hairdo = hairdoOf(look);
    // Glasses go on before the hair, so that locks and fringe lie over their arm and rims.
    drawEyewear(canvas, look);
    // Fringe, crown and locks are joined into one shape, so they share one gradient and one pass
    // of shading.
    drawHair(canvas, look, fringeShape(look) + hairdo.crown + hairdo.locks, 0, 22);
    drawStrands(canvas, look, svg("M4 -41 Q-14 -34 -19 -19 M6 -41 Q16 -33 19 -20 M18 -39 Q33 -28 35 -8"));
    drawSheen(canvas, look);
    // Ties wait until the hair they hold is painted, and are left out under a hat. The headwear
    // follows last, over everything.
    if (!look.hatted()) cel(canvas, hairdo.ties, look.accent, 1);
    drawHeadwear(canvas, look, View::Front);
}

void drawHeadFromBehind(Canvas& canvas, const Look& look) {
    const Hairdo hairdo = hairdoOf(look);
    // Skin for the neck and the lower head, which stays visible below the nape and between its
    // tips.
    cel(canvas, ellipse({5, 10}, 32, 24), look.skin);
    const Path nape = svg(std::string(kDome) +
                          " Q34 6 30 8 Q28 20 19 27 L16 23 L8 31 L2 26 L-7 32 L-12 26 L-21 29 "
                          "Q-34 24 -38 13 Z");
    // Whether the style has hair down the back. It decides how far the gradient reaches and
    // whether the ear is left uncovered.
    const bool loose = !hairdo.fall.contours().empty();
    // The crown is mirrored because its left and right change places when seen from behind. The
    // fall now belongs to the front layer, so it joins the nape instead of being painted darker
    // beneath it.
    drawHair(canvas, look, nape + hairdo.crown.mirrored() + hairdo.fall.scaled(0.92, 0.94), 0.03, loose ? 60 : 34);
    if (!loose) cel(canvas, ellipse({33, 12}, 4, 6), look.skin, 1);
    drawStrands(canvas, look, svg("M-4 -24 Q-24 -10 -22 16 M-3 -22 Q-8 0 -5 20 M0 -24 Q16 -10 14 16"));
    drawSheen(canvas, look);
    {
        // A single tail hangs from the back of the head, which now faces the viewer.
        const auto scope = canvas.scope();
        // The move has to come before the flip, so that x becomes 26 - x: the root of the tail
        // near x = 30 lands at -4, close to the middle of the head. Paired tails need just the
        // flip.
        if (look.hairStyle == HairStyle::Ponytail) canvas.translate({26, 12});
        canvas.scale(-1, 1);
        // Tails come after the rest of the hair here, the reverse of the front view, because from
        // this side they are nearest to the viewer.
        drawHair(canvas, look, hairdo.tails, 0, 50);
        drawStrands(canvas, look, hairdo.strands);
        if (!look.hatted()) cel(canvas, hairdo.ties, look.accent, 1);
    }
    const auto scope = canvas.scope();
    // Headwear is laid out for the front as well, so it is flipped to sit on the same side of the
    // head.
    canvas.scale(-1, 1);
    drawHeadwear(canvas, look, View::Back);
}

}  // namespace content
