// What a lesson points and explains with.
#include "kit/kit.h"

namespace content {
namespace {

// They point to the lower left, the lower right, the upper right and the upper left.
void makePointingHands() {
    constexpr std::array kDegrees{225, 135, 45, 315};
    for (int i = 0; i < 4; ++i) {
        Canvas hand(120, 120);
        glyph(hand, handGlyph, hand.center(), 78, {}, kDegrees[i]);
        Canvas glowing = hand.silhouette(kGold, 3);
        glowing.blur(6);
        glowing.draw(hand, {0, 0});
        savePicture("tutoinfo" + std::to_string(i) + ".png", glowing);
    }
}

// Wide and tall enough for the longest hint, three lines at the game's size 25.
void drawHintBubble(Canvas& canvas) {
    const Rect rect = canvas.bounds().inset(10);
    canvas.glow(rounded(rect, 30), kGold.alpha(0.7), 9);
    canvas.outlined(rounded(rect, 30), downward(kYellow, kOrange), kInk, 2);
    canvas.fill(rounded(rect.inset(5), 25), downward(kPaper, kCream));
}

// Its middle stays nearly clear, for what it marks.
void drawTargetGlow(Canvas& canvas) {
    canvas.fill(circle(canvas.center(), 48), radial(canvas.center(), 48, kWhite.alpha(0.2), kYellow.alpha(0.35)));
    neonTube(canvas, circle(canvas.center(), 50), kGold, 4);
}

// Small, as the game draws it five to seven times its size behind the couple.
Canvas coupleHeart() {
    Canvas canvas(44, 40);
    const Path shape = heart(canvas.center(), 36);
    canvas.fill(shape, downward(kPink.lighter(0.45).alpha(0.8), kPink.alpha(0.8)));
    neonTube(canvas, shape, kPink, 1);
    return canvas;
}

void makeLessonMarks() {
    makePointingHands();
    picture("tutoinfo4.png", 600, 130, drawHintBubble);
    picture("tutoinfo5.png", 140, 140, drawTargetGlow);
    savePicture("tutoinfo6.png", coupleHeart());
}

const Job kJob(makeLessonMarks);

}  // namespace
}  // namespace content
