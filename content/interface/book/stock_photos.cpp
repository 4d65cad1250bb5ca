// The profile photos of the players that the backend seeds: portraits, and snapshots of a night out.
#include "figures/figure.h"
#include "kit/kit.h"

namespace content {
namespace {

constexpr int kSide = 128;
// Three kinds make 48 files. The snapshots also add this to their number, so that their characters
// are picked from where the selfies' numbers end.
constexpr int kPhotosOfAKind = 16;

// Spread over the whole character table.
const Look& model(bool female, int number) {
    // Goes through the table in steps of 19 from 7: before wrapping, number 0 starts at character
    // 7 and number 1 at 26. The loop then walks on to the next character of the wanted sex, so the
    // table must hold at least one of each, or it never ends.
    int character = (number * 19 + 7) % characterCount();
    while (lookOf(character).female != female) character = (character + 1) % characterCount();
    return lookOf(character);
}

void drawSelfie(Canvas& canvas, bool female, int number) {
    constexpr std::array kExpressions{Expression::Normal, Expression::Wink, Expression::Happy, Expression::Normal};
    const Color light = kNeon[(number + 3 * female) % kNeon.size()];
    canvas.fill(radial(canvas.center(), kSide * 0.75, light.lighter(0.6), light.darker(0.15)));
    sparkles(canvas, canvas.bounds(), 8, 9, number + 1);
    drawPortrait(canvas, model(female, number), canvas.bounds(), kExpressions[number % kExpressions.size()]);
}

void drawSnapshot(Canvas& canvas, int number) {
    constexpr std::array kPoses{"v-sign", "cheer", "make-heart", "toast", "wave", "sing", "thumbs-up"};
    clubScene(canvas, canvas.bounds(), kNeon[number % kNeon.size()], number + 1);
    for (const bool left : {true, false}) {
        // `left` also stands for female in the call of model. With seven poses and the left figure
        // three ahead, the two never strike the same one: number 0 pairs "toast" with "v-sign".
        const Pose& pose = motion(kPoses[(number + 3 * left) % kPoses.size()]).poster;
        drawFigure(canvas, model(left, number + kPhotosOfAKind), pose, {left ? 38 : 90, 122},
                   {.scale = 98.0 / kFigureHeight, .expression = Expression::Happy, .mirrored = left});
    }
}

void save(const char* kind, int number, const Drawing& draw) {
    Canvas canvas(kSide, kSide);
    draw(canvas);
    saveFile(Place::Photo, base::format("%s%d.png", kind, number), canvas.png());
}

void makeStockPhotos() {
    for (int number = 0; number < kPhotosOfAKind; ++number) {
        save("female", number, [&](Canvas& canvas) { drawSelfie(canvas, true, number); });
        save("male", number, [&](Canvas& canvas) { drawSelfie(canvas, false, number); });
        save("snapshot", number, [&](Canvas& canvas) { drawSnapshot(canvas, number); });
    }
}

const Job kJob(makeStockPhotos);

}  // namespace
}  // namespace content
