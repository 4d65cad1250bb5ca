// The shop's cards, the marks on them, and the pictures of its products.
#include "base/containers.h"
#include "base/text.h"
#include "kit/kit.h"
#include "tables/table.h"

namespace content {
namespace {

// The card sheet and the storage card are both made in this size, so the two kinds stay
// interchangeable in layout.
constexpr int kCardWidth = 258;
constexpr int kCardHeight = 332;

// Leaves the origin in the corner, which is why the functions that build on this card add their
// offsets to the centre themselves.
void drawCard(Canvas& canvas) {
    card(canvas, canvas.bounds().inset(kCardMargin), kLavender, 50);
    halo(canvas, canvas.center() - Point{0, 16}, 104, kLavender.alpha(0.4));
}

void drawCardOrCover(Canvas& cell, int index) {
    if (index == 0) return drawCard(cell);
    // The second cell holds no card, just a veil and a lock to be laid over one. It uses the same
    // inset as drawCard so that the veil matches the card's outline.
    veil(cell, cell.bounds().inset(kCardMargin));
    sticker(cell, lockGlyph, cell.center() - Point{0, 44}, 76);
}

void drawStorageCard(Canvas& canvas) {
    drawCard(canvas);
    // Middles 59 to either side and a width of 112 leave 6 pixels between the two buttons.
    button(canvas, Rect::around(canvas.center() + Point{-59, 120}, 112, 58), kActionColor);
    button(canvas, Rect::around(canvas.center() + Point{59, 120}, 112, 58), kConfirmColor);
}

// The old price is printed over it, four pixels above the middle.
void drawStrike(Canvas& canvas) {
    // The label takes the upper 24 of the frame's 32 rows, so its middle is at 12 instead of 16.
    // The inset of 1 leaves room for the outline.
    const Rect label = canvas.bounds().topPart(24).inset(1);
    canvas.outlined(pill(label), kYellow.lighter(0.6), kRed, 1);
    canvas.stroke(line(label.at(0.1, 0.62), label.at(0.9, 0.4)), kRed, 3);
}

// A floor whose near rows are new.
void drawExtension(Canvas& canvas) {
    constexpr int kTiles = 4;
    canvas.translate(canvas.center() - Point{0, 30});
    // Turns floor coordinates into picture coordinates. A step along x goes 25 right and 12.5
    // down, a step along y 25 left and 12.5 down. The far corner (0, 0) is the origin and the near
    // corner (4, 4) lands at (0, 100).
    const auto ground = [](double x, double y) { return Point{(x - y) * 25, (x + y) * 12.5}; };
    const auto square = [&](double x, double y, double side) {
        return polygon({ground(x, y), ground(x + side, y), ground(x + side, y + side), ground(x, y + side)});
    };
    const Point up{0, -52};
    // The wall stops at 3 of the 4 tiles, so the new outermost row extends beyond it. It starts at
    // x 0, so that its mirror image joins it at the corner.
    const Path wall = polygon({ground(0, 0), ground(kTiles - 1, 0), ground(kTiles - 1, 0) + up, up});
    const Path floor = square(0, 0, kTiles);
    // All the parts are outlined as one shape first, and the fills then cover the inside, so no
    // ink runs between walls and floor. The floor moved down by 8 remains visible as the edge of
    // the slab.
    canvas.outlined(wall + wall.mirrored() + floor + floor.moved({0, 8}), kDusk, kInk, 2.5);
    canvas.fill(wall, shaded(kViolet.lighter(0.2)));
    canvas.fill(wall.mirrored(), shaded(kViolet.darker(0.15)));
    for (int x = 0; x < kTiles; ++x) {
        for (int y = 0; y < kTiles; ++y) {
            // A tile is gold when either coordinate is 3, which makes 7 of the 16 tiles. The other
            // nine are pink.
            const Color color = std::max(x, y) == kTiles - 1 ? kGold : kPink;
            // Every second tile is lightened by 0.5 for a chequered floor.
            canvas.fill(square(x, y, 1), color.lighter((x + y) % 2 * 0.5));
        }
    }
    glyph(canvas, mirrorBallGlyph, {0, -24}, 44);
    for (const double side : {-1.0, 1.0}) glyph(canvas, arrowDownGlyph, {side * 68, 92}, 46, kGreen, -50 * side);
}

// The upper row stands alone; on the lower one the game prints an item's points.
void drawConcept(Canvas& cell, int index) {
    constexpr std::array<std::pair<Glyph, Color>, 6> kConcepts{{{mirrorBallGlyph, kViolet},
                                                                {homeGlyph, kOrange},
                                                                {bookGlyph, kGreen},
                                                                {moonGlyph, kDusk},
                                                                {palmGlyph, kCyan},
                                                                {heartGlyph, kPink}}};
    // Both rows use the same six concepts: index 8 is the third concept, the book, in the lower
    // row.
    const auto [icon, color] = kConcepts[index % kConcepts.size()];
    if (index < base::countOf(kConcepts)) {
        badge(cell, cell.center(), 30, color);
        glyph(cell, icon, cell.center(), 42);
    } else {
        // The smaller badge sits 12 higher. In a cell 72 high it ends at 46, which leaves 26
        // pixels below it.
        badge(cell, cell.center() - Point{0, 12}, 22, color);
        glyph(cell, icon, cell.center() - Point{0, 14}, 30);
    }
}

void drawPurchaseLimit(Canvas& canvas) {
    nightPanel(canvas, canvas.bounds(), kRed, 12, 1);
    caption(canvas, "구매 가능", canvas.center() - Point{0, 11}, 13);
}

void drawGiftRibbon(Canvas& canvas) {
    sticker(canvas, giftGlyph, canvas.bounds().at(0.84, 0.22), 66);
    ribbon(canvas, canvas.bounds().bottomPart(44).inset(24, 0), kRed, "친구에게 선물");
}

void drawFreeDraw(Canvas& canvas, int slot) {
    // The slot number holds two choices. Odd slots are the gold three-day draw and even ones the
    // mint daily draw, while slots 0 and 1 show a person and 2 and 3 a shoe.
    const bool rare = slot % 2 == 1;
    canvas.translate(canvas.center());
    rays(canvas, {0, 0}, 84, rare ? kGold : kMint);
    glyph(canvas, capsuleGlyph, {-8, -6}, 122, rare ? kGold : kMint, -14);
    sticker(canvas, slot < 2 ? personGlyph : shoeGlyph, {44, 42}, 70);
    burstBadge(canvas, {-54, -52}, 32, kRed, rare ? "3일" : "매일");
}

void drawTenPull(Canvas& canvas, Glyph prize) {
    canvas.translate(canvas.center());
    rays(canvas, {0, 0}, 84, kMagenta);
    // Counts on through all four rows, 1 + 2 + 3 + 4 = 10 capsules, which must agree with the
    // headline below.
    int drawn = 0;
    for (int count = 1; count <= 4; ++count) {
        for (int i = 0; i < count; ++i, ++drawn) {
            // Each row is centred by taking off half its width, and the 2.0 keeps the halves: the
            // row of two stands at x -19 and 19. The tilt comes from the capsule's number and
            // stays between -35 and 34 degrees, so it looks random but is the same on each run.
            glyph(canvas, capsuleGlyph, {(i - (count - 1) / 2.0) * 38, count * 31 - 84}, 48,
                  kNeon[drawn % kNeon.size()], drawn * 37 % 70 - 35);
        }
    }
    sticker(canvas, prize, {48, 46}, 66);
    headline(canvas, "x10", {-32, 58}, 40);
}

void makeMarks() {
    saveFrame(9003, grid(2, 1, kCardWidth, kCardHeight, drawCardOrCover));
    frame(9004, kCardWidth, kCardHeight, drawStorageCard);
    // Counts up with the list below, so the labels get the frames 9000, 9001 and 9002 in the order
    // in which they are written.
    int id = 9000;
    for (const auto& [label, color] : {std::pair{"인기", kRed}, std::pair{"신상", kBlue}, std::pair{"할인", kGreen}}) {
        frame(id++, 64, 64, [&](Canvas& canvas) { burstBadge(canvas, canvas.center(), 32, color, label); });
    }
    frame(9007, 84, 32, drawStrike);
    frame(9008, 170, 50, [](Canvas& canvas) { tag(canvas, canvas.bounds(), kGreen, "사용 중"); });
    frame(9020, 60, 60, [](Canvas& canvas) { roundButton(canvas, canvas.center(), 29, kBlue, searchGlyph); });

    savePicture("partyconcept.png", grid(6, 2, 64, 72, drawConcept));
    savePicture("tilesize.png", glyphPicture(tileGlyph, 24));
    picture("gachainfoicon.png", 56, 56,
            [](Canvas& canvas) { roundButton(canvas, canvas.center(), 27, kBlue, searchGlyph); });
    picture("gachafreegage.png", 200, 38,
            [](Canvas& canvas) { canvas.fill(rounded(canvas.bounds(), 11), shaded(kGreen.darker(0.2))); });
    picture("purchasinglimit.png", 72, 50, drawPurchaseLimit);
    picture("giftpop0.png", 230, 190, drawGiftRibbon);
    picture("interiorshoprose.png", 76, 116, [](Canvas& canvas) {
        tag(canvas, Rect::around(canvas.center(), 76, 36), kRed);
        sticker(canvas, roseGlyph, canvas.center() + Point{8, 34}, 48);
    });
}

void makeProducts() {
    frame(9005, 220, 190, drawExtension);
    for (int slot = 0; slot < 4; ++slot) {
        // The lambda refers to the loop's own slot, so it is valid only during this pass of the
        // loop.
        picture(base::format("gachafreeicon%d.chs", slot), 176, 176,
                [&](Canvas& canvas) { drawFreeDraw(canvas, slot); });
    }
    picture("gacha10icon0.chs", 176, 176, [](Canvas& canvas) { drawTenPull(canvas, personGlyph); });
    picture("gacha10icon1.chs", 176, 176, [](Canvas& canvas) { drawTenPull(canvas, shoeGlyph); });

    constexpr int kFirstPopPack = 70'000;
    for (const Row& pack : readTable("packs")) {
        // Packs without a first-purchase bonus get no picture. The numbers of the others do not
        // close up, because they come from the pack's id: 70'002 gives firstiap2.chs.
        if (pack.number("first_bonus") <= 0) continue;
        picture(base::format("firstiap%d.chs", pack.number("id") - kFirstPopPack), 116, 112, [&](Canvas& canvas) {
            // The badge's middle is at about (69.6, 65), so with a radius of 46 it just fits into
            // the picture's 116 by 112.
            burstBadge(canvas, canvas.bounds().at(0.6, 0.58), 46, kRed, "첫 구매\n+" + pack.text("first_bonus"));
        });
    }
}

// Neither function uses anything the other makes, so the order of the two jobs does not matter.
const Job kMarksJob(makeMarks);
const Job kProductsJob(makeProducts);

}  // namespace
}  // namespace content
