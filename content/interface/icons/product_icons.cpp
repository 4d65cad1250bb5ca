// Currency packs, gift boxes, draw machines and the covers of the shop's themes.
#include <set>

#include "kit/kit.h"
#include "tables/table.h"

namespace content {
namespace {

// Also the distance between the first frames of two currencies, for example 1041 and 1047. A
// seventh size would run into the next currency's frames.
constexpr int kPackSizes = 6;

// The packs of one currency take consecutive frames, from the smallest to the largest.
struct Currency {
    int firstFrame;
    Glyph icon;
    Color color;
};

constexpr std::array<Currency, 4> kCurrencies{
    {{1041, goldGlyph, kGold}, {1047, popGlyph, kMagenta}, {1053, noteGlyph, kCyan}, {1059, heartGlyph, kPink}}};

// A pyramid of `rows` rows that stands on `foot`, drawn from its top down.
void drawHeap(Canvas& canvas, Glyph icon, Point foot, int rows, double size) {
    // Seeded with the number of rows, so the glyphs tilt the same way each time the picture is
    // made.
    Random random(rows);
    // Row by row from the single glyph at the top, so that lower rows overlap the ones above. With
    // 3 rows of size 50 the centres lie 64.5, 43.5 and 22.5 above the foot, and the bottom row's
    // glyphs are 33 apart.
    for (int count = 1; count <= rows; ++count) {
        const double y = foot.y - size * (0.45 + 0.42 * (rows - count));
        for (int i = 0; i < count; ++i)
            glyph(canvas, icon, {foot.x + (i - (count - 1) / 2.0) * size * 0.66, y}, size, {}, random.between(-18, 18));
    }
}

// The order gives the depth: lid and dark inside first, then the heap, then the front. The heap's
// foot is at 30 and the front begins at 14, so the lowest glyphs seem to sink into the chest.
void drawOpenChest(Canvas& canvas, const Currency& currency, Color color, int rows) {
    Pen pen(canvas, {}, 3);
    pen.solid(rounded({-66, -52, 132, 76}, 22), kGold);
    pen.flat(rounded({-57, -43, 114, 66}, 15), downward(color.darker(0.6), color.darker(0.2)));
    // More rows mean smaller glyphs, about 47 pixels for 3 rows and 37 for 4, so the heap still
    // fits the chest.
    drawHeap(canvas, currency.icon, {0, 30}, rows, 170.0 / (rows + 0.6));
    pen.solid(rounded({-70, 14, 140, 58}, 8), color);
    for (const double x : {-56.0, 42.0}) pen.solid(rectangle({x, 14, 14, 58}), kGold);
    pen.solid(rounded({-74, 12, 148, 13}, 5), kGold);
    pen.part(starGlyph, {0, 42}, 40);
}

// Larger packs show more: heaps first, then chests.
void drawPack(Canvas& canvas, const Currency& currency, int size) {
    // Sizes run from 0 to 5. The halo grows stronger with each, from 0.3 to 0.7.
    canvas.translate(canvas.center());
    halo(canvas, {0, 0}, 88, currency.color.alpha(0.3 + 0.08 * size));
    if (size >= 2) rays(canvas, {0, 0}, 88, currency.color.alpha(0.7));
    // The shadow lies at the foot of what stands on it: 60 for the heaps, 72 for the chests. It
    // widens with the size.
    canvas.glow(ellipse({0, size < 3 ? 60 : 72}, 44 + 7 * size, 7), kInk.alpha(0.35), 6);
    if (size < 3) {
        // Sizes 0, 1 and 2 give 2, 3 and 4 rows, with glyphs of 72, 61 and 50 pixels.
        drawHeap(canvas, currency.icon, {0, 60}, size + 2, 72 - 11 * size);
    } else {
        // Indexed by size - 3, so there must be one colour for each size from 3 up to the largest.
        constexpr std::array kChestColors = {kWood, kBlue, kRed};
        drawOpenChest(canvas, currency, kChestColors[size - 3], size == 3 ? 3 : 4);
    }
    if (size >= 4) {
        for (const double x : {-68.0, 68.0}) drawHeap(canvas, currency.icon, {x, 84}, 2, 32);
    }
    if (size == kPackSizes - 1) glyph(canvas, crownGlyph, {0, -60}, 58);
    sparkles(canvas, {-85, -80, 170, 110}, 2 + size, 13, size + 1);
}

// A null emblem means a plain box.
struct GiftBox {
    Color color;
    Glyph emblem;
};

// By box number of the gift table; further boxes repeat these.
constexpr std::array<GiftBox, 10> kGiftBoxes{{{kMint, nullptr},
                                              {kBronze, nullptr},
                                              {kSilver, nullptr},
                                              {kGold, starGlyph},
                                              {kRed, sparkleGlyph},
                                              {kCyan, popGlyph},
                                              {kPink, heartGlyph},
                                              {kLime, cloverGlyph},
                                              {kViolet, crownGlyph},
                                              {kCream, roseGlyph}}};

void drawGiftBox(Canvas& canvas, const GiftBox& box) {
    // The drawing is laid out for 72 pixels; at 256 the unit is about 3.6, and box and emblem grow
    // alike.
    const double unit = canvas.width() / 72.0;
    glyph(canvas, giftGlyph, canvas.center(), 68 * unit, box.color);
    if (box.emblem) sticker(canvas, box.emblem, canvas.bounds().at(0.72, 0.72), 40 * unit);
}

void makeGiftBoxes(std::string_view column, const char* pattern, int side) {
    // Many gifts may share a number. The set keeps each once, so that no picture is drawn twice.
    std::set<int> numbers;
    for (const Row& row : readTable("gifts")) numbers.insert(row.number(column));
    for (const int number : numbers) {
        // The number in the file name stays as it is, and only the look wraps round: box 13 looks
        // like box 3, gold with a star.
        picture(base::format(pattern, number), side, side,
                [&](Canvas& canvas) { drawGiftBox(canvas, kGiftBoxes[number % kGiftBoxes.size()]); });
    }
}

void drawCapsuleMachine(Canvas& canvas, Glyph prize, bool premium) {
    const Color color = premium ? kViolet : kRed;
    canvas.translate(canvas.center());
    halo(canvas, {0, 0}, 80, (premium ? kMagenta : kCyan).alpha(0.55));
    if (premium) rays(canvas, {0, 0}, 80, kGold);
    Pen pen(canvas, {}, 3);
    const Path dome = circle({-8, -20}, 46);
    pen.solid(dome, kCyan.lighter(0.7));
    // A fixed seed for each kind of machine keeps its capsules the same from run to run.
    Random random(premium ? 5 : 2);
    for (const Point at : {Point{-18, -32}, Point{10, -26}, Point{-36, -12}, Point{20, -4}, Point{-8, -6},
                           Point{-26, 10}, Point{6, 14}}) {
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated. With both random calls inside the next line, angles and colours could
        // differ between compilers.
        const double degrees = random.between(-60, 60);
        pen.part(capsuleGlyph, at, 32, random.pick(kNeon), degrees);
    }
    pen.shine({-32, -46}, 11, -45);
    // Painted after the capsules. The dome reaches down to 26 and the base starts at 18, so the
    // base and its collar hide the seam.
    pen.solid(polygon({{-44, 18}, {28, 18}, {36, 70}, {-52, 70}}, 9), color);
    pen.solid(pill({-48, 13, 80, 12}), premium ? kGold : kSilver);
    pen.part(premium ? popGlyph : goldGlyph, {-14, 46}, 38);
    if (premium) {
        pen.part(crownGlyph, {-8, -64}, 34);
    } else {
        pen.solid(pill({-26, -72, 36, 12}), color);
    }
    sticker(canvas, prize, {44, 42}, 70);
}

// The floor colour also serves for the room's glow, its outline's fill and the neon tube.
struct Theme {
    Color wall;
    Color floor;
    Glyph emblem;
    Glyph left;
    Glyph right;
};

// In the order of the theme table; further themes repeat these.
constexpr std::array<Theme, 8> kThemes{{{kViolet, kCyan, mirrorBallGlyph, speakerGlyph, glassGlyph},
                                        {kOrange, kSand, homeGlyph, chairGlyph, plantGlyph},
                                        {kGreen, kBronze, bellGlyph, bookGlyph, pencilGlyph},
                                        {kDusk, kOrange, moonGlyph, chestGlyph, flameGlyph},
                                        {kCyan, kYellow, sunGlyph, palmGlyph, glassGlyph},
                                        {kPink, kMint, heartGlyph, giftGlyph, balloonGlyph},
                                        {kGold, kRed, crownGlyph, chairGlyph, bottleGlyph},
                                        {kBlue, kLavender, planetGlyph, discGlyph, starGlyph}}};

// The corner of a room, seen as the club is; the origin is where its walls meet the floor.
void drawRoom(Canvas& canvas, const Theme& theme) {
    constexpr int kTiles = 4;
    constexpr double kWallHeight = 92;
    // Turns tile coordinates into the slanted view, each tile 52 wide and 26 high. With 4 tiles
    // the right corner is (104, 52), the left one (-104, 52) and the front one (0, 104).
    const auto ground = [](double x, double y) { return Point{(x - y) * 26, (x + y) * 13}; };
    const Point up{0, -kWallHeight};
    // The right wall only; the left one is its mirror image about the corner.
    const Path wall = polygon({ground(0, 0), ground(kTiles, 0), ground(kTiles, 0) + up, up});
    const Path floor = polygon({ground(0, 0), ground(kTiles, 0), ground(kTiles, kTiles), ground(0, kTiles)});
    canvas.glow(wall + wall.mirrored() + floor, theme.floor, 16, 3);
    // The second floor, 9 pixels lower, shows below the first as the thickness of the slab.
    canvas.outlined(wall + wall.mirrored() + floor + floor.moved({0, 9}), theme.floor.darker(0.5), kInk, 2.5);
    canvas.fill(wall, downward(theme.wall.lighter(0.35), theme.wall));
    canvas.fill(wall.mirrored(), downward(theme.wall, theme.wall.darker(0.3)));
    for (int x = 0; x < kTiles; ++x) {
        for (int y = 0; y < kTiles; ++y) {
            // Tiles whose coordinates add up to an odd number are lighter, which makes the
            // chequered pattern.
            canvas.fill(polygon({ground(x, y), ground(x + 1, y), ground(x + 1, y + 1), ground(x, y + 1)}),
                        theme.floor.lighter((x + y) % 2 * 0.55));
        }
    }
    // Follows the foot of both walls, raised to 0.86 of their height, about 79 pixels, and stops
    // 0.3 of a tile before each outer end.
    neonTube(canvas, polyline({ground(0, kTiles - 0.3), ground(0, 0), ground(kTiles - 0.3, 0)}).moved(up * 0.86),
             theme.floor, 3);
    sticker(canvas, theme.emblem, {0, -34}, 84);
    // Each piece stands on a floor position, and its shadow is drawn first. The glyph's centre is
    // 26 above that point, so a 66 pixel glyph reaches 7 below it, into the shadow.
    for (const auto& [icon, foot] : {std::pair{theme.left, ground(1.2, 2.9)}, std::pair{theme.right, ground(3, 1.3)}}) {
        canvas.fill(ellipse(foot, 26, 9), kInk.alpha(0.3));
        glyph(canvas, icon, foot - Point{0, 26}, 66);
    }
}

// The game prints the theme's name on the header.
void drawThemeCover(Canvas& canvas, int index) {
    // Theme 9 looks like theme 1, but its backdrop and sparkles still follow its own index.
    const Theme& theme = kThemes[index % kThemes.size()];
    const Rect area = canvas.bounds().inset(kCardMargin);
    card(canvas, area, theme.wall, 48);
    // Leaves 54 pixels at the top of the card, 6 more than the header of 48.
    const Rect window = area.inset(8).bottomPart(area.h - 62);
    // Everything after this is confined to the window, so neither the backdrop nor the room's glow
    // spills onto the card.
    canvas.clip(rounded(window, 10));
    nightBackdrop(canvas, window, theme.wall, index + 1);
    sparkles(canvas, window, 14, 9, index + 1);
    button(canvas, window.bottomPart(66).inset(26, 8), theme.wall.darker(0.1), "테마 보기");
    // Must follow the backdrop, sparkles and button, which are placed by the window's own
    // coordinates. The room expects the origin at its corner.
    canvas.translate(window.at(0.5, 0.47));
    drawRoom(canvas, theme);
}

void makeProductIcons() {
    for (const Currency& currency : kCurrencies) {
        for (int size = 0; size < kPackSizes; ++size) {
            frame(currency.firstFrame + size, 196, 180, [&](Canvas& canvas) { drawPack(canvas, currency, size); });
        }
    }
    makeGiftBoxes("box", "giftbox%d.chs", 72);
    makeGiftBoxes("icon", "giftboxresult%d.chs", 256);
    // Characters for gold and for pop, then dances.
    for (int kind = 0; kind < 4; ++kind) {
        // Kinds 0 and 1 are characters, 2 and 3 dances. The odd kinds are the premium machines
        // with the pop glyph.
        picture(base::format("gachaicon%d.chs", kind), 160, 160,
                [&](Canvas& canvas) { drawCapsuleMachine(canvas, kind < 2 ? personGlyph : shoeGlyph, kind % 2 == 1); });
    }
    // One cover for each row of the table, so a new theme gets its picture without a change here.
    const int themes = base::countOf(readTable("themes"));
    for (int theme = 0; theme < themes; ++theme) {
        picture(base::format("themeicon%d.chs", theme), 256, 428,
                [&](Canvas& canvas) { drawThemeCover(canvas, theme); });
    }
}

const Job kJob(makeProductIcons);

}  // namespace
}  // namespace content
