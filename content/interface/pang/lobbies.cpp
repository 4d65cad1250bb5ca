// The two lobbies and the dance setting.
#include "kit/kit.h"

namespace content {
namespace {

void makeLobbies() {
    picture("panglobbystar0.png", 38, 38, [](Canvas& canvas) { glyph(canvas, starGlyph, canvas.center(), 38); });
    picture("panglobbystar1.png", 38, 38, [](Canvas& canvas) { dimGlyph(canvas, starGlyph, canvas.center(), 38); });
}

const Job kJob(makeLobbies);

}  // namespace
}  // namespace content
