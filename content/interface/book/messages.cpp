// The message box and the overlay for writing. Positions count from a picture's middle, as in the code that draws it.
#include "kit/kit.h"

namespace content {
namespace {

void drawWindow(Canvas& canvas) {
    canvas.translate(canvas.center());
    // The list begins 185 pixels above the middle, and the title bar just above it.
    panel(canvas, {-540, -284, 1080, 608}, "메시지함", kCyan, 84);
    closeButton(canvas, {490, -240});
    well(canvas, {-514, -188, 1028, 491});
}

// The sender's photo is drawn first, and shows through a hole.
void drawRow(Canvas& canvas) {
    card(canvas, canvas.bounds().inset(kCardMargin));
    canvas.translate(canvas.center());
    photoWindow(canvas, Rect::around({-430, 0}, 94, 94));
    bubble(canvas, {-368, -31, 620, 94}, {-380, 0}, kCream, kSand.darker(0.1));
    roundButton(canvas, {452, -32}, 28, kCancelColor, trashGlyph);
}

void drawDetailPage(Canvas& canvas) {
    canvas.translate(canvas.center());
    panel(canvas, Rect::around({0, 0}, 560, 370), "내가 보낸 메시지", kCyan);
    well(canvas, Rect::around({0, -12}, 500, 170));
}

void drawSendOverlay(Canvas& canvas) {
    canvas.translate(canvas.center());
    // The title bar sits just above the text box.
    panel(canvas, {-280, -170, 560, 372}, "메시지 보내기", kCyan, 72);
    closeButton(canvas, {236, -134}, 27);
    canvas.outlined(rounded(Rect::around({0, 14}, 492, 160), 14), kWhite, kTan, 2);
    glyph(canvas, pencilGlyph, {224, 72}, 28);
}

void makeMessages() {
    picture("message0.png", 1104, 672, drawWindow);
    picture("message1.png", 1012, 158, drawRow);
    picture("message2.png", 584, 394, drawDetailPage);
    picture("message3.png", 584, 428, drawSendOverlay);
    savePicture("message4.png", twoStateButton(150, 50, kBlue));
    savePicture("message5.png", buttonPicture(150, 50, kViolet, "보낸 글", searchGlyph));
}

const Job kJob(makeMessages);

}  // namespace
}  // namespace content
