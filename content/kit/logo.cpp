/*
 * Builds the logo in a fixed layout 800 units wide around the origin and lets the canvas transform
 * place and size it. The letters become one path, which is painted several times from the widest
 * backing to the face; glyphs and sparkles go on last.
 */
#include "kit/logo.h"

#include "kit/kit.h"

namespace content {
namespace {

constexpr double kLogoWidth = 800;
constexpr double kLetterSize = 150;
constexpr Point kBall{-205, -6};  // stands for the O

// Each letter hops and tilts a little, as if it danced.
Path dancingLetters() {
    struct Letter {
        const char* text;
        Point at;
        double degrees;
    };
    constexpr std::array<Letter, 6> kLetters{{{"Z", {-322, 2}, -8},
                                              {"L", {-88, 4}, -3},
                                              {"V", {4, -8}, 4},
                                              {"A", {104, 4}, -4},
                                              {"R", {216, -6}, 4},
                                              {"Y", {320, 2}, 9}}};
    Path path;
    // Turning about the letter's own anchor tilts it without moving it.
    for (const auto& [text, at, degrees] : kLetters) path += textPath(text, at, kLetterSize).rotated(degrees, at);
    return path;
}

}  // namespace

void gameLogo(Canvas& canvas, Point center, double width) {
    const auto placed = canvas.scope();
    canvas.translate(center);
    canvas.scale(width / kLogoWidth);
    // This shift comes after the scaling, so it counts in layout units: at width 400 it is 7.5 on
    // the canvas.
    canvas.translate({0, -15});

    const Path letters = dancingLetters();
    const Path plate = letters + circle(kBall, 54);
    const Path deep = plate + plate.moved({0, 10});
    canvas.glow(deep, kPink, 44, 26);
    canvas.outlined(deep, kWhite, kWhite, 24);
    canvas.outlined(deep, kInk, kInk, 19);
    canvas.outlined(letters.moved({0, 10}), kViolet.darker(0.2), kViolet.darker(0.2), 5);
    const Paint face = linear(
        {0, -66}, {0, 66}, {{0, kWhite}, {0.3, kYellow}, {0.52, kOrange.lighter(0.2)}, {0.56, kPink}, {1, kMagenta}});
    // Set 2 higher and 1 wider than the face's stroke, so about 2.5 units of white show along
    // upper edges and none along lower ones.
    canvas.stroke(letters.moved({0, -2}), kWhite, 10);
    canvas.stroke(letters, face, 9);
    canvas.fill(letters, face);
    glyph(canvas, mirrorBallGlyph, kBall - Point{0, 4}, 166);
    glyph(canvas, crownGlyph, {352, -94}, 84, {}, 20);
    glyph(canvas, noteGlyph, {-378, -88}, 70, {}, -16);

    for (const Point at : {Point{-290, -52}, Point{50, -66}, Point{250, 52}}) sparkle(canvas, at, 26);
}

}  // namespace content
