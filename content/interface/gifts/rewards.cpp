// The icons of roses and packages, and the list of a party's reward boxes.
#include "kit/kit.h"
#include "tables/table.h"

namespace content {
namespace {

struct Package {
    Color color;
    std::array<Glyph, 3> contents;  // left, right, middle
};

// In the order of the package table; further packages repeat these.
constexpr std::array<Package, 4> kPackages{{{kMint, {goldGlyph, noteGlyph, ticketGlyph}},
                                            {kPink, {heartGlyph, roseGlyph, mirrorBallGlyph}},
                                            {kViolet, {popGlyph, ticketGlyph, starGlyph}},
                                            {kGold, {popGlyph, goldGlyph, crownGlyph}}}};

// Later parts cover earlier ones: the two side glyphs, then the middle one over them, then the
// box, which hides their lower ends so that they seem to stick out of it.
void drawPackage(Canvas& canvas, const Package& package) {
    canvas.translate(canvas.center());
    halo(canvas, {0, 0}, 68, package.color.alpha(0.6));
    rays(canvas, {0, 0}, 68, package.color.alpha(0.7));
    glyph(canvas, package.contents[0], {-36, -14}, 54, {}, -16);
    glyph(canvas, package.contents[1], {36, -14}, 54, {}, 16);
    glyph(canvas, package.contents[2], {0, -30}, 66);
    Pen pen(canvas, {}, 3);
    pen.solid(rounded({-50, 8, 100, 54}, 8), package.color);
    pen.solid(rounded({-57, -2, 114, 20}, 6), package.color.lighter(0.3));
    // The ribbon runs from the lid's top at -2 to the body's bottom at 62, so it is drawn after
    // both.
    pen.solid(rectangle({-10, -2, 20, 64}), kRed);
    pen.part(sparkleGlyph, {0, 36}, 34);
    sparkles(canvas, {-68, -64, 136, 70}, 5, 9);
}

// The game prints each box from x = -340 on. Left of it stands what earns the box.
void drawGiftInfo(Canvas& canvas) {
    constexpr std::array kOccasions{"파티 성공", "파티 실패", "호스트",   "점수 1위", "점수 2위",
                                    "점수 3위",  "인기 1위",  "인기 2위", "인기 3위", "행운 추첨"};
    // Colours and occasions are matched by position; the loop counts the occasions, so this array
    // must have at least as many entries.
    constexpr std::array kColors{kGreen, kGrey, kViolet, kBlue, kBlue, kBlue, kPink, kPink, kPink, kOrange};
    canvas.translate(canvas.center());
    panel(canvas, {-520, -328, 1040, 636}, "파티 보상 안내", kPink, 76);
    closeButton(canvas, {470, -290});
    for (int row = 0; row < base::countOf(kOccasions); ++row) {
        // Rows of 48 pixels at a pitch of 50 leave 2 between them; the tenth is centred at -204 +
        // 450 = 246 and ends at 270, inside the panel's 308.
        const Rect area = Rect::around({0, -204 + 50 * row}, 984, 48);
        canvas.fill(rounded(area, 12), kSand.alpha(row % 2 == 0 ? 0.7 : 0.25));
        // The tag runs from x = -484 to -374 and so stays clear of the boxes.
        tag(canvas, area.inset(8, 7).leftPart(110), kColors[row], kOccasions[row]);
    }
}

void drawSweetOrnament(Canvas& cell, int index) {
    constexpr std::array kColors{kPink, kMint, kYellow};
    glyph(cell, sparkleGlyph, cell.center(), 28, kColors[index]);
}

void makeRewardPictures() {
    savePicture("roseicon.png", glyphPicture(roseGlyph, 64));
    // The number of icons follows the table, so an empty one yields none; with four designs, index
    // 5 takes the second.
    const int packages = base::countOf(readTable("packages"));
    for (int package = 0; package < packages; ++package) {
        picture(base::format("packageicon%d.chs", package), 140, 136,
                [&](Canvas& canvas) { drawPackage(canvas, kPackages[package % kPackages.size()]); });
    }
    picture("giftinfo0.chs", 1064, 680, drawGiftInfo);
    savePicture("giftinfo1.chs", grid(3, 1, 52, 40, drawSweetOrnament));
}

const Job kJob(makeRewardPictures);

}  // namespace
}  // namespace content
