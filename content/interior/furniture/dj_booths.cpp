/*
 * Draws six styles of DJ booth, paired with their ids in the table at the end. A booth is built
 * from the floor up: a body, a top that ends at kCounterHeight, then decks() in the middle with
 * something at either wing(). The +y end is the nearer one, so the pieces on the counter go from
 * wing(-1) through decks() to wing(1), and a later piece covers an earlier one.
 */
#include "interior/furniture/counters.h"

namespace content {
namespace {

// The deck is 3 high and the platter fills the next 1.5, so platter is the middle of the record's
// upper face, and the decal, glow and arm are all placed from it.
void turntable(const Fixture& f, double y, Color label) {
    f.box(onCounter(y, -1), {26, 27, 3}, kSteel, 2);
    const Vec platter = onCounter(y - 1, -1) + up(4.5);
    f.cylinder(platter + up(-1.5), 10.5, 1.5, kMidnight);
    f.decal(Face::Top, platter, [&](Canvas& top) {
        top.fill(disc(10), kPlastic.darker(0.4));
        for (const double from : {-70, 110}) top.stroke(arc({}, 7.5, from, from + 50), kWhite.alpha(0.5), 1.6);
        top.fill(disc(3.8), label);
    });
    if (f.lit) f.neon(Face::Top, platter, disc(10.5), label, 1);
    // The arm starts about 14 from the middle, off the record, and ends about 7.8 from it, over
    // the disc of radius 10.
    f.rod({platter + Vec{-9, 11, 1}, platter + Vec{2, 11, 1}, platter + Vec{5, 6, 1}}, kLinen, 0.8);
}

// Two turntables with a mixer between them, in front of the DJ.
void decks(const Fixture& f, Color label) {
    // Turntables 27 wide at -27 and 27 leave a gap of 4 on both sides of the 19 wide mixer. The
    // set ends at 40.5, clear of a 21 wide speaker at wing(), which begins at 45.5.
    turntable(f, -27, label);
    f.box(onCounter(0, -1), {24, 19, 5}, kPlastic, 1);
    f.decal(Face::Top, onCounter(0, -1) + up(5), [&](Canvas& top) {
        for (int i = 0; i < 3; ++i) {
            const double y = spread(i, 3, 16);
            top.stroke(line({-9, y}, {0, y}), kGrey, 0.9);
            top.fill(slab(2.4, 3.6).moved({-7 + i * 2.5, y}), kWhite);
            // The second row reads kNeon up to index 5, so the palette needs at least six colors.
            for (const int row : {0, 1})
                top.fill(circle({4 + row * 4.5, y}, 1.7), kNeon[i + 3 * row].lighter(f.lit ? 0.5 : 0));
        }
    });
    turntable(f, 27, label);
}

// The room beside the decks, at either end.
constexpr Vec wing(double side) { return onCounter(56 * side); }

void desk(const Fixture& f) {
    counterBody(f, f.main);
    f.inlay(Face::Front, onPanel(0, 18), slab(counterLength(f) - 8, 28, 3), f.main.darker(0.4));
    f.decal(Face::Front, onPanel(0, 18), [&](Canvas& face) {
        for (const double y : {-52, -27, 27, 52}) loudspeaker(face, {y, 0}, 11, f.trim);
    });
    f.shine(onPanel(0, 18), 22, f.trim);
    emblem(f, onPanel(0, 18), headphonesGlyph, 25, f.trim);
    counterStrip(f, 2, f.trim);
    counterTop(f, f.main.lighter(0.12));
    speakerBox(f, wing(-1), {18, 20, 26}, kPlastic.lighter(0.1), f.trim);
    decks(f, f.trim);
    // Heights fall from 17 to 13, so a sleeve behind shows above the one in front. The board drawn
    // next hides their lower 8.
    for (int i = 0; i < 5; ++i) f.box(wing(1) + Vec{spread(i, 5, 20), 0, 0}, {2, 17, 17 - i}, kNeon[i]);  // records
    f.box(wing(1) + Vec{11, 0, 0}, {2, 20, 8}, kTimber);
}

void ledBooth(const Fixture& f) {
    // The row's currency alone picks the royal look, which changes the colors and adds a crown and
    // a glint.
    const bool royal = f.row.text("currency") == "pop";
    const Color light = royal ? kYellow : f.trim;
    f.pool(slab(kCounterDepth + 4, counterLength(f)), light);
    counterBody(f, f.main);
    f.decal(Face::Front, onPanel(0, 18), [&](Canvas& face) {
        levelMeter(face, Rect::around({}, counterLength(f) - 12, 25), royal ? kOrange : kCyan, light, f.lit);
    });
    f.neon(Face::Side, {0, counterLength(f) / 2, 19}, star({}, 11, 5), light, 1.6);
    if (royal) emblem(f, onPanel(0, 18), crownGlyph, 32);
    counterStrip(f, 1.5, light);
    counterTop(f, royal ? f.trim : f.main.lighter(0.12));
    counterStrip(f, kPanelHeight, light);
    speakerBox(f, wing(-1), {20, 21, 32}, f.main, light);
    decks(f, royal ? kRed : light);
    speakerBox(f, wing(1), {20, 21, 32}, f.main, light);
    if (royal) f.glint(wing(-1) + Vec{10, 10, 32}, 11);
}

void coffin(const Fixture& f) {
    // The outline is 140 long whatever f.width is, which equals counterLength() for a width of
    // 148. It is widest, 21 to the front, at y -34.
    const Path lid = polygon({{-10, -70}, {10, -70}, {21, -34}, {13, 70}, {-13, 70}, {-21, -34}});
    f.pool(lid, f.main);
    f.extrude(Face::Top, {}, lid, 5, kPlastic);
    f.extrude(Face::Top, up(5), lid.scaled(0.94, 0.98), kPanelHeight - 5, f.main);
    // The side recedes towards +y, so x follows it: 19 at y -14 and about 14.7 at y 46.
    for (const double y : {-14, 46}) f.screen(Face::Front, {18 - y / 14, y, 20}, batShape().scaled(0.7), f.trim);
    skull(f, {17, 16, 10});
    // The lid is 4 thick on top of kPanelHeight, which brings it to kCounterHeight, where
    // onCounter() and wing() expect a surface.
    f.extrude(Face::Top, up(kPanelHeight), lid, 4, kPlastic.lighter(0.1));
    f.neon(Face::Top, up(kCounterHeight), lid.scaled(0.96, 0.99), f.trim, 1.3);
    candle(f, wing(-1) + Vec{-4, -5, 0}, 24);
    candle(f, wing(-1) + Vec{5, 2, 0}, 14);
    decks(f, f.trim);
    jackOLantern(f, wing(1), 14, f.trim);
}

void surfBooth(const Fixture& f) {
    bambooCounter(f, kSponge);
    f.extrude(Face::Front, onPanel(0, 17), boardShape(126, 25), 3, f.trim);
    f.decal(Face::Front, onPanel(0, 17) + Vec{3, 0, 0}, [&](Canvas& face) {
        // The stripes are 130 long on a board of 126, so the clip trims them to its rounded
        // outline.
        face.clip(boardShape(126, 25));
        face.fill(slab(130, 7), f.main);
        face.fill(slab(130, 2), kWhite);
        glyph(face, sunGlyph, {}, 22, kRed);
    });
    counterTop(f, f.main);
    bulbRow(f, onPanel(-68, 36) + Vec{3, 0, 0}, onPanel(68, 36) + Vec{3, 0, 0}, 9, f.trim);
    palmTree(f, wing(-1), 60);
    decks(f, f.trim);
    speakerBox(f, wing(1), {18, 20, 22}, kTimber, f.main);
}

void cakeBooth(const Fixture& f) {
    cakeCounter(f, kSponge, f.trim);
    counterTop(f, f.main);
    lollipop(f, wing(-1), 40, 15, f.trim, kLinen);
    decks(f, f.trim);
    for (int i = 0; i < 9; ++i) whippedCream(f, onCounter(spread(i, 9, counterLength(f)), 16), 4.5, kLinen);
    whippedCream(f, wing(1), 12, f.trim.lighter(0.4));
    // The third tier of cream starts 12 up and peaks near 18, so a berry at 15 sits over its tip.
    strawberry(f, wing(1) + up(15), 1.2);
    f.glint(wing(-1) + up(50), 11);
    f.glint(wing(1) + up(20), 8);
}

void cockpit(const Fixture& f) {
    const double length = counterLength(f);
    const Path hull = polygon({{-17, -70}, {8, -70}, {22, -40}, {22, 40}, {8, 70}, {-17, 70}}, 7);
    f.pool(hull, f.trim);
    f.extrude(Face::Top, {}, hull.scaled(0.7, 0.85), 10, kPlastic);
    f.extrude(Face::Top, up(10), hull, kCounterHeight - 10, f.main);
    f.inlay(Face::Top, onCounter(0), hull.scaled(0.84, 0.95), kNight);
    f.decal(Face::Front, {22, 0, 26},
            [&](Canvas& face) { levelMeter(face, Rect::around({}, 66, 18), f.trim, kMagenta, f.lit); });
    f.neon(Face::Top, up(12), polyline({{9, -length / 2}, {22, -38}, {22, 38}, {8, 69}, {-15, 70}}), f.trim, 2);
    // Kept as a lambda so that one hologram can be drawn before the decks and the other after
    // them.
    const auto hologram = [&](double side, Glyph shape) {
        f.lathe(wing(side), {{8, 0}, {6, 5}}, f.main);
        beam(f.canvas, f.project(wing(side) + up(4)), f.project(wing(side) + up(48)), 44, f.trim);
        f.shine(wing(side) + up(28), 22, f.trim);
        f.upright(wing(side) + up(28), [&](Canvas& c) { glyph(c, shape, {}, 28, f.trim); });
    };
    hologram(-1, planetGlyph);
    decks(f, kMagenta);
    hologram(1, noteGlyph);
}

const Models kModels{{"dj-desk", desk},      {"dj-led", ledBooth},   {"dj-coffin", coffin},
                     {"dj-surf", surfBooth}, {"dj-cake", cakeBooth}, {"dj-cockpit", cockpit}};

}  // namespace
}  // namespace content
