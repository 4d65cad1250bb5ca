// The collection book. Positions count from the middle of the screen.
#include "kit/kit.h"

namespace content {
namespace {

void drawBook(Canvas& canvas) {
    canvas.translate(canvas.center());
    panel(canvas, {-604, -314, 1208, 656}, "도감", kViolet, 76);
    closeButton(canvas, {555, -275});

    darkWell(canvas, {-580, -223, 156, 52}, 24);
    // The well ends at x 270 and the card on the right begins at 286, so widening one means moving
    // the other.
    well(canvas, {-580, -155, 850, 477});

    button(canvas, Rect::around({434, -198}, 200, 64), kActionColor);
    card(canvas, {286, -153, 296, 474}, kViolet, 94);
    // The halo and the podium share x 434, the middle of the card, with the button above it. They
    // must follow the card, which would otherwise cover them.
    halo(canvas, {434, 110}, 130, kLavender.alpha(0.7));
    podium(canvas, {434, 208}, 62, kViolet);
}

void drawTabs(Canvas& cell, int index) {
    // The column gives the kind and the row the state: index 0 and 2 are dances, 1 and 3
    // characters, and 2 and 3 form the lower row.
    const bool dances = index % 2 == 0;
    tab(cell, cell.bounds().inset(4, 2), dances ? "댄스" : "캐릭터", index >= 2, dances ? kBlue : kPink,
        dances ? dancerGlyph : personGlyph);
}

void drawNotCollected(Canvas& canvas) {
    // At 68 percent this darkens what lies beneath without hiding it.
    canvas.fill(rounded(canvas.bounds(), 16), kNight.alpha(0.68));
    glyph(canvas, lockGlyph, {69, 68}, 28);
}

void makeCollection() {
    picture("collection0.png", 1232, 712, drawBook);
    savePicture("collection1.png", grid(2, 2, 200, 64, drawTabs));
    picture("collection2.png", 824, 54,
            [](Canvas& canvas) { card(canvas, canvas.bounds().inset(kCardMargin), kGold); });
    picture("collection3.png", 88, 88, drawNotCollected);
    picture("collection4.png", 112, 112,
            [](Canvas& canvas) { selection(canvas, canvas.bounds().inset(kPanelMargin)); });
    frame(10200, 60, 60, [](Canvas& canvas) { roundButton(canvas, canvas.center(), 27, kBlue, rotateGlyph); });
}

const Job kJob(makeCollection);

}  // namespace
}  // namespace content
