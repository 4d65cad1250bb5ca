// The bubbles over facilities and characters. Positions count from a bubble's middle.
#include "kit/kit.h"

namespace content {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 104;
constexpr int kDotSpacing = 20;

void drawBalloon(Canvas& canvas, Color color) {
    // The origin stays at the middle after this method returns. `balloon` draws the content on the
    // same canvas next, and the positions in the content count on it.
    canvas.translate(canvas.center());
    const Path body = rounded(Rect::around({0, -5}, 84, 82), 30);
    // The tip starts at y 30, above the body's lower edge at 36, so the two join without a seam.
    // It ends at 48, which leaves 4 pixels of the half height of 52 for the glow.
    const Path shape = body + polygon({{-17, 30}, {7, 30}, {-9, 48}}, 3);
    canvas.glow(shape, color.alpha(0.9), 4, 2);
    canvas.outlined(shape, shaded(color), kInk, 2);
    // The face is 5 pixels smaller than the body on each side, and its corner radius is 5 smaller
    // too, which keeps the colored rim evenly wide around the corners.
    const Path face = rounded(Rect::around({0, -5}, 74, 72), 25);
    canvas.fill(face, downward(kWhite, color.lighter(0.72)));
    canvas.innerGlow(face, color.darker(0.2).alpha(0.4), 5);
}

Canvas balloon(Color color, const Drawing& drawContent) {
    Canvas canvas(kWidth, kHeight);
    drawBalloon(canvas, color);
    // The content is drawn before this method returns, so callers can pass lambdas that refer to
    // their own parameters.
    drawContent(canvas);
    return canvas;
}

Canvas glyphBalloon(Color color, Glyph icon) {
    return balloon(color, [&](Canvas& canvas) {
        glyph(canvas, icon, {0, -5}, 58);
        sparkle(canvas, {27, -31}, 9);
    });
}

// With a strip for the number that the game prints.
Canvas countingBalloon(Color color, Glyph icon, std::optional<Color> tint = {}) {
    return balloon(color, [&](Canvas& canvas) {
        // The icon is smaller and higher than in `glyphBalloon` to make room: it ends at y 6, and
        // the strip begins at 8.
        glyph(canvas, icon, {0, -17}, 46, tint);
        canvas.outlined(pill(Rect::around({0, 20}, 80, 24)), kNight, kInk, 1.5);
    });
}

// The game fills them in one by one.
void drawDotPlaces(Canvas& canvas, double y) {
    // The places lie at x -20, 0 and 20. With a radius of 6 there are 8 pixels between neighbors.
    for (const int place : {-1, 0, 1}) canvas.fill(circle({place * kDotSpacing, y}, 6), kLavender);
}

void wagesGlyph(Pen& pen) {
    // The first part lies behind, so the larger coin has to follow.
    pen.part(expGlyph, {19, -15}, 62);
    pen.part(goldGlyph, {-11, 10}, 78);
}

void songRequestGlyph(Pen& pen) {
    pen.part(discGlyph, {-8, 6}, 86);
    pen.part(noteGlyph, {22, -16}, 60);
}

void drawVacancy(Canvas& canvas) {
    glyph(canvas, addFriendGlyph, {2, -19}, 42);
    drawDotPlaces(canvas, 11);
}

// The photo lies 7 pixels above the middle.
void drawHelperFrame(Canvas& canvas) {
    canvas.translate(canvas.center() - Point{0, 7});
    // The tip goes first so that the photo's frame covers its base, which starts at 36 while the
    // frame reaches 42.5. With the origin raised by 7, the tip ends 48 below the middle, level
    // with the tip of the balloons.
    canvas.outlined(polygon({{-17, 36}, {7, 36}, {-9, 55}}, 3), kGold.darker(0.1), kInk, 2);
    photoFrame(canvas, Rect::around({0, 0}, 85, 85), kGold);
    sticker(canvas, giftGlyph, {29, 32}, 38);
}

void makeBubbles() {
    const auto save = [](int number, const Canvas& canvas) {
        savePicture(base::format("eventbox%d.png", number), canvas);
    };
    save(0, glyphBalloon(kGold, goldGlyph));
    save(1, glyphBalloon(kMagenta, popGlyph));
    save(2, glyphBalloon(kCyan, noteGlyph));
    save(3, glyphBalloon(kPink, heartGlyph));
    save(5, glyphBalloon(kGold, wagesGlyph));
    save(10, balloon(kOrange, drawVacancy));
    save(11, countingBalloon(kPink, popperGlyph));
    // This one is a plain badge with a size of its own, so it goes through `picture` and not
    // through `save` with a balloon.
    picture("eventbox12.png", 34, 34, [](Canvas& canvas) { badge(canvas, canvas.center(), 17, kRed.darker(0.2)); });
    save(25, glyphBalloon(kViolet, songRequestGlyph));
    save(26, glyphBalloon(kMint, thumbGlyph));
    save(27, glyphBalloon(kMint, giftGlyph));

    saveFrame(4027, balloon(kViolet, [](Canvas& canvas) { drawDotPlaces(canvas, -4); }));
    // A radius of 7 is one more than that of the places from `drawDotPlaces`, so a dot laid over a
    // place hides it completely.
    frame(4028, 16, 16, [](Canvas& canvas) { canvas.fill(circle(canvas.center(), 7), shaded(kDusk)); });
    saveFrame(4029, countingBalloon(kBlue, sleepGlyph));
    saveFrame(4030, digitStrip(14, 22, kYellow));
    saveFrame(4031, countingBalloon(kGreen, playGlyph, kGreen));
    saveFrame(4032, digitStrip(13, 20));
    saveFrame(4033, digitSign("-", 10, 20));
    // `frame` hands over a canvas with its origin still in the corner, so `drawHelperFrame` moves
    // the origin itself.
    frame(4047, kWidth, kHeight, drawHelperFrame);
}

const Job kJob(makeBubbles);

}  // namespace
}  // namespace content
