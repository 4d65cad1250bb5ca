// The two rows of houses behind the club: a shop below, flats above.
#include "base/text.h"
#include "kit/kit.h"
#include "street/district.h"

namespace content {
namespace {

// A quarter of the row, 4.875 tiles, so that the last house ends level with the lot.
constexpr double kHouseWidth = (kLotEnd - kShopLine) * kTile / kShopsInARow;
constexpr double kHouseDepth = 10 * kTile;
constexpr double kShopHeight = 232;
constexpr double kStoreyHeight = 104;
// One entry for each shop, in the same order. A house with 2 storeys also gets a blade sign, so a
// change here can add or remove one.
constexpr std::array kStoreys = {2, 3, 1, 2, 3, 2, 2, 1};
constexpr Color kSnow = rgb(0xB7C2EC);

// Holds references, so a house must not outlive its district. With 2 storeys its height is 232 +
// 208 + 14 = 454.
struct House {
    const District& district;
    const Shop& shop;
    Face facing;
    Vec doorstep;  // the middle of its front, on the ground
    int storeys;
    Color color;

    double height() const { return kShopHeight + storeys * kStoreyHeight + 14; }

    // `right` as seen from before the house.
    Vec at(double right, double out, double z) const {
        // For a house that faces Front, `out` runs along +x and `right` along +y. For the other
        // row `out` is +y and `right` is -x, so at(10, 5, 0) is the doorstep plus (-10, 5, 0).
        return doorstep + (facing == Face::Front ? Vec{out, right, z} : Vec{-right, out, z});
    }

    Vec size(double width, double depth, double z) const {
        return facing == Face::Front ? Vec{depth, width, z} : Vec{width, depth, z};
    }
};

void flatWindow(Canvas& wall, const House& house, Rect pane, Random& random) {
    const bool lit = random.chance(0.55);
    // The colour is picked for dark windows too, though only lit ones use it. Each pick moves the
    // shared sequence on, so skipping it would change the windows that follow.
    const Color light = (random.chance(0.7) ? house.district.lamplight : random.pick(kNeon).lighter(0.3)).darker(0.14);
    if (lit) halo(wall, pane.center(), pane.h, light.alpha(0.3));
    wall.outlined(rectangle(pane), lit ? downward(light.darker(0.2), light) : downward(kMidnight, kNight),
                  house.color.darker(0.45), 3);
    // Covers the top 10 to 50 percent of a lit pane in the colour of the house. It must come after
    // the pane and before the bar down the middle.
    if (lit) wall.fill(rectangle(pane.topPart(pane.h * random.between(0.1, 0.5))), house.color.alpha(0.45));
    wall.fill(rectangle(Rect::around(pane.center(), 3, pane.h)), house.color.darker(0.45));
    wall.fill(rectangle({pane.x - 6, pane.bottom() + 2, pane.w + 12, 5}), house.color.lighter(0.2));
}

// The origin is the middle of the wall's foot.
void flats(Canvas& wall, const House& house, double width, Random& random) {
    // Whole columns only: a wall 320 wide gets 4, and one narrower than 74 gets none. Heights are
    // negative because y runs downwards on the wall.
    const int columns = width / 74;
    for (int storey = 0; storey < house.storeys; ++storey) {
        const Rect floor{-width / 2, -kShopHeight - (storey + 1) * kStoreyHeight, width, kStoreyHeight};
        wall.fill(rectangle(floor.bottomPart(5)), house.color.darker(0.3));
        for (int i = 0; i < columns; ++i) {
            flatWindow(wall, house, Rect::around(floor.inset(8, 0).cell(i, columns).center(), 40, 54), random);
        }
    }
}

void shopFront(Canvas& wall, const House& house) {
    const Color neon = house.shop.neon;
    const Color light = house.district.lamplight.mixed(neon, 0.3).darker(0.1);
    const Color frame = house.color.darker(0.6);
    const Rect display{-100, -132, 128, 104};
    const Rect door{44, -132, 56, 130};
    for (const Rect glass : {display, door}) {
        wall.outlined(rectangle(glass), downward(light, light.darker(0.5)), frame, 4);
        wall.fill(rectangle(glass.topPart(glass.h * 0.8).bottomPart(4)), frame);
    }
    // Takes colours 0, 2 and 4, so kNeon needs at least five.
    for (int i = 0; i < 3; ++i)
        glyph(wall, house.shop.emblem, display.cell(i, 3).at(0.5, 0.62), 36, kNeon[i * 2].darker(0.15));
    wall.fill(pill({door.x + 7, -78, 4, 26}), frame);

    const Rect sign{-104, -226, 208, 58};
    wall.outlined(rounded(sign, 8), kMidnight, frame, 2);
    neonTube(wall, rounded(sign.inset(3), 7), neon.darker(0.15), 2.4);
    glyph(wall, house.shop.emblem, sign.at(0.15, 0.5), 38, neon);
    // The width at size 1 tells how large the name may be to fit into 132. A width of 4 gives size
    // 33; a width of 3 would give 44 and is held at 38.
    neonText(wall, house.shop.name, sign.at(0.61, 0.5), std::min(38.0, 132 / textWidth(house.shop.name, 1)), neon);
}

void awning(const Scene& scene, const House& house) {
    constexpr int kStripes = 11;
    constexpr double kStripe = 20;
    for (int i = 0; i < kStripes; ++i) {
        // The stripes span -110 to 110, a little more than the shop front. The division must be by
        // 2.0: a whole-number 5 would push the awning 10 to the right.
        const double left = (i - kStripes / 2.0) * kStripe;
        const Color color = (i % 2 == 0 ? house.shop.neon : kLavender).darker(0.42);
        const auto corner = [&](double right, double out, double z) {
            return scene.project(house.at(left + right, out, z));
        };
        scene.canvas.outlined(
            polygon({corner(0, 0, 162), corner(kStripe, 0, 162), corner(kStripe, 24, 146), corner(0, 24, 146)}), color,
            color, 0.4);
        // The scallop's path is 20 wide to match kStripe, so the two must change together.
        scene.paint(house.facing, house.at(left, 24, 146), svg("M0 0 V5 C0 15 20 15 20 5 V0 Z"), color.darker(0.2));
    }
}

// A tall sign that sticks out of the wall, with one syllable below the other.
void bladeSign(const Scene& scene, const House& house) {
    constexpr double kStep = 40;
    std::vector<std::string_view> syllables;
    for (std::string_view rest = house.shop.name; !rest.empty();) {
        const std::string_view before = rest;
        // utf8Next() moves `rest` past one character, and the difference in size is that
        // character's length in bytes. Spaces are dropped. The views point into the shop's name,
        // and nothing is copied.
        if (base::utf8Next(rest) != ' ') syllables.push_back(before.substr(0, before.size() - rest.size()));
    }
    const double height = syllables.size() * kStep + 16;
    const Face face = house.facing == Face::Front ? Face::Side : Face::Front;
    // The sign of 38 differs because `right` runs the opposite way on the two rows; both signs end
    // up 38 further along their row. The lower edge is at 276, so four syllables reach 452, just
    // under the roof at 454.
    const Vec middle = house.at(house.facing == Face::Front ? 38 : -38, 30, kShopHeight + 44 + height / 2);
    const Color neon = house.shop.neon;
    scene.extrude(face, middle, slab(50, height, 8), 0.1, kMidnight);
    scene.neon(face, middle, slab(50, height, 8), neon);
    scene.decal(face, middle, [&](Canvas& board) {
        for (std::size_t i = 0; i < syllables.size(); ++i) {
            // The syllables are centred on the board: for three of them the height is 136 and they
            // lie at -40, 0 and 40.
            neonText(board, syllables[i], {0, 8 - height / 2 + kStep * (i + 0.5)}, 32, neon);
        }
    });
}

void roof(const Scene& scene, const House& house) {
    const double top = house.height();
    const Vec middle = house.at(0, -kHouseDepth / 2, top);
    const Vec deck = house.size(kHouseWidth - 22, kHouseDepth - 22, 0);
    const bool snowy = house.district.weather == Weather::Snow;
    // Starts 12 below the top and is 12 high, so it ends flush with the house. It sticks out a
    // little at the sides and forms the rim around the smaller deck.
    scene.box(middle + up(-12), house.size(kHouseWidth + 4, kHouseDepth + 10, 12),
              snowy ? kSnow.darker(0.15) : house.color);
    scene.inlay(Face::Top, middle, slab(deck.x, deck.y), snowy ? kSnow : house.color.darker(0.35));
    scene.lathe(house.at(30, -170, top), {{28, 0}, {28, 52}, {8, 66}}, kGold.darker(0.55));
    // The order is swapped between the rows so that the farther box is drawn first on both.
    for (const double right : house.facing == Face::Front ? std::array{-56, 4} : std::array{4, -56}) {
        scene.box(house.at(right, -60, top), house.size(46, 26, 36), kGrey.darker(0.4), 2);
        scene.inlay(house.facing, house.at(right, -47, top + 18), disc(13), kNight);
    }
}

void drawHouse(const Scene& scene, const House& house, Random& random) {
    const bool onRight = house.facing == Face::Front;
    scene.box(house.at(0, -kHouseDepth / 2, 0), house.size(kHouseWidth - 3, kHouseDepth, house.height()), house.color);
    // This end wall looks along the row towards the viewer. The next house is drawn later and
    // covers as much of it as its own height reaches.
    scene.decal(onRight ? Face::Side : Face::Front, house.at((onRight ? 1 : -1) * kHouseWidth / 2, -kHouseDepth / 2, 0),
                [&](Canvas& wall) { flats(wall, house, kHouseDepth, random); });
    roof(scene, house);
    scene.decal(house.facing, house.doorstep, [&](Canvas& wall) {
        // Takes its windows from the same sequence as the end wall, so the order of the two calls
        // decides which windows are lit.
        flats(wall, house, kHouseWidth - 3, random);
        shopFront(wall, house);
    });
    scene.decal(Face::Top, house.at(0, 30, 0),
                [&](Canvas& ground) { halo(ground, {}, 120, house.shop.neon.alpha(0.22)); });
    // Hangs in front of the shop, so it must follow the decal of the front wall.
    awning(scene, house);
    if (house.storeys == 2) bladeSign(scene, house);
}

}  // namespace

void drawNeighbours(const Scene& scene, const District& district) {
    // Seeded with the length of the scene's name, so names of equal length start the same
    // sequence. All houses share it: a change to one alters the windows of those after it.
    Random random(district.scene.size());
    for (int i = 0; i < base::countOf(district.shops); ++i) {
        const bool onRight = i >= kShopsInARow;
        // The middle of the house's slot. House 1 of either row lies at 11.5 + 1.5 * 4.875 =
        // 18.8125 tiles. Within a row the houses go from far to near, so each can cover the one
        // behind it.
        const double along = kShopLine * kTile + (i % kShopsInARow + 0.5) * kHouseWidth;
        const Vec doorstep = onRight ? Vec{kShopLine * kTile, along, 0} : Vec{along, kShopLine * kTile, 0};
        const Color color = district.houses[i % district.houses.size()];
        drawHouse(scene,
                  {district, district.shops[i], onRight ? Face::Front : Face::Side, doorstep, kStoreys[i], color},
                  random);
    }
}

}  // namespace content
