// Sparks, confetti, notes, twinkles and smoke.
#include "kit/kit.h"

namespace content {
namespace {

// A color's position is its variant, and the length sets how many sparks and scraps are made. Ten
// colors take frames 4037 to 4046; an eleventh would take 4047, which the bubbles use for the
// helper's frame.
constexpr std::array kParticleColors = {kYellow, kPink, kCyan, kOrange, kLime, kMagenta, kGold, kMint, kRed, kBlue};

// Sparks are added to the screen at well under full strength, so they are drawn bright.
void drawSpark(Canvas& canvas, int variant) {
    const Color color = kParticleColors[variant];
    const Point middle = canvas.center();
    halo(canvas, middle, 19, color);
    // Even variants are five-pointed stars, odd ones longer and thinner with four points, so
    // sparks differ in shape as well as in color.
    const Path shape = variant % 2 == 0 ? star(middle, 14, 6.5, 5, 1.5) : star(middle, 17, 5, 4, 1);
    canvas.glow(shape, color, 4, 1);
    canvas.fill(shape, radial(middle, 8, color.lighter(0.7), color));
}

void drawConfetti(Canvas& cell, int variant) {
    const Color color = kParticleColors[variant];
    const Path scrap = svg("M3 7 Q9 1 15 5 Q21 8 27 3 V13 Q21 19 15 15 Q9 12 3 17 Z");
    cell.fill(scrap, across({{0, color.lighter(0.45)}, {0.5, color}, {1, color.darker(0.15)}}));
}

void drawNote(Canvas& cell, int column) {
    // The head is built around the origin and tilted once, so that both kinds of note can reuse it
    // by moving it to the foot of a stem.
    const Path head = ellipse({0, 0}, 8, 6).rotated(-22);
    const Path single = head.moved({19, 36}) + svg("M23 36 V8 H27 Q28 14 35 17 Q40 22 35 29 Q35 22 27 20 V36 Z");
    const Path pair = head.moved({13, 37}) + head.moved({33, 33}) + svg("M17 37 V12 L41 7 V33 H37 V16 L21 19 V37 Z");
    const Path& note = column % 2 == 0 ? single : pair;
    cell.glow(note, kNeon[column], 4, 1);
    cell.outlined(note, shaded(kNeon[column]), kWhite, 1.8);
}

void drawGlint(Canvas& canvas, Color color) {
    const double radius = canvas.width() / 2.0 - 1;
    // The small star is turned by 45 degrees and drawn first, so it lies under the sparkle with
    // its points on the diagonals. On a canvas 44 wide the radius is 21 and this star reaches
    // 10.5.
    canvas.fill(star(canvas.center(), radius * 0.5, radius * 0.12, 4).rotated(45, canvas.center()), color.alpha(0.8));
    sparkle(canvas, canvas.center(), radius, color);
}

void drawSmoke(Canvas& canvas) {
    const Point middle = canvas.center();
    const auto billow = [&](Point at, double radius) {
        canvas.fill(circle(at, radius), radial(at - Point{6, 9}, radius * 1.4, {{0.45, kWhite}, {1, kLavender}}));
    };
    // A fixed seed gives the same cloud on each run.
    Random random(5);
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const Point out = polar(1, degrees);
        // Eight billows sit on an ellipse of 42 by 30. With a radius of at most 28 they reach 70
        // pixels sideways and 58 up or down, which leaves a few pixels to the edge of the 150 by
        // 124 picture for the blur.
        billow(middle + Point{42 * out.x, 30 * out.y}, random.between(20, 28));
    }
    // The ring leaves a hole, as its side billows end 14 to 22 pixels from the middle. This one
    // fills it.
    billow(middle, 34);
    canvas.blur(1.5);
}

void makeParticles() {
    const int variants = base::countOf(kParticleColors);
    // The drawing refers to the loop's own `i`, so it has to run before `frame` returns.
    for (int i = 0; i < variants; ++i) frame(4037 + i, 40, 40, [&](Canvas& canvas) { drawSpark(canvas, i); });
    // One side of each of these sheets is 1, so the cell's number can serve directly as the
    // variant or the column.
    saveFrame(4003, grid(1, variants, 30, 20, drawConfetti));
    saveFrame(4000, grid(5, 1, 48, 50, drawNote));
    picture("blinkeff0.png", 44, 44, [](Canvas& canvas) { drawGlint(canvas, kYellow); });
    picture("blinkeff1.png", 64, 64, [](Canvas& canvas) { drawGlint(canvas, kGold); });
    picture("smokeeff.png", 150, 124, drawSmoke);
}

const Job kJob(makeParticles);

}  // namespace
}  // namespace content
