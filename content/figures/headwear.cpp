/*
 * Paints whatever a character wears on its head, in coordinates around the head's centre, with
 * negative y upwards. drawHeadwear chooses by look.headwear, paints the plain items on the spot
 * and hands the others to the helpers above it. Shapes go back to front, so the order of calls
 * decides what hides what. The view changes the two caps and the linings of the cat and bunny
 * ears; the other items look the same from both sides.
 */
#include "figures/head.h"
#include "figures/ink.h"

namespace content {
namespace {

// Shared by cap and beanie. It spans x from -43 to 44, wider than the skull, and its lower edge
// rises from -14 at the ends to -20 in the middle.
constexpr const char* kSkullCap = "M-43 -14 C-46 -60 44 -62 44 -14 Q0 -26 -43 -14 Z";

// Four points with an inner radius of 0.72 give almost a square on its corner, whose exact ratio
// would be 0.707. The glint sits up and to the left: at size 6 its radius and both offsets are
// 1.5.
void drawGem(Canvas& canvas, Point at, double size, Color color) {
    patch(canvas, star(at, size, size * 0.72, 4), color);
    canvas.fill(circle(at - Point{size / 4, size / 4}, size / 4), kWhite);
}

// `brim` is half the brim's width. The brim comes first, so that the crown hides its middle.
void drawBrimmedHat(Canvas& canvas, const Look& look, const char* crown, double brim) {
    const auto scope = canvas.scope();
    canvas.rotate(7);
    cel(canvas, ellipse({-2, -25}, brim, 10), look.second);
    const Path shape = svg(crown);
    cel(canvas, shape, look.second, 5);
    // The hatband runs from x -40 to 38, past the sides of both crowns, so without this clip its
    // ends would stick out over the brim.
    canvas.clip(shape);
    canvas.stroke(svg("M-40 -35 Q-2 -21 38 -35"), look.trimmed() ? kGold : look.accent, 7);
}

void drawCap(Canvas& canvas, const Look& look, bool front) {
    const Path peak = svg("M-40 -19 Q-10 -29 20 -18 C0 -10 -30 -4 -54 -8 Q-54 -15 -40 -19 Z");
    // From behind, the peak is painted before the cap and 6 pixels higher, so the cap hides most
    // of it; from the front it is painted last, over the cap.
    if (!front) cel(canvas, peak.moved({0, -6}), look.accent);
    cel(canvas, svg(kSkullCap) + circle({0, -49}, 3), look.main, 5);
    // A patch in the colour of the hair reads as the opening at the back of the cap.
    if (!front) return patch(canvas, svg("M-4 -20.5 C-3 -34 17 -33 17 -19.5 Z"), look.hair);
    patch(canvas, star({-8, -35}, 8, 4), kLinen);
    cel(canvas, peak, look.accent);
}

void drawPeakedCap(Canvas& canvas, const Look& look, bool front) {
    cel(canvas, svg("M-37 -27 C-64 -44 -26 -58 0 -57 C30 -58 60 -42 38 -25 Z"), look.main, 5);
    cel(canvas, svg("M-40 -30 Q0 -39 41 -28 L42 -17 Q0 -27 -41 -18 Z"), kLinen);
    canvas.stroke(svg("M-39 -25 Q0 -34 40 -23"), look.accent, 2.6);
    // Crown, band and cord serve both views; the peak and the ticket belong to the front.
    if (!front) return;
    cel(canvas, svg("M-41 -19 Q-6 -28 28 -20 C12 -8 -30 -6 -46 -12 Z"), look.main.darker(0.3));
    const Path ticket = svg("M-19 -50 H5 V-46 Q1 -43.5 5 -41 V-37 H-19 V-41 Q-15 -43.5 -19 -46 Z");
    patch(canvas, ticket, kYellow);
    canvas.fill(heart({-7, -43.5}, 9), kPink);
}

// `ear` is the right-hand one. The lining is the ear shrunk about a point inside its own bounds
// and mirrored afterwards, so both sides match.
void drawEars(Canvas& canvas, const Path& ear, Color fur, Color inside) {
    cel(canvas, bothSides(ear), fur);
    canvas.fill(bothSides(ear.scaled(0.52, 0.62, ear.bounds().at(0.52, 0.58))), inside);
}

Path catEar() { return svg("M12 -42 Q22 -58 37 -62 Q43 -46 37 -28 Q26 -39 12 -42 Z"); }

void drawHeadphones(Canvas& canvas, const Look& look) {
    const Color shell = look.glitters() ? kGold : look.female ? kLinen : kCharcoal;
    if (look.headwear == Headwear::CatHeadphones) drawEars(canvas, catEar(), shell, look.accent);
    cord(canvas, svg("M-42 2 C-50 -58 48 -58 42 2"), shell, 5);
    // The face is turned to the left, so the left cup is a slim edge while the right one shows its
    // whole face in stacked ellipses.
    cel(canvas, pill({-48, -5, 12, 29}), look.accent);
    cel(canvas, ellipse({37, 10}, 9, 15), kCharcoal);
    cel(canvas, ellipse({42, 10}, 9, 13.5), shell, 1.5);
    canvas.fill(ellipse({43, 10}, 5.6, 9), look.accent);
    canvas.fill(ellipse({43.5, 10}, 2.4, 4.2), kWhite);
}

void drawCrown(Canvas& canvas, const Look& look) {
    const auto scope = canvas.scope();
    canvas.rotate(10);
    cel(canvas, svg("M-21 -39 L-27 -63 L-13 -53 L-1 -69 L11 -53 L25 -63 L19 -39 Q-1 -34 -21 -39 Z"), kGold);
    // The balls sit one pixel above the tips of the outline in the line above; move both together.
    for (const Point tip : {Point{-27, -64}, Point{-1, -70}, Point{25, -64}}) patch(canvas, circle(tip, 2.8), kYellow);
    drawGem(canvas, {-1, -46}, 6, kRed);
    for (const double x : {-14, 12}) drawGem(canvas, {x, -45}, 3.5, look.accent);
}

void drawFlower(Canvas& canvas, Point at, Color color) {
    Path petals;
    // Steps of 72 degrees give five petals. Neighbouring centres are about 8.2 apart, less than
    // two radii of 5.5, so the petals overlap, and the disc of 3.4 hides the gap left in the
    // middle.
    for (int angle = 0; angle < 360; angle += 72) petals += circle(at + polar(7, angle), 5.5);
    cel(canvas, petals, color, 1.5);
    patch(canvas, circle(at, 3.4), kYellow);
}

}  // namespace

// There is no default case: a Headwear value without a case of its own draws nothing.
void drawHeadwear(Canvas& canvas, const Look& look, View view) {
    const bool front = view == View::Front;
    switch (look.headwear) {
        case Headwear::None: return;
        case Headwear::Cap: return drawCap(canvas, look, front);
        case Headwear::Beanie:
            // The bobble goes first: the cap, whose top is near y -49, hides its lowest 3 pixels.
            cel(canvas, circle({2, -54}, 8), kLinen);
            cel(canvas, svg(kSkullCap), look.accent, 5);
            return cord(canvas, svg("M-40 -17 Q0 -29 41 -17"), look.accent.lighter(0.35), 9);
        case Headwear::Fedora:
            return drawBrimmedHat(canvas, look,
                                  "M-35 -28 Q-34 -56 -18 -58 Q-2 -52 14 -58 Q31 -56 32 -28 Q-2 -16 -35 -28 Z", 53);
        case Headwear::TopHat:
            return drawBrimmedHat(canvas, look, "M-31 -28 L-34 -70 Q-2 -80 31 -70 L28 -28 Q-2 -17 -31 -28 Z", 48);
        case Headwear::Beret:
            return cel(canvas,
                       svg("M-36 -26 C-46 -54 30 -66 50 -32 Q54 -16 38 -16 Q2 -32 -36 -26 Z") + pill({6, -58, 4, 10}),
                       look.accent, 4);
        case Headwear::PeakedCap: return drawPeakedCap(canvas, look, front);
        case Headwear::Headphones:
        case Headwear::CatHeadphones: return drawHeadphones(canvas, look);
        case Headwear::Headband:
            cord(canvas, svg("M-39 -14 Q-2 -27 40 -14"), look.accent, 7);
            return canvas.stroke(svg("M-39 -14 Q-2 -27 40 -14"), kWhite, 1.8);
        case Headwear::Bow:
            // Turned about its own knot, so the bow tilts without leaving the round knot painted
            // next.
            cel(canvas, ribbonBow({18, -42}, 42).rotated(20, {18, -42}), look.accent);
            return cel(canvas, circle({18, -42}, 4), look.accent, 1);
        case Headwear::Flower: return drawFlower(canvas, {30, -26}, look.accent.lighter(0.25));
        case Headwear::StarClip:
            patch(canvas, star({33, -10}, 5, 2.6, 5, 0.5), look.accent);
            return cel(canvas, star({26, -21}, 9, 4.8, 5, 1), kYellow, 1);
        // From behind, the lining takes the colour of the ear itself, which makes it disappear.
        case Headwear::CatEars: return drawEars(canvas, catEar(), look.hair, front ? kPink.lighter(0.5) : look.hair);
        case Headwear::BunnyEars:
            return drawEars(canvas, svg("M10 -41 C2 -62 12 -88 24 -86 C36 -82 32 -56 22 -38 Z"), kLinen,
                            front ? kPink.lighter(0.5) : kLinen);
        case Headwear::Horns: return cel(canvas, bothSides(svg("M17 -38 Q32 -44 32 -60 Q46 -42 29 -29 Z")), kRed);
        case Headwear::Tiara:
            cel(canvas, svg("M-25 -34 L-22 -47 L-13 -43 L-3 -58 L7 -43 L17 -47 L20 -34 Q-3 -42 -25 -34 Z"), kYellow,
                1.5);
            return drawGem(canvas, {-3, -46}, 5, look.accent);
        case Headwear::Crown: return drawCrown(canvas, look);
        case Headwear::Halo:
            // A wide faint ring for the glow, then the gold one, then a thin highlight half a
            // pixel higher.
            canvas.stroke(ellipse({0, -58}, 25, 7), kYellow.alpha(0.3), 9);
            canvas.stroke(ellipse({0, -58}, 25, 7), kGold, 4.5);
            return canvas.stroke(ellipse({0, -58.5}, 25, 7), kWhite, 1.6);
    }
}

}  // namespace content
