// The pictures that the photo chooser offers to a player who has none of their own.
#include "kit/output.h"
#include "kit/palette.h"

namespace content {
namespace {

constexpr int kSide = 128;
// Half of kSide; the drawings below also use fixed positions in a square of 128, so a new side
// means redrawing them.
constexpr Point kMiddle{64, 64};

void face(Canvas& canvas, Color fur) {
    canvas.outlined(ellipse({64, 76}, 46, 38), downward(fur.lighter(0.3), fur), kInk, 3);
    for (const int side : {-1, 1}) {
        canvas.fill(ellipse({64 + 19 * side, 72}, 6, 8), kInk);
        // The eyes lie at 45 and 83, but the glints at 43 and 81: both sit 2 pixels to the left,
        // as if lit from one side, rather than mirrored.
        canvas.fill(circle({62 + 19 * side, 69}, 2.5), kWhite);
        canvas.fill(ellipse({64 + 31 * side, 86}, 7, 4.5), kPink.alpha(0.55));
    }
    canvas.fill(ellipse({64, 82}, 4, 3), kInk);
    canvas.stroke(svg("M54 88 Q59 95 64 87 Q69 95 74 88"), kInk, 2);
}

void ears(Canvas& canvas, const Path& left, Color fur) {
    for (const Path& ear : {left, left.mirrored(kMiddle.x)}) {
        canvas.outlined(ear, fur, kInk, 3);
        canvas.fill(ear.scaled(0.55, ear.bounds().center()), kPink.lighter(0.4));
    }
}

void cat(Canvas& canvas) {
    // The ears go first so that the head covers their lower ends: this one reaches down to y = 66
    // and the head starts at 38.
    ears(canvas, polygon({{22, 66}, {24, 18}, {60, 44}}, 8), kOrange);
    face(canvas, kOrange);
}

void rabbit(Canvas& canvas) {
    ears(canvas, ellipse({46, 32}, 11, 26).rotated(-10, {46, 50}), kPaper);
    face(canvas, kPaper);
}

void bear(Canvas& canvas) {
    ears(canvas, circle({32, 42}, 15), kBronze);
    face(canvas, kBronze);
}

void mirrorBall(Canvas& canvas) {
    constexpr int kTile = 12;
    const Path ball = circle({64, 70}, 42);
    canvas.stroke(line({64, 0}, {64, 30}), kSilver, 3);
    canvas.glow(ball, kCyan, 14);
    canvas.fill(ball, kSlate);
    // The glow spreads beyond the ball and must be drawn before this clip, which trims the square
    // tiles to the circle until the function ends.
    const auto scope = canvas.scope();
    canvas.clip(ball);
    for (int row = 0; row * kTile < kSide; ++row) {
        for (int column = 0; column * kTile < kSide; ++column) {
            // Colours advance by 2 along a row, and the squared row number shifts successive rows
            // by uneven steps (0, 1, 4, 9), which breaks up straight diagonals.
            const Color light = kNeon[(row * row + 2 * column) % kNeon.size()];
            canvas.fill(rounded({column * kTile - 1, row * kTile, kTile - 2, kTile - 2}, 2), light.lighter(0.6));
        }
    }
    canvas.innerGlow(ball, kNight, 16, {-5, -5});
}

void neonHeart(Canvas& canvas) {
    const Path shape = heart(kMiddle, 84);
    canvas.glow(shape, kPink, 18);
    canvas.outlined(shape, downward(kPink, kMagenta), kWhite, 3);
    canvas.fill(star({46, 48}, 11, 3, 4), kWhite);
}

void sample(std::string_view name, Color backdrop, void (*draw)(Canvas&)) {
    picture("gallery/" + std::string(name) + ".png", kSide, kSide, [&](Canvas& canvas) {
        // The radius of 96 passes the corners, which lie about 90.5 from the middle, so the fade
        // runs across the whole picture.
        canvas.fill(radial(kMiddle, kSide * 0.75, backdrop.lighter(0.3), backdrop.darker(0.2)));
        draw(canvas);
    });
}

void makeSamplePhotos() {
    sample("고양이", kCyan, cat);
    sample("토끼", kPink, rabbit);
    sample("곰", kMint, bear);
    sample("미러볼", kNight, mirrorBall);
    sample("하트", kDusk, neonHeart);
}

const Job kJob(makeSamplePhotos);

}  // namespace
}  // namespace content
