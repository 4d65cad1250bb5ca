// Spot lights, celebration rays and a party's decorations. The lights are small: the game enlarges them up to
// sevenfold.
#include "kit/kit.h"

namespace content {
namespace {

// A pool of light that lies flat on the floor.
void drawSpot(Canvas& canvas, Color color) {
    canvas.translate(canvas.center());
    // The circle is flattened to 0.56 of its height. In a picture 56 by 32 the radius is 27, so
    // the pool reaches 27 * 0.56, about 15 pixels, above and below the middle and stays within the
    // half height of 16.
    canvas.scale(1, 0.56);
    const double radius = canvas.width() / 2.0 - 1;
    canvas.fill(circle({}, radius), radial({}, radius,
                                           {{0, color.lighter(0.5).alpha(0.6)},
                                            {0.55, color.alpha(0.5)},
                                            {0.72, color.alpha(0.22)},
                                            {1, color.alpha(0)}}));
}

// `count` beams, each `degrees` wide, that fade out at the picture's edge.
void drawBeams(Canvas& canvas, int count, double degrees, const std::vector<Color>& colors) {
    const Point middle = canvas.center();
    const double radius = canvas.width() / 2.0 - 1;
    for (int i = 0; i < count; ++i) {
        // `colors` must not be empty, since the remainder would then divide by zero. The colors
        // repeat around the ring, so a count that is a multiple of their number also closes it
        // cleanly: twelve beams in three colors end on the third, next to the first.
        const Color color = colors[i % colors.size()];
        // Beams start at even steps whatever their width. Twelve beams start 30 degrees apart, and
        // at 13 degrees wide they leave gaps of 17.
        const double from = 360.0 * i / count;
        canvas.fill(Path().moveTo(middle).arcTo(middle, radius, from, from + degrees).close(),
                    radial(middle, radius, {{0, color}, {0.6, color.alpha(0.7)}, {1, color.alpha(0)}}));
    }
    canvas.blur(1.5);
}

void drawHeader(Canvas& canvas) {
    const Rect sign = Rect::around({canvas.center().x, 76}, 216, 42);
    canvas.stroke(line({sign.center().x, 0}, {sign.center().x, 12}), kSilver, 3);
    glyph(canvas, mirrorBallGlyph, {sign.center().x, 36}, 72);
    // The ball spans y 0 to 72 and the sign starts at y 55, so the sign has to come after the ball
    // to cover its lower end.
    canvas.fill(pill(sign), kMidnight.alpha(0.92));
    neonTube(canvas, pill(sign), kPink, 3);
    text(canvas, "PARTY TIME", sign.center(),
         {.size = 27, .paint = downward(kWhite, kYellow), .outline = kMagenta.darker(0.3)});
    sparkle(canvas, sign.at(0.22, -0.55), 14, kCyan);
    sparkle(canvas, sign.at(0.79, -0.8), 11, kYellow);
}

void drawBalloons(Canvas& canvas) {
    glyph(canvas, balloonGlyph, {36, 58}, 72, kCyan, -20);
    glyph(canvas, balloonGlyph, {84, 58}, 72, kGold, 20);
    // The large balloon comes last because it overlaps both tilted ones and has to stand in front
    // of them.
    glyph(canvas, balloonGlyph, {60, 52}, 92, kPink);
}

void makeLights() {
    const auto beams = [](int count, double degrees, std::vector<Color> colors) {
        // The capture is by copy because the returned drawing outlives the parameters of `beams`;
        // references to them would dangle.
        return [=](Canvas& canvas) { drawBeams(canvas, count, degrees, colors); };
    };
    picture("spotlight0.png", 56, 32, [](Canvas& canvas) { drawSpot(canvas, kPink); });
    picture("spotlight1.png", 56, 32, [](Canvas& canvas) { drawSpot(canvas, kCyan); });

    // From frame to frame the beams grow in number but get narrower, so the lit part shrinks: 3 *
    // 20 = 60 degrees, then 48, then 40.
    frame(8014, 80, 80, beams(3, 20, {kGold.alpha(0.7)}));
    frame(8015, 80, 80, beams(4, 12, {kYellow.alpha(0.7)}));
    frame(8016, 80, 80, beams(5, 8, {kCream.alpha(0.7)}));

    picture("partystateeff0.png", 240, 110, drawHeader);
    picture("partystateeff1.png", 112, 112, beams(12, 13, {kPink.alpha(0.7), kYellow.alpha(0.7), kCyan.alpha(0.7)}));
    picture("partystateeff2.png", 192, 192, beams(10, 12, {kPink.alpha(0.6), kGold.alpha(0.6)}));
    picture("partystateeff3.png", 192, 192, beams(8, 12, {kCyan.alpha(0.6), kViolet.alpha(0.7)}));
    picture("partystateeff4.png", 120, 104, drawBalloons);
}

const Job kJob(makeLights);

}  // namespace
}  // namespace content
