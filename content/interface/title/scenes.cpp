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
    text(canvas, "즐거운 파티도 쉬어 가며 즐겨 주세요.", canvas.bounds().at(0.5, 0.92),
         {.size = 22, .paint = kLavender, .font = Font::Plain});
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
    ribbon(canvas, Rect::around(sheet.at(0.5, 0), 320, 64), kPink, "오늘의 스타");
    halo(canvas, {-310, -20}, 70, kViolet.alpha(0.7));
    nightPanel(canvas, Rect::around({330, -240}, 580, 72), kCyan, 34);
    podium(canvas, {240, 164}, 170);
    rays(canvas, {240, 10}, 250, kYellow.alpha(0.4));
}

struct Tip {
    Color color;
    Glyph icon;
    const char* title;
    const char* words;
};

constexpr std::array<Tip, 9> kTips{{
    {kBlue, headphonesGlyph, "음악이 먼저!", "DJ가 공연하는 동안에만 손님이 찾아와요."},
    {kCyan, musicBoxGlyph, "음표를 모아요", "뮤직박스에서 만든 음표로 공연을 열고 음료를 준비해요."},
    {kMint, glassGlyph, "한 잔 어때요?", "목마른 손님을 바로 데려다 주면 기분이 좋아져요."},
    {kOrange, chairGlyph, "나만의 인테리어", "클럽을 멋지게 꾸밀수록 명성도가 올라가요."},
    {kViolet, stageGlyph, "오늘의 무대", "스테이지에 댄서를 세우면 팁이 쌓여요."},
    {kPink, popperGlyph, "파티 타임!", "친구들과 파티를 열고 목표 점수에 도전해 보세요."},
    {kRed, roseGlyph, "마음을 전해요", "친구에게 장미를 선물하면 친밀도가 올라가요."},
    {kMagenta, cardsGlyph, "더 높은 등급으로", "캐릭터를 합성해 새로운 캐릭터를 만나 보세요."},
    {kGold, towerGlyph, "무한 스테이지", "최고의 댄서 팀을 꾸려 꼭대기 층에 도전하세요."},
}};

void drawTip(Canvas& canvas, int index) {
    const Tip& tip = kTips[index];
    clubScene(canvas, canvas.bounds(), tip.color, index + 2);
    constexpr std::array kMoves = {"disco",      "cheer", "twist", "samba",   "locking",
                                   "air-guitar", "vogue", "idol",  "hands-up"};
    constexpr std::array<Point, 4> kPlaces{{{450, 545}, {830, 545}, {210, 590}, {1070, 590}}};
    for (int i = 0; i < base::countOf(kPlaces); ++i) {
        const int turn = index * base::countOf(kPlaces) + i;
        const int character = characterCount() - 1 - 3 * turn;  // from the finest down
        drawDancer(canvas, {character, kMoves[turn % kMoves.size()], kPlaces[i], i < 2 ? 1.8 : 2.3,
                            i == 1 ? Expression::Happy : Expression::Normal});
    }
    headline(canvas, tip.title, {kWidth / 2, 110}, 76, tip.color);
    const Rect strip = Rect::around({kWidth / 2, 648}, 940, 84);
    nightPanel(canvas, strip, tip.color, 40);
    sticker(canvas, tip.icon, strip.at(0.04, 0.36), 124);
    caption(canvas, tip.words, strip.at(0.54, 0.5), 31, kInk, strip.w * 0.82);
}

void makeScenes() {
    picture("logo0.png", kWidth, kHeight, drawLogoScreen);
    picture("mainmenubg.png", kWidth, kHeight, drawTitle);
    picture("loading0.chs", kWidth, kHeight, drawCharacterCard);
}

void makeTips() {
    parallelFor(base::countOf(kTips), [](int index) {
        picture(base::format("loading%d.chs", index + 1), kWidth, kHeight,
                [&](Canvas& canvas) { drawTip(canvas, index); });
    });
}

const Job kScenesJob(makeScenes);
const Job kTipsJob(makeTips);

}  // namespace
}  // namespace content
