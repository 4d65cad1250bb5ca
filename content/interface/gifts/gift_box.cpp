// The gift tab of the guest book, and the notice of a gift that has been opened.
#include "kit/kit.h"

namespace content {
namespace {

// The sender's photo is drawn first, and shows through a hole.
void drawGiftRow(Canvas& canvas) {
    card(canvas, canvas.bounds().inset(kCardMargin, 2));
    canvas.translate(canvas.center());
    photoWindow(canvas, Rect::around({-391, -4}, 86, 86));
    bubble(canvas, {-326, -27, 606, 62}, {-339, 4}, kCream, kSand.darker(0.1));
}

void drawAcceptButton(Canvas& canvas) {
    button(canvas, canvas.bounds(), kViolet);
    halo(canvas, canvas.center() - Point{0, 14}, 42, kWhite.alpha(0.8));
}

void drawNotice(Canvas& canvas) {
    canvas.translate(canvas.center());
    const Rect face = panel(canvas, Rect::around({0, 0}, 620, 400), "선물 도착!", kGold);
    canvas.clip(rounded(face, 18));
    rays(canvas, {0, -52}, 170, kGold.alpha(0.7), 18);
    halo(canvas, {0, -52}, 80, kWhite);
    for (const double x : {-290.0, 110.0}) confetti(canvas, {x, -130, 180, 140}, 14, x < 0 ? 2 : 5);
}

// Shown four times as large, under the box.
void drawLanding(Canvas& canvas) {
    canvas.translate(canvas.center());
    canvas.scale(1, 0.3);
    halo(canvas, {0, 0}, 80, kMagenta);
    halo(canvas, {0, 0}, 56, kYellow);
}

void makeGiftTab() {
    frame(7000, 930, 560, [](Canvas& canvas) { well(canvas, canvas.bounds().inset(0, 3)); });
    frame(7001, 916, 138, drawGiftRow);
    frame(7002, 644, 424, drawNotice);
    frame(7016, 160, 50, drawLanding);
    frame(14, 150, 118, drawAcceptButton);
}

const Job kJob(makeGiftTab);

}  // namespace
}  // namespace content
