// All that lies flat. Shapes here are in tiles.
#include "kit/lights.h"
#include "kit/random.h"
#include "street/district.h"

namespace content {
namespace {

constexpr Color kRoadPaint = rgb(0xB9B4DC);
constexpr double kKerbWidth = 0.22;

Rect between(double left, double top, double right, double bottom) { return {left, top, right - left, bottom - top}; }

// The block is the same on both sides of its diagonal, so one side is drawn twice.
void onBothSides(Canvas& ground, const Drawing& draw) {
    // The scope opens after the first drawing, so only the second is turned. The quarter turn and
    // the flip together swap x and y: a shape at (38, 10) lands at (10, 38).
    draw(ground);
    const auto scope = ground.scope();
    ground.rotate(90);
    ground.scale(1, -1);
    draw(ground);
}

// Rows start at a whole multiple of stone.y, and the clip trims them to the area. For stones 2
// high and a box from y 13, the first row is 6 and lies at 12. The row is truncated towards zero,
// so an area must not start at a negative y. The fixed seed repeats the same shades on each run.
void pave(Canvas& ground, const Path& area, Color color, Point stone) {
    const auto inside = ground.scope();
    const Rect box = area.bounds();
    Random random(1);
    ground.clip(area);
    // Shows through as the joints, because each stone is inset.
    ground.fill(color.darker(0.2));
    for (int row = box.y / stone.y; row * stone.y < box.bottom(); ++row) {
        // Long stones are staggered in a cycle of three rows: planks of 3 tiles shift by 0, 1 and
        // 2 tiles.
        const double shift = stone.x > stone.y ? row % 3 * stone.x / 3 : 0;
        for (double x = std::floor(box.x) - shift; x < box.right(); x += stone.x) {
            ground.fill(rectangle(Rect{x, row * stone.y, stone.x, stone.y}.inset(0.022)),
                        color.darker(random.between(0, 0.09)));
        }
    }
}

// A raised area: the kerb's face shows on its two near sides.
void pavement(Canvas& ground, const District& district, Rect area) {
    const Path outline = rounded(area, 1.2);
    const bool boardwalk = district.foreground == Foreground::Sea;
    const double drop = district.foreground == Foreground::Canal ? 0.6 : 0.18;
    // From the bottom up: shadow, face, kerb top, paving. The paving is inset by kKerbWidth, which
    // leaves a rim of the lighter top in view.
    ground.fill(outline.moved({drop + 0.12, drop + 0.12}), kMidnight.alpha(0.3));
    ground.fill(outline.moved({drop, drop}), district.pavement.darker(0.42));
    ground.fill(outline, district.pavement.lighter(0.16));
    pave(ground, rounded(area.inset(kKerbWidth), 1), district.pavement, boardwalk ? Point{3, 0.4} : Point{1, 1});
}

void lawn(Canvas& ground, const District& district, Rect area) {
    ground.outlined(rounded(area, 0.7), district.lawn, district.pavement.lighter(0.14), 0.14);
    Random random(2);
    // Two tufts for each square tile: the lawn of 3.6 by 8.5 tiles in lot() gets 62. Centres keep
    // 0.4 from the edge and radii stay within 0.2, so no tuft spills over. The area must be more
    // than 0.8 wide and high.
    for (int i = 0; i < area.w * area.h * 2; ++i) {
        const Point at =
            area.inset(0.4).at(0, 0) + Point{random.between(0, area.w - 0.8), random.between(0, area.h - 0.8)};
        ground.fill(circle(at, random.between(0.05, 0.2)), district.lawn.lighter(0.06));
    }
}

void roadMarkings(Canvas& ground) {
    constexpr double kMiddle = (kNearKerb + kFarKerb) / 2;
    // The double line breaks off before the crossing and resumes past the junction, which stays
    // bare.
    for (const double x : {kMiddle - 0.14, kMiddle + 0.06}) {
        ground.fill(rectangle({x, 0, 0.08, kLotEnd - 0.6}) + rectangle({x, kParkStart + 1, 0.08, kBeyond}),
                    kGold.alpha(0.5));
    }
    for (double x = kNearKerb + 0.55; x < kFarKerb - 0.5; x += 0.85) {
        ground.fill(rectangle({x, kLotEnd + 0.7, 0.46, 2.4}), kRoadPaint.alpha(0.55));
    }
    ground.fill(rectangle(between(kNearKerb + 0.4, kLotEnd - 0.2, kMiddle - 0.3, kLotEnd)), kRoadPaint.alpha(0.55));
    const Path arrow = svg("M-.08 -1.6 H.08 V-.2 H.3 L0 .7 L-.3 -.2 H-.08 Z");
    ground.fill(arrow.moved({kMiddle - 1.3, kLotEnd - 1.6}), kRoadPaint.alpha(0.4));
    ground.outlined(circle({kMiddle + 0.6, kMiddle - 1.2}, 0.4), kWhite.alpha(0.04), kMidnight.alpha(0.3), 0.06);
}

// Level streaks of light on water.
void ripples(Canvas& ground, double from, Color color) {
    Random random(4);
    for (int i = 0; i < 900; ++i) {
        // Keeping the points where either coordinate passes `from` gives the L shape of the water.
        // With `from` at 35.2, about 64 percent of the 900 remain.
        const Point at{random.between(10, 52), random.between(10, 52)};
        const Point half = Point{1, -1} * random.between(0.08, 0.32);
        if (std::max(at.x, at.y) > from)
            ground.stroke(line(at - half, at + half), color.alpha(random.between(0.08, 0.3)), 0.08);
    }
}

// The outline of the beach, `reach` tiles from the map's corner.
Path shoreline(double reach) {
    std::vector<Point> points{{0, 0}};
    const auto wavy = [&](double along) {
        return reach + 0.3 * std::sin(along * 1.1) + 0.2 * std::sin(along * 0.47 + reach);
    };
    // One arm runs out with a wavy x, the other comes back with a wavy y. For a reach of 39.2 the
    // first ends at 37 and the second starts at 36, which cuts off the corner between them.
    for (int along = 0; along < reach - 2; ++along) points.emplace_back(wavy(along), along);
    for (int along = reach - 3; along >= 0; --along) points.emplace_back(along, wavy(along));
    return polygon(points, 0.5);
}

void seashore(Canvas& ground, const District& district) {
    constexpr double kShore = 39.2;
    ground.fill(district.road.darker(0.3));
    // The largest shape goes first. The translucent layers add up, so the water grows lighter in
    // steps towards the beach.
    for (const double depth : {6.0, 4.0, 2.4, 1.2})
        ground.fill(shoreline(kShore + depth), kMint.mixed(district.road, 0.55).alpha(0.22));
    ripples(ground, kShore + 1, kCyan.lighter(0.6));
    ground.stroke(shoreline(kShore + 1.2), kWhite.alpha(0.22), 0.1);
    ground.outlined(shoreline(kShore), district.lawn.darker(0.2), kWhite.alpha(0.55), 0.22);
    ground.fill(shoreline(kShore - 0.7), district.lawn);
}

void farSide(Canvas& ground, const District& district) {
    if (district.foreground == Foreground::Canal) {
        // Covers both arms by itself, so it is not mirrored as the road markings are.
        ripples(ground, kNearKerb, district.lamplight);
    } else {
        onBothSides(ground, roadMarkings);
    }
    onBothSides(ground, [&](Canvas& side) {
        // Drawn after the water or the road, to hide what they put beyond the far kerb. It ends at
        // kNearKerb, so the junction stays open.
        pavement(side, district, between(kFarKerb, 0, kBeyond, kNearKerb));
        lawn(side, district, between(kParkStart, 16, 52, kNearKerb - 1.6));
    });
}

// What a small club leaves free: a car park on the left and a garden on the right.
void lot(Canvas& ground, const District& district) {
    pave(ground, rectangle(between(kLotStart, kLotStart, kLotEnd, kLotEnd)), district.pavement.darker(0.16), {2, 2});
    const Rect carPark = between(23.5, kLotStart + 0.4, kLotEnd - 0.4, 22.2);
    ground.outlined(rounded(carPark, 0.4), district.pavement.darker(0.5), district.pavement.lighter(0.1), 0.12);
    // Five lines bound four bays of 2 tiles. The first two lie at 13.75 and 15.75, so the car that
    // street.cpp parks at 14.8 stands midway between them.
    for (int bay = 0; bay <= 4; ++bay) {
        ground.fill(rectangle({26.6, carPark.y + 0.35 + 2 * bay, 3.6, 0.08}), kRoadPaint.alpha(0.5));
    }
    lawn(ground, district, between(kLotStart + 0.5, 22, 17.1, kLotEnd - 0.5));
    lawn(ground, district, between(kLotStart + 0.5, kLotStart + 0.5, 21.5, 20));
}

}  // namespace

void drawGround(const Scene& scene, const District& district) {
    scene.canvas.fill(district.road);
    scene.decal(Face::Top, {}, [&](Canvas& ground) {
        ground.scale(kTile);
        if (district.foreground == Foreground::Sea) {
            seashore(ground, district);
        } else {
            farSide(ground, district);
        }
        // Must follow the far side, since it covers the inner part of the beach and casts its
        // shadow on the road.
        pavement(ground, district, between(0, 0, kNearKerb, kNearKerb));
        lot(ground, district);
        // The club's own light spills onto the pavement at its corner.
        halo(ground, {kLotEnd - 2, kLotEnd - 2}, 10, kMagenta.alpha(0.2));
    });
}

}  // namespace content
