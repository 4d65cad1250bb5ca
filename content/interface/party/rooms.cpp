// Finding and opening a party. Positions count from the middle of each picture.
#include "interface/party/centered.h"

namespace content {
namespace {

// Paints the screens for finding a party and for opening one: backdrop, list rows, search and
// password windows, concept tabs and level cards. The concept table feeds both the filter menu and
// the tab sheet, so its order decides the order in both. The drawings that take a Canvas named
// canvas are wrapped in centered() or use their bounds, while those for a grid receive a cell and
// an index that selects the state. Covers and marks are separate pictures, sized to lie over the
// pieces they belong to.
struct Concept {
    std::string_view name;
    Glyph icon;
    Color color;
};

// A further concept needs more than a new line here: the count in the type, the 6 columns of the
// tab sheet in makeOpeningScreen, and the height of the filter menu, whose sixth row already ends
// at 140 in a panel that ends at 148.
constexpr std::array<Concept, 6> kConcepts{{
    {"자유", mirrorBallGlyph, kViolet},
    {"홈파티", homeGlyph, kOrange},
    {"교복", bookGlyph, kGreen},
    {"할로윈", moonGlyph, kMagenta},
    {"비치", palmGlyph, kBlue},
    {"달콤", heartGlyph, kPink},
}};

// The row is 8 smaller each way than its picture of 1160 by 122, which leaves 4 on each side for
// its outline. kCard keeps the same margin in 256 by 396.
constexpr Rect kRow = Rect::around({0, 0}, 1152, 114);
constexpr Rect kCard = Rect::around({0, 0}, 248, 388);

void drawListBackdrop(Canvas& canvas) {
    nightBackdrop(canvas, Rect::around({0, 0}, 1280, 720));
    bokeh(canvas, Rect::around({0, 0}, 1280, 720), 26);
    // The panel ends at 386, which is 26 below the screen's edge at 360, so it seems to run on
    // downwards instead of closing with a border.
    nightPanel(canvas, {-596, -274, 1192, 660}, kMagenta, 22, 0.6);
    sticker(canvas, mirrorBallGlyph, {-552, -316}, 68);
}

void drawRoomRow(Canvas& canvas) {
    card(canvas, kRow, kLavender);
    canvas.outlined(rounded(Rect::around({-515, 0}, 96, 96), 8), shaded(kViolet), kInk, 1.5);
    divider(canvas, {-24, -40}, {-24, 40});
    glyph(canvas, friendsGlyph, {88, -22}, 32);
    // The track is 226 by 32 and its fill, partylist3, is 220 by 26. Centred on the track, the
    // fill leaves a rim of 3; the two sizes have to change together.
    gaugeTrack(canvas, Rect::around({180, 20}, 226, 32));
}

void drawOpenRow(Canvas& canvas) {
    const Path shape = rounded(kRow, 18);
    canvas.outlined(shape, across({{0, kViolet}, {0.5, kPink}, {1, kOrange}}), kWhite, 2.5);
    {
        // The clip keeps confetti from spilling over the rounded corners. Its scope ends before
        // the gloss and the stickers, which are therefore not clipped.
        const auto inside = canvas.scope();
        canvas.clip(shape);
        confetti(canvas, kRow, 70);
    }
    gloss(canvas, rounded(kRow.inset(4), 15), 0.18);
    sticker(canvas, popperGlyph, {-500, 0}, 96);
    for (const int x : {-330, -190, -50}) sticker(canvas, x == -190 ? mirrorBallGlyph : sparkleGlyph, {x, 0}, 76);
    button(canvas, Rect::around({450, 0}, 216, 76), kConfirmColor, "파티개설", plusGlyph);
}

void drawSearchWindow(Canvas& canvas) {
    panel(canvas, {-600, -180, 1200, 340}, "파티검색", kCyan);
    darkWell(canvas, Rect::around({0, -60}, 560, 64), 32);
    glyph(canvas, searchGlyph, {-244, -60}, 40);
    // 1168 by 132 leaves 8 at the ends and 9 above and below for one row of kRow's size.
    well(canvas, Rect::around({0, 62}, 1168, 132));
    closeButton(canvas, {562, -148});
}

void drawFilterButton(Canvas& canvas) {
    darkWell(canvas, Rect::around({0, 0}, 196, 52), 26);
    glyph(canvas, arrowDownGlyph, {70, 0}, 26, kGold);
}

void drawFilterMenu(Canvas& canvas) {
    nightPanel(canvas, Rect::around({0, 0}, 196, 296), kCyan, 18, 1);
    glyph(canvas, starGlyph, {-66, -120}, 28);
    // The star at -120 heads the list, and the concepts follow at steps of 40 from -80 to 120. The
    // divider is drawn 20 above each icon, halfway to the entry before it.
    for (int y = -80; const Concept& entry : kConcepts) {
        divider(canvas, {-82, y - 20}, {82, y - 20}, kDusk);
        glyph(canvas, entry.icon, {-66, y}, 28);
        y += 40;
    }
}

void drawPasswordBox(Canvas& canvas) {
    bandedPanel(canvas, Rect::around({0, 0}, 520, 320), 64, kGold);
    // -128 is the middle of the band, which covers the top 64 of a box that starts at -160.
    glyph(canvas, lockGlyph, {0, -128}, 40);
    darkWell(canvas, Rect::around({0, -22}, 400, 72), 36);
    glyph(canvas, keyGlyph, {-158, -22}, 44);
}

void drawMakeWindow(Canvas& canvas) {
    bandedPanel(canvas, {-580, -318, 1160, 636}, 84);
    sticker(canvas, popperGlyph, {-460, -274}, 56);
    darkWell(canvas, Rect::around({-50, -274}, 540, 54), 27);
    glyph(canvas, pencilGlyph, {190, -274}, 32);
    checkbox(canvas, {280, -274});
    glyph(canvas, lockGlyph, {340, -274}, 32);
    well(canvas, {-540, -104, 1080, 408});
    // The arrows sit in the strip between the well's edge at 540 and the window's edge at 580.
    for (const double x : {-556.0, 556.0})
        glyph(canvas, x < 0 ? chevronLeftGlyph : chevronRightGlyph, {x, 100}, 24, kSand);
}

// The rows are idle, selected, and out of reach.
void drawConceptTab(Canvas& cell, int index) {
    // The cells run row by row, six to a row. Index 8 gives 8 % 6 = 2, the third concept, and 8 /
    // 6 = 1, the selected row.
    const Concept& entry = kConcepts[index % kConcepts.size()];
    const int row = index / kConcepts.size();
    tab(cell, cell.bounds().inset(2, 0), entry.name, row == 1, entry.color, entry.icon);
    // Removing the colour affects what the cell already holds, so it has to follow the tab.
    if (row == 2) cell.desaturate();
}

void drawLevelCard(Canvas& canvas) {
    card(canvas, kCard, kPink, 48);
    halo(canvas, {0, -74}, 84, kYellow.alpha(0.6));
    int y = 50;
    for (const Glyph icon : {stopwatchGlyph, targetGlyph}) {
        well(canvas, Rect::around({0, y}, 216, 36), 18);
        glyph(canvas, icon, {-88, y}, 30);
        // The two wells are 36 high and 42 apart, so a gap of 6 stays between them.
        y += 42;
    }
}

void drawCardButton(Canvas& cell, int claims) {
    // Cell 0 is a plain confirm button and cell 1 the gift button. The null glyph stands for no
    // icon, and the empty label leaves the button without words.
    button(cell, cell.bounds(), claims ? kActionColor : kConfirmColor, "", claims ? giftGlyph : nullptr);
}

void drawCardCover(Canvas& canvas) {
    // The cover repeats the card's outline and is saved at the card's picture size, so it can be
    // laid at the same position. At 0.84 the card still shows faintly beneath.
    canvas.fill(rounded(kCard, 16), kMidnight.alpha(0.84));
    sticker(canvas, lockGlyph, {0, -84}, 76);
}

void drawCardMark(Canvas& cell, int index) {
    if (index == 0) sticker(cell, giftGlyph, cell.center(), 116);
    if (index == 1) {
        stamp(cell, cell.center(), 44, kRed, "");
        glyph(cell, checkGlyph, cell.center(), 40, kRed);
    }
}

void makeListScreen() {
    picture("partylist0.chs", 1280, 720, centered(drawListBackdrop));
    picture("partylist1.chs", 1160, 122, centered(drawRoomRow));
    picture("partylist2.chs", 1160, 122, centered(drawOpenRow));
    picture("partylist3.chs", 220, 26, [](Canvas& canvas) { gaugeFill(canvas, canvas.bounds(), kPink); });
    // The left cell is the red check and the right one the grey cross; the index arrives as
    // `failed`.
    savePicture("partylist4.chs", grid(2, 1, 104, 104, [](Canvas& cell, int failed) {
                    stamp(cell, cell.center(), 48, failed ? kSlate : kRed, "");
                    glyph(cell, failed ? crossGlyph : checkGlyph, cell.center(), 44, failed ? kSlate : kRed);
                }));
    picture("partylist5.chs", 1228, 388, centered(drawSearchWindow));
    picture("partylistconcept0.png", 200, 56, centered(drawFilterButton));
    picture("partylistconcept1.png", 224, 324, centered(drawFilterMenu));
    picture("partypass0.chs", 548, 348, centered(drawPasswordBox));
    savePicture("partytimeui1.png", glyphPicture(lockGlyph, 30));
}

void makeOpeningScreen() {
    picture("partymake0.png", 1188, 664, centered(drawMakeWindow));
    savePicture("partymake1.png", grid(6, 3, 180, 66, drawConceptTab));
    picture("partymake2.png", 256, 396, centered(drawLevelCard));
    savePicture("partymake3.png", grid(1, 2, 216, 66, drawCardButton));
    picture("partymake4.png", 256, 396, centered(drawCardCover));
    savePicture("partymake5.png", grid(2, 1, 120, 120, drawCardMark));
}

const Job kListJob(makeListScreen);
const Job kOpeningJob(makeOpeningScreen);

}  // namespace
}  // namespace content
