// What opens over the friends screen: the search, the block list, the report and the rose.
#include "interface/friends/parts.h"

namespace content {
namespace {

// window() has already moved the origin to the middle of the window, so these positions are
// offsets from it. drawBlockedRow gets a bare picture whose origin is its top left corner, and
// must move to the middle itself.
void drawSearch(Canvas& canvas) {
    closeButton(canvas, {285, -160});
    darkWell(canvas, Rect::around({0, -50}, 560, 70));
    glyph(canvas, searchGlyph, {-244, -50}, 40);
    well(canvas, Rect::around({0, 80}, 560, 130));
}

// The game draws it 12 pixels below the screen's centre.
void drawBlockList(Canvas& canvas) {
    closeButton(canvas, {306, -270});
    // The well spans x from -324 to 324 and y from -224 to 283, which leaves 21 pixels at the
    // sides and 19 at the bottom of the 690 by 604 window.
    well(canvas, {-324, -224, 648, 507});
}

void drawBlockedRow(Canvas& canvas) {
    canvas.translate(canvas.center());
    card(canvas, Rect::around({0, 0}, 624, 108));
    photoWindow(canvas, {-250, 0}, 74, kSilver);
    button(canvas, Rect::around({236, 0}, 124, 66), kConfirmColor);
}

void drawReport(Canvas& canvas) {
    well(canvas, Rect::around({0, 42}, 480, 150));
    text(canvas, "눌러서 자세한 내용 쓰기", {190, 98}, {.size = 16, .paint = kTan, .align = Align::Right});
    glyph(canvas, pencilGlyph, {214, 94}, 32);
}

void drawReasonSelector(Canvas& canvas) {
    darkWell(canvas, canvas.bounds());
    canvas.fill(polygon({{440, 19}, {462, 19}, {451, 33}}, 2), kLavender);
}

void drawReasonRow(Canvas& canvas) {
    canvas.fill(kInk);
    // The inset lets the ink show as a border, 2 pixels at the sides and 1 above and below, so two
    // rows stacked edge to edge share a line of 2 pixels.
    canvas.fill(rectangle(canvas.bounds().inset(2, 1)), downward(kDusk, kDusk.darker(0.25)));
}

void drawRosePanel(Canvas& canvas) {
    closeButton(canvas, {292, -208});
    // The hearts grow and firm up toward the hole at x = 115: sizes 14, 20 and 26, opacity 0.5,
    // 0.75 and 1.
    for (const int step : {0, 1, 2})
        canvas.fill(heart({-26 + 28 * step, -92}, 14 + 6 * step), kPink.alpha(0.5 + 0.25 * step));
    photoWindow(canvas, {115, -92}, 80, kPink.lighter(0.3));
}

void drawRose(Canvas& canvas) {
    halo(canvas, canvas.center(), 74, kPink.lighter(0.3));
    sticker(canvas, roseGlyph, canvas.center(), 124);
    sparkles(canvas, canvas.bounds().inset(12), 5, 9, 2);
}

void makeDialogs() {
    saveFrame(12003, window(650, 384, "친구 검색", kCyan, drawSearch));
    saveFrame(12004, buttonPicture(170, 70, kConfirmColor, "추가", addFriendGlyph));

    savePicture("blocklist0.png", window(690, 604, "차단리스트", kRed, drawBlockList));
    // The 624 by 108 card keeps 4 pixels clear on every side of this picture.
    picture("blocklist1.png", 632, 116, drawBlockedRow);

    savePicture("block0.png", window(580, 470, "신고하기", kRed, drawReport));
    picture("block1.png", 480, 50, drawReasonSelector);
    picture("block2.png", 480, 40, drawReasonRow);

    savePicture("rose0.png", window(660, 480, "장미꽃 선물", kPink, drawRosePanel));
    picture("rose1.png", 150, 150, drawRose);
    savePicture("rose2.png", buttonPicture(160, 70, kPink, "보내기"));
    picture("rose3.png", 60, 60, [](Canvas& canvas) { checkbox(canvas, canvas.center()); });
}

const Job kJob(makeDialogs);

}  // namespace
}  // namespace content
