// The two lobbies and the dance setting. Positions count from the middle of the screen.
#include "interface/pang/blocks.h"

namespace content {
namespace {

// Paints the two lobbies, the dance setting and the small pieces that go with them, and saves them
// under fixed names. Painting runs from back to front: drawLobby lays the scene and side panel,
// then come the headline and the cards, so a later call covers an earlier one. drawCard is the
// common base of the cards with dance sockets, and drawOwnCard adds two wells to it. Drawings
// wrapped in centered() have their origin in the middle of the picture, drawSetting moves the
// origin itself, and the others measure from their bounds or top left corner.
constexpr int kRowWidth = 424;
constexpr int kRowHeight = 92;
constexpr int kPhotoFrameSide = 92;
constexpr int kEntrySide = 96;

// The couple lobby heads its list; the game writes the header.
void drawLobby(Canvas& canvas, Color accent, bool listHeader) {
    clubScene(canvas, {-640, -360, 1280, 720}, accent, 2);
    panel(canvas, {172, -346, 460, 696}, {}, accent);
    closeButton(canvas, {590, -310});
    // The pill repeats the 424 of kRowWidth as a plain number, so a new row width has to be
    // entered here too.
    if (listHeader) canvas.fill(pill({192, -193, 424, 38}), shaded(accent.darker(0.15)));
    well(canvas, {186, -151, 434, 387});
}

// With a socket for the dance of each colour.
void drawCard(Canvas& canvas, double x, Color accent, std::string_view title) {
    // A card without a title starts 64 lower, yet both kinds end at 350: -136 + 486 and -72 + 422.
    // The podium and sockets have fixed heights on the screen, so they stay put when the top
    // moves.
    const double top = title.empty() ? -72 : -136;
    const Rect face{x - 188, top, 376, 350 - top};
    card(canvas, face, accent, title.empty() ? 0 : 60);
    if (!title.empty()) headline(canvas, title, {x, top + 31}, 30, accent);

    halo(canvas, {x + 78, 130}, 108, accent.alpha(0.45));
    podium(canvas, {x + 78, 224}, 66, accent);
    darkWell(canvas, {x - 182, 262, 364, 82});
    for (int color = 0; color < base::countOf(kBlocks); ++color) {
        // There is room for five sockets: the fifth is centred at x + 140 and ends at x + 170.5,
        // inside the well that ends at x + 182. A sixth entry in kBlocks would be drawn past the
        // well.
        canvas.outlined(rounded(Rect::around({x - 140 + 70 * color, 304}, 61, 61), 11),
                        kBlocks[color].color.darker(0.65), kBlocks[color].color, 3);
    }
}

void drawOwnCard(Canvas& canvas, double x, std::string_view title) {
    drawCard(canvas, x, kCyan, title);
    for (const int y : {116, 158}) well(canvas, Rect::around({x - 104, y}, 150, 36), 18);
}

void drawCoupleLobby(Canvas& canvas) {
    drawLobby(canvas, kPink, true);
    headline(canvas, "커플팡", {-240, -262}, 104, kPink);
    // The side sets both the offset and the sign of the tilt, so the hearts on the left mirror
    // those on the right around the headline's x of -240.
    for (const int side : {-1, 1}) {
        glyph(canvas, heartGlyph, {-240 + side * 230, -268}, 96, kPink, side * 16);
        glyph(canvas, heartGlyph, {-240 + side * 312, -228}, 54, kMagenta, side * 28);
    }
    drawOwnCard(canvas, -434, "내 캐릭터");
    drawCard(canvas, -45, kPink, "파트너");
    // -149 is the partner card's -45 less 104, the same column in which drawOwnCard puts its
    // wells.
    well(canvas, Rect::around({-149, 160}, 150, 112));
}

void drawFriendsLobby(Canvas& canvas) {
    drawLobby(canvas, kOrange, false);
    headline(canvas, "댄스팡", {-230, -268}, 58, kGold);
    // The empty title selects the short card. Its face spans -418 to -42, which keeps it clear of
    // the small card that starts at -22.
    drawOwnCard(canvas, -230, {});

    card(canvas, {-22, 8, 176, 224}, kOrange);
    sticker(canvas, friendsGlyph, {66, 64}, 88);
    well(canvas, Rect::around({66, 162}, 150, 108));
}

void drawRow(Canvas& canvas, bool special) {
    const Path row = rounded(canvas.bounds().inset(5, 4), 14);
    // The explicit Paint gives both branches of the choice one type; a gradient and a plain colour
    // could not otherwise be relied on to meet.
    canvas.outlined(row, special ? downward(kCream, kYellow.lighter(0.45)) : Paint(kPaper), special ? kGold : kSand, 2);
    if (special) tag(canvas, {264, 60, 90, 22}, kPink, "스페셜");
}

void drawSeat(Canvas& canvas, bool taken) {
    // The halo goes down before the podium so that it glows from behind it.
    if (taken) halo(canvas, {0, -10}, 72, kGold.alpha(0.5));
    podium(canvas, {0, 40}, 54, taken ? kGold : kViolet);
    if (!taken) dimGlyph(canvas, addFriendGlyph, {0, -6}, 70);
}

void drawPhotoBack(Canvas& canvas) {
    canvas.fill(rounded(canvas.bounds().inset(4), 12), downward(kDusk, kNight));
    glyph(canvas, personGlyph, canvas.center(), 54, kSlate);
}

void makeLobbies() {
    picture("panglobbybg0.chs", 1280, 720, centered(drawCoupleLobby));
    picture("panglobbybg1.chs", 1280, 720, centered(drawFriendsLobby));
    // One column with a cell for each entry of kBlocks, in the order of that table; reordering the
    // table reorders the hearts.
    savePicture("panglobby0.png", grid(1, kBlocks.size(), 68, 68, [](Canvas& cell, int color) {
                    sticker(cell, heartGlyph, cell.center(), 68, kBlocks[color].color);
                }));
    savePicture("panglobby1.png", glyphPicture(heartGlyph, 26));
    // The ring's picture is 8 wider than a row on each side, 440 by 108 against 424 by 92, so it
    // has to be placed 8 up and to the left of the row.
    picture("panglobby2.png", kRowWidth + 16, kRowHeight + 16,
            [](Canvas& canvas) { selection(canvas, canvas.bounds().inset(kPanelMargin + 1), kPink, 14); });
    savePicture("panglobby3.png", buttonPicture(232, 78, kActionColor));
    picture("panglobby4.png", 160, 56, [](Canvas& canvas) { darkWell(canvas, canvas.bounds(), 28); });
    picture("panglobby5.png", 40, 40,
            centered([](Canvas& canvas) { roundButton(canvas, {}, 19, kGreen, checkGlyph); }));
    picture("panglobby6.png", 150, 170, centered([](Canvas& canvas) { drawSeat(canvas, true); }));
    picture("panglobby7.png", 150, 170, centered([](Canvas& canvas) { drawSeat(canvas, false); }));
    picture("panglobbyphotobg0.png", kPhotoFrameSide, kPhotoFrameSide, drawPhotoBack);
    picture("panglobbyphotobg1.png", kPhotoFrameSide, kPhotoFrameSide,
            [](Canvas& canvas) { photoFrame(canvas, canvas.bounds().inset(2), kLavender); });
    picture("panglobbyslot0.png", kRowWidth, kRowHeight, [](Canvas& canvas) { drawRow(canvas, false); });
    picture("panglobbyslot1.png", kRowWidth, kRowHeight, [](Canvas& canvas) { drawRow(canvas, true); });
    savePicture("panglobbystar0.png", glyphPicture(starGlyph, 38));
    picture("panglobbystar1.png", 38, 38, [](Canvas& canvas) { dimGlyph(canvas, starGlyph, canvas.center(), 38); });
}

// It lies along the right edge of the screen.
void drawSetting(Canvas& canvas) {
    // Moves the origin to where the screen's middle would be if this picture touched the right
    // edge. At a width of 496 that is x = -144, so the panel's left side at 156 lands on 12 and
    // its right side at 636 on 492.
    canvas.translate({canvas.width() - 640, 360});
    panel(canvas, {156, -350, 480, 702}, "댄스 세팅", kCyan, 92);
    roundButton(canvas, {592, -300}, 34, kConfirmColor, checkGlyph);
    for (int color = 0; color < base::countOf(kBlocks); ++color) {
        // Columns are 84 apart and 82 wide, which leaves a gap of 2. Five of them reach from 177
        // to 595, within the width of the well below.
        const Point slot{218 + 84 * color, -84};
        // The column rises to just below the title bar, its block above the arrows that bounce onto the slot.
        canvas.fill(rounded({slot.x - 41, -238, 82, 197}, 14), shaded(kBlocks[color].color));
        drawBlock(canvas, {slot.x, -204}, 25, kBlocks[color]);
        darkWell(canvas, Rect::around(slot, 74, 74), 12);
    }
    text(canvas, "보유 댄스", {180, -22}, {.size = 20, .paint = kBrown, .align = Align::Left});
    well(canvas, {171, -6, 444, 318});
}

// Over a dance of the list: it stands in a slot, or it is picked.
void drawEntryState(Canvas& cell, int picked) {
    const Rect icon = Rect::around(cell.center(), 78, 78);
    // Subtracting the inner shape from the outer leaves a ring 4 wide, from 82 down to 74 across,
    // so the dance's icon shows through the middle.
    if (picked) return cell.outlined(rounded(icon.inset(-2), 14) - rounded(icon.inset(2), 11), kYellow, kOrange, 2);
    veil(cell, icon, 12);
    caption(cell, "사용중", cell.center() + Point{0, 4}, 19);
}

void makeSetting() {
    picture("pangeditbg.png", 496, 720, drawSetting);
    picture("pangedit0.png", 48, 48,
            centered([](Canvas& canvas) { sticker(canvas, arrowDownGlyph, {}, 48, kYellow); }));
    // The cell index arrives as `picked`: the upper cell is the veil for a dance in use, the lower
    // one the ring.
    savePicture("pangedit1.png", grid(1, 2, kEntrySide, kEntrySide, drawEntryState));
    picture("pangedit2.png", 30, 30, centered([](Canvas& canvas) { burstBadge(canvas, {}, 15, kRed, "S"); }));
}

// The make functions are local to this file, so these two objects are their sole link to the
// outside. Without its job, a function's pictures are not made.
const Job kLobbiesJob(makeLobbies);
const Job kSettingJob(makeSetting);

}  // namespace
}  // namespace content
