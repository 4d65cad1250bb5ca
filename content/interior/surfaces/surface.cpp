#include "interior/surfaces/surface.h"

#include "base/text.h"
#include "kit/pixels.h"

namespace content {
namespace {

// The game draws tiles and walls unsmoothed. Hard edges that overlap a little then leave no seam at any zoom.
constexpr double kOverlap = 1;

constexpr double kFloorThickness = 5;
constexpr Color kFloorEdge = rgb(0x7466BE);  // sets a dark floor off from the pavement
constexpr Color kWallTop = rgb(0x8F82D6);
constexpr Color kWallEnd = rgb(0x3A2D78);
constexpr int kCornerPostFrame = 4086;

void clipHard(Canvas& canvas, const Path& area) {
    cairo_set_antialias(canvas.cairo(), CAIRO_ANTIALIAS_NONE);
    canvas.clip(area);
    cairo_set_antialias(canvas.cairo(), CAIRO_ANTIALIAS_DEFAULT);
}

void fillHard(const Scene& scene, Face face, Vec origin, Rect area, const Drawing& draw) {
    const auto scope = scene.canvas.scope();
    clipHard(scene.canvas, scene.project(face, origin, rectangle(area)));
    scene.decal(face, origin, draw);
}

Drawing plain(const Paint& paint) {
    return [paint](Canvas& plane) { plane.fill(paint); };
}

// Covers the plane with copies of a pattern that is one tile wide.
Drawing repeated(const Drawing& pattern, double height) {
    return [=](Canvas& plane) {
        constexpr int kFineness = 2;
        Canvas swatch(kTile * kFineness, height * kFineness);
        swatch.scale(kFineness);
        pattern(swatch);
        plane.scale(1.0 / kFineness);
        cairo_set_source_surface(plane.cairo(), swatch.surface(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(plane.cairo()), CAIRO_EXTEND_REPEAT);
        cairo_paint(plane.cairo());
    };
}

// Inner walls stand on the tiles behind the floor, outer ones on the tiles before it.
bool isOutside(const Fixture& fixture) {
    const Kind kind = kindOf(fixture.row);
    return kind == Kind::Door || kind == Kind::OuterWall || kind == Kind::OuterWallItem;
}

// `foot` is the face's lower left corner. The next section covers this one's end.
void wallBlock(const Scene& scene, Vec foot, const Drawing& face) {
    const Vec corner = foot + up(kWallHeight);
    const double length = kTile + kOverlap;
    fillHard(scene, Face::Top, corner, {-kWallThickness, -kOverlap, kWallThickness, length}, plain(kWallTop));
    fillHard(scene, Face::Side, corner + Vec{0, kTile, 0}, {0, 0, kWallThickness, kWallHeight}, plain(kWallEnd));
    fillHard(scene, Face::Front, corner, {-kOverlap, 0, length, kWallHeight}, face);
}

// A mask lies over the middle of an outer wall's picture, so it is cropped as that is.
void makeDoorMask(int section) {
    Canvas room(4 * kTile, 2 * kWallHeight + 4 * kTile);
    const Scene scene(room);
    room.translate(room.center());
    wallBlock(scene, {}, plain(kWhite));
    const Rect crop = evenSized(drawnArea(room.surface()));

    picture(base::format("doormasking%d.png", section), crop.w, crop.h, [&](Canvas& mask) {
        mask.fill(kWhite);
        mask.translate(room.center() - crop.at(0, 0));
        mask.blend(Blend::Erase);
        const Rect doorway{-kDoorwayWidth / 2, -kDoorwayHeight, kDoorwayWidth, kWallHeight};
        fillHard(Scene(mask), Face::Front, {0, section == 0 ? kTile : 0, 0}, doorway, plain(kBlack));
    });
}

// Closes the notch between the tops of the two inner walls, and shades the corner below it.
void drawCornerPost(Canvas& canvas) {
    constexpr Point kNotchFromMiddle{-1, -2};
    const Scene scene(canvas);
    canvas.translate(canvas.center() + kNotchFromMiddle);
    scene.paint(Face::Top, {}, slab(kWallThickness + kOverlap, kWallThickness + kOverlap), kWallTop);
    const Vec corner{kWallThickness / 2, kWallThickness / 2, 0};
    const Color shade = kMidnight.alpha(0.36);
    scene.paint(Face::Front, corner, rectangle({0, 0, 36, kWallHeight}), across(shade, shade.alpha(0)));
    scene.paint(Face::Side, corner, rectangle({-16, 0, 16, kWallHeight}), across(shade.alpha(0), shade.alpha(0.4)));
}

void makeWallFittings() {
    makeDoorMask(0);
    makeDoorMask(1);
    frame(kCornerPostFrame, 2 * kTile, 2 * (kWallHeight + kTile / 2), drawCornerPost);
}

const Job kJob(makeWallFittings);

}  // namespace

void floorTile(const Fixture& fixture, const Drawing& pattern) {
    const Vec corner{-kTile / 2, -kTile / 2, 0};
    const Rect square{-kOverlap, -kOverlap, kTile + kOverlap, kTile + kOverlap};
    const Rect edge{0, -kOverlap, kTile, kFloorThickness + kOverlap};
    fillHard(fixture, Face::Front, corner + Vec{kTile, 0, 0}, edge, plain(kFloorEdge));
    fillHard(fixture, Face::Side, corner + Vec{kTile, kTile, 0}, edge, plain(kFloorEdge));
    fillHard(fixture, Face::Top, corner, square, repeated(pattern, kTile));
}

void wallSection(const Fixture& fixture, const Drawing& pattern) {
    const Vec foot = onWall(fixture, 0) + Vec{0, -kTile / 2, 0};
    if (!isOutside(fixture)) {
        constexpr double kShadowReach = 14;
        const Paint shadow = linear({}, {0, kShadowReach}, {{0, kMidnight.alpha(0.5)}, {1, kMidnight.alpha(0)}});
        fillHard(fixture, Face::Front, foot, {0, 0, kTile, kShadowReach}, plain(shadow));
    }
    wallBlock(fixture, foot, repeated(pattern, kWallHeight));
}

Vec onWall(const Fixture& fixture, double height, double out) {
    return {(isOutside(fixture) ? -kTile : kTile) / 2 + out, 0, height};
}

}  // namespace content
