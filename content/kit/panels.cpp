/*
 * Draws the surfaces of windows, cards and bubbles in layers, from glow or shadow through the
 * filled face to the rims. panel builds on bandedPanel, and both return the face so that the
 * caller knows where content may go; photoWindow builds on photoFrame in the same way. Insets go
 * with stroke widths, since a stroke spreads half its width to either side of its path. A surface
 * must be drawn before what lies on it.
 */
#include "kit/panels.h"

#include "kit/controls.h"
#include "kit/lettering.h"
#include "kit/lights.h"

namespace content {
namespace {

constexpr double kPanelRadius = 28;
constexpr double kFrameWidth = 12;

// Equaliser bars that rise behind both ends of a title band.
void decorateBand(Canvas& canvas, Rect band, Color accent) {
    const double width = std::min(band.w * 0.24, 220.0);
    const Rect area = band.inset(26, 0).bottomPart(band.h * 0.62);
    // The bar count is cut to a whole number: a width of 220 gives 15 bars, 96 gives 6. Fixed but
    // different seeds make the two ends differ and still come out the same each time.
    equalizer(canvas, area.leftPart(width), width / 14, accent.alpha(0.3), 3);
    equalizer(canvas, area.rightPart(width), width / 14, kCyan.alpha(0.26), 8);
}

Path bubbleTail(Rect rect, Point tip) {
    const double half = std::min(14.0, rect.shorterSide() / 5);
    // The tail's root stays within `core`, away from the rounded corners. The inset stops 1 short
    // of the middle, so that clamp gets a lower bound below its upper one. A bubble of 200 by 100
    // has a half of 14 and an inset of 32, so the root's x runs from 32 to 168.
    const Rect core = rect.inset(std::min(rect.shorterSide() / 2 - 1, 18 + half));
    const Point root{std::clamp(tip.x, core.x, core.right()), std::clamp(tip.y, core.y, core.bottom())};
    if (tip.y > rect.bottom() || tip.y < rect.y) {
        // The base lies 4 inside the edge so that it overlaps the bubble's body, which starts 2
        // inside, and the two join without a gap.
        const double y = tip.y > root.y ? rect.bottom() - 4 : rect.y + 4;
        return polygon({{root.x - half, y}, {root.x + half, y}, tip}, 2);
    }
    const double x = tip.x > root.x ? rect.right() - 4 : rect.x + 4;
    return polygon({{x, root.y - half}, {x, root.y + half}, tip}, 2);
}

}  // namespace

Rect bandedPanel(Canvas& canvas, Rect rect, double bandHeight, Color accent) {
    const Path frame = rounded(rect.inset(2), kPanelRadius);
    canvas.glow(frame, accent.alpha(0.75), kPanelMargin, 1);
    canvas.outlined(
        frame, linear(rect.at(0, 0), rect.at(0, 0) + Point{0, 150}, {{0, kDusk.lighter(0.08)}, {1, kNight}}), kInk, 2);
    if (bandHeight > 2 * kFrameWidth) decorateBand(canvas, rect.topPart(bandHeight), accent);
    const Paint tube = across({{0, accent.lighter(0.35)}, {0.5, kLavender.lighter(0.4)}, {1, kCyan.lighter(0.3)}});
    canvas.stroke(rounded(rect.inset(5), kPanelRadius - 3), tube, 2.5);

    // Leaves the frame's width at the foot and the band, or at least that width, at the top: a
    // height of 300 with a band of 64 gives a face from 64 to 288.
    const Rect face = rect.inset(kFrameWidth).bottomPart(rect.h - kFrameWidth - std::max(bandHeight, kFrameWidth));
    const Path shape = rounded(face, kPanelRadius - 10);
    canvas.outlined(shape, downward(kPaper, kCream), kInk, 1.5);
    canvas.innerGlow(shape, kTan.alpha(0.4), 9, {0, 2});
    return face;
}

Rect panel(Canvas& canvas, Rect rect, std::string_view title, Color accent, double titleHeight) {
    const Rect face = bandedPanel(canvas, rect, title.empty() ? 0 : titleHeight, accent);
    if (title.empty()) return face;
    const Point middle{rect.center().x, rect.y + titleHeight / 2 + 2};
    const double size = std::min(titleHeight * 0.54, 40.0);
    canvas.glow(textPath(title, middle, size), accent, 12, 3);
    caption(canvas, title, middle, size, accent.darker(0.6));
    for (const double side : {-1.0, 1.0})
        sparkle(canvas, middle + Point{side * (textWidth(title, size) / 2 + 26), 0}, 11, kYellow);
    return face;
}

void nightPanel(Canvas& canvas, Rect rect, Color accent, double radius, double opacity) {
    const Path shape = rounded(rect.inset(2), radius);
    canvas.fill(shape, downward(kNight.alpha(opacity), kMidnight.alpha(opacity)));
    canvas.innerGlow(shape, accent.alpha(0.65), std::min(14.0, rect.shorterSide() / 5));
    // On a path 2 inside, a stroke of 4 ends just at the edge of `rect`.
    canvas.stroke(shape, kInk, 4);
    canvas.stroke(rounded(rect.inset(3), radius - 1), downward(accent.lighter(0.6), accent), 2);
}

void card(Canvas& canvas, Rect rect, Color accent, double headerHeight) {
    const Path shape = rounded(rect.inset(1), std::min(16.0, rect.shorterSide() / 4));
    canvas.glow(shape.moved({0, 2}), kBrown.darker(0.4).alpha(0.4), kCardMargin - 1);
    canvas.fill(shape, downward(kWhite, kPaper.mixed(accent, 0.1)));
    if (headerHeight > 0) {
        // The scope ends before the rim is drawn; under this clip the rim would lose its outer
        // half.
        const auto inside = canvas.scope();
        canvas.clip(shape);
        canvas.fill(rectangle(rect.topPart(headerHeight)), downward(accent.lighter(0.82), accent.lighter(0.62)));
    }
    canvas.stroke(shape, accent.darker(0.08), 2);
}

void well(Canvas& canvas, Rect rect, double radius) {
    const Path shape = rounded(rect.inset(1), radius);
    canvas.fill(shape, kCream.mixed(kSand, 0.55));
    canvas.innerGlow(shape, kBrown.alpha(0.35), 6, {0, 2});
    canvas.stroke(shape, downward(kTan.alpha(0.6), kWhite), 1.5);
}

void darkWell(Canvas& canvas, Rect rect, double radius) {
    const Path shape = rounded(rect.inset(1), radius);
    canvas.fill(shape, downward(kNight, kNight.mixed(kDusk, 0.55)));
    canvas.innerGlow(shape, kMidnight.alpha(0.85), 6, {0, 2});
    canvas.stroke(shape, downward(kInk, kViolet.lighter(0.3)), 2);
}

void veil(Canvas& canvas, Rect rect, double radius) { canvas.fill(rounded(rect, radius), kMidnight.alpha(0.62)); }

void selection(Canvas& canvas, Rect rect, Color color, double radius) {
    // The ring's outer edge lies 3 outside `rect`, and a glow of 9 from there uses up
    // kPanelMargin; if one grows, the other must shrink.
    canvas.glow(rounded(rect.inset(-3), radius + 3) - rounded(rect.inset(3), radius - 3), color, kPanelMargin - 3);
    canvas.stroke(rounded(rect, radius), color, 5);
    canvas.stroke(rounded(rect, radius), color.lighter(0.8), 1.5);
}

void photoFrame(Canvas& canvas, Rect rect, Color color) {
    const double width = std::max(4.0, rect.shorterSide() / 18);
    const Path rim = rounded(rect.inset(1.5), 2.2 * width) - rounded(rect.inset(1.5 + width), 1.3 * width);
    canvas.outlined(rim, shaded(color), kInk, 1.5);
}

void photoWindow(Canvas& canvas, Rect photo, Color color) {
    {
        // Erase mode must end before photoFrame, or the rim would be cut out instead of painted.
        // Along the sides the rim reaches at least 2.5 into the photo, so it hides the hole's edge
        // at 2.
        const auto scope = canvas.scope();
        canvas.blend(Blend::Erase);
        canvas.fill(rounded(photo.inset(2), 8), kWhite);
    }
    photoFrame(canvas, photo.inset(-3), color);
}

void titleBar(Canvas& canvas, Rect rect, std::string_view title, Color color) {
    const Path shape = pill(rect.inset(2));
    canvas.outlined(shape, downward(color.darker(0.1), color.darker(0.45)), kInk, 2);
    canvas.stroke(pill(rect.inset(5)), downward(color.lighter(0.75), color.lighter(0.2)), 2);
    gloss(canvas, pill(rect.inset(6)), 0.22);
    // The width limit keeps the text off the round ends: a bar of 300 by 40 leaves 260.
    if (!title.empty()) caption(canvas, title, rect.center(), rect.h * 0.52, color.darker(0.7), rect.w - rect.h);
}

void ribbon(Canvas& canvas, Rect rect, Color color, std::string_view label) {
    rect = rect.inset(2);
    const double tail = std::min(rect.h * 0.62, rect.w / 6);
    const Rect band = rect.inset(tail, 0).topPart(rect.h * 0.82);
    const double top = rect.y + rect.h * 0.24;
    const Path end = polygon({{rect.x, top},
                              {band.x + tail / 2, top},
                              {band.x + tail / 2, rect.bottom()},
                              rect.at(0, 1),
                              {rect.x + tail * 0.45, (top + rect.bottom()) / 2}});
    // The ends come before the band, which covers their inner parts. Mirroring reverses a
    // contour's direction; + turns both the same way again.
    canvas.outlined(end + end.mirrored(rect.center().x), shaded(color.darker(0.3)), color.darker(0.75), 2);
    canvas.outlined(rounded(band, 5), shaded(color), color.darker(0.75), 2);
    canvas.stroke(rounded(band.inset(4), 3), kYellow.lighter(0.4).alpha(0.7), 1.2);
    if (!label.empty()) caption(canvas, label, band.center(), band.h * 0.58, color.darker(0.65), band.w - 20);
}

void divider(Canvas& canvas, Point from, Point to, Color color) {
    const Color middle = color.alpha(0.6);
    canvas.stroke(line(from, to),
                  linear(from, to, {{0, color.alpha(0)}, {0.12, middle}, {0.88, middle}, {1, color.alpha(0)}}), 2);
}

void bubble(Canvas& canvas, Rect rect, Point tip, Color face, Color outline) {
    // Joined into one path so that shadow, face and outline treat body and tail as a single shape.
    const Path shape = rounded(rect.inset(2), std::min(22.0, rect.shorterSide() / 2.6)) + bubbleTail(rect, tip);
    canvas.shadow(shape, kCardMargin, 2);
    canvas.outlined(shape, downward(face, face.mixed(kLavender, 0.2)), outline, 2.5);
}

}  // namespace content
