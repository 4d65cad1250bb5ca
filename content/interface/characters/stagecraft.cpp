/*
 * Helpers that the character and dance screens share. Two of them open a picture and move the
 * origin to its middle before they run the caller's drawing; the others paint parts of a card in
 * the coordinates already set.
 */
#include "interface/characters/stagecraft.h"

namespace content {

void screenPicture(std::string_view name, Color accent, const Drawing& draw) {
    picture(name, 1280, 720, [&](Canvas& canvas) {
        // The backdrop comes before the shift because bounds() is used here as counted from the
        // corner.
        clubScene(canvas, canvas.bounds(), accent);
        canvas.translate(canvas.center());
        draw(canvas);
    });
}

void centeredPicture(std::string_view name, int width, int height, const Drawing& draw) {
    picture(name, width, height, [&](Canvas& canvas) {
        canvas.translate(canvas.center());
        draw(canvas);
    });
}

void spotlight(Canvas& canvas, Point feet, double radius, Color color) {
    // The halo rises from the feet: for a radius of 50 it centres 65 pixels above them and reaches
    // 75.
    halo(canvas, feet - Point{0, 1.3 * radius}, 1.5 * radius, color.alpha(0.3));
    canvas.fill(ellipse(feet, radius, radius * 0.3), color.lighter(0.55));
    canvas.fill(ellipse(feet, radius * 0.72, radius * 0.2), color.lighter(0.8));
}

void starSockets(Canvas& canvas, Point first) {
    for (int i = 0; i < base::countOf(kGradeColors); ++i) {
        canvas.fill(star(first + Point{25 * i, 0}, 11, 5.5, 5, 1), kTan.alpha(0.35));
    }
}

void smallCard(Canvas& canvas, Color accent, double nameY) {
    const Rect face = Rect::around({0, 0}, 172, 200);
    // Turns the name's y into a height from the card's top at -100: -80 gives 40, and -72 gives
    // 48.
    card(canvas, face, accent, nameY + 20 - face.y);
    halo(canvas, {0, 0}, 82, accent.alpha(0.35));
    for (const Point at : {Point{-68, -28}, Point{68, 8}}) sparkle(canvas, at, 8, accent.lighter(0.3));
}

}  // namespace content
