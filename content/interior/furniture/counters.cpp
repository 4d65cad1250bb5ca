/*
 * Builds the parts that counters have in common, in the order they are meant to be called: the
 * body with its shadow, then decoration on the panels, then the top. All of them take their length
 * from counterLength, so one model fits several widths. A panel is decorated by a callback that
 * runs twice, for the long front and for the short end, so it has to draw by the area it gets.
 */
#include "interior/furniture/counters.h"

namespace content {

void counterBody(const Fixture& f, Color color) {
    f.shadow(slab(kCounterDepth, counterLength(f)));
    f.box({}, {kCounterDepth, counterLength(f), kPanelHeight}, color, 1.5);
}

void counterTop(const Fixture& f, Color color) {
    // The extra 5 makes the top stand out by 2.5 on every side.
    f.box(up(kPanelHeight), {kCounterDepth + 5, counterLength(f) + 5, kCounterHeight - kPanelHeight}, color, 4);
    f.paint(Face::Top, onCounter(0), slab(3, counterLength(f) - 8, 1.5).moved({kCounterFront - 3, 0}),
            kWhite.alpha(0.22));
}

void counterPanels(const Fixture& f, const std::function<void(Canvas&, Rect)>& draw) {
    f.decal(Face::Front, onPanel(),
            [&](Canvas& face) { draw(face, Rect::around({}, counterLength(f), kPanelHeight)); });
    f.decal(Face::Side, {0, counterLength(f) / 2, kPanelHeight / 2}, [&](Canvas& face) {
        const Rect end = Rect::around({}, kCounterDepth, kPanelHeight);
        draw(face, end);
        // Shades the end after the callback has drawn it, so the decoration darkens too.
        face.fill(rectangle(end), kInk.alpha(0.2));
    });
}

void bambooCounter(const Fixture& f, Color color) {
    counterBody(f, color);
    counterPanels(f, [&](Canvas& face, Rect area) {
        const int canes = area.w / 7;
        for (int i = 0; i < canes; ++i) {
            const Rect cane = area.cell(i, canes);
            // Neighbouring canes have their knots at 0.45, 0.57 and 0.69 of the height, then the
            // pattern repeats.
            const double knot = 0.45 + 0.12 * (i % 3);
            face.outlined(rounded(cane, 2), across(color.lighter(0.25), color.darker(0.2)), kCocoa, 0.5);
            face.stroke(line(cane.at(0.1, knot), cane.at(0.9, knot)), kCocoa.alpha(0.7), 1);
        }
    });
}

void cakeCounter(const Fixture& f, Color sponge, Color cream) {
    counterBody(f, sponge);
    counterPanels(f, [&](Canvas& face, Rect area) {
        face.fill(rectangle(area.cell(0, 1, 5, 8)), kLinen);
        face.fill(rectangle(area.cell(0, 1, 12, 16)), kRed);
        icing(face, area.topPart(17), cream);
    });
}

void counterStrip(const Fixture& f, double height, Color color) {
    // The line follows the front and the near end, the two sides that can be seen.
    const double end = counterLength(f) / 2;
    f.neon(Face::Top, up(height), polyline({{kCounterFront, -end}, {kCounterFront, end}, {-kCounterFront, end}}), color,
           2);
}

}  // namespace content
