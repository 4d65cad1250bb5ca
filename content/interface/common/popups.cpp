// The modal popup. Positions count from the middle of the screen, as in the code that draws it.
#include "kit/kit.h"

namespace content {
namespace {

void popupFrame(std::string_view name, int width, int height) {
    picture(name, width + 2 * kPanelMargin, height + 2 * kPanelMargin,
            [](Canvas& canvas) { panel(canvas, canvas.bounds().inset(kPanelMargin), "알림", kPink, 60); });
}

// The notes that a music box made, and those that still fit.
void drawNoteComparison(Canvas& canvas) {
    darkWell(canvas, canvas.bounds(), 22);
    canvas.translate(canvas.center());
    glyph(canvas, noteGlyph, {-124, 0}, 34);
    glyph(canvas, arrowRightGlyph, {8, 0}, 28);
    glyph(canvas, noteGlyph, {53, 0}, 34);
}

void drawRefundHint(Canvas& canvas) {
    well(canvas, canvas.bounds().bottomPart(108));
    canvas.translate(canvas.center() - Point{0, 40});
    text(canvas, "사용하지 않은 상품은 구매 후 7일 안에 청약철회할 수 있습니다.", {0, 22},
         {.size = 18, .paint = kBrown, .font = Font::Plain});
    button(canvas, Rect::around({0, 70}, 120, 50), kBlue, "자세히");
}

void makePopups() {
    popupFrame("popupbg0.png", 640, 344);
    popupFrame("popupbg1.png", 760, 448);
    picture("popupbg2.png", 350, 44, drawNoteComparison);
    // Strikes the first amount out.
    picture("popupbg3.png", 84, 16, [](Canvas& canvas) { canvas.stroke(line({4, 12}, {80, 4}), kRed, 4); });
    picture("refund0.png", 580, 130, drawRefundHint);
}

const Job kJob(makePopups);

}  // namespace
}  // namespace content
