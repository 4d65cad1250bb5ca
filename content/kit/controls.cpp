/*
 * Builds buttons, tabs, gauges and signs by painting layers on a Canvas from back to front, so
 * each call covers part of the one before. Pressable controls first paint a lit body, which hands
 * back the smaller rectangle of its raised face, and the glyph and label are then laid out inside
 * that face. Signs stack a dark stroke, a white outline with a shaded fill, and a caption. Sizes
 * come from the given rectangle or radius, some with fixed limits. Nothing is kept between calls,
 * and changes to the canvas's transform or clip end with a local scope.
 */
#include "kit/controls.h"

#include "kit/glyphs.h"
#include "kit/lettering.h"

namespace content {
namespace {

// A lit face on a darker lip. Returns the face.
Rect candy(Canvas& canvas, Rect rect, double radius, Color color) {
    // The margin of 2 makes room for the 1.8 outline, which reaches beyond the path.
    const Rect body = rect.inset(2);
    canvas.outlined(rounded(body, radius), color.darker(0.32), color.darker(0.72), 1.8);
    // The strip left uncovered below the face is the lip. For a rect 52 high it is 52 / 13 = 4, so
    // the body is 48 high and the face 44.
    const Rect face = body.topPart(body.h - std::clamp(rect.h / 13, 2.0, 6.0));
    const Path shape = rounded(face, radius);
    canvas.fill(shape, downward({{0, color.lighter(0.22)}, {0.55, color}, {1, color.lighter(0.1)}}));
    canvas.stroke(rounded(face.inset(1), radius - 1), downward(kWhite.alpha(0.75), kWhite.alpha(0.12)), 1.5);
    gloss(canvas, rounded(face.inset(3.5), radius - 3), 0.34);
    return face;
}

// A glyph and a text side by side, or either alone, in the middle of `face`.
void inscribe(Canvas& canvas, Rect face, std::string_view label, Glyph icon, Color ink, Color outline) {
    // Without an icon both its size and the gap become 0, so the centring below also works for
    // text alone.
    const double iconSize = icon ? face.h * 0.76 : 0;
    const double gap = icon && !label.empty() ? face.h * 0.1 : 0;
    const bool twoLines = label.find('\n') != label.npos;
    const double size = std::min(face.h * (twoLines ? 0.33 : 0.5), 40.0);
    // What the text may fill once icon, gap and side margins are taken off. A face of 200 by 40
    // with an icon leaves 200 - 30.4 - 4 - 16 = 149.6.
    const double room = face.w - iconSize - gap - std::min(face.h * 0.4, face.w * 0.2);
    // A label with a line break counts as filling all the room, which puts an icon beside it at
    // the left margin.
    const double width = twoLines ? room : std::min(room, textWidth(label, size));
    // The left end of the row, at mid height. Glyph and text are placed by their middles, hence
    // the half widths added below.
    const Point start = face.center() - Point{(iconSize + gap + width) / 2, 0};
    if (icon) glyph(canvas, icon, start + Point{iconSize / 2, 0}, iconSize);
    if (label.empty()) return;
    text(canvas, label, start + Point{iconSize + gap + width / 2, 0},
         {.size = size, .paint = ink, .outline = outline, .maxWidth = room});
}

}  // namespace

void gloss(Canvas& canvas, const Path& shape, double strength) {
    const Rect box = shape.bounds();
    // Must stay a named local: the clip lasts until it is destroyed, and the highlight has to be
    // painted before that.
    const auto inside = canvas.scope();
    canvas.clip(shape);
    canvas.fill(rounded(box.topPart(box.h * 0.48), box.h * 0.2),
                downward(kWhite.alpha(strength * 1.3), kWhite.alpha(strength * 0.3)));
}

void button(Canvas& canvas, Rect rect, Color color, std::string_view label, Glyph icon) {
    const Rect face = candy(canvas, rect, std::min(rect.shorterSide() * 0.3, 24.0), color);
    inscribe(canvas, face, label, icon, kWhite, color.darker(0.6));
}

// A square with corners as large as its half side makes the disc. The glyph is centred on the
// face, not the disc, so at radius 30 it sits about 2.3 above `center`, clear of the lip.
void roundButton(Canvas& canvas, Point center, double radius, Color color, Glyph icon) {
    const Rect face = candy(canvas, Rect::around(center, 2 * radius, 2 * radius), radius, color);
    if (icon) glyph(canvas, icon, face.center(), radius * 1.25);
}

void closeButton(Canvas& canvas, Point center, double radius) {
    canvas.outlined(circle(center, radius - 2), kWhite, kInk, 2);
    roundButton(canvas, center, radius - 4, kCancelColor);
    // The cross is written in unit coordinates and then scaled: at radius 30 its arms reach 8.4
    // each way, raised by 1.5. The strokes are 10.8 and 7.2 wide, which leaves a dark rim of 1.8.
    const Path cross = svg("M-1 -1 L1 1 M1 -1 L-1 1").scaled(radius * 0.28).moved(center - Point{0, radius / 20});
    canvas.stroke(cross, kCancelColor.darker(0.55), radius * 0.36);
    canvas.stroke(cross, kWhite, radius * 0.24);
}

void menuIcon(Canvas& canvas, Rect rect, Glyph icon, std::string_view label, Color color) {
    const double side = rect.shorterSide();
    const Rect tile = Rect::around(rect.at(0.5, 0.48), side * 0.88, side * 0.88);
    const Path shape = rounded(tile, side * 0.24);
    canvas.outlined(shape, radial(tile.at(0.5, 0.4), side * 0.62, color.lighter(0.15), color.darker(0.62)), kInk, 2.5);
    canvas.stroke(rounded(tile.inset(1.5), side * 0.24 - 1.5), downward(color.lighter(0.85), color.lighter(0.15)), 2.5);
    gloss(canvas, rounded(tile.inset(4), side * 0.2), 0.18);
    // With a label the glyph moves up from the tile's middle to make room at the foot.
    glyph(canvas, icon, tile.at(0.5, label.empty() ? 0.5 : 0.44), side * 0.66);
    if (label.empty()) return;
    // The floor of 14 takes over when the shorter side is below about 67.
    const double size = std::max(14.0, side * 0.21);
    text(canvas, label, {rect.center().x, rect.bottom() - size * 0.5 - 4},
         {.size = size, .outline = kInk, .outlineWidth = 3, .maxWidth = rect.w - 8});
}

void tab(Canvas& canvas, Rect rect, std::string_view label, bool selected, Color color, Glyph icon) {
    const double radius = std::min(rect.h * 0.3, 16.0);
    if (selected) {
        // The inner call has to finish first, since its result is the face to write on. The body
        // is therefore painted before the label.
        inscribe(canvas, candy(canvas, rect, radius, color), label, icon, kWhite, color.darker(0.6));
        return;
    }
    canvas.outlined(rounded(rect.inset(2), radius), downward(kDusk.lighter(0.08), kNight), kInk, 1.8);
    canvas.stroke(rounded(rect.inset(3), radius - 1), downward(kLavender.alpha(0.55), kLavender.alpha(0.1)), 1.5);
    inscribe(canvas, rect.inset(2, 4), label, icon, kLavender, kInk);
}

void checkbox(Canvas& canvas, Point center, double size) {
    const Path box = rounded(Rect::around(center, size - 5, size - 5), size / 5);
    canvas.outlined(box, kWhite, kDusk, 2.5);
    canvas.innerGlow(box, kDusk.alpha(0.35), 5, {0, 2});
}

void gaugeTrack(Canvas& canvas, Rect rect) {
    canvas.outlined(pill(rect.inset(1.5)), downward(kMidnight, kNight.lighter(0.08)), kLavender.darker(0.35), 1.5);
}

void gaugeFill(Canvas& canvas, Rect rect, Color color) {
    canvas.fill(pill(rect), shaded(color));
    // The margin shrinks with thin bars: 1 at a height of 8, and 2 from 16 upwards.
    gloss(canvas, pill(rect.inset(std::min(2.0, rect.h / 8))), 0.45);
}

void badge(Canvas& canvas, Point center, double radius, Color color, std::string_view label) {
    tag(canvas, Rect::around(center, 2 * radius, 2 * radius), color, label);
}

void burstBadge(Canvas& canvas, Point center, double radius, Color color, std::string_view label) {
    // The stroke of 6 is centred on the edge, so 3 of it lies outside and brings the points back
    // to `radius`.
    const Path shape = star(center, radius - 3, radius * 0.78, 12, radius / 14);
    canvas.stroke(shape, color.darker(0.7), 6);
    canvas.outlined(shape, shaded(color), kWhite, 1.6);
    if (label.empty()) return;
    const auto tilted = canvas.scope();
    // Moving before turning makes the label tilt about the badge's centre, which is {0, 0} from
    // here on.
    canvas.translate(center);
    canvas.rotate(-12);
    const bool twoLines = label.find('\n') != label.npos;
    caption(canvas, label, {0, 0}, radius * (twoLines ? 0.46 : 0.66), color.darker(0.65), radius * 1.4);
}

void tag(Canvas& canvas, Rect rect, Color color, std::string_view label) {
    // The inset of 3 is half the stroke below, which keeps the dark rim inside `rect`.
    const Path shape = pill(rect.inset(3));
    canvas.stroke(shape, color.darker(0.7), 6);
    canvas.outlined(shape, shaded(color), kWhite, 1.7);
    if (!label.empty())
        caption(canvas, label, rect.center(), rect.h * 0.54, color.darker(0.55), rect.w - rect.h * 0.45);
}

void stamp(Canvas& canvas, Point center, double radius, Color color, std::string_view label) {
    const auto tilted = canvas.scope();
    canvas.translate(center);
    canvas.rotate(-14);
    canvas.fill(circle({0, 0}, radius), kWhite.alpha(0.85));
    canvas.fill(ring({0, 0}, radius * 0.97, radius * 0.87) + ring({0, 0}, radius * 0.81, radius * 0.78), color);
    // Three stars above and three below the label. The outer ones are pulled in to 0.9 of the
    // height, (0.26, 0.495), about 0.56 from the centre against 0.55 for the middle one, so each
    // row follows the ring.
    for (const double y : {-0.55, 0.55}) {
        for (const int i : {-1, 0, 1})
            canvas.fill(star(Point{i * 0.26, y * (1 - 0.1 * i * i)} * radius, radius * 0.11, radius * 0.05), color);
    }
    text(canvas, label, {0, 0}, {.size = radius * 0.6, .paint = color, .maxWidth = radius * 1.4});
}

}  // namespace content
