// The windows of the facilities and of the staff choices. Positions count from the middle of the screen or of a card.
#include "kit/kit.h"

namespace content {
namespace {

constexpr int kBandHeight = 66;
constexpr int kCardWidth = 254;
constexpr int kShortCard = 344;
constexpr int kTallCard = 404;

// A picture that is drawn about its middle.
void centered(std::string_view name, int width, int height, const Drawing& draw) {
    picture(name, width, height, [&](Canvas& canvas) {
        // The move has to come before `draw`, which takes (0, 0) as the middle.
        canvas.translate(canvas.center());
        draw(canvas);
    });
}

// Over the club, or over a scene of its own.
void window(std::string_view name, std::optional<Color> scene, const Drawing& draw) {
    // Without a scene the picture is smaller, 1224 by 616. Since both sizes count from the middle,
    // a drawing keeps its coordinates in either, as long as it stays within 612 to the sides and
    // 308 up and down.
    centered(name, scene ? 1280 : 1224, scene ? 720 : 616, [&](Canvas& canvas) {
        if (scene) clubScene(canvas, Rect::around({0, 0}, 1280, 720), *scene);
        draw(canvas);
    });
}

// A dark niche with a light in it, for a figure or a product.
void drawNiche(Canvas& canvas, Rect rect, Color color) {
    darkWell(canvas, rect);
    // The scope ends the clip when the method returns, so later drawing on the card is not cut. It
    // needs a name, because an unnamed one would end at once.
    const auto inside = canvas.scope();
    canvas.clip(rounded(rect.inset(2), 13));
    halo(canvas, rect.at(0.5, 0.6), rect.shorterSide() * 0.75, color.alpha(0.75));
    // The rays reach 0.7 of the width from the middle, past the sides at 0.5, and depend on the
    // clip above. In a niche 220 wide that is 154 against 110.
    rays(canvas, rect.center(), rect.w * 0.7, color.lighter(0.5).alpha(0.3));
    sparkles(canvas, rect.inset(8), 6, 6);
}

Rect drawColumnCard(Canvas& canvas, int height, Color accent, double header) {
    // `drawLockedCover` uses the same rectangle, so its veil fits a card of the same height
    // exactly. Change both together.
    const Rect area = Rect::around({0, 0}, kCardWidth, height).inset(kCardMargin);
    card(canvas, area, accent, header);
    return area;
}

// The game prints the level below the padlock.
void drawLockedCover(Canvas& canvas, int height) {
    veil(canvas, Rect::around({0, 0}, kCardWidth, height).inset(kCardMargin));
    sticker(canvas, lockGlyph, {0, -52}, 84);
}

// The recipes and the storage. The game writes the notes held over what the boxes store in the dark well.
void drawNotesWindow(Canvas& canvas, std::string_view title) {
    panel(canvas, {-574, -238, 1148, 506}, title, kCyan, kBandHeight);
    well(canvas, {-540, -106, 1080, 354});
    // The dark well spans y -161 to -115, between the title band, which ends at -238 + 66 = -172,
    // and the large well, which starts at -106. The callers' buttons share this strip and have to
    // keep clear of it: the well takes x -360 to -100.
    darkWell(canvas, Rect::around({-230, -138}, 260, 46), 22);
}

void makeMusicBoxWindows() {
    window("product_beatboxbg.png", kBlue, [](Canvas& canvas) {
        drawNotesWindow(canvas, "뮤직박스");
        button(canvas, Rect::around({-470, -138}, 156, 54), kActionColor);
    });
    savePicture("product_slotbg1.png", grid(1, 2, kCardWidth, kShortCard, [](Canvas& cell, int locked) {
                    // `grid` does not move the origin as `centered` does, so each cell does it
                    // here.
                    cell.translate(cell.center());
                    // The second cell holds only the veil and the padlock, with no card under
                    // them.
                    if (locked) return drawLockedCover(cell, kShortCard);
                    drawColumnCard(cell, kShortCard, kCyan, 48);
                    halo(cell, {0, -48}, 86, kCyan.alpha(0.45));
                    well(cell, {-100, 22, 200, 73});
                }));

    window("beatboxstorebg.chs", {}, [](Canvas& canvas) {
        drawNotesWindow(canvas, "음표보관함");
        button(canvas, Rect::around({425, -138}, 230, 54), kActionColor);
    });
    centered("beatboxstoreslot.png", kCardWidth, kShortCard, [](Canvas& canvas) {
        drawColumnCard(canvas, kShortCard, kCyan, 48);
        drawNiche(canvas, {-110, -110, 220, 200}, kCyan);
        // This well starts at y 103, 13 below the niche's end at 90.
        darkWell(canvas, Rect::around({0, 128}, 220, 50), 24);
    });
}

// The drinks and the staff.
void drawTallWindow(Canvas& canvas, std::string_view title, Color accent, double linkY = -185) {
    panel(canvas, {-600, -282, 1200, 576}, title, accent, kBandHeight);
    well(canvas, {-546, -144, 1080, 418});
    // The button has to fit between the title band, which ends at y -216, and the well, which
    // starts at -144. At -185 it spans -212 to -158, so there is little room to move it.
    button(canvas, Rect::around({440, linkY}, 170, 54), kActionColor);
}

void drawDrinkCard(Canvas& canvas, Color accent) {
    drawColumnCard(canvas, kTallCard, accent, 54);
    drawNiche(canvas, {-112, -138, 224, 158}, accent);
    well(canvas, {-112, 28, 224, 98});
}

void makeBarWindow() {
    window("barshopbg.chs", kMagenta, [](Canvas& canvas) { drawTallWindow(canvas, "음료 메뉴", kMint); });
    centered("barshopslot0.chs", kCardWidth, kTallCard, [](Canvas& canvas) { drawDrinkCard(canvas, kMint); });
    centered("barshopslot1.chs", kCardWidth, kTallCard, [](Canvas& canvas) { drawDrinkCard(canvas, kGold); });
    // The third slot is only a cover, of the same height as the two cards before it.
    centered("barshopslot2.chs", kCardWidth, kTallCard, [](Canvas& canvas) { drawLockedCover(canvas, kTallCard); });
    centered("specialbaritem.png", 76, 76, [](Canvas& canvas) { burstBadge(canvas, {0, 0}, 36, kPink, "스페셜"); });
}

// What fills the lower part of a staff card: one wide well, three square ones, or a decoration
// where there is nothing to show.
enum class Footer { None, Length, Drinks };

// The last two fields can be left out of an entry, but only from the end: the dancers spell out
// `Footer::None` because they change `linkY`. `values` is the number of wells beside the figure.
struct StaffChoice {
    const char* background;
    const char* slot;
    const char* title;
    Color accent;
    int values;
    Footer footer = Footer::None;
    double linkY = -185;
};

constexpr std::array<StaffChoice, 4> kStaffChoices{{
    {"djselectbg.chs", "djselectslot0.png", "DJ 선택", kBlue, 3, Footer::Length},
    {"bartenderselectbg.chs", "bartenderselectslot0.png", "바텐더 선택", kMint, 2, Footer::Drinks},
    {"ticketerselectbg.png", "ticketerselectslot0.png", "티케터 선택", kRed, 2},
    {"dancerselectbg.chs", "dancerselectslot0.png", "댄서 선택", kViolet, 2, Footer::None, -182},
}};

void drawStaffCard(Canvas& canvas, const StaffChoice& choice) {
    drawColumnCard(canvas, kTallCard, choice.accent, 76);
    for (int place = 0; place < 6; ++place) canvas.fill(star({-63 + 25 * place, -138}, 10, 5), kInk.alpha(0.14));
    // The light and the shadow lie at x -33, left of the middle, because the wells for the values
    // take x 24 to 118.
    halo(canvas, {-33, -10}, 88, choice.accent.alpha(0.4));
    canvas.fill(ellipse({-33, 64}, 50, 10), choice.accent.darker(0.2).alpha(0.35));
    // The wells are 26 high at steps of 27, one pixel apart. Three of them start at -73, -46 and
    // -19 and end at 7, well above the footer.
    for (int row = 0; row < choice.values; ++row) well(canvas, {24, -73 + 27 * row, 94, 26}, 12);

    // There is no default case, so a compiler can warn when a new footer is not handled here.
    switch (choice.footer) {
        case Footer::Length:
            well(canvas, {-60, 75, 170, 38}, 18);  // about the time, which the game writes at 25
            break;
        case Footer::Drinks:
            // The middles lie at -56, -2 and 52, which leaves 2 pixels between wells 52 wide.
            for (int place = 0; place < 3; ++place) darkWell(canvas, Rect::around({-56 + 54 * place, 91}, 52, 52), 12);
            break;
        case Footer::None: equalizer(canvas, {-104, 84, 208, 40}, 16, choice.accent.alpha(0.25)); break;
    }
}

void makeStaffChoices() {
    for (const StaffChoice& choice : kStaffChoices) {
        // `linkY` is passed for each choice, so the default of `drawTallWindow` does not apply
        // here; the one in `StaffChoice` does.
        window(choice.background, {},
               [&](Canvas& canvas) { drawTallWindow(canvas, choice.title, choice.accent, choice.linkY); });
        centered(choice.slot, kCardWidth, kTallCard, [&](Canvas& canvas) { drawStaffCard(canvas, choice); });
    }
}

struct InfoPanel {
    const char* file;
    const char* title;
    Color accent;
    bool staffed = false;  // who works there stands at the left
};

constexpr std::array<InfoPanel, 5> kInfoPanels{{{"beatboxinfobg.chs", "뮤직박스", kCyan},
                                                {"barinfobg.chs", "음료 바", kMint, true},
                                                {"djboothinfobg.chs", "DJ 부스", kBlue, true},
                                                {"ticketboothinfobg.png", "티켓부스", kRed},
                                                {"stageinfobg.png", "스테이지", kViolet}}};

// The game writes what goes on above the gauge, and one value in the well before the buttons.
void drawInfoPanel(Canvas& canvas, const InfoPanel& info) {
    // The panel leaves 12 pixels free on each side of the 596 by 440 picture.
    panel(canvas, {-286, -196, 572, 404}, info.title, info.accent, kBandHeight);
    if (info.staffed) drawNiche(canvas, Rect::around({-170, -43}, 176, 152), info.accent);
    divider(canvas, {-262, 111}, {262, 111});
    // The well spans y 125 to 177, between the divider at 111 and the panel's end at 208.
    darkWell(canvas, Rect::around({-168, 151}, 176, 52), 24);
}

void makeInfoPanels() {
    for (const InfoPanel& info : kInfoPanels) {
        centered(info.file, 596, 440, [&](Canvas& canvas) { drawInfoPanel(canvas, info); });
    }
    savePicture("facilitygauge.png", grid(1, 2, 444, 40, [](Canvas& cell, int filling) {
                    // The first cell is the empty track, the second the filling. The filling is 4
                    // pixels smaller on each side, so the track's edge stays visible around it
                    // when one lies over the other.
                    filling ? gaugeFill(cell, cell.bounds().inset(4), kPink) : gaugeTrack(cell, cell.bounds());
                }));
    savePicture("facilitybutton0.png", buttonPicture(130, 62, kActionColor));
    savePicture("facilitybutton1.png", buttonPicture(160, 62, kConfirmColor));
    centered("product_icongarbage.png", 56, 56, [](Canvas& canvas) {
        roundButton(canvas, {0, 0}, 27, kCancelColor, trashGlyph);
    });
    savePicture("interiorshop_iconjewel.png", glyphPicture(popGlyph, 30));
}

// The four jobs share one namespace and so need different names. Nothing else here refers to the
// four methods, so a new group of windows needs its own job too.
const Job kMusicBoxJob(makeMusicBoxWindows);
const Job kBarJob(makeBarWindow);
const Job kStaffJob(makeStaffChoices);
const Job kInfoJob(makeInfoPanels);

}  // namespace
}  // namespace content
