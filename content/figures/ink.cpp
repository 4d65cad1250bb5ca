/*
 * Turns a shape and one colour into finished artwork, deriving shade and outline from that colour,
 * and builds a few shared shapes from unit paths.
 */
#include "figures/ink.h"

namespace content {

void cel(Canvas& canvas, const Path& shape, Color color, double depth) {
    canvas.outlined(shape, shadeOf(color), outlineOf(color), kFigureOutline);
    const auto scope = canvas.scope();
    canvas.clip(shape);
    // The lit copy is shifted up and left inside the clip, which leaves the shade visible along
    // the lower right.
    canvas.fill(shape.moved({-depth, -0.5 * depth}), color);
}

void patch(Canvas& canvas, const Path& shape, Color color) { canvas.outlined(shape, color, color.darker(0.62), 0.8); }

void cord(Canvas& canvas, const Path& path, Color color, double width) {
    // With an outline of 1.5 this stroke is 2.4 wider, so 1.2 shows on each side.
    canvas.stroke(path, outlineOf(color), width + 1.6 * kFigureOutline);
    canvas.stroke(path, color, width);
}

Path twinkle(Point center, double radius) {
    static const Path unit = svg("M0 -1 Q0.15 -0.15 1 0 Q0.15 0.15 0 1 Q-0.15 0.15 -1 0 Q-0.15 -0.15 0 -1 Z");
    return unit.scaled(radius).moved(center);
}

Path bothSides(const Path& path, double axisX) { return path + path.mirrored(axisX); }

Path ribbonBow(Point knot, double width) {
    // The unit bow is about 20 wide, hence the division below.
    static const Path unit = bothSides(svg("M0 -1 C3 -5 8 -8 9.5 -5 Q11 0 9.5 5 C8 8 3 5 0 1 Z"));
    return unit.scaled(width / 20).moved(knot);
}

}  // namespace content
