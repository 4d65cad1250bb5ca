/*
 * Paints the separate pieces of a figure, each in coordinates of its own; a limb runs from -length
 * / 2 at its upper joint to length / 2 at its lower one. drawPiece is the entry: it chooses by
 * kind and reads the piece's variant as a limb length, a grip, a prop or a turn, depending on that
 * kind. The two halves of an arm or leg are painted by separate calls, so they ask the same
 * helpers about sleeves, trousers and stockings and use equal radii where they meet.
 */
#include "figures/body.h"
#include "figures/head.h"
#include "figures/ink.h"

namespace content {
namespace {

enum class Sleeve { None, Short, Puffed, Long };

// Upper arm and forearm both rely on this, so a sleeve cannot be long on one and missing on the
// other. A top not listed here gets long sleeves.
Sleeve sleeveOf(Top top) {
    switch (top) {
        case Top::Tank:
        case Top::Crop: return Sleeve::None;
        case Top::Tee:
        case Top::Stripes:
        case Top::Overalls: return Sleeve::Short;
        case Top::Sailor:
        case Top::Dress: return Sleeve::Puffed;
        default: return Sleeve::Long;
    }
}

// A vest has white sleeves, as of a shirt below it, and a sailor top has white puffs.
Color sleeveColor(const Look& look) { return look.top == Top::Vest || look.top == Top::Sailor ? kLinen : look.main; }

// A limb of `length` between its joints, rounded over the upper one and cut off or rounded below.
Path tube(double length, double upperRadius, double lowerRadius, bool roundBelow) {
    // The path runs over the top from left to right, down the right side and back along the
    // bottom, so the lower arc must go from 0 to 180 to continue it. A cut end is a hem bowed
    // slightly outwards: its corners are 1 above the joint and its middle 0.5 below it.
    const double half = length / 2;
    Path path;
    path.arcTo({0, -half}, upperRadius, 180, 360);
    if (roundBelow) return path.arcTo({0, half}, lowerRadius, 0, 180).close();
    return path.lineTo({lowerRadius, half - 1}).quadTo({0, half + 2}, {-lowerRadius, half - 1}).close();
}

// The lower half of a limb has no outline over the joint, so that the two halves read as one.
void drawLowerHalf(Canvas& canvas, const Path& shape, double length, Color color) {
    {
        const auto scope = canvas.scope();
        // The window starts at the upper joint, which keeps the outline off the rounded top that
        // overlaps the other half. It is 40 high and 40 wide, so a limb too large for that would
        // lose part of its outline.
        canvas.clip(rectangle({-20, -length / 2, 40, 40}));
        // Stroked at double width because the fill that follows covers the inner half, leaving
        // kFigureOutline outside the edge.
        canvas.stroke(shape, outlineOf(color), 2 * kFigureOutline);
    }
    // A new scope, free of the window above, lets the fill reach over the joint and cover the
    // upper half's outline there.
    const auto scope = canvas.scope();
    canvas.clip(shape);
    canvas.fill(shadeOf(color));
    canvas.fill(shape.moved({-2, 0}), color);
}

// `y` is the middle of the band and `radius` half its width.
void drawBand(Canvas& canvas, double y, double radius, double height, Color color) {
    patch(canvas, rounded({-radius, y - height / 2, 2 * radius, height}, 1.2), color);
}

void drawSideStripe(Canvas& canvas, double length, Color color) {
    // Starts 3 above the upper joint, so the stripe of a lower half overlaps the end of the one on
    // the upper half.
    canvas.stroke(line({1.5, -length / 2 - 3}, {1.5, length / 2 - 1}), color, 1.7);
}

void drawUpperArm(Canvas& canvas, const Look& look, double length) {
    const Sleeve sleeve = sleeveOf(look.top);
    const double top = -length / 2;
    if (sleeve == Sleeve::Long) {
        cel(canvas, tube(length, 4.9, 4.6, true), sleeveColor(look), 2);
    } else {
        cel(canvas, tube(length, 4.1, 3.8, true), look.skin, 2);
    }
    // The sleeve covers the top 60 percent: for a length of 20 it is 12 long and moved up by 4, so
    // it runs from -10 to 2. Its upper end stays on the shoulder joint.
    if (sleeve == Sleeve::Short) cel(canvas, tube(length * 0.6, 5, 5.4, false).moved({0, -0.2 * length}), look.main, 2);
    if (sleeve == Sleeve::Puffed) cel(canvas, ellipse({0, top + 1.5}, 6.2, 6), sleeveColor(look), 2);
    if (look.top == Top::Track) drawSideStripe(canvas, length, kLinen);
    if (look.top == Top::Vest) drawBand(canvas, 1, 4.6, 2, look.accent);
    if (look.top == Top::Uniform || look.top == Top::Tailcoat) drawBand(canvas, top - 2, 5.6, 4.5, kGold);
}

void drawForearm(Canvas& canvas, const Look& look, double length) {
    const double wrist = length / 2 - 3;
    if (sleeveOf(look.top) == Sleeve::Long) {
        drawLowerHalf(canvas, tube(length, 4.6, 4.5, false), length, sleeveColor(look));
        if (look.top == Top::Track) drawSideStripe(canvas, length, kLinen);
        // Long sleeves end in a cuff and return here, so the bracelet below is for bare forearms.
        return drawBand(canvas, wrist, 4.7, 2.6, look.trimmed() ? kGold : kLinen);
    }
    // 3.8 repeats the lower radius of the bare upper arm, as 4.6 does for the sleeved one; unequal
    // values would leave a step at the elbow.
    drawLowerHalf(canvas, tube(length, 3.8, 3.5, false), length, look.skin);
    if (look.grade >= 1) drawBand(canvas, wrist - 1, 4, 2.4, look.trimmed() ? kGold : look.accent);
}

void drawHand(Canvas& canvas, const Look& look, Grip grip) {
    // A finger starts at the middle of the palm and points down, away from the forearm; 180 turns
    // it back. The palm reaches down to 5.2, so a reach of 9.5 at a small angle shows little more
    // than 4 pixels.
    const auto finger = [](double angle, double reach) { return pill({-1.7, 0, 3.4, reach}).rotated(angle); };
    // A grip without a line below stays a plain fist. Fingers join the same path, so hand and
    // fingers are outlined in one call.
    Path hand = circle({0, 0.5}, 4.7);
    if (grip == Grip::Open) hand += finger(-30, 8.5) + finger(-5, 9.5) + finger(20, 9) + finger(70, 7.5);
    if (grip == Grip::Point) hand += finger(0, 11.5);
    if (grip == Grip::Vee) hand += finger(-20, 12) + finger(20, 12);
    if (grip == Grip::Thumb) hand += finger(180, 8.5);
    const bool gloved = look.top == Top::Uniform || look.top == Top::Tailcoat;
    canvas.outlined(hand, gloved ? kLinen : look.skin, outlineOf(look.skin), 1.2);
}

// Relies on the order of the enum: the long trousers must stand no later than Baggy.
bool longTrousers(const Look& look) { return look.bottom <= Bottom::Baggy; }
Color stockingColor(const Look& look) { return look.grade % 2 ? kCharcoal : kLinen; }

void drawThigh(Canvas& canvas, const Look& look, double length) {
    if (longTrousers(look)) {
        cel(canvas, tube(length, 6.6, look.bottom == Bottom::Baggy ? 6.6 : 5.6, true), look.second, 2);
        if (look.bottom == Bottom::Baggy || look.trimmed()) drawSideStripe(canvas, length, look.accent);
        return;
    }
    cel(canvas, tube(length, 5.8, 4.8, true), look.legwear == Legwear::Stockings ? stockingColor(look) : look.skin, 2);
    if (look.bottom == Bottom::Shorts) {
        const double covered = look.female ? 0.5 : 0.8;
        // The shift keeps the waist end on the hip joint. With 0.5 the shorts run from -0.5 to 0
        // of the length, with 0.8 from -0.5 to 0.3.
        cel(canvas, tube(length * covered, 6.6, 6.8, false).moved({0, length * (covered - 1) / 2}), look.second, 2);
    }
}

void drawShin(Canvas& canvas, const Look& look, double length) {
    const bool baggy = look.bottom == Bottom::Baggy;
    if (longTrousers(look)) {
        // The first radius must equal the lower one in drawThigh, here 6.6 or 5.6 and for bare
        // legs 4.8, or the knee shows a step.
        drawLowerHalf(canvas, tube(length, baggy ? 6.6 : 5.6, baggy ? 7 : 5.2, false), length, look.second);
        if (baggy || look.trimmed()) drawSideStripe(canvas, length, look.accent);
    } else {
        const Color leg = look.legwear == Legwear::Stockings ? stockingColor(look) : look.skin;
        drawLowerHalf(canvas, tube(length, 4.8, 4, false), length, leg);
    }
    // Boots go over narrow trousers and bare legs alike, but baggy trousers hide them. The boot
    // ends 1 below the ankle joint, so that no gap opens above the shoe.
    if (look.shoes == Shoes::Boots && !baggy) {
        cel(canvas, rounded({-5, -0.15 * length, 10, 0.65 * length + 1}, 1.5), look.accent, 2);
        drawBand(canvas, -0.15 * length, 5.6, 2.6, look.trimmed() ? kGold : kLinen);
    } else if (look.legwear == Legwear::Socks && !longTrousers(look)) {
        patch(canvas, rounded({-4.4, -0.1 * length, 8.8, 0.6 * length}, 1), kLinen);
        canvas.stroke(line({-3.6, 1}, {3.6, 1}), look.accent, 1.4);
    }
}

void drawShoe(Canvas& canvas, const Look& look, View view) {
    const bool front = view == View::Front;
    // The toe points left from the front and right from behind, as the figure is slightly turned.
    const Path shoe = svg(front ? "M-4 -2.5 Q1 -1 5 -2.5 Q7 2 5.5 4.5 Q-2 8.5 -9 8 C-13 6 -10 0 -4 -2.5 Z"
                                : "M-5 -1.5 Q0 0 4 -3 C10 -5 13 0 10 2.5 Q4 7 -2 7.5 Q-7.5 6 -5 -1.5 Z");
    const Color color = look.shoes == Shoes::Smart && !look.female ? kCharcoal : look.accent;
    cel(canvas, shoe, color, 1.5);
    const auto scope = canvas.scope();
    // Keeps the thick line of the sole within the shoe's shape.
    canvas.clip(shoe);
    if (look.shoes == Shoes::Sneakers) {
        canvas.stroke(svg(front ? "M-12 7 Q-3 8.5 7 3.5" : "M-7 6 Q0 9 12 1"), kLinen, 4);
        if (front) canvas.stroke(svg("M-5 0 L-1 2"), kLinen, 1.4);
    } else if (front) {
        canvas.fill(ellipse({-6, 3}, 2.4, 1.4).rotated(-30, {-6, 3}), kWhite.alpha(0.65));
    }
}

void drawShadow(Canvas& canvas) {
    const auto scope = canvas.scope();
    // Squashing the canvas rather than the circle flattens the gradient too; 29 across becomes
    // about 13 down.
    canvas.scale(1, 0.45);
    canvas.fill(circle({}, 29), radial({}, 29, {{0.55, kMidnight.alpha(0.36)}, {1, kMidnight.alpha(0)}}));
}

}  // namespace

void drawPiece(Canvas& canvas, const Look& look, Piece piece, View view) {
    const View shown = piece.variant == kTurned ? opposite(view) : view;
    // Called for limbs alone, where the variant is an index into kLimbLengths; the grip of a hand
    // or the number of a prop must not get here.
    const auto shortened = [&](double length) { return length * kLimbLengths[piece.variant]; };
    switch (piece.kind) {
        case PieceKind::Wings: return drawWings(canvas, look);
        case PieceKind::Torso: return drawTorso(canvas, look, shown);
        case PieceKind::UpperArm: return drawUpperArm(canvas, look, shortened(kUpperArmLength));
        case PieceKind::Forearm: return drawForearm(canvas, look, shortened(kForearmLength));
        case PieceKind::Hand: return drawHand(canvas, look, Grip{piece.variant});
        case PieceKind::Hips: return drawHips(canvas, look, shown);
        case PieceKind::Thigh: return drawThigh(canvas, look, shortened(kThighLength));
        case PieceKind::Shin: return drawShin(canvas, look, shortened(kShinLength));
        case PieceKind::Shoe: return drawShoe(canvas, look, shown);
        case PieceKind::Shadow: return drawShadow(canvas);
        case PieceKind::Prop: return drawProp(canvas, Prop{piece.variant});
        case PieceKind::Head:
            // The back of the head is a picture of its own; the front one is built up from the
            // hair behind it.
            if (shown == View::Back) return drawHeadFromBehind(canvas, look);
            drawHairBehind(canvas, look);
            return drawFaceAndHair(canvas, look, Expression::Happy);
    }
}

}  // namespace content
