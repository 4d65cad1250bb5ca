// The stages on which new characters and dances are revealed, the cards of a ten-pull, and a draw's list of contents.
// Positions count from a picture's middle, as in the code that draws on it.
#include "kit/kit.h"

namespace content {
namespace {

// The face leaves 22 pixels free on every side of the card picture, as room for the glow around
// it.
constexpr Rect kCard = Rect::around({0, 0}, 176, 252);
constexpr int kCardPictureWidth = 220;
constexpr int kCardPictureHeight = 296;

// The layers behind the cards are shown at three times this size, so they hold nothing that needs a sharp edge.
constexpr int kLayerWidth = 496;
// Three times this is 1488 by 726, enough to cover a screen of 1280 by 720.
constexpr int kLayerHeight = 242;

void drawStage(Canvas& canvas, Color accent, Point feet, double podiumRadius, Rect captionPlate) {
    // The wall ends at y 50, where the floor begins. Their heights of 410 and 310 add up to the
    // full 720, so both change together.
    constexpr Rect kWall{-640, -360, 1280, 410};
    canvas.translate(canvas.center());
    nightBackdrop(canvas, kWall, accent, 7);
    equalizer(canvas, kWall.bottomPart(190), 44, downward(kCyan.alpha(0.28), accent.alpha(0.1)), 3);
    danceFloor(canvas, {-640, 50, 1280, 310}, accent, 5);
    canvas.fill(rectangle({-640, 50, 1280, 310}), downward(kMidnight.alpha(0.1), kMidnight.alpha(0.55)));
    // This line of light lies on the seam between wall and floor.
    neonTube(canvas, line(kWall.at(0, 1), kWall.at(1, 1)), accent, 4);
    {
        // The scope confines the additive blend to the lights. Without it the plate and the podium
        // below would also be added to the picture, and would look washed out.
        const auto lit = canvas.scope();
        canvas.blend(Blend::Add);
        rays(canvas, feet - Point{0, 150}, 470, accent.alpha(0.3), 18);
        halo(canvas, feet - Point{0, 130}, 260, accent.lighter(0.4).alpha(0.55));
        for (const double side : {-1.0, 1.0}) {
            // The beams start above the upper edge at -360 and meet at the feet, so they follow
            // the podium: with the feet at x 120 the outer pair starts at -400 and 640.
            beam(canvas, {feet.x + side * 520, -380}, feet, 250, kCyan.alpha(0.4));
            beam(canvas, {feet.x + side * 190, -380}, feet, 200, kYellow.alpha(0.25));
        }
        sparkles(canvas, kWall, 34, 13, 2);
    }
    nightPanel(canvas, captionPlate, accent, 28, 0.8);
    podium(canvas, feet, podiumRadius, accent);
}

void drawCharacterStage(Canvas& canvas) {
    // The caption plate lies to the right of the figure here. On the dance stage the feet move to
    // x 120 and the plate takes the left side.
    drawStage(canvas, kPink, {0, 85}, 108, {84, -128, 332, 204});
    neonText(canvas, "NEW CHARACTER", {0, 225}, 54, kGold);
}

void drawDanceStage(Canvas& canvas) {
    drawStage(canvas, kBlue, {120, 85}, 108, {-330, -138, 340, 308});
    neonText(canvas, "NEW DANCE", {0, 235}, 54, kGold);
}

void drawCardBack(Canvas& canvas, Glyph emblem, const char* kind, Color color, bool rare) {
    const Color trim = rare ? kGold : kSilver;
    // A rare card drops the colour of its kind for orange, so only the emblem and the words still
    // tell a dance from a character.
    const Color field = rare ? kOrange : color;
    // This path is built around (0, 0), as kCard is, so it fits the card only once the origin has
    // moved to the middle.
    const Path inner = rounded(kCard.inset(8), 12);
    canvas.translate(canvas.center());
    canvas.glow(rounded(kCard, 18), field.alpha(0.9), rare ? 18 : 10, rare ? 3 : 0);
    canvas.outlined(rounded(kCard, 18), shaded(trim), kInk, 2.5);
    canvas.outlined(inner, downward(field.darker(0.15), field.darker(0.75)), kInk, 1.5);
    {
        // The rays reach 170 pixels but the card is only 88 to each side, so they are clipped to
        // the inner field. The clip ends with this block, before the disc and the emblem are
        // drawn.
        const auto inside = canvas.scope();
        canvas.clip(inner);
        rays(canvas, {0, -14}, 170, field.lighter(0.5).alpha(0.6), 16);
        sparkles(canvas, kCard, rare ? 18 : 8, 9, 4);
        gloss(canvas, inner, 0.16);
    }
    canvas.outlined(circle({0, -14}, 58), downward(kNight, kMidnight), kInk, 2);
    neonTube(canvas, circle({0, -14}, 55), trim, 3);
    sticker(canvas, emblem, {0, -14}, 88);
    glyph(canvas, rare ? crownGlyph : starGlyph, {0, -92}, rare ? 42 : 28);
    caption(canvas, kind, {0, 72}, 26, field.darker(0.75));
    text(canvas, "TOUCH", {0, 100}, {.size = 16, .paint = trim.lighter(0.4)});
}

void drawCardGlow(Canvas& canvas, Color color) {
    canvas.translate(canvas.center());
    // There is no card here, only light: a pale wash, an inner glow and a bright rim. It uses the
    // outline of the card backs, so it fits over them when laid at the same place.
    canvas.fill(rounded(kCard, 18), color.lighter(0.7).alpha(0.35));
    canvas.innerGlow(rounded(kCard, 18), kWhite, 26);
    neonTube(canvas, rounded(kCard, 18), color.lighter(0.3), 6);
}

void makeCards(int firstPicture, Glyph emblem, const char* kind, Color color) {
    const auto save = [&](int offset, const Drawing& draw) {
        // Each kind takes three numbers in a row: plain back, rare back and glow. Starting at 4
        // and 7 fills gacha4 to gacha9, just before the stand in gacha10.
        picture(base::format("gacha%d.chs", firstPicture + offset), kCardPictureWidth, kCardPictureHeight, draw);
    };
    save(0, [&](Canvas& canvas) { drawCardBack(canvas, emblem, kind, color, false); });
    save(1, [&](Canvas& canvas) { drawCardBack(canvas, emblem, kind, color, true); });
    save(2, [&](Canvas& canvas) { drawCardGlow(canvas, color); });
}

// The podium of one card, over the plate for its prize's icon, stars and name.
void drawCardStand(Canvas& canvas) {
    canvas.translate(canvas.center());
    nightPanel(canvas, {-124, -30, 248, 208}, kViolet, 24, 0.82);
    podium(canvas, {0, -42}, 98, kViolet);
}

void makeTenPull() {
    const auto layer = [](int number, const Drawing& draw) {
        picture(base::format("gacha%d.chs", number), kLayerWidth, kLayerHeight, draw);
    };
    layer(3, [](Canvas& canvas) { nightBackdrop(canvas, canvas.bounds(), kMagenta, 11); });
    layer(2, [](Canvas& canvas) {
        // The layers count from the corner, as nothing shifts the origin. The equalizer ends at y
        // 134, exactly where the floor's 108 pixels begin.
        equalizer(canvas, {0, 62, kLayerWidth, 72}, 40, downward(kCyan.alpha(0.3), kPink.alpha(0.15)), 9);
        danceFloor(canvas, canvas.bounds().bottomPart(108), kMagenta, 3);
    });
    layer(1, [](Canvas& canvas) {
        for (int i = 0; i < 8; ++i) {
            const double x = 30 + 62 * i;
            // The beams lean right and left in turn, so that neighbours cross: the first goes from
            // x 30 to 90, the second from 92 to 32.
            beam(canvas, {x, -8}, {x + (i % 2 == 0 ? 60 : -60), 190}, 80, kNeon[i % kNeon.size()].alpha(0.4));
        }
    });
    layer(0, [](Canvas& canvas) {
        // The shade starts fully clear at y 142 and darkens downward, so its upper edge cannot be
        // seen.
        canvas.fill(rectangle(canvas.bounds().bottomPart(100)), downward(kMidnight.alpha(0), kMidnight.alpha(0.85)));
        bokeh(canvas, canvas.bounds(), 14, 5);
    });
    makeCards(4, dancerGlyph, "댄스", kBlue);
    makeCards(7, personGlyph, "캐릭터", kMagenta);
    picture("gacha10.chs", 256, 360, drawCardStand);
    picture("gachasale.png", 140, 68, [](Canvas& canvas) {
        // The tail points to x 70, the middle of the bubble, 11 pixels below its lower edge.
        bubble(canvas, {15, 10, 110, 42}, {70, 63}, kGreen, rgb(49, 73, 0));
    });
}

void drawContentsPanel(Canvas& canvas) {
    canvas.translate(canvas.center());
    // The panel leaves 12 pixels free at the sides and below, but 44 above, so its middle lies 16
    // pixels under the picture's.
    panel(canvas, {-244, -196, 488, 424}, "획득 가능 목록", kPink);
    well(canvas, {-218, -119, 436, 240});
}

void makeReveals() {
    picture("newdancerbg0.chs", 1280, 720, drawCharacterStage);
    picture("newdancerbg1.chs", 1280, 720, drawDanceStage);
    picture("gachainfo0.png", 512, 480, drawContentsPanel);
}

const Job kRevealsJob(makeReveals);
const Job kTenPullJob(makeTenPull);

}  // namespace
}  // namespace content
