// The digit strips with their signs, and the badges that buttons carry.
#include "interface/hud/style.h"

namespace content {
namespace {

// The order of the fields matters, since makeDigits unpacks them by position.
struct Digits {
    int frame;  // its "/" is the next one
    int width;
    int height;
    Color color;
};

// The numbers go up by two because each strip's slash takes the frame in between: 37 and 38, 39
// and 40, 41 and 42. The warning strip has the measures of the large one, so only the colour
// differs.
constexpr Digits kLarge{37, 13, 21, kWhite};
constexpr Digits kSmall{39, 12, 18, kWhite};
constexpr Digits kWarning{41, 13, 21, rgb(0xFF6A5C)};

// Cell 0 is the green badge with a check, cell 1 the red one with an N.
void drawNotice(Canvas& cell, int isNew) {
    burstBadge(cell, cell.center(), 21, isNew ? kRed : kGreen);
    isNew ? caption(cell, "N", cell.center(), 20, kRed.darker(0.55))
          : glyph(cell, checkGlyph, cell.center(), 25, kWhite);
}

void makeDigits() {
    for (const auto& [id, width, height, color] : {kLarge, kSmall, kWarning}) {
        saveFrame(id, digitStrip(width, height, color));
        saveFrame(id + 1, digitSign("/", 10, height, color));
    }
    // These signs take the small strip's height, 18, to line up with its digits.
    saveFrame(43, digitSign("%", 16, kSmall.height));
    frame(44, 22, 16, [](Canvas& canvas) { caption(canvas, "Lv", canvas.center(), 14); });
    saveFrame(45, digitSign("x", 12, kSmall.height));
    saveFrame(46, digitSign(":", 8, kSmall.height));
    saveFrame(47, digitStrip(14, 20, kYellow));

    frame(4061, 34, 34, [](Canvas& canvas) { badge(canvas, canvas.center(), 17, kPink.darker(0.1)); });
    saveFrame(4083, grid(1, 2, 44, 44, drawNotice));
}

const Job kJob(makeDigits);

}  // namespace
}  // namespace content
