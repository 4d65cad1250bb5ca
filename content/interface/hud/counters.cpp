// The top right corner of the HUD: currencies, guests, excitement, and the day's social actions.
#include "interface/hud/style.h"

namespace content {
namespace {

// One picture for each currency, saved under a single frame number and holding two cells of the
// given width, one for the floor and one for everywhere else.
struct Counter {
    int frame;
    int width;
    Glyph icon;
    Color color;
    const char* name;
};

constexpr Counter kCounters[] = {{4098, 232, goldGlyph, kGold, "골드"},
                                 {4101, 160, popGlyph, kMagenta, "팝"},
                                 {4099, 160, heartGlyph, kPink, "하트"},
                                 {4096, 256, noteGlyph, kCyan, "음표"}};

// The game prints the amount five pixels above the middle. Only on the floor does a counter lead to the shop.
void drawCounter(Canvas& cell, const Counter& counter, bool onFloor) {
    // In a cell 56 high y is 23, so the pill runs from 5 to 41 and lies level with the amount that
    // the game prints. All parts hang on this value and on the right edge; move those and
    // everything follows.
    const double y = cell.center().y - 5;
    const double right = cell.width() - 3;
    glassPill(cell, {14, y - 18, right - 14, 36}, counter.color);
    sticker(cell, counter.icon, {23, y}, 46);
    // The plus button and the name take the same place at the right end, so a cell holds one or
    // the other.
    if (onFloor) {
        roundButton(cell, {right - 18, y}, 16, kConfirmColor);
        glyph(cell, plusGlyph, {right - 18, y - 1}, 18, kWhite);
    } else {
        text(cell, counter.name, {right - 24, y}, {.size = 15, .paint = counter.color.lighter(0.4)});
    }
}

// The pill comes last because it covers the lower edge of the disc: the disc reaches down to 69
// and the pill starts at 51.
void drawGuestCount(Canvas& canvas) {
    neonTile(canvas, circle({42, 38}, 31), kBlue);
    glyph(canvas, friendsGlyph, {42, 34}, 46);
    glassPill(canvas, Rect::around({42, 64}, 82, 26), kBlue);
}

// Both gauges share these measures. The full one is shown over the empty one bit by bit, so disc
// and plate must coincide in the two pictures.
constexpr int kGaugeWidth = 80;
constexpr int kGaugeHeight = 88;
constexpr Point kFlameAt{40, 40};
constexpr int kFlameSize = 58;
constexpr Rect kPercentPlate = Rect::around({40, 74}, 70, 26);

void drawEmptyGauge(Canvas& canvas) {
    neonTile(canvas, circle(kFlameAt + Point{0, 5}, 33), kRed);
    canvas.drawCentered(glyphPicture(flameGlyph, kFlameSize).silhouette(kMidnight.alpha(0.75)), kFlameAt);
    canvas.drawCentered(glyphPicture(flameGlyph, kFlameSize), kFlameAt, 1, 0.55);
    glassPill(canvas, kPercentPlate, kOrange);
}

// The game shows it from the bottom up.
void drawFullGauge(Canvas& canvas) {
    // The same disc as in the empty gauge, only gold. The flame is 8 pixels larger, 66 against 58,
    // but keeps its centre.
    neonTile(canvas, circle(kFlameAt + Point{0, 5}, 33), kGold);
    sticker(canvas, flameGlyph, kFlameAt, kFlameSize + 8);
    tag(canvas, kPercentPlate, kOrange.darker(0.1));
}

struct Allowance {
    int frame;
    Glyph icon;
    const char* name;
};

// From the left.
constexpr Allowance kAllowances[] = {{1065, heartGlyph, "하트"},
                                     {1066, thumbGlyph, "도와주기"},
                                     {1068, discGlyph, "신청곡"},
                                     {1067, popGlyph, "팝 선물"}};

// Laid out in screen positions.
void drawAllowancePanel(Canvas& canvas, Color color) {
    // Moves screen point (1000, 49) to the middle of the canvas. In a picture of 500 by 80 the
    // panel's left edge, 752, thus lands at 2.
    canvas.translate(canvas.center() - Point{1000, 49});
    nightPanel(canvas, {752, 14, 496, 74}, color, 22);
    text(canvas, "오늘의\n소셜활동", {795, 50}, {.size = 16, .paint = kLavender});
    // The names stand at 878, 978, 1078 and 1178, in the order of the table.
    double x = 878;
    for (const Allowance& allowance : kAllowances) {
        text(canvas, allowance.name, {x, 73}, {.size = 14, .paint = kLavender});
        x += 100;
    }
}

void makeCounters() {
    for (const Counter& counter : kCounters) {
        // Cell 0 is the floor's version, with the plus button.
        saveFrame(counter.frame, grid(1, 2, counter.width, 56,
                                      [&](Canvas& cell, int half) { drawCounter(cell, counter, half == 0); }));
    }
    frame(4079, 84, 88, drawGuestCount);
    frame(4035, kGaugeWidth, kGaugeHeight, drawEmptyGauge);
    frame(4036, kGaugeWidth, kGaugeHeight, drawFullGauge);

    for (const Allowance& allowance : kAllowances) {
        // Cell 0 is the dim state and cell 1 the lit one, whose icon is 4 pixels larger.
        saveFrame(allowance.frame, grid(1, 2, 44, 44, [&](Canvas& cell, int lit) {
                      lit ? sticker(cell, allowance.icon, cell.center(), 42)
                          : dimGlyph(cell, allowance.icon, cell.center(), 38);
                  }));
    }
    picture("friendshopui0.png", 500, 80, [](Canvas& canvas) { drawAllowancePanel(canvas, kViolet); });
    picture("friendshopui1.png", 500, 80, [](Canvas& canvas) { drawAllowancePanel(canvas, kGrey); });
}

const Job kJob(makeCounters);

}  // namespace
}  // namespace content
