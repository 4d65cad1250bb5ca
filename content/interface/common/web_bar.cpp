// The bar over a web page. The game prints the title, and takes a touch in the square at either end.
#include "kit/controls.h"
#include "kit/glyphs.h"
#include "kit/output.h"
#include "kit/palette.h"

namespace content {
namespace {

void makeWebBar() {
    frame(50, 1280, 100, [](Canvas& canvas) {
        constexpr double kButtonRadius = 32;
        const Rect bar = canvas.bounds();
        canvas.fill(downward(kDusk, kNight));
        canvas.fill(rectangle(bar.bottomPart(5)), across({{0, kCyan}, {0.5, kViolet}, {1, kPink}}));
        roundButton(canvas, bar.leftPart(bar.h).center(), kButtonRadius, kViolet, chevronLeftGlyph);
        closeButton(canvas, bar.rightPart(bar.h).center(), kButtonRadius);
    });
}

const Job kJob(makeWebBar);

}  // namespace
}  // namespace content
