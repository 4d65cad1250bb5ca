// Pictures that the loading screen loads, though no screen shows them at present.
#include "interface/hud/style.h"

namespace content {
namespace {

void makeSpares() {
    savePicture("allicon.png", hudIconPicture(kSmallIconSide, tileGlyph, "전체", kBlue));
    for (int i = 0; i < 3; ++i) {
        savePicture("dkgifticon" + std::to_string(i) + ".png",
                    hudIconPicture(kSmallIconSide, giftGlyph, "선물", kNeon[i]));
    }
    picture("edittitlebox.png", 320, 56, [](Canvas& canvas) { glassPill(canvas, canvas.bounds().inset(4), kViolet); });
    picture("gloweff0.png", 128, 128, [](Canvas& canvas) { halo(canvas, canvas.center(), 64, kWhite); });
    picture("rankstar.png", 28, 28, [](Canvas& canvas) { glyph(canvas, starGlyph, canvas.center(), 26); });
}

const Job kJob(makeSpares);

}  // namespace
}  // namespace content
