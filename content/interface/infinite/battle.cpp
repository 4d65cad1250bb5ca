// The battle show: its arena, gauges, banners and reward panel.
#include "interface/party/centered.h"

namespace content {
namespace {

// Paints the parts of the battle screen as separate pictures, which makeBattle sizes, names and
// saves. Most drawing functions place things around the origin, and centered puts that origin in
// the middle of the picture; those that work from canvas.bounds() or a cell's bounds are passed
// without it. What belongs to one side takes its colour from kSideColors, where index 0 is the
// player, so arena, bars, title and portrait rims agree. The bar size is shared too, by the loose
// bars and the tracks that hold them.
constexpr std::array kSideColors{kCyan, kPink};  // the player's, then the opponents'
constexpr int kBarWidth = 412;
constexpr int kBarHeight = 30;

// The boxes are 120 high but only 90 apart, so the upper one, drawn second, overlaps the lower by
// 30.
void drawSpeakerStack(Canvas& canvas, double x, Color color) {
    for (const double y : {-160, -250}) glyph(canvas, speakerGlyph, {x, y}, 120, color);
}

void drawPlatform(Canvas& canvas) {
    // The radii 640 and 232 set the perspective of the whole platform: 232 / 640 = 0.3625 is the
    // factor by which the wedges and the star are flattened below. Change one radius and that
    // factor has to follow, or they no longer lie flat on the disc.
    const Path top = ellipse({0, 150}, 640, 232);
    canvas.fill(top.moved({0, 26}), kDusk);
    {
        // The clip must end with this block. The outer neon tube runs along the very edge of the
        // disc and would otherwise lose its outer half.
        const auto scope = canvas.scope();
        canvas.clip(top);
        canvas.fill(top, across({{0, kCyan}, {0.42, kBlue.lighter(0.3)}, {0.58, kMagenta.lighter(0.3)}, {1, kPink}}));
        // Steps of two leave each second wedge of 15 degrees unpainted, which gives 12 light and
        // 12 plain ones. Their radius of 800 overshoots the disc's 640 on purpose, as the clip
        // trims them to its edge.
        for (int wedge = 0; wedge < 24; wedge += 2) {
            const Path slice = polygon({{0, 0}, polar(800, 15 * wedge), polar(800, 15 * wedge + 15)});
            canvas.fill(slice.scaled(1, 0.3625).moved({0, 150}), kWhite.alpha(0.28));
        }
    }
    for (const double share : {1.0, 0.66, 0.3}) neonTube(canvas, top.scaled(share, {0, 150}), kWhite, 7 * share + 2);
    canvas.outlined(star({0, 0}, 150, 66, 5, 8).scaled(1, 0.3625).moved({0, 150}), kYellow, kWhite, 3);
}

// Bright, because the game dims it. It is large enough for the camera on the outermost dancer.
void drawArena(Canvas& canvas) {
    // Wall and ground meet at y -60 and together fill the 1720 by 840 picture exactly, from -420
    // to 420. A larger picture needs larger rectangles.
    const Rect wall{-860, -420, 1720, 360};
    const Rect ground{-860, -60, 1720, 480};
    canvas.fill(rectangle(wall), across({{0, kBlue}, {0.5, kViolet}, {1, kPink}}));
    equalizer(canvas, wall.bottomPart(220), 56, downward(kWhite.alpha(0.7), kWhite.alpha(0.15)));
    danceFloor(canvas, ground, kViolet);
    neonTube(canvas, line(ground.at(0, 0), ground.at(1, 0)), kWhite, 6);
    for (int side = 0; side < 2; ++side) {
        const double sign = side == 0 ? -1 : 1;
        drawSpeakerStack(canvas, sign * 640, kSideColors[side]);
        for (const double x : {180, 460})
            beam(canvas, {sign * (x + 160), -440}, {sign * x, 200}, 300, kWhite.alpha(0.5));
    }
    drawPlatform(canvas);
    headline(canvas, "DANCE BATTLE", {0, -150}, 64, kCyan);
    sparkles(canvas, wall, 40, 14);
}

void drawGaugeFrame(Canvas& canvas) {
    nightPanel(canvas, Rect::around({0, 0}, 960, 48), kViolet, 22);
    // Each track is 4 larger than a bar in both directions, which leaves a rim of 2 around a bar
    // laid in its middle. The bars themselves are saved apart, by drawBar.
    for (const double x : {-254, 254}) gaugeTrack(canvas, Rect::around({x, 0}, kBarWidth + 4, kBarHeight + 4));
}

void drawBar(Canvas& cell, int index) {
    // Two cells for each side, the plain colour and then a lighter one: index 3 gives side 3 / 2 =
    // 1 and 3 % 2 * 0.5 = 0.5, the opponents' pink lightened by half.
    gaugeFill(cell, cell.bounds(), kSideColors[index / 2].lighter(index % 2 * 0.5));
}

void drawFloorBadge(Canvas& canvas) {
    canvas.shadow(circle({0, 0}, 54));
    canvas.outlined(star({0, 0}, 58, 50, 16, 3), shaded(kGold), kInk, 3);
    canvas.outlined(circle({0, 0}, 42), downward(kDusk, kMidnight), kYellow, 2);
    text(canvas, "STAGE", {0, -22}, {.size = 14, .paint = kYellow});
}

void drawShine(Canvas& canvas) {
    rays(canvas, {0, 0}, 90, kYellow);
    halo(canvas, {0, 0}, 70, kGold);
}

void drawVersus(Canvas& canvas) {
    halo(canvas, {0, 0}, 170, kViolet);
    glyph(canvas, boltGlyph, {0, 0}, 320, kYellow);
    headline(canvas, "V", {-74, -18}, 190, kSideColors[0]);
    headline(canvas, "S", {74, 18}, 190, kSideColors[1]);
}

void drawWinTitle(Canvas& canvas) {
    for (const double side : {-1, 1}) glyph(canvas, trophyGlyph, {side * 270, 34}, 110, {}, side * 14);
    headline(canvas, "WIN!", {0, 30}, 160);
}

void drawLoseTitle(Canvas& canvas) {
    headline(canvas, "LOSE", {-50, 0}, 140, kBlue.lighter(0.3));
    glyph(canvas, sadGlyph, {210, 10}, 110);
}

void drawSpeedButton(Canvas& cell, int index) {
    constexpr std::array kLabels{"x1", "x2", "x8"};
    constexpr std::array kColors{kBlue, kOrange, kRed};
    roundButton(cell, cell.center(), 42, kColors[index]);
    glyph(cell, index == 0 ? playGlyph : fastForwardGlyph, cell.center() - Point{0, 13}, 32, kWhite);
    caption(cell, kLabels[index], cell.center() + Point{0, 15}, 24);
}

void drawDoneMark(Canvas& canvas) {
    canvas.fill(rounded(Rect::around({0, 0}, 44, 44), 9), kMidnight.alpha(0.65));
    glyph(canvas, checkGlyph, {0, 0}, 30);
}

void drawPortraitRim(Canvas& cell, int side) { photoFrame(cell, cell.bounds(), kSideColors[side]); }

void drawRewardPanel(Canvas& canvas) {
    panel(canvas, {-260, -250, 520, 566}, "스테이지 클리어!", kGold, 80);
    canvas.fill(pill(Rect::around({0, -137}, 240, 40)), kSand);
    // The well reaches down to the button; the reward and its amount sit in its upper middle.
    darkWell(canvas, {-226, -104, 452, 280}, 20);
    halo(canvas, {0, 20}, 120, kGold.alpha(0.45));
    sparkles(canvas, {-210, -90, 420, 252}, 12, 10);
    button(canvas, Rect::around({0, 253}, 310, 84), kConfirmColor, "확인");
}

void makeBattle() {
    picture("infinitebattlebg.png", 1720, 840, centered(drawArena));
    picture("infinitebattle0.png", 988, 76, centered(drawGaugeFrame));
    savePicture("infinitebattle1.png", grid(1, 4, kBarWidth, kBarHeight, drawBar));
    picture("infinitebattle2.png", 132, 132, centered(drawFloorBadge));
    picture("infinitebattle3.png", 180, 180, centered(drawShine));
    picture("infinitebattle4.png", 380, 350, centered(drawVersus));
    picture("infinitebattle5.png", 480, 90,
            [](Canvas& canvas) { ribbon(canvas, canvas.bounds().inset(4), kViolet, "배틀 결과"); });
    picture("infinitebattle6.png", 680, 300, centered(drawWinTitle));
    picture("infinitebattle7.png", 580, 220, centered(drawLoseTitle));
    savePicture("infinitebattle8.png", grid(1, 3, 88, 88, drawSpeedButton));
    savePicture("infinitebattle9.png", digitStrip(44, 58, kYellow));
    picture("infinitebattle10.png", 46, 46, centered(drawDoneMark));
    // The frame surrounds a square of 46, the size of the done mark's picture, and the other 13
    // pixels on each side leave room for its glow.
    picture("infinitebattle11.png", 72, 72, centered([](Canvas& canvas) {
                selection(canvas, Rect::around({0, 0}, 46, 46), kYellow, 10);
            }));
    savePicture("infinitebattle12.png", grid(1, 2, 94, 94, drawPortraitRim));
    savePicture("infinitebattle13.png", digitStrip(30, 42));
    picture("infiniteresult0.png", 548, 660, centered(drawRewardPanel));
}

const Job kJob(makeBattle);

}  // namespace
}  // namespace content
