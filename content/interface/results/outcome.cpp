// What follows a party: the banner, the lucky draw, the two lists and the points.
#include "kit/kit.h"

namespace content {
namespace {

// Shown at 230 %, so it has nothing with an edge.
void drawBackdrop(Canvas& canvas, Color middle, Color rim) {
    canvas.fill(rim.alpha(0.55));
    halo(canvas, canvas.center(), 230, middle);
}

void drawGlow(Canvas& canvas) {
    rays(canvas, canvas.center(), 126, kYellow.alpha(0.7), 16);
    halo(canvas, canvas.center(), 80, kGold.alpha(0.7));
    canvas.blur(2);
}

void drawTitle(Canvas& canvas) {
    canvas.translate(canvas.center());
    headline(canvas, "PARTY", {0, 0}, 96, kPink);
    for (const int side : {-1, 1}) sticker(canvas, side < 0 ? mirrorBallGlyph : popperGlyph, {238 * side, 0}, 104);
}

void drawFailureMark(Canvas& canvas) {
    canvas.translate(canvas.center());
    headline(canvas, "실패...", {-60, 0}, 140, kBlue);
    sticker(canvas, sadGlyph, {230, 6}, 130, kCyan);
}

void drawSuccessMark(Canvas& canvas) {
    headline(canvas, "대성공!", canvas.center(), 156);
    sparkles(canvas, canvas.bounds().inset(20), 12, 18, 3);
}

void drawLuckyWindow(Canvas& canvas) {
    canvas.translate(canvas.center());
    nightPanel(canvas, {-290, -250, 580, 460}, kMint, 30, 1);
    bokeh(canvas, {-250, -150, 500, 240}, 14, 4);
    neonText(canvas, "행운 추첨", {0, -192}, 54, kMint);
    for (const int side : {-1, 1}) glyph(canvas, cloverGlyph, {180 * side, -192}, 60, {}, 14 * side);
    darkWell(canvas, Rect::around({0, 148}, 460, 68));
    canvas.outlined(rounded(Rect::around({142, 148}, 88, 54), 14), shaded(kPink), kInk, 2);
}

void drawNumberBox(Canvas& canvas) {
    constexpr int kBulbs = 18;
    const Point middle = canvas.center();
    canvas.glow(circle(middle, 108), kGold.alpha(0.7), 12);
    canvas.outlined(circle(middle, 108), shaded(kGold), kInk, 3);
    canvas.outlined(circle(middle, 84), radial(middle, 84, kViolet, kNight), kInk, 3);
    for (int i = 0; i < kBulbs; ++i) {
        canvas.outlined(circle(middle + polar(97, 360.0 * i / kBulbs), 5), i % 2 == 0 ? kWhite : kPink, kOrange, 1.5);
    }
}

// One side of the window: a card with a photo, over a list.
void drawColumn(Canvas& canvas, int x, std::string_view role, std::string_view heading, Glyph icon, Color color) {
    const Rect top = Rect::around({x, -140}, 526, 100);
    canvas.outlined(rounded(top, 16), rgb(255, 241, 210), kSand.darker(0.1), 2);
    photoWindow(canvas, Rect::around({x - 213.5, -140}, 79, 79), color);
    tag(canvas, {x - 263, -203, 100, 30}, color, role);
    well(canvas, {x - 263, -48, 526, 302});
    glyph(canvas, icon, {x - 70, -67}, 32);
    text(canvas, heading, {x + 8, -67}, {.size = 24, .paint = color.darker(0.25)});
}

void drawLists(Canvas& canvas) {
    canvas.translate(canvas.center());
    bandedPanel(canvas, {-556, -274, 1112, 622}, 72);
    drawColumn(canvas, -271, "호스트", "점수 순위", flameGlyph, kViolet);
    drawColumn(canvas, 271, "행운 추첨", "인기 순위", heartGlyph, kPink);
    button(canvas, Rect::around({0, 299}, 200, 72), kConfirmColor);
}

void drawListRow(Canvas& cell, int state) {
    const bool own = state == 0;
    cell.translate(cell.center());
    const Rect row = Rect::around({0, 0}, 512, 68);
    card(cell, row, own ? kGold : kSand);
    if (own) cell.fill(rounded(row.inset(2), 14), kYellow.alpha(0.35));
    photoWindow(cell, Rect::around({-160, 0}, 57, 57), own ? kGold : kSilver);
}

void drawMedal(Canvas& cell, int place) {
    constexpr std::array kMetals{kGold, kSilver, kBronze};
    burstBadge(cell, cell.center(), 26, kMetals[place]);
    caption(cell, std::to_string(place + 1), cell.center(), 26);
}

void drawPoints(Canvas& canvas) {
    constexpr std::array kSources{"기본", "팡 게임", "점수 순위", "호스트"};
    constexpr std::array kColors{kGreen, kBlue, kViolet, kPink};
    canvas.translate(canvas.center());
    panel(canvas, {-240, -206, 480, 520}, "파티 포인트 획득!", kGold);
    card(canvas, Rect::around({0, -66}, 400, 100), kLime);
    confetti(canvas, {-190, -108, 80, 84}, 7, 2);
    confetti(canvas, {110, -108, 80, 84}, 7, 5);
    for (int i = 0; i < base::countOf(kSources); ++i) {
        const Point at{-150 + 100 * i, 39};
        well(canvas, Rect::around(at + Point{0, 14}, 94, 96));
        text(canvas, kSources[i], at + Point{0, 42}, {.size = 20, .paint = kColors[i].darker(0.3), .maxWidth = 86});
    }
    card(canvas, Rect::around({0, 167}, 400, 60));
    text(canvas, "이번 주 합계", {-182, 167}, {.size = 24, .paint = kBrown, .align = Align::Left});
    button(canvas, Rect::around({-3, 254}, 180, 80), kConfirmColor);
}

void drawNoPoints(Canvas& canvas) {
    canvas.fill(rounded(canvas.bounds(), 10), kSand);
    canvas.fill(pill(Rect::around(canvas.center(), 24, 6)), kTan);
}

void makeOutcome() {
    frame(6006, 560, 316, [](Canvas& canvas) { drawBackdrop(canvas, kMagenta.alpha(0.8), kNight); });
    frame(6007, 560, 316, [](Canvas& canvas) { drawBackdrop(canvas, kSlate.alpha(0.8), kMidnight); });
    frame(6008, 600, 150, drawTitle);
    frame(6009, 620, 210, drawFailureMark);
    frame(6010, 640, 240, drawSuccessMark);
    frame(6011, 256, 256, drawGlow);

    frame(6000, 604, 524, drawLuckyWindow);
    frame(6001, 248, 248, drawNumberBox);

    frame(6002, 1136, 720, drawLists);
    frame(6003, 360, 76, [](Canvas& canvas) { ribbon(canvas, canvas.bounds(), kPink, "파티 성공!"); });
    frame(6004, 360, 76, [](Canvas& canvas) { ribbon(canvas, canvas.bounds(), kGrey, "파티 실패"); });
    saveFrame(6005, grid(1, 2, 520, 74, drawListRow));
    saveFrame(11013, grid(3, 1, 54, 54, drawMedal));
    picture("partywinning.png", 54, 54, [](Canvas& canvas) { burstBadge(canvas, canvas.center(), 26, kRed, "당첨"); });

    picture("partyrankresult0.chs", 504, 652, drawPoints);
    picture("partyrankresult1.chs", 80, 46, drawNoPoints);
}

const Job kJob(makeOutcome);

}  // namespace
}  // namespace content
