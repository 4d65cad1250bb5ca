// The vote after a party, and the list of one member's recommenders.
#include "kit/kit.h"

namespace content {
namespace {

struct Kind {
    const char* name;
    Glyph icon;
    Color color;
};

// The order counts twice: it is the order of the headings in drawWindow and that of the columns in
// the button sheet. Both expect three entries.
constexpr std::array<Kind, 3> kKinds{
    {{"섹시", lipsGlyph, kMagenta}, {"큐트", smileGlyph, kOrange}, {"매너", bowTieGlyph, kCyan}}};

constexpr int kPhotoPitch = 57;

// Less than the photo, so that the frames of neighbours do not meet.
Rect smallPhoto(Point center) { return Rect::around(center, 48, 48); }

void drawWindow(Canvas& canvas) {
    canvas.translate(canvas.center());
    bandedPanel(canvas, {-586, -296, 1172, 642}, 64);
    sticker(canvas, thumbGlyph, {0, -262}, 50);
    darkWell(canvas, Rect::around({0, -184}, 1128, 60));
    glyph(canvas, thumbGlyph, {516, -184}, 48);
    const TextStyle heading{.size = 20, .paint = kBrown};
    glyph(canvas, personGlyph, {-440, -118}, 26, kBrown);
    glyph(canvas, heartGlyph, {-306, -118}, 26, kBrown);
    glyph(canvas, thumbGlyph, {-10, -118}, 26, kBrown);
    glyph(canvas, infoGlyph, {270, -118}, 26, kBrown);
    // The headings stand at x 377, 447 and 517.
    for (int i = 0; i < 3; ++i) text(canvas, kKinds[i].name, {377 + 70 * i, -118}, heading);
    well(canvas, {-566, -97, 1132, 346});
    button(canvas, Rect::around({0, 296}, 200, 70), kConfirmColor);
}

void drawRow(Canvas& canvas) {
    canvas.translate(canvas.center());
    card(canvas, Rect::around({0, 0}, 1120, 63));
    photoWindow(canvas, smallPhoto({-478, 0}), kViolet.lighter(0.3));
    photoWindow(canvas, smallPhoto({-306, 0}), kPink.lighter(0.3));
    // The nine photos run from x -238 to 218. With a pitch of 57 and a width of 48 there are 9
    // pixels between neighbours for their frames.
    for (int i = 0; i < 9; ++i) photoWindow(canvas, smallPhoto({-238 + kPhotoPitch * i, 0}), kSand);
    roundButton(canvas, {270, 0}, 24, kBlue, searchGlyph);
}

void drawButton(Canvas& cell, int index) {
    // The sheet has two rows of three, and the column selects the kind. Index 4, for example, is
    // the second kind in the lower row.
    const Kind& kind = kKinds[index % 3];
    roundButton(cell, cell.center(), 27, kind.color, kind.icon);
    // The upper row is the grey version. It loses its colour only after drawing, so both rows
    // share the same picture.
    if (index < 3) cell.desaturate();
}

void drawEmptySlot(Canvas& canvas, Color color) {
    canvas.fill(color.lighter(0.6));
    // Head and shoulders are filled as one shape. Positions count from the corner here: x 28 is
    // the middle of the 56-pixel frame, and the shoulders end at 57, so the frame's lower edge
    // cuts them off.
    canvas.fill(circle({28, 22}, 8) + rounded({14, 33, 28, 24}, 10), color.lighter(0.2));
}

void drawMatch(Canvas& cell, int match) {
    match ? glyph(cell, heartGlyph, cell.center(), 30) : dimGlyph(cell, heartGlyph, cell.center(), 22);
}

void drawRecommenders(Canvas& canvas) {
    canvas.translate(canvas.center());
    bandedPanel(canvas, {-320, -254, 640, 524}, 64);
    sticker(canvas, thumbGlyph, {0, -220}, 50);
    photoWindow(canvas, Rect::around({-2, -126}, 81, 81), kPink.lighter(0.3));
    for (int slot = 0; slot < 30; ++slot) {
        // Ten photos to a row, in three rows, by integer division. Slot 23 is column 3 of row 2
        // and lands at x -86, y 116.
        photoWindow(canvas, smallPhoto({-257 + kPhotoPitch * (slot % 10), 2 + kPhotoPitch * (slot / 10)}), kSand);
    }
    button(canvas, Rect::around({0, 214}, 200, 70), kConfirmColor);
}

void makeVotes() {
    frame(5000, 1196, 716, drawWindow);
    frame(5001, 1128, 68, drawRow);
    saveFrame(5002, grid(3, 2, 56, 56, drawButton));
    frame(5003, 56, 56, [](Canvas& canvas) { drawEmptySlot(canvas, kPink.lighter(0.6)); });
    // Two frames get the same sand-coloured picture. The pink one above is lightened before the
    // call and again inside it.
    for (const int id : {5004, 5007}) frame(id, 56, 56, [](Canvas& canvas) { drawEmptySlot(canvas, kSand); });
    saveFrame(5005, grid(2, 1, 30, 30, drawMatch));
    frame(5006, 664, 564, drawRecommenders);
}

const Job kJob(makeVotes);

}  // namespace
}  // namespace content
