/*
 * Draws three ticket booths around a shared counter: body, panels and counter top, then the till
 * that stands on it. Later calls cover earlier ones, so the till has to follow the top and the
 * poles or balloons behind it. onCounter() takes y before x, as the calls with sign.y, sign.x
 * show, while a Vec lists x first.
 */
#include "interior/furniture/counters.h"

namespace content {
namespace {

constexpr double kRoofHeight = 100;

void till(const Fixture& f, Color color) {
    f.box(onCounter(-6, -4), {17, 19, 7}, color, 2);
    f.box(onCounter(-6, 1) + up(7), {5, 15, 9}, color, 1);
    f.screen(Face::Front, onCounter(-6, 3.5) + up(12), slab(11, 5), kMint);
    // y sets both the place and the height: the second ticket lies 4 farther along and at 1.75
    // instead of 1.25, so it overlaps the first.
    for (const double y : {10, 14}) f.inlay(Face::Top, onCounter(y, y - 6) + up(y / 8), slab(13, 7, 1), kGold);
}

void ticketSign(const Fixture& f, Vec center, Color board) {
    f.extrude(Face::Front, center, slab(36, 24, 6), 3, board);
    emblem(f, center + Vec{3, 0, 0}, ticketGlyph, 26);
}

void desk(const Fixture& f) {
    counterBody(f, f.main);
    counterPanels(f, [&](Canvas& face, Rect area) {
        stripes(face, rectangle(area), 7, f.main, f.main.darker(0.16));
        icing(face, area.topPart(10), f.trim);
    });
    emblem(f, onPanel(0, 16), ticketGlyph, 27);
    counterTop(f, f.trim);
    // Balloons come from level 2 on.
    if (f.level > 1) {
        balloon(f, onCounter(-19, 14), {20, -24, 96}, f.trim);
        balloon(f, onCounter(-19, 14), {8, -16, 82}, kPink);
    }
    till(f, kSteel);
}

void kiosk(const Fixture& f) {
    f.pool(slab(kCounterDepth, counterLength(f)), f.trim);
    counterBody(f, f.main);
    // The middle of the side is derived from counterLength(), so that panel follows a longer
    // counter.
    for (const auto& [face, middle, width] :
         {std::tuple{Face::Front, onPanel(), 31}, {Face::Side, {0, counterLength(f) / 2, 19}, 22}}) {
        f.paint(face, middle, slab(width, 27, 4), kNight);
        f.neon(face, middle, slab(width, 27, 4), f.trim, 1.6);
        f.screen(face, middle, star({}, width * 0.3, width * 0.14), f.trim);
    }
    counterTop(f, f.main.lighter(0.15));
    const Vec sign{10, -15, kRoofHeight - 8};
    f.rod({onCounter(sign.y, sign.x), sign}, kSteel, 2.5);
    ticketSign(f, sign, kNight);
    // The board is 3 thick, so its front face, where the neon runs, lies at +3.
    f.neon(Face::Front, sign + Vec{3, 0, 0}, slab(36, 24, 6), f.trim, 2);
    till(f, f.main.lighter(0.25));
    f.glint(sign + Vec{3, 14, 10}, 9);
}

void hut(const Fixture& f) {
    counterBody(f, f.main);
    counterPanels(f, [&](Canvas& face, Rect area) { stripes(face, rectangle(area), 5, f.main, f.trim); });
    ticketSign(f, onPanel(0, 18), kLinen);
    counterTop(f, kLinen);
    const Vec roof{13, -15, kRoofHeight};
    f.rod({onCounter(roof.y, roof.x), roof}, kLinen, 2.2);
    parasol(f, roof, 26, f.main, f.trim);
    till(f, f.main);
    f.glint(roof + up(10), 10);
}

const Models kModels{{"ticket-desk", desk}, {"ticket-kiosk", kiosk}, {"ticket-hut", hut}};

}  // namespace
}  // namespace content
