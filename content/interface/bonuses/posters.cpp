/*
 * Paints the common ground of the bonus and offer windows. A picture gets its origin moved to the
 * middle before the caller's drawing runs, and full-screen ones add a dimmed club scene first, so
 * the same positions work in both. The dark window and the presenter are then drawn in those
 * coordinates by the caller.
 */
#include "interface/bonuses/posters.h"

namespace content {

void centeredPicture(std::string_view name, int width, int height, const Drawing& draw) {
    picture(name, width, height, [&](Canvas& canvas) {
        canvas.translate(canvas.center());
        draw(canvas);
    });
}

void screenPicture(std::string_view name, Color accent, const Drawing& draw) {
    centeredPicture(name, 1280, 720, [&](Canvas& canvas) {
        clubScene(canvas, Rect::around({}, 1280, 720), accent);
        canvas.fill(kMidnight.alpha(0.3));
        draw(canvas);
    });
}

void poster(Canvas& canvas, Rect rect, Color accent) {
    constexpr double kRadius = 30;
    const Path shape = rounded(rect, kRadius);
    canvas.glow(shape, accent.alpha(0.8), kPanelMargin);
    {
        // The clip keeps the rays and lights inside the rounded shape and ends with this scope;
        // the neon rim below must glow past the edge uncut.
        const auto scope = canvas.scope();
        canvas.clip(shape);
        canvas.fill(shape, downward(kDusk.mixed(accent, 0.3), kMidnight));
        rays(canvas, rect.at(0.5, 0.12), rect.w * 0.6, accent.alpha(0.4), 20);
        bokeh(canvas, rect, 14);
        sparkles(canvas, rect.topPart(rect.h * 0.3), 14, 9);
    }
    neonTube(canvas, rounded(rect.inset(3), kRadius - 3), accent, 4);
}

void presenter(Canvas& canvas, int character, std::string_view pose, Point feet, double scale) {
    podium(canvas, feet, 42 * scale);
    drawFigure(canvas, lookOf(character), motion(pose).poster, feet,
               {.scale = scale, .expression = Expression::Happy, .mirrored = true});
}

}  // namespace content
