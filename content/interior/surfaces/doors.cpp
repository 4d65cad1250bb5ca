// Doors: two leaves that slide apart, in a frame that hides the edges of the hole in the wall.
#include "interior/surfaces/surface.h"
#include "kit/glyphs.h"
#include "kit/lights.h"

namespace content {
namespace {

// Draws four doors with one shared builder. Each door function hands doorway() a frame colour, a
// corner rounding and a drawing of one leaf. doorway() paints the mat, the two leaves and then the
// frame, and the door adds its crest and lights on top. Later paint covers earlier paint, so the
// calls run from the wall outwards. Measures are those of a Front face with its origin on the
// sill: the opening spans x -38 to 38 and y -176 to 0, where a negative y is above the floor.
constexpr Rect kDoorway{-kDoorwayWidth / 2, -kDoorwayHeight, kDoorwayWidth, kDoorwayHeight};
constexpr Rect kLeaf = kDoorway.rightPart(kDoorwayWidth / 2);
// Reaches 8 past the opening on either side and 10 above it, up to 186. The crest is 38 high and
// centred at 207, so it begins at 188, just clear of the frame.
constexpr Rect kFrame{-46, -kDoorwayHeight - 10, 92, kDoorwayHeight + 10};
constexpr double kFrameDepth = 4;
constexpr double kCrestHeight = 207;

// Up one side of an opening, over its top and down the other side.
Path portal(Rect opening, double rounding) {
    // Left open at the bottom, so it can serve as a tube of light or go on into a frame's outline.
    // The rounding may be at most half the opening's width.
    return Path()
        .moveTo(opening.at(0, 1))
        .arcTo(opening.at(0, 0) + Point{rounding, rounding}, rounding, 180, 270)
        .arcTo(opening.at(1, 0) + Point{-rounding, rounding}, rounding, 270, 360)
        .lineTo(opening.at(1, 1));
}

// `leaf` draws the right one, into kLeaf.
void doorway(const Fixture& fixture, Color frameColor, double rounding, const Drawing& leaf) {
    const Vec sill = onWall(fixture, 0);
    // On Top x leads away from the wall and y runs along it: the mat is as wide as the doorway and
    // reaches 40 out.
    const Path mat = rounded({0, kDoorway.x, 40, kDoorwayWidth}, 3);
    fixture.inlay(Face::Top, sill, mat, rgb(0xB3244F));
    fixture.decal(Face::Top, sill, [&](Canvas& ground) {
        ground.stroke(rounded(mat.bounds().inset(5), 2), kGold.alpha(0.8), 1.6);
        if (fixture.back) ground.fill(mat, across(kYellow.alpha(0.6), kYellow.alpha(0)));
    });

    fixture.decal(Face::Front, sill, [&](Canvas& canvas) {
        canvas.clip(rectangle(kDoorway));
        canvas.fill(rectangle(kDoorway), downward(fixture.trim.alpha(0.05), kYellow.alpha(0.3)));
        // The scale of -1 mirrors the left leaf. It comes before the shift, so both leaves slide
        // outwards. With `back` set the shift is 38 - 8 = 30, which leaves a strip of 8 in view on
        // each side.
        for (const double side : {-1, 1}) {
            const auto scope = canvas.scope();
            canvas.scale(side, 1);
            canvas.translate({fixture.back ? kLeaf.w - 8 : 0, 0});
            canvas.outlined(rectangle(kLeaf), downward(fixture.main.lighter(0.1), fixture.main.darker(0.15)),
                            fixture.main.darker(0.6), 1);
            // A shape centred on x = 0 loses its left half here, and the mirrored leaf supplies
            // it.
            canvas.clip(rectangle(kLeaf));
            leaf(canvas);
        }
    });

    // One outline, round the opening and back along the outer edge. Its opening is 1 smaller than
    // the hole at the sides and the top, so it covers the hole's edge, and it must be painted
    // after the leaves.
    Path frame = portal(kDoorway.inset(1, 0).moved(0, 1), rounding);
    frame.lineTo(kFrame.at(1, 1)).lineTo(kFrame.at(1, 0)).lineTo(kFrame.at(0, 0)).lineTo(kFrame.at(0, 1)).close();
    fixture.extrude(Face::Front, sill, frame, kFrameDepth, frameColor);
}

void handle(Canvas& canvas, Color color) {
    canvas.outlined(pill({4, -92, 4, 30}), shaded(color), color.darker(0.6), 1);
}

void crest(const Fixture& fixture, Glyph emblem, Color plate, Color tint) {
    fixture.extrude(Face::Front, onWall(fixture, kCrestHeight), slab(62, 38, 12), kFrameDepth, plate);
    // Lies at the plate's depth, on its front. At depth 0 the emblem would be shifted against the
    // plate.
    fixture.decal(Face::Front, onWall(fixture, kCrestHeight, kFrameDepth), [&](Canvas& canvas) {
        glyph(canvas, emblem, {}, 34, tint);
        for (const double x : {-22, 22}) canvas.fill(star({x, 0}, 5, 2, 4), tint);
    });
}

void panelDoor(const Fixture& fixture) {
    doorway(fixture, fixture.main.darker(0.25), 2, [&](Canvas& canvas) {
        const Path pane = rounded({10, -158, 20, 58}, 9);
        canvas.outlined(pane, downward(kViolet.lighter(0.3), kPink.lighter(0.4)), fixture.trim, 2);
        canvas.outlined(rounded({10, -56, 20, 40}, 2), fixture.main.darker(0.16), fixture.main.darker(0.36), 1.2);
        handle(canvas, fixture.trim);
    });
    crest(fixture, noteGlyph, fixture.main.darker(0.4), fixture.trim);
}

void neonDoor(const Fixture& fixture) {
    doorway(fixture, fixture.main.darker(0.2), 14, [&](Canvas& canvas) {
        canvas.outlined(circle({0, -118}, 22), downward(fixture.trim.darker(0.6), fixture.trim),
                        fixture.trim.lighter(0.6), 2);
        for (const double y : {-58, -42, -26}) canvas.stroke(line({0, y}, {28, y - 14}), fixture.trim.alpha(0.7), 4);
        canvas.stroke(line(kLeaf.at(0, 0), kLeaf.at(0, 1)), fixture.main.darker(0.6), 1.6);
    });
    // Runs 3 outside the hole, at x -41 and 41, on the front of the frame's posts, which span 37
    // to 46.
    fixture.neon(Face::Front, onWall(fixture, 0, kFrameDepth), portal(kDoorway.inset(-3), 17), fixture.trim, 3.4);
    crest(fixture, boltGlyph, kNight, fixture.trim);
    fixture.neon(Face::Front, onWall(fixture, kCrestHeight, kFrameDepth), slab(62, 38, 12), fixture.trim);
}

void archDoor(const Fixture& fixture) {
    // A rounding of 38 - 1 = 37 is half of the frame's opening, 74 wide, so its top becomes a
    // semicircle.
    doorway(fixture, fixture.main.mixed(fixture.trim, 0.7), kLeaf.w - 1, [&](Canvas& canvas) {
        for (const double x : {13, 26}) canvas.stroke(line({x, kLeaf.y}, {x, 0}), fixture.main.darker(0.35), 1.4);
        for (const double y : {-128, -36}) {
            // Would end at x = 45, past the leaf's 38, so the clip cuts the strap off straight at
            // the outer edge.
            canvas.outlined(pill({5, y, 40, 7}), shaded(fixture.trim), fixture.trim.darker(0.6), 1);
        }
        canvas.outlined(ring({12, -80}, 8, 5), shaded(fixture.trim.lighter(0.2)), fixture.trim.darker(0.6), 1);
    });
    crest(fixture, crownGlyph, fixture.main.darker(0.2), fixture.trim.lighter(0.2));
    // Six bulbs a side, at heights 22 to 177, below the frame's top at 186. 42 is midway between
    // the hole's edge at 38 and the frame's at 46.
    for (int height = 22; height < kFrame.h; height += 31) {
        for (const double y : {-42, 42})
            fixture.bulb(onWall(fixture, height, kFrameDepth) + Vec{0, y, 0}, 3.4, fixture.trim);
    }
}

void chocolateDoor(const Fixture& fixture) {
    doorway(fixture, fixture.trim, 22, [&](Canvas& canvas) {
        for (int row = 0; row < 5; ++row) {
            canvas.outlined(rounded(kLeaf.cell(0, 1, row, 5).inset(5), 3), shaded(fixture.main),
                            fixture.main.darker(0.4), 1.6);
        }
        canvas.outlined(heart({9, -80}, 15), shaded(fixture.trim), fixture.trim.darker(0.5), 1);
    });
    fixture.decal(Face::Front, onWall(fixture, 0, kFrameDepth), [](Canvas& canvas) {
        // Ten stripes a side, from y -10 to -172. The last one rises to -178, still below the
        // frame's top edge.
        for (int y = -10; y > kFrame.y + 8; y -= 18) {
            for (const double x : {-44, 39}) canvas.stroke(line({x, y}, {x + 5, y - 6}), kWhite, 3.5);
        }
    });
    crest(fixture, heartGlyph, kCream, fixture.trim);
}

const Models kModels{
    {"door-panel", panelDoor}, {"door-neon", neonDoor}, {"door-arch", archDoor}, {"door-chocolate", chocolateDoor}};

}  // namespace
}  // namespace content
