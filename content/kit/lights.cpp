/*
 * Paints light effects and whole backdrops onto the caller's canvas. Small effects are mostly
 * fills whose gradients run out to zero alpha, and larger scenes stack them from back to front, as
 * clubScene does with backdrop, bars, floor and beams. Functions that scatter pieces make a fresh
 * Random from their seed, so a call repeats exactly and shares no state with the next. Those that
 * clip or change the blend mode hold a canvas scope until they return, so the caller's settings
 * come back.
 */
#include "kit/lights.h"

#include "kit/random.h"

namespace content {
namespace {

Point anywhere(Random& random, Rect rect) {
    // Drawn in its own statement because C++ does not fix the order in which arguments are
    // evaluated; two draws in one call could swap across and down.
    const double across = random.between(0, 1);
    return rect.at(across, random.between(0, 1));
}

}  // namespace

void halo(Canvas& canvas, Point center, double radius, Color color) {
    canvas.fill(
        circle(center, radius),
        radial(center, radius, {{0, color}, {0.3, color.alpha(0.6)}, {0.65, color.alpha(0.17)}, {1, color.alpha(0)}}));
}

void rays(Canvas& canvas, Point center, double radius, Color color, int count) {
    // A wedge fills the first half of its step and leaves the rest dark: with 14 rays a step is
    // about 25.7 degrees and a wedge about 12.9.
    const double step = 360.0 / count;
    Path wedges;
    for (int i = 0; i < count; ++i) wedges.moveTo(center).arcTo(center, radius, step * i, step * (i + 0.5)).close();
    canvas.fill(wedges, radial(center, radius, {{0, color}, {0.5, color.alpha(0.45)}, {1, color.alpha(0)}}));
}

void sparkle(Canvas& canvas, Point center, double radius, Color color) {
    static const Path kShape = svg("M0 -1 Q.1 -.1 1 0 Q.1 .1 0 1 Q-.1 .1 -1 0 Q-.1 -.1 0 -1 Z");
    halo(canvas, center, radius * 0.9, color.alpha(0.6));
    canvas.fill(kShape.scaled(radius).moved(center), radial(center, radius * 0.7, color.lighter(1), color));
}

void beam(Canvas& canvas, Point from, Point to, double endWidth, Color color) {
    constexpr int kLayers = 4;  // each narrower than the last, which softens the edge
    const Point along = to - from;
    // `along` turned by a right angle and cut to half of `endWidth`. Its length is the divisor, so
    // `from` and `to` must differ.
    const Point side = Point{-along.y, along.x} * (endWidth / 2 / std::hypot(along.x, along.y));
    const Paint fading =
        linear(from, to, {{0, color.lighter(0.5).alpha(0.36)}, {0.45, color.alpha(0.15)}, {1, color.alpha(0)}});
    for (int layer = 0; layer < kLayers; ++layer) {
        const Point half = side * (1 - 0.16 * layer);
        canvas.fill(polygon({from - half * 0.05, from + half * 0.05, to + half, to - half}), fading);
    }
}

void neonTube(Canvas& canvas, const Path& path, Color color, double width) {
    // The strokes pile up towards the middle: at width 5 they measure 25, 20, 15, 11 and 8. The
    // solid strokes come after, or this glow would tint them.
    for (const double spread : {5.0, 4.0, 3.0, 2.2, 1.6}) canvas.stroke(path, color.alpha(0.11), width * spread);
    canvas.stroke(path, color, width);
    canvas.stroke(path, color.lighter(0.85), width * 0.45);
}

void equalizer(Canvas& canvas, Rect rect, int bars, const Paint& paint, int seed) {
    Random random(seed);
    for (int i = 0; i < bars; ++i) {
        const Rect slot = rect.cell(i, bars);
        canvas.fill(rounded(slot.inset(slot.w * 0.16, 0).bottomPart(rect.h * random.between(0.2, 1)), slot.w * 0.2),
                    paint);
    }
}

void sparkles(Canvas& canvas, Rect rect, int count, double largestRadius, int seed) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // The inset keeps the largest star inside `rect`. Place, size and colour are drawn in this
        // order; another order would change what a seed gives.
        const Point at = anywhere(random, rect.inset(largestRadius));
        const double radius = largestRadius * random.between(0.35, 1);
        sparkle(canvas, at, radius, random.pick(kNeon).lighter(0.65));
    }
}

void confetti(Canvas& canvas, Rect rect, int count, int seed) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // A scrap is at most 14 by 7, so its corners stay within about 7.8 of its centre; 8 keeps
        // it inside `rect` at any angle.
        const Point at = anywhere(random, rect.inset(8));
        const double length = random.between(7, 14);
        const Path scrap = rounded(Rect::around(at, length, length / 2), 1.5).rotated(random.between(0, 180), at);
        canvas.fill(scrap, random.pick(kNeon).lighter(0.15));
    }
}

void bokeh(Canvas& canvas, Rect rect, int count, int seed) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const Point at = anywhere(random, rect);
        const double radius = rect.shorterSide() * random.between(0.012, 0.06);
        const Color color = random.pick(kNeon).lighter(0.25);
        canvas.fill(circle(at, radius),
                    radial(at, radius, {{0, color.alpha(0.1)}, {0.8, color.alpha(0.18)}, {1, color.alpha(0)}}));
    }
}

void nightBackdrop(Canvas& canvas, Rect rect, Color accent, int seed) {
    const auto inside = canvas.scope();
    canvas.clip(rectangle(rect));
    canvas.fill(rectangle(rect),
                downward({{0, kMidnight}, {0.5, kNight.mixed(accent, 0.1)}, {1, kDusk.mixed(accent, 0.42)}}));
    bokeh(canvas, rect, 36, seed);
}

void danceFloor(Canvas& canvas, Rect rect, Color accent, int seed) {
    constexpr int kRows = 6;
    constexpr int kColumnsEachSide = 10;
    constexpr double kFarScale = 0.36;
    // Perspective: the inverse of the scale falls evenly from horizon to front. Rows 0, 3 and 6
    // give 0.36, about 0.53 and 1, which corner() turns into heights of 0, about 0.26 and 1, so
    // far rows are squeezed together.
    const auto scaleAt = [](double row) { return 1 / (1 / kFarScale + (1 - 1 / kFarScale) * row / kRows); };
    const auto corner = [&](double column, double row) {
        // Dividing by 7 puts seven columns across the front edge. At the horizon about 9.7 fit in
        // each half, so ten a side still reach the edges.
        return rect.at(0.5 + column * scaleAt(row) / 7, (scaleAt(row) - kFarScale) / (1 - kFarScale));
    };
    const auto inside = canvas.scope();
    canvas.clip(rectangle(rect));
    canvas.fill(rectangle(rect), kMidnight);
    const std::array lights = {accent, accent.lighter(0.3), kViolet, kCyan, kPink};
    Random random(seed);
    for (int row = 0; row < kRows; ++row) {
        for (int column = -kColumnsEachSide; column < kColumnsEachSide; ++column) {
            const Path tile = polygon({corner(column + 0.03, row + 0.04), corner(column + 0.97, row + 0.04),
                                       corner(column + 0.97, row + 0.96), corner(column + 0.03, row + 0.96)},
                                      3);
            // Comparing with 0 works for negative columns too, where % can give -1. Only lit tiles
            // draw from `random`, so a new pattern also shifts the colours that follow.
            const bool lit = (row + column) % 2 == 0;
            const Color color = lit ? random.pick(lights) : kNight.mixed(accent, 0.14);
            canvas.fill(tile, downward(color.darker(0.3), color.lighter(lit ? 0.12 : 0)));
        }
    }
    canvas.fill(rectangle(rect),
                downward({{0, kNight.alpha(0.75)}, {0.5, kNight.alpha(0.15)}, {1, kMidnight.alpha(0.3)}}));
}

void podium(Canvas& canvas, Point center, double radius, Color color) {
    const double depth = radius * 0.28;
    const double height = radius * 0.17;
    const Path top = ellipse(center, radius, depth);
    // The top's outline set lower, with a rectangle to bridge the side. It also covers the front
    // half of the top, so the top must be painted after it.
    const Path body = top.moved({0, height}) + rectangle({center.x - radius, center.y, 2 * radius, height});
    canvas.glow(body, color.alpha(0.8), radius * 0.14);
    canvas.outlined(body, across({{0, kNight}, {0.35, kDusk.lighter(0.15)}, {1, kMidnight}}), kInk, 2);
    canvas.fill(top, downward(color.darker(0.45), color.lighter(0.1)));
    canvas.fill(top.scaled(0.74, center), downward(color.lighter(0.2), color.lighter(0.7)));
    neonTube(canvas, top, color, 1.5 + radius / 60);
    for (int degrees = 18; degrees < 180; degrees += 18) {
        const Point onRim = polar(1, degrees);
        canvas.fill(circle(center + Point{onRim.x * radius, onRim.y * depth + height * 0.6}, height * 0.15), kYellow);
    }
}

void clubScene(Canvas& canvas, Rect rect, Color accent, int seed) {
    const Rect wall = rect.topPart(std::round(rect.h * 0.66));
    const auto inside = canvas.scope();
    canvas.clip(rectangle(rect));
    nightBackdrop(canvas, wall, accent, seed);
    equalizer(canvas, wall.bottomPart(wall.h * 0.5), 40, downward(kCyan.alpha(0.3), accent.alpha(0.12)), seed);
    danceFloor(canvas, rect.bottomPart(rect.h - wall.h), accent, seed);
    neonTube(canvas, line(wall.at(0, 1), wall.at(1, 1)), accent, 1 + rect.h / 200);

    // From here colours add to what lies below, so this follows the opaque layers. It holds for
    // the sparkles too and ends with `inside`.
    canvas.blend(Blend::Add);
    const std::array colors = {kCyan, accent, kViolet};
    for (int i = 0; i < 6; ++i) {
        const double start = 0.04 + 0.184 * i;
        const double end = start + (i % 2 == 0 ? 0.2 : -0.2);
        // The index runs 0, 1, 2, 2, 1, 0, and beam 5 goes from 0.96 to 0.76 where beam 0 goes
        // from 0.04 to 0.24, so the fan mirrors itself.
        beam(canvas, rect.at(start, -0.03), rect.at(end, 0.95), rect.w * 0.2, colors[std::min(i, 5 - i)].alpha(0.55));
    }
    sparkles(canvas, wall, 26, 4 + rect.h / 70, seed);
}

}  // namespace content
