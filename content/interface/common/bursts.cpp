// The star and the flashes of light with which a new character or dance is revealed.
#include "kit/kit.h"

namespace content {
namespace {

constexpr int kBurstSide = 256;
// 126 pixels, which keeps the bursts 2 pixels clear of the picture's edge.
constexpr double kBurstRadius = kBurstSide / 2 - 2;

void drawStreaks(Canvas& canvas, int count, double shortest, Color color, int seed) {
    Random random(seed);
    const Point middle = canvas.center();
    for (int i = 0; i < count; ++i) {
        // Each streak has its own slice of the circle and moves by at most 0.8 of it, so no two
        // share a direction. With 34 streaks a slice is about 10.6 degrees.
        const double degrees = 360.0 * (i + random.between(0, 0.8)) / count;
        const double reach = kBurstRadius * random.between(shortest, 1);
        const Point waist = middle + polar(reach * 0.55, degrees);
        const Point side = polar(random.between(1, 3), degrees + 90);
        // A thin kite: it starts at a fifth of its reach, is widest at 0.55, between 2 and 6
        // pixels, and ends in a point. The gradient is as long as the streak, so short and long
        // ones fade alike.
        canvas.fill(
            polygon({middle + polar(reach * 0.2, degrees), waist + side, middle + polar(reach, degrees), waist - side}),
            radial(middle, reach, color.lighter(0.8), color.alpha(0.5)));
    }
}

void drawGatheringLight(Canvas& canvas) {
    drawStreaks(canvas, 34, 0.6, kCyan, 1);
    canvas.blur(2);
}

void drawShockRing(Canvas& canvas) {
    const Point middle = canvas.center();
    // The stops are shares of the radius. The ring is clear up to about 57 pixels, white at about
    // 101, and clear again at the rim, so that no hard edge shows.
    canvas.fill(circle(middle, kBurstRadius), radial(middle, kBurstRadius,
                                                     {{0.45, kViolet.alpha(0)},
                                                      {0.74, kPink.alpha(0.55)},
                                                      {0.8, kWhite},
                                                      {0.86, kPink.alpha(0.45)},
                                                      {1, kPink.alpha(0)}}));
    // These sit on the white crest of the ring at 0.8, large and small in turn.
    for (int i = 0; i < 8; ++i) sparkle(canvas, middle + polar(kBurstRadius * 0.8, 45 * i), i % 2 == 0 ? 20 : 12);
}

void drawFlash(Canvas& canvas) {
    halo(canvas, canvas.center(), kBurstRadius, kGold.alpha(0.7));
    rays(canvas, canvas.center(), kBurstRadius, kYellow.alpha(0.8), 12);
    drawStreaks(canvas, 16, 0.7, kYellow, 2);
    // Drawn over the streaks, so that it hides their inner ends. The blur must stay last, to
    // soften all the layers together.
    halo(canvas, canvas.center(), kBurstRadius * 0.5, kWhite);
    canvas.blur(2);
}

void makeBursts() {
    picture("newdancereff0.png", kBurstSide, kBurstSide, drawGatheringLight);
    picture("newdancereff1.png", kBurstSide, kBurstSide, drawShockRing);
    picture("newdancereff2.png", kBurstSide, kBurstSide, drawFlash);
    picture("newdancerstar.png", 58, 58, [](Canvas& canvas) { sticker(canvas, starGlyph, canvas.center(), 58); });
    picture("newdancersale.png", 80, 80, [](Canvas& canvas) { burstBadge(canvas, canvas.center(), 40, kRed, "SALE"); });
}

const Job kJob(makeBursts);

}  // namespace
}  // namespace content
