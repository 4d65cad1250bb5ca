// The weekly party ranking, its table of rewards, and the claim of last week's.
#include "kit/kit.h"

namespace content {
namespace {

void drawPartyPoint(Canvas& canvas) {
    canvas.outlined(circle(canvas.center(), 28), shaded(kViolet), kInk, 2.5);
    canvas.stroke(circle(canvas.center(), 23), kLavender.alpha(0.7), 2);
    glyph(canvas, popperGlyph, canvas.center(), 40);
}

// The origin stays where the caller put it, and the tag and its icon count from the corner of the
// area. The tag's middle is 5 + 26 = 31 across and 4 + 16 = 20 down, which is where the icon goes.
void drawStanding(Canvas& canvas, Rect area, Glyph icon, Color color) {
    card(canvas, area);
    tag(canvas, {area.x + 5, area.y + 4, 52, 32}, color);
    glyph(canvas, icon, {area.x + 31, area.y + 20}, 22, kWhite);
}

void drawRanking(Canvas& canvas) {
    canvas.translate(canvas.center());
    // This panel is not centred on the origin: it runs from -480 to 456, so its middle is at x
    // -12. The medal, the trophies and the bottom strip count from there and have to move with it.
    bandedPanel(canvas, {-480, -306, 936, 646}, 72, kGold);
    sticker(canvas, medalGlyph, {-12, -270}, 56);
    for (const int side : {-1, 1}) glyph(canvas, trophyGlyph, {-12 + 196 * side, -270}, 50, {}, 12 * side);
    closeButton(canvas, {450, -270});
    well(canvas, {-458, -226, 608, 514});
    // The three cards share the column to the right of the list, which ends at x 150. They run
    // from -222 to -122, -116 to -28 and -22 to 66, each 6 pixels below the one before.
    drawStanding(canvas, {160, -222, 268, 100}, medalGlyph, kPink);
    drawStanding(canvas, {160, -116, 268, 88}, crownGlyph, kViolet);
    drawStanding(canvas, {160, -22, 268, 88}, popperGlyph, kBlue);
    button(canvas, Rect::around({226, 112}, 130, 60), kActionColor);
    button(canvas, Rect::around({292, 240}, 250, 90), kConfirmColor);
    darkWell(canvas, Rect::around({-12, 313}, 908, 36), 12);
}

void drawRankingRow(Canvas& cell, int state) {
    const bool own = state == 0;
    cell.translate(cell.center());
    const Rect row = Rect::around({0, 0}, 590, 98);
    card(cell, row, own ? kGold : kSand);
    if (own) cell.fill(rounded(row.inset(2), 14), kYellow.alpha(0.35));
    cell.fill(rounded({192, -44, 96, 88}, 12), downward(kNight, kViolet));
    // The ellipse lies on the floor of the dark field: x 240 is the middle of 192 to 288, and its
    // lower edge at 43 stays just above the field's end at 44.
    cell.fill(ellipse({240, 36}, 38, 7), kPink.alpha(0.6));
    photoWindow(cell, Rect::around({-106, 0}, 76, 76), own ? kGold : kSilver);
}

void drawRewardTable(Canvas& canvas) {
    constexpr std::array kColors{kGold, kPink, kViolet, kCyan};
    canvas.translate(canvas.center());
    bandedPanel(canvas, {-430, -296, 900, 574}, 72, kGold);
    sticker(canvas, giftGlyph, {20, -260}, 56);
    closeButton(canvas, {430, -260});
    for (int row = 0; row < 4; ++row) {
        // The rows are centred at y -165, -91, -17 and 57. The panel's middle is at x 20, so they
        // run from -390 to 430.
        const Rect area = Rect::around({20, -165 + 74 * row}, 820, 68);
        card(canvas, area, kColors[row]);
        // The row's own colour fades in across the card, from fully clear to 0.3.
        canvas.fill(rounded(area.inset(2), 14), across(kColors[row].alpha(0), kColors[row].alpha(0.3)));
        glyph(canvas, chevronRightGlyph, {-130, area.center().y}, 30, kColors[row].lighter(0.4));
    }
    // The split rows keep the pitch of 74 that the four above have. Their two cards fill the same
    // span from -390 to 430, with a gap of 8 between them.
    for (const int y : {132, 206}) {
        card(canvas, {-390, y - 34, 384, 68});
        card(canvas, {2, y - 34, 428, 68});
    }
}

void drawClaim(Canvas& canvas) {
    canvas.translate(canvas.center());
    bandedPanel(canvas, {-290, -262, 580, 600}, 64, kGold);
    sticker(canvas, giftGlyph, {0, -228}, 50);
    card(canvas, Rect::around({0, -105}, 400, 76), kLime);
    glyph(canvas, trophyGlyph, {142, -105}, 58, {}, 10);
    const Rect stage = Rect::around({0, 84}, 520, 262);
    {
        // The clip must end before the button is drawn. The button begins at y 238, below the
        // stage's end at 215, so it would be cut away entirely. The braces limit the life of this
        // object and with it the clip.
        const auto inside = canvas.scope();
        canvas.clip(rounded(stage, 18));
        nightBackdrop(canvas, stage, kViolet);
    }
    button(canvas, Rect::around({0, 278}, 230, 80), kConfirmColor);
}

void makeRanking() {
    picture("partypointicon0.chs", 64, 64, drawPartyPoint);
    picture("partyrank0.chs", 1004, 704, drawRanking);
    savePicture("partyrank1.chs", grid(1, 2, 600, 106, drawRankingRow));
    picture("partyrank2.chs", 612, 120, [](Canvas& canvas) { selection(canvas, canvas.bounds().inset(kPanelMargin)); });
    picture("partyrank3.chs", 964, 616, drawRewardTable);
    savePicture("partyrank4.chs", twoStateButton(130, 60, kActionColor));
    picture("partyrankgift0.chs", 604, 700, drawClaim);
}

// Passes the one function that uses all the drawings above to the kit.
const Job kJob(makeRanking);

}  // namespace
}  // namespace content
