// What floats over characters: wishes, lines, emoticons and moods; and the sign of a facility that starts.
#include "kit/kit.h"

namespace content {
namespace {

// Ties a frame number to its picture, so a list may skip numbers, as kWishes does with 4011.
struct Sign {
    int frame;
    Glyph glyph;
    Color color;
};

void coupleGlyph(Pen& pen) {
    pen.part(maleGlyph, {16, -12}, 68);
    pen.part(femaleGlyph, {-20, 10}, 68);
    pen.part(heartGlyph, {24, 28}, 42);
}

void angerGlyph(Pen& pen) {
    // One curve is turned about the origin by 12, 102, 192 and 282 degrees, which sets four equal
    // strokes around the middle.
    for (int quarter = 0; quarter < 4; ++quarter)
        pen.tube(svg("M12 -36 Q12 -12 36 -12").rotated(90 * quarter + 12), kRed, 13);
}

void sweatGlyph(Pen& pen) {
    pen.solid(svg("M0 -42 C12 -18 28 -2 28 16 C28 50 -28 50 -28 16 C-28 -2 -12 -18 0 -42 Z"), kCyan);
    pen.shine({-13, 10}, 12, -70);
}

void surpriseGlyph(Pen& pen) {
    // Bar and dot are joined into one path so that they turn together; the two copies lean
    // opposite ways, by -10 and 14 degrees.
    const Path mark = polygon({{-12, -40}, {12, -40}, {6, 12}, {-6, 12}}, 4) + circle({0, 31}, 9);
    pen.solid(mark.rotated(-10).moved({-18, 0}), kYellow);
    pen.solid(mark.rotated(14).moved({18, 2}), kOrange);
}

constexpr Sign kWishes[] = {
    {4004, chairGlyph, kMint},   {4005, glassGlyph, kCyan},    {4006, friendsGlyph, kGold},
    {4007, coupleGlyph, kPink},  {4008, dancerGlyph, kViolet}, {4009, headphonesGlyph, kBlue},
    {4010, stageGlyph, kOrange}, {4012, doorGlyph, kRed},      {4013, banGlyph, kGrey},
};

// In the order of the tables' word `emoticon`.
constexpr Glyph kEmoticons[] = {heartGlyph, noteGlyph, smileGlyph, angerGlyph, sweatGlyph, surpriseGlyph, sleepGlyph};

constexpr Sign kStartIcons[] = {{4090, noteGlyph, kCyan}, {4091, headphonesGlyph, kPink}, {4092, glassGlyph, kGold}};

// A thought, which trails down to the head.
void drawWish(Canvas& canvas, const Sign& wish) {
    // The cloud's centre is above the middle to leave room for the two small bubbles; the lower
    // one ends at 54 + 67 + 3 = 124 of the frame's 128 pixels.
    const Point center{canvas.center().x, 54};
    const Path cloud = circle(center, 43) + circle(center + Point{-12, 52}, 7) + circle(center + Point{-17, 67}, 3);
    canvas.glow(cloud, wish.color, 8, 2);
    canvas.outlined(cloud, shaded(wish.color), kInk, 2);
    // A radius of 37 inside 43 leaves a ring of 6 pixels in the wish's colour.
    canvas.fill(circle(center, 37), downward(kWhite, wish.color.lighter(0.8)));
    glyph(canvas, wish.glyph, center, 60);
}

// The game centres the text 17 pixels above the middle, and never stretches the balloon: it holds the longest line
// that anyone says, "입구가 막혀서 입장할 수가 없잖아!!", and a party's cropped word of the day.
void drawBalloon(Canvas& canvas) {
    const Point middle = canvas.center();
    // The body takes y from -44 to 10 around the middle, which leaves room in the 100 pixel frame
    // for the tail down to 26.
    bubble(canvas, Rect::around(middle + Point{0, -17}, 316, 54), middle + Point{-4, 26});
}

void drawCursor(Canvas& canvas) {
    const Path arrow = polygon({{15, 7}, {33, 7}, {33, 22}, {43, 22}, {24, 45}, {5, 22}, {15, 22}}, 3);
    canvas.glow(arrow, kGold, 4, 1);
    canvas.outlined(arrow, downward(kYellow, kOrange), kInk, 2);
    gloss(canvas, arrow);
}

// These two are drawn at up to five times their size.
void drawJoy(Canvas& canvas) {
    halo(canvas, canvas.center(), 23, kPink.alpha(0.8));
    rays(canvas, canvas.center(), 23, kYellow.alpha(0.6), 10);
    halo(canvas, canvas.center(), 14, kYellow.alpha(0.7));
}

void drawGloom(Canvas& canvas) {
    halo(canvas, canvas.center(), 21, kMidnight.alpha(0.85));
    halo(canvas, canvas.center(), 16, kBlue.darker(0.5).alpha(0.6));
}

Path puff(Point center, double size) {
    const Path lobes = circle({-8, 2}, 7) + circle({0, -4}, 9) + circle({8, 2}, 7) + circle({0, 4}, 7);
    // Sized around the origin first and then moved, so `center` stays in canvas pixels whatever
    // the size.
    return lobes.scaled(size).moved(center);
}

void drawSteam(Canvas& canvas) { canvas.outlined(puff(canvas.center(), 1), downward(kWhite, kSilver), kSlate, 1.5); }

void drawStormCloud(Canvas& canvas) {
    // The bolt goes first so that the clouds, which reach down to about y = 34, cover its top at
    // 26.
    canvas.outlined(svg("M31 26 L24 40 L31 40 L28 51 L41 35 L34 35 L39 26 Z"), kYellow, kInk, 1.5);
    canvas.outlined(puff({23, 21}, 1.2) + puff({41, 19}, 1.3), downward(kGrey, kSlate), kInk, 2);
}

// The disc, the arc and the ring share a square of 104 and its centre, so they fit when laid on
// one another: the arc's band covers radii 32.5 to 39.5, inside the ring's 42 to 45.
void makeStartGauge() {
    constexpr int kSide = 104;
    frame(4088, kSide, kSide, [](Canvas& canvas) {
        canvas.glow(circle(canvas.center(), 44), kMagenta, 7);
        canvas.fill(circle(canvas.center(), 44), radial(canvas.center(), 44, kDusk, kMidnight));
    });
    frame(4089, kSide, kSide, [](Canvas& canvas) {
        for (int step = 0; step < 12; ++step) {
            // Twelve arcs of 20 degrees make 240 in all. The last, step 11, spans 220 to 240 and
            // gets pure kCyan, since 12 / 12.0 is 1; the double keeps the earlier fractions from
            // becoming 0.
            const Path piece = arc(canvas.center(), 36, 20 * step, 20 * step + 20);
            canvas.stroke(piece, kDusk.mixed(kCyan, (step + 1) / 12.0), 7);
        }
    });
    for (const Sign& icon : kStartIcons) saveFrame(icon.frame, glyphPicture(icon.glyph, 50, icon.color));
    frame(4093, kSide, kSide, [](Canvas& canvas) {
        canvas.outlined(ring(canvas.center(), 45, 42), downward(kWhite, kLavender), kInk, 1);
        gloss(canvas, circle(canvas.center(), 41), 0.2);
    });
}

void makeOverlays() {
    for (const Sign& wish : kWishes) frame(wish.frame, 108, 128, [&](Canvas& canvas) { drawWish(canvas, wish); });
    for (int i = 0; i < std::ssize(kEmoticons); ++i) {
        // The number comes from the position in kEmoticons, 4020 for the heart to 4026 for sleep,
        // so an insertion renumbers all that follow it.
        frame(4020 + i, 54, 54, [&](Canvas& canvas) { sticker(canvas, kEmoticons[i], canvas.center(), 54); });
    }
    frame(4051, 48, 52, drawCursor);
    frame(4054, 48, 48, drawJoy);
    picture("friendlinkeff0.png", 44, 44, drawGloom);
    frame(4055, 36, 32, drawSteam);
    frame(4056, 36, 32, drawSteam);
    frame(4057, 66, 54, drawStormCloud);
    frame(4087, 326, 100, drawBalloon);
    makeStartGauge();
}

const Job kJob(makeOverlays);

}  // namespace
}  // namespace content
