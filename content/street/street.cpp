/*
 * Makes the street pictures for all rows of the skins table, together with their shop icons and
 * two corner overlays. For one scene, drawStreet() lays down the ground, the houses, the props,
 * the weather and a dark edge in that order, each over the last. The props are first gathered as a
 * list of drawing functions and places in tiles, then sorted from far to near and drawn. Ground,
 * houses and props share an origin on the map, while puddles and weather are scattered in plain
 * picture coordinates. Random numbers have fixed seeds, so a rerun gives the same pictures.
 */
#include "street/street.h"

#include "figures/metrics.h"
#include "kit/kit.h"
#include "street/props.h"
#include "tables/table.h"

namespace content {
namespace {

constexpr double kCenterBelowOrigin = 1074;  // the game centres the picture this far below the map's first tile
constexpr Rect kPicture{0, 0, kStreetWidth, kStreetHeight};

enum class Along { X, Y };

// The default suits props that lie along x. Those along y are the same drawing mirrored from left
// to right in drawProps().
struct Placed {
    void (*draw)(const Prop&);
    double x, y;  // in tiles
    Along along = Along::X;
};

using Props = std::vector<Placed>;

// Give the place on the arm that runs along y: (37.2, 20.5) also yields (20.5, 37.2). A place with
// x equal to y would be drawn twice.
void addOnBothSides(Props& props, void (*draw)(const Prop&), double x, double y) {
    props.push_back({draw, x, y, Along::Y});
    props.push_back({draw, y, x, Along::X});
}

Props propsOnLot(const District& district) {
    Props props = {
        {parkedCar, 28.4, 14.8},  {parkedCar, 28.4, 18.8}, {snackStall, 18.9, 29.5}, {tree, 14.8, 23.4},
        {tree, 14.6, 27.2},       {tree, 16.4, 24.9},      {tree, 20.2, 14.6},       {tree, 14.6, 14.8},
        {tree, 14.6, 18.6},       {bench, 15, 29.6},       {streetLamp, 22.6, 14},   {streetLamp, 19, 22.4},
        {streetLamp, 30.6, 19.8},
    };
    props.push_back({district.weather == Weather::Snow ? snowman : fountain, 17.8, 17.2});
    addOnBothSides(props, streetLamp, 30.6, 12.6);
    return props;
}

// People are always drawn over the street, so what stands before their lanes must be too low or too far to hide them.
void addForeground(Props& props, const District& district) {
    // Five planters on each side, at 14, 18, 22, 26 and 30.
    for (double y = 14; y < kLotEnd; y += 4) addOnBothSides(props, planter, kNearKerb - 0.45, y);
    if (district.foreground == Foreground::Sea) {
        for (const double y : {20.5, 26.5, 32.5}) addOnBothSides(props, parasol, 37.2, y);
        props.insert(props.end(), {{boat, 42.4, 28, Along::Y}, {boat, 30, 43}});
        // The sea has no far pavement, so the lamps, trees and benches below are left out.
        return;
    }
    if (district.foreground == Foreground::Canal) {
        // The remainder runs 0, 2, 1 and repeats, so x takes the values 36.9, 39.7 and 38.3, all
        // between the kerbs, and the lanterns seem strewn.
        for (int i = 0; i < 8; ++i) addOnBothSides(props, floatingLantern, 36.9 + i * 5 % 3 * 1.4, 17 + 2.7 * i);
        props.insert(props.end(), {{boat, 38.4, 26.4, Along::Y}, {boat, 29.2, 38.2}});
    } else {
        props.insert(
            props.end(),
            {{taxi, 36.6, 26.6, Along::Y}, {parkedCar, 36.4, 19, Along::Y}, {parkedCar, 22, 36.4}, {taxi, 27.6, 39.3}});
    }
    for (const double y : {24.5, 33.6}) addOnBothSides(props, streetLamp, kFarKerb + 0.7, y);
    for (const double y : {24.0, 27.5, 31.4}) addOnBothSides(props, tree, kParkStart + 1.4, y);
    addOnBothSides(props, district.weather == Weather::Snow ? snowman : bench, kParkStart - 0.6, 30.4);
    addOnBothSides(props, tree, kParkStart + 4.4, 28.6);
}

void drawProps(const Scene& scene, const District& district) {
    Props props = propsOnLot(district);
    addForeground(props, district);
    // A larger x + y is nearer to the viewer and must be drawn later. Mirrored pairs have equal
    // sums, and the stable sort keeps them in the order of the list.
    std::ranges::stable_sort(props, {}, [](const Placed& prop) { return prop.x + prop.y; });
    for (int i = 0; i < base::countOf(props); ++i) {
        scene.upright(tiles(props[i].x, props[i].y), [&](Canvas& canvas) {
            if (props[i].along == Along::Y) canvas.scale(-1, 1);
            // The index after sorting is the variant, so a prop added to the list changes the
            // colours and shapes of those that come after it.
            props[i].draw(Prop(canvas, district, i));
        });
    }
}

void scatter(int count, const std::function<void(Point, Random&)>& draw) {
    // The count is also the seed, so changing it moves everything and not just the last few. The
    // callback goes on with the same sequence.
    Random random(count);
    for (int i = 0; i < count; ++i) draw({random.between(0, kStreetWidth), random.between(0, kStreetHeight)}, random);
}

void drawPuddles(Canvas& canvas) {
    scatter(110, [&](Point at, Random& random) {
        const double radius = random.between(24, 64);
        const Color neon = random.pick(kNeon).mixed(kCyan, 0.3);
        const Path puddle =
            ellipse(at, radius, radius * 0.4) + ellipse(at + Point{0.6, 0.2} * radius, radius * 0.7, radius * 0.3);
        canvas.fill(puddle, downward(neon.alpha(0.05), neon.alpha(0.22)));
        canvas.stroke(ellipse(at, radius * 0.3, radius * 0.13), kWhite.alpha(0.2), 1.2);
    });
}

void drawWeather(Canvas& canvas, const District& district) {
    if (district.weather == Weather::Clear) return;
    scatter(900, [&](Point at, Random& random) {
        const double size = random.between(0.5, 1);
        if (district.weather == Weather::Rain) {
            canvas.stroke(line(at, at + Point{-8, 36} * size), district.lamplight.alpha(0.22), 1.4);
        } else if (district.weather == Weather::Snow) {
            halo(canvas, at, 7 * size, kWhite.alpha(0.9));
        } else {
            // Petals take the second branch. Both kinds use the foliage colours, so they match the
            // trees.
            const Path scrap =
                district.weather == Weather::Leaves ? star(at, 8 * size, 4 * size) : ellipse(at, 5 * size, 3 * size);
            const Color color = random.pick(district.foliage).lighter(0.12).alpha(0.75);
            canvas.fill(scrap.rotated(random.between(0, 180), at).scaled(1, 0.7, at), color);
        }
    });
}

// Tree tops that are nearer than the street, for the screen's lower left corner.
void drawNearTrees(Canvas& canvas) {
    Random random(7);
    const Color leaves = rgb(0x24305E);
    foliage(canvas, {24, 156}, 96, leaves, random);
    foliage(canvas, {216, 232}, 84, leaves, random);
    foliage(canvas, {104, 204}, 100, leaves.darker(0.2), random);
    for (int i = 0; i < 9; ++i) {
        // The origin is the canvas's top left corner, so negative heights bring the lights down
        // into the picture. The string dips most at the fourth bulb.
        Scene(canvas).bulb({0, 8 + 30 * i, 1.2 * i * i - 7 * i - 104}, 4, kNeon[i % kNeon.size()]);
    }
}

// For the shop: the square behind the club.
void drawSkinIcon(Canvas& canvas, const Canvas& street) {
    const Path window = rounded(canvas.bounds().inset(3), 16);
    // Stroked before the clip, so the street covers the inner half and the outer 2.5 remain as a
    // frame. The inset of 3 leaves room for them.
    canvas.stroke(window, kInk, 5);
    canvas.clip(window);
    // Moving the street down by 118 at this scale shows what lies about 328 above its centre.
    canvas.drawCentered(street, canvas.center() + Point{0, 118}, 0.36);
}

void makeStreets() {
    const Table skins = readTable("skins");
    // Each skin has its own canvas, so the runs do not draw over one another. The row number goes
    // into the file names, so reordering the table renames the pictures.
    parallelFor(base::countOf(skins), [&](int skin) {
        Canvas street(kStreetWidth, kStreetHeight);
        drawStreet(street, skins[skin].text("scene"));
        savePicture(base::format("mapbg%d.chs", skin), street);
        picture(base::format("worldmapskinicon%d.chs", skin), 226, 180,
                [&](Canvas& canvas) { drawSkinIcon(canvas, street); });
    });
    picture("mapbgsub0.chs", 320, 240, drawNearTrees);
    picture("mapbgsub1.chs", 320, 240, [](Canvas& canvas) {
        // The shift and the flip send x to width - x, which turns the same trees to the opposite
        // corner.
        canvas.translate({canvas.width(), 0});
        canvas.scale(-1, 1);
        drawNearTrees(canvas);
    });
}

// The only way to makeStreets(), which is local to this file.
const Job kJob(makeStreets);

}  // namespace

void drawStreet(Canvas& canvas, std::string_view sceneName) {
    const District& district = findDistrict(sceneName);
    const Scene scene(canvas);
    const auto onMap = [&](void (*draw)(const Scene&, const District&)) {
        // Undoes the shift after each layer; without it the next layer would be moved twice, and
        // the puddles and weather would be moved too.
        const auto scope = canvas.scope();
        canvas.translate(kPicture.center() + Point{0, kFeetBelowTilePoint - kTile / 2 - kCenterBelowOrigin});
        draw(scene, district);
    };
    onMap(drawGround);
    if (district.weather == Weather::Rain) drawPuddles(canvas);
    onMap(drawNeighbours);
    onMap(drawProps);
    drawWeather(canvas, district);
    // Darker towards the edges, so that the club stands out.
    canvas.fill(radial(kPicture.center(), 1300, {{0.35, kMidnight.alpha(0)}, {1, kMidnight.alpha(0.55)}}));
}

}  // namespace content
