// The friends screen and its cards.
#include "figures/figure.h"
#include "interface/friends/parts.h"

namespace content {
namespace {

constexpr int kCardWidth = 256;
constexpr int kCardHeight = 424;
constexpr int kThemePictureHeight = 292;

void drawBackground(Canvas& canvas) {
    // The backdrop and the bokeh are laid out from the picture's corner, so they come before the
    // origin moves to the centre.
    nightBackdrop(canvas, canvas.bounds(), kBlue, 16);
    bokeh(canvas, canvas.bounds().topPart(210), 22, 5);
    canvas.translate(canvas.center());
    equalizer(canvas, {-400, -250, 170, 100}, 11, kPink.alpha(0.28), 3);
    equalizer(canvas, {230, -250, 130, 100}, 9, kCyan.alpha(0.28), 8);

    neonText(canvas, "친구", {24, -318}, 50, kCyan);
    sticker(canvas, friendsGlyph, {-66, -318}, 66);
    closeButton(canvas, {510, -315}, 32);

    darkWell(canvas, {-214, -280, 428, 44}, 22);
    text(canvas, "오늘 남은 선물", {-134, -258}, {.size = 18, .paint = kLavender});

    nightPanel(canvas, {-560, -146, 1120, 488}, kViolet, 24, 0.7);
    gaugeTrack(canvas, Rect::around({0, 315}, 960, 14));
}

void drawTab(Canvas& cell, int index) {
    constexpr std::array kNames{"인맥", "친구", "테마"};
    constexpr std::array kGlyphs{globeGlyph, friendsGlyph, shopGlyph};
    // The grid counts row by row, so 0 to 2 are the unlit tabs and 3 to 5 the same tabs lit; index
    // 4 gives the second name on pink.
    const bool lit = index >= 3;
    button(cell, cell.bounds(), lit ? kPink : kDusk, kNames[index % 3], kGlyphs[index % 3]);
}

// Leaves the origin at the card's centre; the card reaches `down` pixels below it.
void drawCardBase(Canvas& canvas, Color color, double down = kCardHeight / 2.0) {
    canvas.translate(canvas.center());
    // The top edge stays at -212 and `down` sets the bottom: the default 212 gives the full 424
    // pixels before the margin is taken off, the theme card's 152 gives 364.
    const Rect area =
        Rect{-kCardWidth / 2.0, -kCardHeight / 2.0, kCardWidth, kCardHeight / 2.0 + down}.inset(kCardMargin);
    canvas.outlined(rounded(area, 18), shaded(color), kInk, 2);
    gloss(canvas, rounded(area.inset(3).topPart(40), 15), 0.25);
    // The paper ends 4 pixels above the card's bottom and is 48 shorter than the card, so a
    // coloured header of 44 pixels is left whatever the card's height.
    canvas.outlined(rounded(area.inset(4).bottomPart(area.h - 48), 14), downward(kPaper, kCream), color.darker(0.5), 1);
}

void drawUserCard(Canvas& canvas, Color color) {
    drawCardBase(canvas, color);
    photoWindow(canvas, {-28, -70}, 135, color.lighter(0.3));
    const Rect floor{-116, 62, 232, 138};
    canvas.fill(rounded(floor, 12), downward(kNight, kDusk.mixed(color, 0.3)));
    // This clip is not undone here, and neither is the shift of the origin: a caller that draws
    // more needs a scope around the call. It trims the beam, which starts at y = 40, above the
    // floor's top at 62.
    canvas.clip(rounded(floor, 12));
    beam(canvas, {-48, 40}, {-48, 196}, 130, color.lighter(0.5).alpha(0.6));
    sparkles(canvas, floor, 7, 5, 3);
    canvas.fill(ellipse({-48, 187}, 52, 11), color.lighter(0.4).alpha(0.45));
}

void drawOperatorCard(Canvas& canvas) {
    {
        // Without the scope the crown and the tag would be clipped to the floor and, with the
        // origin already moved, adding canvas.center() would shift them twice.
        const auto plain = canvas.scope();
        drawUserCard(canvas, kGold);
    }
    sticker(canvas, crownGlyph, canvas.center() + Point{92, -128}, 54);
    tag(canvas, Rect::around(canvas.center() + Point{92, -86}, 54, 26), kViolet, "운영자");
}

// The club's picture, drawn 10 pixels above the card's centre, fills the card below its name.
void drawThemeCard(Canvas& canvas) { drawCardBase(canvas, kViolet, kThemePictureHeight / 2.0 - 10 + 16); }

void drawCoffeeShop(Canvas& canvas) {
    const Rect area = canvas.bounds();
    canvas.clip(rounded(area, 12));
    clubScene(canvas, area, kPink, 4);
    neonText(canvas, "SWEET", area.at(0.5, 0.27), 44, kYellow);

    constexpr int kStripes = 7;
    for (int i = 0; i < kStripes; ++i) {
        // The stripe is stretched from 0..46 to -10..56 and then lifted to -20..46. Its upper
        // rounding, about 16 pixels deep, thus lies outside the picture, and the rounded lower end
        // is what shows.
        const Rect stripe = area.topPart(46).cell(i, kStripes).inset(0, -10).moved(0, -10);
        canvas.outlined(rounded(stripe, stripe.w / 2), i % 2 ? kWhite : kPink, kInk, 1);
    }
    drawFigure(canvas, lookOf(20), motion("wave").poster, area.at(0.38, 0.94),
               {.scale = 1.05, .expression = Expression::Happy, .mirrored = true});
    sticker(canvas, glassGlyph, area.at(0.8, 0.58), 64, kPink);
    sticker(canvas, balloonGlyph, area.at(0.8, 0.83), 60);
}

void drawMedal(Canvas& cell, int place) {
    constexpr std::array kMetals{kGold, kSilver, kBronze};
    burstBadge(cell, cell.center(), 26, kMetals[place], std::to_string(place + 1));
}

// New, up and down; the game writes the number of places on the arrows.
void drawRankMark(Canvas& cell, int mark) {
    if (mark == 0) return tag(cell, Rect::around(cell.center(), 54, 26), kOrange, "NEW");
    const Path arrow = polygon({{0, -24}, {25, -2}, {15, -2}, {15, 18}, {-15, 18}, {-15, -2}, {-25, -2}}, 3);
    // The arrow's points surround the origin, so it is turned before it moves to the cell. Mark 1
    // keeps it pointing up in red, mark 2 turns it down in blue.
    cell.outlined(arrow.rotated(mark == 1 ? 0 : 180).moved(cell.center()), shaded(mark == 1 ? kRed : kBlue), kInk, 1.5);
}

// Heart, help and pop: used up above, lit below.
void drawFavour(Canvas& cell, int index) {
    constexpr std::array kGlyphs{heartGlyph, thumbGlyph, popGlyph};
    if (index < 3) return dimGlyph(cell, kGlyphs[index], cell.center(), 32);
    // Indexes 3 to 5 form the lower row, and taking 3 off brings them back to the same three
    // glyphs.
    sticker(cell, kGlyphs[index - 3], cell.center(), 40);
}

Canvas stackedButtons(int width, int height, Color upper, Color lower) {
    return grid(1, 2, width, height, [&](Canvas& cell, int row) { button(cell, cell.bounds(), row ? lower : upper); });
}

Canvas cardButton(Color color, Glyph icon) {
    Canvas canvas(56, 56);
    roundButton(canvas, canvas.center(), 26, color, icon);
    return canvas;
}

void drawSortButton(Canvas& canvas) {
    darkWell(canvas, canvas.bounds().inset(1), 20);
    text(canvas, "정렬", {32, 21}, {.size = 16, .paint = kLavender});
    canvas.fill(polygon({{140, 16}, {158, 16}, {149, 28}}, 2), kLavender);
}

void makeFriendsScreen() {
    frame(12000, 1280, 720, drawBackground);
    saveFrame(12001, grid(3, 2, 136, 60, drawTab));
    saveFrame(12002, stackedButtons(140, 54, kViolet, kPink));
    picture("friendlistsort0.png", 172, 42, drawSortButton);
    picture("friendlistsort1.png", 172, 52, [](Canvas& canvas) { button(canvas, canvas.bounds(), kDusk); });
}

void makeCards() {
    frame(12010, kCardWidth, kCardHeight, drawOperatorCard);
    frame(12011, kCardWidth, kCardHeight, [](Canvas& canvas) { drawUserCard(canvas, kPink); });
    frame(12012, kCardWidth, kCardHeight, [](Canvas& canvas) { drawUserCard(canvas, kBlue); });
    frame(12013, kCardWidth, kCardHeight, drawThemeCard);
    picture("themefriendicon0.chs", 228, kThemePictureHeight, drawCoffeeShop);

    saveFrame(12014, cardButton(kBlue, mailGlyph));
    savePicture("rose4.png", cardButton(kPink.lighter(0.55), roseGlyph));
    savePicture("block3.png", cardButton(kGold, sirenGlyph));
    saveFrame(12015, grid(3, 1, 56, 56, drawMedal));
    saveFrame(12016, grid(3, 1, 56, 52, drawRankMark));
    saveFrame(12017, grid(3, 2, 40, 40, drawFavour));
    saveFrame(12018, stackedButtons(78, 54, kActionColor, kCancelColor));
}

// Neither function uses what the other makes, so the two jobs don't depend on their order.
const Job kScreenJob(makeFriendsScreen);
const Job kCardsJob(makeCards);

}  // namespace
}  // namespace content
