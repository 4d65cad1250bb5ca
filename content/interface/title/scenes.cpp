// The logo, the title's backdrop and the loading pictures. All are opaque and fill the screen.
#include "figures/figure.h"
#include "kit/kit.h"
#include "kit/logo.h"

namespace content {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Dancer {
    int character;
    const char* move;
    Point feet;
    double scale;
    Expression expression;
};

// With a bright rim that lifts the figure off the night. It turns towards the middle of the screen.
void drawDancer(Canvas& canvas, const Dancer& dancer) {
    Canvas figure(2 * kFigureHeight * dancer.scale, 2 * kFigureHeight * dancer.scale);
    const Point feet = figure.bounds().at(0.5, 0.85);
    drawFigure(figure, lookOf(dancer.character), dance(dancer.move).poster, feet,
               {.scale = dancer.scale,
                .expression = dancer.expression,
                .mirrored = dancer.feet.x < kWidth / 2,
                .shadow = false});
    const Point corner{std::round(dancer.feet.x - feet.x), std::round(dancer.feet.y - feet.y)};
    canvas.glow(ellipse(dancer.feet, 30 * dancer.scale, 8 * dancer.scale), kMidnight.alpha(0.7), 12);
    canvas.draw(figure.silhouette(kWhite, 3), corner);
    canvas.draw(figure, corner);
}

void drawLogoScreen(Canvas& canvas) {
    canvas.fill(radial(canvas.center(), 760, kNight, kMidnight));
    bokeh(canvas, canvas.bounds(), 24, 4);
    gameLogo(canvas, canvas.center() - Point{0, 10}, 760);
}

// The middle stays free for the spinner and the login button.
void drawTitle(Canvas& canvas) {
    clubScene(canvas, canvas.bounds());
    confetti(canvas, canvas.bounds().topPart(460), 70);
    constexpr std::array<Dancer, 4> kCast{{{239, "disco", {405, 600}, 1.5, Expression::Normal},
                                           {236, "cheer", {875, 600}, 1.5, Expression::Happy},
                                           {300, "idol", {165, 685}, 2.25, Expression::Wink},
                                           {302, "hands-up", {1120, 685}, 2.25, Expression::Normal}}};
    for (const Dancer& dancer : kCast) drawDancer(canvas, dancer);
    gameLogo(canvas, {kWidth / 2, 160}, 680);
}

// The game prints name, stars, job and skills on the left, and a line about the character over the dancing figure.
void drawCharacterCard(Canvas& canvas) {
    clubScene(canvas, canvas.bounds(), kViolet, 3);
    canvas.translate(canvas.center());
    const Rect sheet = Rect::around({-310, -55}, 470, 400);
    canvas.glow(rounded(sheet, 28), kPink.alpha(0.7), 18);
    nightPanel(canvas, sheet, kPink, 28);
    ribbon(canvas, Rect::around(sheet.at(0.5, 0), 320, 64), kPink);
    halo(canvas, {-310, -20}, 70, kViolet.alpha(0.7));
    nightPanel(canvas, Rect::around({330, -240}, 580, 72), kCyan, 34);
    podium(canvas, {240, 164}, 170);
    rays(canvas, {240, 10}, 250, kYellow.alpha(0.4));
}

// The other loading pictures: the club at night, each in a colour of its own and with the sign of one pastime.
struct Theme {
    Color color;
    Glyph icon;
};

constexpr std::array<Theme, 9> kThemes{{
    {kBlue, headphonesGlyph},
    {kCyan, musicBoxGlyph},
    {kMint, glassGlyph},
    {kOrange, chairGlyph},
    {kViolet, stageGlyph},
    {kPink, popperGlyph},
    {kRed, roseGlyph},
    {kMagenta, cardsGlyph},
    {kGold, towerGlyph},
}};

void drawTheme(Canvas& canvas, int index) {
    const Theme& theme = kThemes[index];
    clubScene(canvas, canvas.bounds(), theme.color, index + 2);
    constexpr std::array kMoves = {"disco",      "cheer", "twist", "samba",   "locking",
                                   "air-guitar", "vogue", "idol",  "hands-up"};
    constexpr std::array<Point, 4> kPlaces{{{450, 545}, {830, 545}, {210, 590}, {1070, 590}}};
    for (int i = 0; i < base::countOf(kPlaces); ++i) {
        const int turn = index * base::countOf(kPlaces) + i;
        const int character = characterCount() - 1 - 3 * turn;  // from the finest down
        drawDancer(canvas, {character, kMoves[turn % kMoves.size()], kPlaces[i], i < 2 ? 1.8 : 2.3,
                            i == 1 ? Expression::Happy : Expression::Normal});
    }
    const Point sign{kWidth / 2, 150};
    halo(canvas, sign, 110, theme.color.alpha(0.7));
    sticker(canvas, theme.icon, sign, 170);
}

void makeScenes() {
    picture("logo0.png", kWidth, kHeight, drawLogoScreen);
    picture("mainmenubg.png", kWidth, kHeight, drawTitle);
    picture("loading0.chs", kWidth, kHeight, drawCharacterCard);
}

void makeThemes() {
    parallelFor(base::countOf(kThemes), [](int index) {
        picture(base::format("loading%d.chs", index + 1), kWidth, kHeight,
                [&](Canvas& canvas) { drawTheme(canvas, index); });
    });
}

const Job kScenesJob(makeScenes);
const Job kThemesJob(makeThemes);

}  // namespace
}  // namespace content
