// The screen on which the deck is chosen.
#include "interface/party/centered.h"

namespace content {
namespace {

// Paints the deck screen's background and the loose pieces that go with it: a card, its selection
// frame, an empty slot, buttons and small marks. drawDeckSetting fills the whole window and leaves
// the top row to drawDeckRow, which relies on the origin having been moved to the middle. The
// loose pieces get that origin from centered instead. kCard is shared by the card and its frame so
// that the two line up, but the picture sizes in makeDeckSetting are written out and must grow
// with it.
constexpr Rect kCard = Rect::around({0, 0}, 248, 346);

void drawDeckRow(Canvas& canvas) {
    well(canvas, {-592, -245, 800, 90});
    for (int slot = 0; slot < 9; ++slot) {
        // Centres run from -544 to 160, so the outer slots end 11 short of the well on both sides.
        const Point at{-544 + 88 * slot, -200};
        canvas.fill(rounded(Rect::around(at, 74, 74), 16), kTan.alpha(0.3));
        dimGlyph(canvas, lockGlyph, at, 30);
    }
    for (int preset = 0; preset < 3; ++preset) {
        const double x = 230 + 52 * preset;
        checkbox(canvas, {x, -190}, 42);
        text(canvas, "덱" + std::to_string(preset + 1), {x, -228}, {.size = 18, .paint = kBrown});
    }
    card(canvas, {366, -241, 226, 82});
    text(canvas, "실패 점수", {376, -220}, {.size = 16, .paint = kTan, .align = Align::Left});
    text(canvas, "덱 점수", {376, -186}, {.size = 19, .paint = kBrown, .align = Align::Left});
}

void drawDeckSetting(Canvas& canvas) {
    // This comes before the translation because it uses the canvas's own bounds; all that follows
    // counts from the middle.
    clubScene(canvas, canvas.bounds(), kBlue);
    canvas.translate(canvas.center());
    panel(canvas, {-610, -310, 1230, 654}, "덱 편성", kCyan, 58);
    closeButton(canvas, {580, -280}, 26);
    drawDeckRow(canvas);
    well(canvas, {-582, -148, 1174, 380});
    darkWell(canvas, {-582, 243, 894, 86});
    button(canvas, Rect::around({452, 285}, 264, 84), kActionColor);
    glyph(canvas, heartGlyph, {364, 283}, 44);
}

void drawCard(Canvas& canvas) {
    card(canvas, kCard, kCyan, 48);
    halo(canvas, {-40, -6}, 80, kCyan.alpha(0.3));
    canvas.fill(ellipse({-40, 56}, 48, 12), kCyan.lighter(0.6));
    for (int slot = 0; slot < 6; ++slot) {
        // Two columns and three rows, filled row by row: slot 5 lands at 62 + 35 = 97 across and
        // -70 + 70 = 0 down.
        canvas.fill(rounded(Rect::around({62 + 35 * (slot % 2), -70 + 35 * (slot / 2)}, 31, 31), 7), kSand);
    }
    canvas.fill(pill(Rect::around({0, 86}, 220, 32)), kCream);
    text(canvas, "점수", {-78, 86}, {.size = 17, .paint = kTan});
    button(canvas, Rect::around({-58, 136}, 110, 54), kViolet, "댄스");
}

void drawSlot(Canvas& canvas) {
    const Rect face = Rect::around({0, 0}, 76, 76);
    darkWell(canvas, face, 16);
    canvas.stroke(rounded(face, 16), kCyan, 4);
    glyph(canvas, plusGlyph, {0, 0}, 26, kLavender);
}

void drawAddButton(Canvas& cell, int inDeck) {
    button(cell, cell.bounds(), inDeck ? kDisabledColor : kConfirmColor, inDeck ? "배치됨" : "배치");
}

void makeDeckSetting() {
    picture("infinitesetting0.png", 1280, 720, drawDeckSetting);
    picture("infinitesetting1.png", 256, 354, centered(drawCard));
    picture("infinitesetting2.png", 82, 82, centered(drawSlot));
    savePicture("infinitesetting3.png", grid(1, 2, 110, 54, drawAddButton));
    picture("infinitesetting4.png", 70, 28, [](Canvas& canvas) { tag(canvas, canvas.bounds(), kPink, "출전"); });
    // Card and frame are both centred, so a picture 18 larger each way than the card's 256 by 354
    // has to be placed 9 further left and up.
    picture("infinitesetting5.png", 274, 372, centered([](Canvas& canvas) { selection(canvas, kCard, kPink); }));
    picture("infinitesetting6.png", 64, 64, [](Canvas& canvas) { burstBadge(canvas, canvas.center(), 32, kRed); });
    savePicture("infinitesetting7.png", glyphPicture(heartGlyph, 22));
}

const Job kJob(makeDeckSetting);

}  // namespace
}  // namespace content
