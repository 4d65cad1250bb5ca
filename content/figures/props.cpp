/*
 * Draws the props and signs, each from a few flat shapes in one shared set of coordinates, where
 * the hand or the sign's place is the origin and up is negative. Later shapes cover earlier ones,
 * so the order of the calls within a prop matters. A drawing should stay within the prop box of
 * the shelves: 14 to either side, 32 up and 12 down.
 */
#include "figures/body.h"
#include "figures/ink.h"

namespace content {
namespace {

// The straw goes on before the bowl, which hides its lower end, so that it seems to stand in the
// glass and shows only above the rim at -20.
void drawGlass(Canvas& canvas) {
    cord(canvas, svg("M0 -9 V6 M-4 7 H4"), kLinen, 1.4);
    canvas.stroke(line({2, -14}, {6, -26}), kLime, 1.6);
    cel(canvas, svg("M-10 -20 H10 Q7 -10 0 -8 Q-7 -10 -10 -20 Z"), kLinen, 0);
    canvas.fill(svg("M-8 -17 H8 Q6 -10.5 0 -9 Q-6 -10.5 -8 -17 Z"), downward(kOrange, kPink));
    patch(canvas, circle({-8, -21}, 3.4), kYellow);
}

// The stem ends at -16 and the bloom reaches down to -14.5, so the bloom has to follow the stem to
// cover its tip.
void drawRose(Canvas& canvas) {
    cord(canvas, line({0, 7}, {0, -16}), kGreen, 1.4);
    patch(canvas, svg("M0 -7 Q3 -14 9 -12 Q7 -6 0 -7 Z"), kGreen);
    cel(canvas, circle({0, -21}, 6.5), kRed, 2);
    canvas.stroke(svg("M-4 -23 Q0 -17 4 -22 Q2 -27 -1 -23"), kRed.darker(0.5), 1);
}

}  // namespace

// Things are drawn around the hand that holds them, signs just above their place.
void drawProp(Canvas& canvas, Prop prop) {
    // There is no default, so that a compiler can warn when a new Prop has no case here.
    switch (prop) {
        case Prop::None: return;
        case Prop::Glass: return drawGlass(canvas);
        case Prop::Shaker:
            cel(canvas, svg("M-5 8 L-7 -12 L-3 -18 V-22 H3 V-18 L7 -12 L5 8 Z"), kSilver);
            canvas.stroke(line({-6.5, -11}, {6.5, -11}), kGold, 1.8);
            return canvas.stroke(line({-3.5, -8}, {-2.5, 5}), kWhite, 1.6);
        case Prop::Bottle:
            cel(canvas, svg("M-5.5 7 V-12 Q-5 -16 -2 -18 V-27 H2 V-18 Q5 -16 5.5 -12 V7 Z"), kGreen);
            // The label is as wide as the bottle, which works because the sides are straight from
            // 7 up to -12 and the label spans only -11 to -4.
            return canvas.fill(rectangle({-5.5, -11, 11, 7}), kCream);
        case Prop::Ticket:
            cel(canvas, rounded({-6.5, -22, 13, 22}, 2), kYellow, 0);
            return canvas.fill(star({0, -15}, 4.6, 2.2) + rectangle({-6.5, -8, 13, 1.2}), kRed);
        case Prop::Coin: cel(canvas, circle({0, -8}, 6.5), kGold, 1.5); return canvas.fill(star({0, -8}, 4, 2), kCream);
        case Prop::Phone:
            cel(canvas, rounded({-5.5, -18, 11, 19}, 2.5), kCharcoal, 0);
            // The screen leaves a margin of 1.5 at the top and sides and 2.5 at the bottom.
            return canvas.fill(rounded({-4, -16.5, 8, 15}, 1), downward(kCyan, kViolet));
        case Prop::Microphone:
            cord(canvas, line({0, 7}, {0, -9}), kCharcoal, 3.4);
            return cel(canvas, circle({0, -12}, 4.6), kSilver, 1.5);
        case Prop::GlowStick:
            // From wide to narrow: a faint glow, the stick and its bright core. In another order
            // the wider strokes would cover the narrower.
            canvas.stroke(line({0, -4}, {0, -24}), kMint.alpha(0.3), 12);
            canvas.stroke(line({0, 4}, {0, -24}), kMint, 5.5);
            return canvas.stroke(line({0, 4}, {0, -24}), kWhite, 2.2);
        case Prop::Rose: return drawRose(canvas);
        case Prop::Pompom:
            cel(canvas, star({0, -2}, 12, 8.5, 12, 1), kYellow);
            return canvas.fill(star({0, -2}, 8, 4.5, 9), kOrange);
        case Prop::Scarf:
            cel(canvas, svg("M-3 0 C-12 -10 4 -16 -4 -27 L7 -30 C15 -16 0 -12 3 0 Z"), kLinen);
            return canvas.stroke(line({-2, -23}, {7.5, -25}), kRed, 2.4);
        case Prop::Fan:
            cel(canvas, svg("M0 1 L-12 -16 Q0 -30 12 -16 Z"), kRed);
            return canvas.stroke(svg("M-10.5 -15.5 Q0 -27 10.5 -15.5 M0 0 V-21 M0 0 L-6 -19 M0 0 L6 -19"), kGold, 1);
        case Prop::Heart:
            canvas.outlined(heart({0, -4}, 20), downward(kPink.lighter(0.3), kRed), kWhite, 1.4);
            return canvas.fill(circle({-4.5, -8}, 2), kWhite);
        case Prop::Note:
            return canvas.outlined(ellipse({-3, 3}, 4.6, 3.6) + svg("M-0.6 3 V-15 Q9 -13 8 -4 Q6 -9 1.6 -9.5 V3 Z"),
                                   kCyan, kInk, 1.2);
        case Prop::Sparkle: return canvas.outlined(twinkle({-2, -4}, 10) + twinkle({7, -16}, 5), kWhite, kGold, 1.1);
        case Prop::Anger:
            // Four arcs, at 15, 105, 195 and 285 degrees. Each is turned about the origin before
            // it is moved, so that they stay evenly spread around (0, -2). The white stroke shows
            // 0.9 on either side of the red.
            for (int angle = 15; angle < 360; angle += 90) {
                const Path vein = svg("M2.5 -9 Q2.5 -2.5 9 -2.5").rotated(angle).moved({0, -2});
                canvas.stroke(vein, kWhite, 4.6);
                canvas.stroke(vein, kRed, 2.8);
            }
            return;
        case Prop::Sweat: return cel(canvas, svg("M0 -12 C9 0 6 5 0 5 C-6 5 -9 0 0 -12 Z"), kCyan.lighter(0.5), 2);
        case Prop::Snore: return cord(canvas, svg("M-9 0 H-3 L-9 7 H-3 M0 -16 H10 L0 -5 H10"), kLinen, 2);
        case Prop::Swirl:
            return canvas.stroke(svg("M-12 -18 Q0 -11 12 -19 M-9 -10 Q1 -4 10 -11 M-5 -2 Q2 2 7 -3"),
                                 kCyan.lighter(0.6), 2.2);
        case Prop::Alert: return cel(canvas, svg("M-4 -18 H4 L2 -2 H-2 Z") + circle({0, 4}, 2.6), kYellow, 1);
    }
}

}  // namespace content
