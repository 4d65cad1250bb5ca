// Pictures that are laid over the whole screen.
#include "kit/output.h"
#include "kit/palette.h"

namespace content {
namespace {

void makeScreenCovers() {
    picture("rect.png", 1280, 720, [](Canvas& canvas) { canvas.fill(kWhite); });
    // The dimmer under popups is drawn at five times its size.
    picture("editbg.png", 260, 148, [](Canvas& canvas) { canvas.fill(kMidnight.alpha(0.8)); });
}

const Job kJob(makeScreenCovers);

}  // namespace
}  // namespace content
