// What follows a party: the banner, the lucky draw, the two lists and the points.
#include "kit/kit.h"

namespace content {
namespace {

// Shown at 230 %, so it has nothing with an edge.
void drawBackdrop(Canvas& canvas, Color middle, Color rim) {
    // The flat rim colour covers the whole canvas first, and the halo then lies over it. In the
    // other order the rim would tint the middle as well.
    canvas.fill(rim.alpha(0.55));
    halo(canvas, canvas.center(), 230, middle);
}

void drawGlow(Canvas& canvas) {
    rays(canvas, canvas.center(), 126, kYellow.alpha(0.7), 16);
    halo(canvas, canvas.center(), 80, kGold.alpha(0.7));
    // The blur comes last so that it softens both the rays and the halo.
    canvas.blur(2);
}

void drawTitle(Canvas& canvas) {
    canvas.translate(canvas.center());
    sticker(canvas, starGlyph, {0, 0}, 132, kPink);
    // Side -1 puts the mirror ball at x -200, side 1 the popper at x 200, with the star between
    // them.
    for (const int side : {-1, 1}) sticker(canvas, side < 0 ? mirrorBallGlyph : popperGlyph, {200 * side, 0}, 112);
}

void drawFailureMark(Canvas& canvas) {
    canvas.translate(canvas.center());
    sticker(canvas, sadGlyph, {0, 6}, 190, kCyan);
}

void drawSuccessMark(Canvas& canvas) {
    sticker(canvas, trophyGlyph, canvas.center(), 200, kGold);
    sparkles(canvas, canvas.bounds().inset(20), 12, 18, 3);
}

void drawLuckyWindow(Canvas& canvas) {
    canvas.translate(canvas.center());
    nightPanel(canvas, {-290, -250, 580, 460}, kMint, 30, 1);
    bokeh(canvas, {-250, -150, 500, 240}, 14, 4);
    sticker(canvas, cloverGlyph, {0, -192}, 72, kMint);
    for (const int side : {-1, 1}) glyph(canvas, cloverGlyph, {180 * side, -192}, 60, {}, 14 * side);
    darkWell(canvas, Rect::around({0, 148}, 460, 68));
    // The plate sits inside the dark well, so it has to follow it. The well runs from -230 to 230
    // and the plate from 98 to 186.
    canvas.outlined(rounded(Rect::around({142, 148}, 88, 54), 14), shaded(kPink), kInk, 2);
}

void drawNumberBox(Canvas& canvas) {
    constexpr int kBulbs = 18;
    const Point middle = canvas.center();
    // The radius of 108 and the glow of 12 reach 120 pixels from the middle, within the 124 that
    // the 248-pixel frame offers.
    canvas.glow(circle(middle, 108), kGold.alpha(0.7), 12);
    canvas.outlined(circle(middle, 108), shaded(kGold), kInk, 3);
    canvas.outlined(circle(middle, 84), radial(middle, 84, kViolet, kNight), kInk, 3);
    for (int i = 0; i < kBulbs; ++i) {
        // The bulbs stand 20 degrees apart on a radius of 97, inside the gold ring that stays
        // visible between 84 and 108. Their number must be even: bulb 17 is pink and meets the
        // white bulb 0, so the two colours alternate all the way round.
        canvas.outlined(circle(middle + polar(97, 360.0 * i / kBulbs), 5), i % 2 == 0 ? kWhite : kPink, kOrange, 1.5);
    }
}

// One side of the window: a card with a photo, over a list.
void drawColumn(Canvas& canvas, int x, Glyph role, Glyph heading, Color color) {
    // All positions count from x, the middle of the column, and 263 is half of the card's 526. For
    // x = -271 the card runs from -534 to -8, and for x = 271 from 8 to 534, which leaves a gap of
    // 16 between the columns.
    const Rect top = Rect::around({x, -140}, 526, 100);
    canvas.outlined(rounded(top, 16), rgb(255, 241, 210), kSand.darker(0.1), 2);
    photoWindow(canvas, Rect::around({x - 213.5, -140}, 79, 79), color);
    // The tag overlaps the top of the photo, which begins at y -179.5 while the tag ends at -173,
    // so it is drawn after it.
    tag(canvas, {x - 263, -203, 100, 30}, color);
    glyph(canvas, role, {x - 213, -188}, 24, kWhite);
    well(canvas, {x - 263, -48, 526, 302});
    glyph(canvas, heading, {x, -67}, 34);
}

void drawLists(Canvas& canvas) {
    canvas.translate(canvas.center());
    bandedPanel(canvas, {-556, -274, 1112, 622}, 72);
    drawColumn(canvas, -271, crownGlyph, flameGlyph, kViolet);
    drawColumn(canvas, 271, cloverGlyph, heartGlyph, kPink);
    button(canvas, Rect::around({0, 299}, 200, 72), kConfirmColor);
}

void drawListRow(Canvas& cell, int state) {
    // State 0 is the first cell of the sheet that makeOutcome builds, the player's own row, and
    // state 1 is the row of anyone else.
    const bool own = state == 0;
    cell.translate(cell.center());
    const Rect row = Rect::around({0, 0}, 512, 68);
    card(cell, row, own ? kGold : kSand);
    // The wash goes over the card but under the photo, and the inset of 2 keeps it off the card's
    // edge.
    if (own) cell.fill(rounded(row.inset(2), 14), kYellow.alpha(0.35));
    photoWindow(cell, Rect::around({-160, 0}, 57, 57), own ? kGold : kSilver);
}

void drawMedal(Canvas& cell, int place) {
    constexpr std::array kMetals{kGold, kSilver, kBronze};
    // The place counts from 0 and must stay below 3, as it indexes the array directly. The grid of
    // three cells sees to that. Place 0 is gold and carries the number 1.
    burstBadge(cell, cell.center(), 26, kMetals[place]);
    caption(cell, std::to_string(place + 1), cell.center(), 26);
}

void drawPoints(Canvas& canvas) {
    constexpr std::array kSources{starGlyph, gamepadGlyph, medalGlyph, crownGlyph};
    constexpr std::array kColors{kGreen, kBlue, kViolet, kPink};
    canvas.translate(canvas.center());
    bandedPanel(canvas, {-240, -206, 480, 520}, 64, kGold);
    sticker(canvas, popperGlyph, {0, -172}, 50);
    card(canvas, Rect::around({0, -66}, 400, 100), kLime);
    confetti(canvas, {-190, -108, 80, 84}, 7, 2);
    confetti(canvas, {110, -108, 80, 84}, 7, 5);
    // The two arrays are read with the same index, so a new source needs a colour at the same
    // position. The middles fall at x -150, -50, 50 and 150, and wells 94 wide leave 6 pixels
    // between them.
    for (int i = 0; i < base::countOf(kSources); ++i) {
        const Point at{-150 + 100 * i, 39};
        well(canvas, Rect::around(at + Point{0, 14}, 94, 96));
        glyph(canvas, kSources[i], at + Point{0, 42}, 26, kColors[i].darker(0.1));
    }
    card(canvas, Rect::around({0, 167}, 400, 60));
    glyph(canvas, calendarGlyph, {-160, 167}, 34);
    button(canvas, Rect::around({-3, 254}, 180, 80), kConfirmColor);
}

void drawNoPoints(Canvas& canvas) {
    canvas.fill(rounded(canvas.bounds(), 10), kSand);
    canvas.fill(pill(Rect::around(canvas.center(), 24, 6)), kTan);
}

void makeOutcome() {
    // Both backdrops share one routine. The lambdas add the two colours, since a drawing function
    // receives nothing but the canvas.
    frame(6006, 560, 316, [](Canvas& canvas) { drawBackdrop(canvas, kMagenta.alpha(0.8), kNight); });
    frame(6007, 560, 316, [](Canvas& canvas) { drawBackdrop(canvas, kSlate.alpha(0.8), kMidnight); });
    frame(6008, 600, 150, drawTitle);
    frame(6009, 620, 210, drawFailureMark);
    frame(6010, 640, 240, drawSuccessMark);
    frame(6011, 256, 256, drawGlow);

    frame(6000, 604, 524, drawLuckyWindow);
    frame(6001, 248, 248, drawNumberBox);

    frame(6002, 1136, 720, drawLists);
    frame(6003, 360, 76, [](Canvas& canvas) {
        ribbon(canvas, canvas.bounds(), kPink);
        glyph(canvas, trophyGlyph, canvas.center() - Point{0, 4}, 46, kPink.darker(0.55));
        for (const int side : {-1, 1}) glyph(canvas, starGlyph, canvas.center() + Point{56 * side, -4}, 30, kYellow);
    });
    frame(6004, 360, 76, [](Canvas& canvas) {
        ribbon(canvas, canvas.bounds(), kGrey);
        glyph(canvas, sadGlyph, canvas.center() - Point{0, 4}, 46, kGrey.darker(0.55));
    });
    // A grid draws its cells itself and passes each one its index, so the sheet goes to saveFrame
    // without a size or a drawing function.
    saveFrame(6005, grid(1, 2, 520, 74, drawListRow));
    saveFrame(11013, grid(3, 1, 54, 54, drawMedal));
    picture("partywinning.png", 54, 54, [](Canvas& canvas) {
        burstBadge(canvas, canvas.center(), 26, kRed);
        glyph(canvas, cloverGlyph, canvas.center(), 26, kWhite);
    });

    picture("partyrankresult0.chs", 504, 652, drawPoints);
    picture("partyrankresult1.chs", 80, 46, drawNoPoints);
}

const Job kJob(makeOutcome);

}  // namespace
}  // namespace content
