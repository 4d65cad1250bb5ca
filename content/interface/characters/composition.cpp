// The composition screens, and the lights of their show.
#include "interface/characters/stagecraft.h"

namespace content {
namespace {

// With eleven steps the glints take the frames 8110 to 8120.
constexpr int kFirstSparkleFrame = 8110;
constexpr int kSparkleFrames = 11;

// `closeY` is also the middle of the title band.
void drawWorkbench(Canvas& canvas, std::string_view title, Color accent, double closeY) {
    const double top = -282;
    panel(canvas, {-612, top, 1224, 612}, title, accent, 72);
    closeButton(canvas, {560, closeY});
    // Both wells begin at x -322, which leaves the left 290 pixels of the panel free for the card
    // that each screen draws there afterwards, from -581 to -337.
    darkWell(canvas, {-322, -191, 892, 46});
    well(canvas, {-322, -138, 892, 442});
}

void drawCharacterScreen(Canvas& canvas) {
    drawWorkbench(canvas, "캐릭터 합성", kGold, -240);
    card(canvas, {-581, -191, 244, 332}, kGold, 44);
    starSockets(canvas, {-522, -132});
    spotlight(canvas, {-464, 111}, 58, kOrange);
}

void drawDanceScreen(Canvas& canvas) {
    drawWorkbench(canvas, "댄스 합성", kCyan, -232);
    card(canvas, {-581, -196, 244, 386}, kCyan, 36);
    spotlight(canvas, {-469, 167}, 54, kBlue);
    glyph(canvas, noteGlyph, {-384, 10}, 34, {}, 12);
    glyph(canvas, noteGlyph, {-546, -24}, 26, kPink, -14);
}

void drawChosenCover(Canvas& canvas) {
    const Rect face = canvas.bounds().inset(kPanelMargin + 2);
    canvas.fill(rounded(face, 16), kGold.alpha(0.22));
    selection(canvas, face, kOrange);
    sticker(canvas, checkGlyph, canvas.center() + Point{46, 26}, 64);
}

void drawAltar(Canvas& canvas) {
    nightBackdrop(canvas, canvas.bounds(), kViolet, 5);
    const Point middle = canvas.center();
    halo(canvas, middle, 420, kMagenta.alpha(0.35));
    neonTube(canvas, circle(middle, 300), kViolet, 4);
    neonTube(canvas, circle(middle, 268), kCyan, 2);
    canvas.stroke(star(middle, 268, 190, 8), kLavender.alpha(0.35), 2);
    // The sparkles sit at radius 284, midway between the rings at 268 and 300, one every 45
    // degrees.
    for (int i = 0; i < 8; ++i) sparkle(canvas, middle + polar(284, 45 * i), 16, kYellow);
}

// Glints around the base, each at its own point of flaring up and dying.
void drawGlints(Canvas& canvas, int step) {
    constexpr int kGlints = 12;
    // The fixed seed gives each glint the same distance in every frame. With a seed that changed
    // by step, the glints would jump about instead of drifting.
    Random random(4);
    for (int i = 0; i < kGlints; ++i) {
        // Neighbours are four steps apart: at step 0 the first three glints have ages of about
        // 0.05, 0.41 and 0.77. The remainder lets step 10 run on into step 0, so the frames can
        // loop. The added half keeps the age off 0 and 1, where the sine below would give no size.
        const double age = ((step + 4 * i) % kSparkleFrames + 0.5) / kSparkleFrames;
        // A glint drifts outward by up to 14 pixels as it ages. It stays within 66 pixels of the
        // middle, and the frame reaches 76.
        const Point at = canvas.center() + polar(random.between(36, 52) + 14 * age, 360.0 * i / kGlints);
        sparkle(canvas, at, 9 * std::sin(std::numbers::pi * age), kNeon[i % kNeon.size()].lighter(0.6));
    }
}

void makeComposition() {
    screenPicture("composebg0.chs", kOrange, drawCharacterScreen);
    screenPicture("composebg1.chs", kBlue, drawDanceScreen);
    frame(8100, 180, 208, [](Canvas& canvas) {
        canvas.translate(canvas.center());
        smallCard(canvas, kViolet.lighter(0.25), -80);
    });
    // This is 16 pixels larger each way than the card in frame 8100, which leaves 8 more on every
    // side for the frame of the selection.
    frame(8101, 196, 224, drawChosenCover);
    saveFrame(8102, twoStateButton(240, 76, kActionColor));
    saveFrame(8103, twoStateButton(240, 76, kMagenta));
    saveFrame(8104, twoStateButton(240, 88, kActionColor));

    picture("newdancereadbg.chs", 1280, 720, drawAltar);
    frame(8105, 128, 128, [](Canvas& canvas) { halo(canvas, canvas.center(), 64, kWhite); });
    for (int step = 0; step < kSparkleFrames; ++step) {
        frame(kFirstSparkleFrame + step, 152, 152, [&](Canvas& canvas) { drawGlints(canvas, step); });
    }

    // The discount event: a banner for the lists, and a seal on which the game prints the percent.
    picture("eventcompose1.png", 190, 56,
            [](Canvas& canvas) { ribbon(canvas, canvas.bounds(), kRed, "합성 할인 중"); });
    picture("eventcompose2.png", 62, 62, [](Canvas& canvas) { burstBadge(canvas, canvas.center(), 31, kRed); });
}

const Job kJob(makeComposition);

}  // namespace
}  // namespace content
