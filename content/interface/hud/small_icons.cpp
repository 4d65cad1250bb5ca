// The row of icons under the counters, and the drawer on the right edge with its own.
#include "interface/hud/style.h"

namespace content {
namespace {

// A picture file and what hudIconPicture needs to draw it. makeSmallIcons unpacks the fields by
// position.
struct SmallIcon {
    const char* file;
    Glyph icon;
    const char* name;
    Color color;
};

// Here and in the other composed glyphs, the later part lies over the earlier one, so the base
// comes first and the mark second.
void popCalendarGlyph(Pen& pen) {
    pen.part(calendarGlyph, {-5, -2}, 92, kViolet);
    pen.part(popGlyph, {8, 14}, 70);
}

void dealGlyph(Pen& pen) {
    pen.part(flameGlyph, {0, 0}, 100);
    pen.write("%", {0, 17}, 44, kInk);
}

void levelRewardGlyph(Pen& pen) {
    pen.part(giftGlyph, {-8, 4}, 88, kCyan);
    pen.part(arrowUpGlyph, {26, -12}, 58);
}

void eventCalendarGlyph(Pen& pen) {
    pen.part(calendarGlyph, {-5, -2}, 92, kPink);
    pen.part(starGlyph, {6, 14}, 68);
}

constexpr SmallIcon kIcons[] = {
    {"messageicon.png", mailGlyph, "쪽지", kBlue},
    {"prepayicon0.png", popCalendarGlyph, "매일 팝", kViolet},
    {"hotdealicon.png", dealGlyph, "핫딜", kRed},
    {"googlefeatured0.png", gamepadGlyph, "게임", kViolet},
    {"characterinfoicon.png", cardsGlyph, "캐릭터", kOrange},
    {"todaybonusicon.png", calendarGlyph, "출석", kGreen},
    {"eventtodaybonusicon.png", eventCalendarGlyph, "특별 출석", kPink},
    {"eventlvup.png", levelRewardGlyph, "레벨 보상", kOrange},
    {"vanto0.png", globeGlyph, "Vanto", kBlue},
    {"couponicon.png", couponGlyph, "쿠폰", kViolet},
};

// The game prints the days that are left, ending 15 pixels left of the middle.
void drawRunningSubscription(Canvas& canvas) {
    const Point middle = canvas.center();
    // The canvas is 94 wide, 20 more than the tile, because the pill is wider than the tile and
    // spans 1 to 83. The label is empty, which moves the glyph nearer to the middle; the pill
    // takes the label's place.
    hudIcon(canvas, Rect::around(middle, kSmallIconSide, kSmallIconSide), popCalendarGlyph, {}, kGold);
    glassPill(canvas, Rect::around(middle + Point{-5, 20}, 82, 24), kGold);
    text(canvas, "일 남음", middle + Point{8, 20}, {.size = 13});
}

// Its top lies ten pixels above the button's middle.
void drawGamesDropDown(Canvas& canvas) {
    // A 74 pixel button reaches 37 below its middle, so it covers the panel's first 47 pixels. The
    // first icon therefore starts at 47; the second follows at 117, 4 pixels below the first.
    nightPanel(canvas, canvas.bounds().inset(2), kViolet, 18);
    hudIcon(canvas, Rect::around({canvas.center().x, 80}, 66, 66), medalGlyph, "업적", kGold);
    hudIcon(canvas, Rect::around({canvas.center().x, 150}, 66, 66), chartGlyph, "순위", kCyan);
}

// The game prints the rate on the plate.
void drawHotTime(Canvas& canvas, Glyph icon) {
    // The icon sits 8 pixels above the middle so that the plate, which starts at 46, hides only
    // its foot.
    sticker(canvas, icon, canvas.center() - Point{0, 8}, 54);
    glassPill(canvas, Rect::around(canvas.center() + Point{2, 21}, 66, 24), kRed);
    tag(canvas, {28, 0, 46, 23}, kRed, "HOT");
}

// While it is closed only the 40 pixels on its left show, which hold the tab.
void drawDrawer(Canvas& canvas) {
    // The tab is 60 wide, but the panel drawn afterwards begins at 40 and covers the rest. That is
    // why icon and caption are centred at 24 and not in the middle of the whole tab.
    const Rect tab{kGlowMargin + 2, kGlowMargin + 2, 60, 72};
    neonTile(canvas, rounded(tab, 14), kViolet);
    glyph(canvas, giftGlyph, {24, 28}, 27);
    caption(canvas, "더보기", {24, 57}, 13, kInk, 31);
    // As wide as the canvas but starting at 40, so its right edge falls outside and the panel
    // looks open towards the edge of the screen.
    nightPanel(canvas, {40, 2, canvas.width(), canvas.height() - 4}, kViolet, 14);
}

void makeSmallIcons() {
    for (const auto& [file, icon, name, color] : kIcons)
        savePicture(file, hudIconPicture(kSmallIconSide, icon, name, color));
    saveFrame(4034, hudIconPicture(kSmallIconSide, megaphoneGlyph, "소식", kViolet));
    saveFrame(4062, hudIconPicture(kSmallIconSide, giftGlyph, "선물함", kViolet));
    saveFrame(4063, hudIconPicture(kSmallIconSide, bookGlyph, "방명록", kPink));
    picture("prepayicon1.png", 94, kSmallIconSide, drawRunningSubscription);
    picture("googlefeatured1.png", 80, 190, drawGamesDropDown);
    picture("etcuibg.png", 364, 176, drawDrawer);

    // The position is the number in the file name: hottime0 is gold, hottime1 the note and
    // hottime2 the experience glyph.
    constexpr std::array<Glyph, 3> kBonuses{goldGlyph, noteGlyph, expGlyph};
    for (int i = 0; i < base::countOf(kBonuses); ++i) {
        picture(base::format("hottime%d.png", i), kSmallIconSide, kSmallIconSide,
                [&](Canvas& canvas) { drawHotTime(canvas, kBonuses[i]); });
    }
    // Only rays, without icon or plate, and at 104 pixels larger than the three pictures before
    // it.
    picture("hottime3.png", 104, 104, [](Canvas& canvas) { rays(canvas, canvas.center(), 52, kGold, 10); });
}

const Job kJob(makeSmallIcons);

}  // namespace
}  // namespace content
