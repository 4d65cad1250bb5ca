// The drinks and the music boxes' recipes.
#include <map>

#include "kit/kit.h"
#include "tables/table.h"

namespace content {
namespace {

constexpr int kDrinkSide = 140;
constexpr int kRecipeSide = 128;
constexpr int kFirstRecipeFrame = 1020;
constexpr Color kGlass = rgb(0xE4F3FF);

// `rim` and `reach` repeat numbers from the bowl's path and must change together with it, since
// the shine and the garnish are placed by them. The tall glass starts with "M-21 -30 L21 -30",
// hence a rim of -30 and a reach of 21. `stem` also decides about ice: glasses with a stem get
// none.
struct Glass {
    const char* bowl;  // in a glyph's box
    double rim;        // its height, and half its width there
    double reach;
    bool stem;
    bool straw;
};

// The keys are the words that the drinks table uses for a glass. `std::less<>` allows lookups with
// other string types without building a `std::string`.
const std::map<std::string, Glass, std::less<>> kGlasses{
    {"tall", {"M-21 -30 L21 -30 L17 40 Q16 45 10 45 L-10 45 Q-16 45 -17 40 Z", -30, 21, false, true}},
    {"mug", {"M-25 -20 L25 -20 L25 35 Q25 44 16 44 L-16 44 Q-25 44 -25 35 Z", -20, 25, false, true}},
    {"goblet", {"M-25 -28 L25 -28 C36 0 18 20 0 20 C-18 20 -36 0 -25 -28 Z", -28, 25, true, true}},
    {"martini", {"M-35 -28 L35 -28 L3 13 L-3 13 Z", -28, 35, true, false}},
    {"flute", {"M-14 -38 L14 -38 C19 -4 12 20 0 20 C-12 20 -19 -4 -14 -38 Z", -38, 14, true, false}},
    {"shot", {"M-26 -14 L26 -14 L19 38 Q18 43 12 43 L-12 43 Q-18 43 -19 38 Z", -14, 26, false, false}},
};

// A color that the table names must have an entry here, otherwise the check in `drawDrink` fails
// for that row.
const std::map<std::string, Color, std::less<>> kLiquids{
    {"yellow", kYellow},
    {"orange", kOrange},
    {"wine", rgb(0x9C1F48)},
    {"mint", kMint},
    {"pink", kPink},
    {"sky", rgb(0x6FC8FF)},
    {"cream", rgb(0xFFEFB0)},
    {"coral", rgb(0xFF7F66)},
    {"lime", kLime},
    {"violet", kViolet},
    {"gold", kGold},
    {"sand", rgb(0xDDB585)},
    {"red", kRed},
    {"chocolate", rgb(0x7A4526)},
    {"purple", kMagenta},
    {"cyan", kCyan},
    {"green", kGreen},
    {"blue", kBlue},
    {"indigo", rgb(0x4A3FD1)},
};

void drawLiquid(Pen& pen, const Glass& glass, Color color, int seed) {
    const Path bowl = svg(glass.bowl);
    const Rect area = bowl.bounds();
    // The surface lies 8 below the rim. The tall bowl runs from -30 to 45, so its liquid is 67
    // high and starts at -22. The rectangle ignores the bowl's curves; `flatWithin` cuts it to
    // shape.
    const Rect liquid = area.bottomPart(area.h - 8);
    pen.flatWithin(bowl, rectangle(liquid), downward({{0, color.lighter(0.35)}, {0.5, color}, {1, color.darker(0.3)}}));
    pen.flatWithin(bowl, rectangle(liquid.topPart(4)), color.lighter(0.7));

    // The seed comes from the drink, so each drink has its own bubbles and keeps them from run to
    // run.
    Random random(seed);
    for (int i = 0; i < 9; ++i) {
        const Point at = liquid.at(random.between(0.2, 0.8), random.between(0.15, 0.9));
        pen.flatWithin(bowl, circle(at, random.between(1, 2.4)), kWhite.alpha(0.65));
    }
    // The stem is tested in the loop's condition, so a stemmed glass skips the loop entirely.
    // Otherwise the second cube lies 13 to the right of the first, 11 lower and turned 35 degrees
    // further.
    for (int cube = 0; !glass.stem && cube < 2; ++cube) {
        const Point at{cube * 13 - 6, liquid.y + 12 + cube * 11};
        pen.flatWithin(bowl, rounded(Rect::around(at, 14, 14), 3).rotated(20 + cube * 35, at), kWhite.alpha(0.45));
    }
    // The shine follows the left side and comes last, over liquid and ice. In the tall glass it
    // runs from (-13, -23) to about (-9, 7.5).
    pen.line(line({-glass.reach + 8, glass.rim + 7}, {-glass.reach * 0.45, glass.rim + area.h * 0.5}),
             kWhite.alpha(0.7), 3);
}

void drawFruitSlice(Pen& pen, Point at, Color color) {
    pen.solid(circle(at, 12), color);
    pen.flat(circle(at, 9), color.lighter(0.55));
    // The spokes are 8 long and so end inside the flesh, whose radius is 9, short of the peel.
    for (int spoke = 0; spoke < 6; ++spoke) pen.line(line(at, at + polar(8, 60 * spoke)), color, 1.3);
}

void drawDrink(Canvas& canvas, const Row& row, int index) {
    // This has to precede the lookups: `at` would throw on an unknown name without saying which
    // row is wrong.
    row.require(kGlasses.contains(row.text("glass")) && kLiquids.contains(row.text("color")), "unknown glass or color");
    const Glass& glass = kGlasses.at(row.text("glass"));
    const Color color = kLiquids.at(row.text("color"));
    const bool special = row.text("special") == "yes";

    canvas.translate(canvas.center());
    // Glyph coordinates span 104 units, from -52 to 52, and this stretches them over the whole 140
    // pixels.
    canvas.scale(kDrinkSide / 104.0);
    Pen pen(canvas, {}, 2.2);
    // Straw, handle and stem come before the bowl, so that the bowl lies over the ends that reach
    // into it. The straw, for instance, starts at y 10, well below any rim that has one.
    if (glass.straw) pen.tube(polyline({{-2, 10}, {-9, -38}, {-23, -45}}), kNeon[index % kNeon.size()], 4);
    if (row.text("glass") == "mug") pen.tube(svg("M-23 -6 C-48 -10 -48 32 -23 28"), kGlass, 6);
    if (glass.stem) pen.solid(rectangle({-2.5, 8, 5, 34}) + ellipse({0, 43}, 18, 4), kGlass);
    pen.solid(svg(glass.bowl), kGlass);
    drawLiquid(pen, glass, color, index + 1);

    // The garnish sits at the right end of the rim, for the tall glass at (19, -29).
    const Point garnish{glass.reach - 2, glass.rim + 1};
    if (special) {
        // The index picks the garnish, so drinks with neighboring ids look different: star or
        // heart for special ones, one of four fruits for the rest.
        pen.part(index % 2 == 0 ? starGlyph : heartGlyph, garnish, 25, {}, 15);
        sparkle(canvas, {-36, 22}, 8, kYellow);
        sparkle(canvas, {38, 14}, 6, kYellow);
    } else {
        constexpr std::array kFruit{kYellow, kOrange, kRed, kLime};
        drawFruitSlice(pen, garnish, kFruit[index % kFruit.size()]);
    }
}

void drumGlyph(Pen& pen) {
    pen.solid(rectangle({-36, -4, 72, 32}) + ellipse({0, 28}, 36, 13), kRed);
    pen.line(polyline({{-34, 4}, {-22, 34}, {-11, 11}, {0, 38}, {11, 11}, {22, 34}, {34, 4}}), kYellow, 3);
    pen.solid(ellipse({0, -4}, 37, 14), kCream);
    // The sticks mirror each other through `side`, and they follow the drumhead because their
    // inner ends rest on it.
    for (const int side : {-1, 1}) pen.tube(line({side * 38, -38}, {side * 9, -10}), kWood, 5);
}

void guitarGlyph(Pen& pen) {
    // The guitar is laid out upright, and each part is turned by the same 40 degrees about the
    // origin, so the parts keep their places. A new part needs this too.
    const auto tilted = [](const Path& path) { return path.rotated(40); };
    pen.solid(tilted(rectangle({-4, -44, 8, 50}) + rounded({-7, -54, 14, 16}, 3)), kWood);
    pen.solid(tilted(circle({0, 27}, 24) + circle({0, 3}, 17)), pen.tint(kOrange));
    pen.flat(tilted(circle({0, 10}, 7.5) + rounded({-10, 30, 20, 5}, 2)), kInk);
    pen.line(tilted(line({0, -46}, {0, 31})), kCream, 1.6);
}

void pianoGlyph(Pen& pen) {
    pen.solid(rounded({-44, -30, 88, 62}, 8), kSlate);
    for (int key = 0; key < 6; ++key) pen.flat(rounded({-38.5 + key * 13, -12, 12, 38}, 2), kWhite);
    // Each black key is centered on the gap between two white ones: gap 1 gives -43 + 13 + 4 =
    // -26, and the white keys there end at -26.5 and start at -25.5. Gap 3 stays empty, as between
    // E and F on a real keyboard.
    for (const int gap : {1, 2, 4, 5}) pen.flat(rounded({-43 + gap * 13, -13, 8, 23}, 2), kInk);
}

void trumpetGlyph(Pen& pen) {
    pen.tube(rounded({-26, -2, 38, 22}, 11), kGold, 5);
    for (const int x : {-16, -6, 4}) pen.tube(line({x, -17}, {x, 6}), kSilver, 4);
    // The horn comes last and crosses the valves, so that they show above and below it.
    pen.solid(svg("M-44 -7 L8 -6 Q30 -8 42 -28 L42 24 Q30 4 8 2 L-44 3 Z"), kGold);
}

struct Recipe {
    Glyph instrument;
    Color color;
};

// In the order of the recipe table.
constexpr std::array<Recipe, 10> kRecipes{{{smileGlyph, kMint},
                                           {lipsGlyph, kCyan},
                                           {drumGlyph, kGold},
                                           {guitarGlyph, kGreen},
                                           {pianoGlyph, kPink},
                                           {speakerGlyph, kOrange},
                                           {trumpetGlyph, kBlue},
                                           {mirrorBallGlyph, kMagenta},
                                           {microphoneGlyph, kRed},
                                           {moonGlyph, kViolet}}};

// The label of a record.
void drawRecipe(Canvas& canvas, const Recipe& recipe) {
    canvas.translate(canvas.center());
    canvas.outlined(circle({0, 0}, 59), radial({-20, -24}, 90, kSlate, kInk), recipe.color.lighter(0.3), 2.5);
    // Both grooves lie in the dark ring between the label's radius of 43 and the record's edge at
    // 59.
    for (const int groove : {48, 53}) canvas.stroke(circle({0, 0}, groove), kLavender.alpha(0.3), 1);
    canvas.fill(circle({0, 0}, 43), radial({0, -10}, 56, recipe.color.lighter(0.65), recipe.color));
    glyph(canvas, recipe.instrument, {0, 0}, 74);
    sticker(canvas, noteGlyph, {41, -39}, 42);
}

void makeProducts() {
    for (const Row& row : readTable("drinks")) {
        // Only the last four digits of the id count, so 20003 would give baritem3.chs. Two ids
        // with the same last four digits would write the same file.
        const int index = row.number("id") % 10'000;
        picture(base::format("baritem%d.chs", index), kDrinkSide, kDrinkSide,
                [&](Canvas& canvas) { drawDrink(canvas, row, index); });
    }
    // A recipe's position decides its frame: the first gets 1020, the drum, as the third, 1022. An
    // entry inserted in the middle shifts the frames of those after it.
    for (int id = kFirstRecipeFrame; const Recipe& recipe : kRecipes) {
        frame(id++, kRecipeSide, kRecipeSide, [&](Canvas& canvas) { drawRecipe(canvas, recipe); });
    }
}

const Job kJob(makeProducts);

}  // namespace
}  // namespace content
