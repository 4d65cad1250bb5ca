/*
 * Draws flat floor coverings, sized to the fixture's depth and width less a margin. Most models
 * pick an outline and hand it to a shared step that extrudes a thin slab and then paints a pattern
 * clipped to that outline. Fringed models stroke their threads first, so the slab hides the middle
 * of them. The glowing ring paints straight on the floor, and the mat extrudes its own three pads.
 * A table at the end ties model names to the drawing functions.
 */
#include "interior/furniture/parts.h"

namespace content {
namespace {

// Depth runs along x and width along y. The margin of 10 leaves 5 on each side, of which the
// fringes use 4.
Rect rugArea(const Fixture& f) { return Rect::around({}, f.depth - 10, f.width - 10); }
double rugRadius(const Fixture& f) { return rugArea(f).shorterSide() / 2; }

void lay(const Fixture& f, const Path& shape, const Drawing& pattern) {
    // Starting 1.5 below the floor with a thickness of 1.5 puts the top at height 0, where the
    // decal is painted.
    f.extrude(Face::Top, up(-1.5), shape, 1.5, f.main);
    f.decal(Face::Top, {}, [&](Canvas& top) {
        top.clip(shape);
        pattern(top);
    });
}

void fringes(const Fixture& f) {
    const Rect area = rugArea(f);
    Path threads;
    // Each thread is one line across the whole rug, so this has to run before the slab is laid.
    for (double x = area.x + 2; x < area.right(); x += 4) threads += line({x, area.y - 4}, {x, area.bottom() + 4});
    f.canvas.stroke(f.project(Face::Top, {}, threads), f.trim, 1.3);
}

void roundRug(const Fixture& f) {
    const double radius = rugRadius(f);
    lay(f, disc(radius), [&](Canvas& top) {
        top.stroke(disc(radius - 4) + disc(radius - 15), f.trim, 2);
        // 20 dots at 18 degree steps close the circle; 9.5 is midway between the two border rings
        // at 4 and 15.
        for (int i = 0; i < 20; ++i) top.fill(circle(polar(radius - 9.5, i * 18), 2), kPink);
        top.outlined(star({}, radius - 19, radius - 30, 8, 3), kPink, f.trim, 1.2);
        top.fill(disc(6), f.trim);
    });
}

void lightRing(const Fixture& f) {
    const double radius = rugRadius(f) - 3;
    f.paint(Face::Top, {}, disc(radius), radial({}, radius, kMidnight.alpha(0.75), f.trim.darker(0.5).alpha(0.85)));
    f.neon(Face::Top, {}, disc(radius), f.main, 3);
    f.neon(Face::Top, {}, disc(radius - 14), f.trim.lighter(0.15), 2);
    f.neon(Face::Top, {}, star({}, radius - 17, radius * 0.3).rotated(-45), f.main, 2);
    for (int i = 0; i < 16; ++i) f.paint(Face::Top, around(radius - 7, i * 22.5), twinkle({}, 4), f.main.lighter(0.6));
}

void plaidRug(const Fixture& f) {
    const Rect area = rugArea(f);
    fringes(f);
    lay(f, rectangle(area), [&](Canvas& top) {
        for (double x = area.x + 10; x < area.right(); x += 22)
            top.fill(slab(9, area.h).moved({x, 0}), f.trim.alpha(0.4));
        for (double y = area.y + 12; y < area.bottom(); y += 22) {
            // Bands are 9 wide and 22 apart, so the thin line at 11 runs along the middle of each
            // gap.
            top.fill(slab(area.w, 9).moved({0, y}), f.trim.alpha(0.4));
            top.fill(slab(area.w, 1.2).moved({0, y + 11}), kInk.alpha(0.35));
        }
    });
}

void gymMat(const Fixture& f) {
    const Rect area = rugArea(f);
    // Height -3 plus a thickness of 4 puts the top at 1, the level at which the markings are
    // painted.
    for (int i = 0; i < 3; ++i) f.extrude(Face::Top, up(-3), rounded(area.cell(i, 3), 4), 4, f.main);
    f.paint(Face::Top, up(1), ring({}, 19, 16) + (rounded(area.inset(6), 3) - rounded(area.inset(8), 2)), f.trim);
}

void towel(const Fixture& f) {
    fringes(f);
    lay(f, rectangle(rugArea(f)), [&](Canvas& top) {
        // The quarter turn swaps the axes, hence the height passed as the width below.
        top.rotate(90);
        stripes(top, slab(rugArea(f).h, rugArea(f).w), 9, f.main, f.trim);
        glyph(top, sunGlyph, {}, 28);
    });
}

void swirlRug(const Fixture& f) {
    const double radius = rugRadius(f);
    lay(f, disc(radius), [&](Canvas& top) { swirl(top, radius - 3, f.main, f.trim); });
}

void starCarpet(const Fixture& f) {
    const Rect area = rugArea(f);
    fringes(f);
    lay(f, rectangle(area), [&](Canvas& top) {
        top.fill(rectangle(area), radial({}, area.w * 0.6, f.main.lighter(0.12), f.main.darker(0.2)));
        top.stroke(rectangle(area.inset(5)), f.trim, 3);
        top.stroke(rounded(area.inset(12), 12) + disc(42), f.trim, 1.2);
        top.outlined(star({}, 38, 16).rotated(-45), shaded(f.trim), f.trim.lighter(0.6), 1);
        for (int i = 0; i < 4; ++i) top.fill(twinkle(polar(60, 45 + i * 90), 9), f.trim);
    });
    f.glint({-14, -14, 0}, 14);
    // The twinkle at 45 degrees and distance 60 lies near (42, 42), so this glint falls on the
    // nearest one.
    f.glint({42, 42, 0}, 9);
}

const Models kModels{{"rug-round", roundRug}, {"rug-ring", lightRing}, {"rug-plaid", plaidRug}, {"rug-mat", gymMat},
                     {"rug-stripes", towel},  {"rug-swirl", swirlRug}, {"rug-star", starCarpet}};

}  // namespace
}  // namespace content
