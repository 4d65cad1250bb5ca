// The quest, event and mission screens, and the result of a quest. Positions count from the screen's centre.
#include "figures/figure.h"
#include "kit/kit.h"

namespace content {
namespace {

// Paints the quest, event and mission screens, their icons, marks and buttons, and the quest
// result. drawScreen lays backdrop and heading and leaves the origin in the middle of the screen,
// and drawPage, drawMissionPage and drawClose count on that shift. For this reason the screens are
// passed to picture() without a wrapper that would move the origin again. makeQuests runs the
// groups one after another under a single job, and the numbered frames of different groups share
// one range of ids.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kRowWidth = 1180;
constexpr int kGaugeWidth = 660;
constexpr int kGaugeHeight = 34;

struct Heading {
    const char* title;
    Glyph icon;
    Color color;
};

// The backdrop, and the heading with the close button under the game's counters.
void drawScreen(Canvas& canvas, const Heading& heading) {
    // The backdrop needs the bounds measured from the corner, so it is painted before the origin
    // moves.
    nightBackdrop(canvas, canvas.bounds(), heading.color.mixed(kViolet, 0.5));
    canvas.translate(canvas.center());
    sticker(canvas, heading.icon, {-560, -296}, 92);
    // The headline is placed by its middle, so half its width is added to keep the left edge at
    // -494 for titles of different length. A title 200 wide is centred at -394.
    headline(canvas, heading.title, {-494 + textWidth(heading.title, 52) / 2, -294}, 52, heading.color);
}

void drawClose(Canvas& canvas) { closeButton(canvas, {570, -270}, 34); }

// A calm place on a band, for a line of text.
void drawPlate(Canvas& canvas, Rect rect) { canvas.fill(rounded(rect, 10), kMidnight.mixed(kNight, 0.4)); }

void drawPage(Canvas& canvas, const Heading& heading, int host) {
    drawScreen(canvas, heading);
    nightPanel(canvas, {-612, -240, 130, 582}, heading.color);
    caption(canvas, "목록", {-547, -202}, 26);

    // The title is pale, and lies on the band; the text under it is dark.
    bandedPanel(canvas, {-468, -240, 1080, 582}, 56, heading.color);
    // The plate comes before the photo, which starts at the same height and has to cover its left
    // part.
    drawPlate(canvas, {-460, -232, 1064, 46});
    const Rect photo{-440, -232, 128, 118};
    // Three layers in order: a background for the portrait, the portrait inset by 4, and the frame
    // last to cover their edges.
    canvas.fill(rounded(photo, 18), downward(heading.color.lighter(0.5), heading.color));
    drawPortrait(canvas, lookOf(host), photo.inset(4), Expression::Happy);
    photoFrame(canvas, photo);

    well(canvas, {-452, 186, 818, 138});
    sticker(canvas, giftGlyph, {-366, 238}, 80);
    text(canvas, "퀘스트 보상", {-366, 297}, {.size = 23, .paint = kBrown});
    divider(canvas, {-278, 204}, {-278, 306});
    drawClose(canvas);
}

// Under a condition: its progress on the left, white on dark, and its words on the card.
void drawConditionRow(Canvas& cell) {
    // Puts the origin 66 left of the cell's middle, so that the numbers below count from the
    // screen's middle when the row is centred at x = 66. In the 1052 wide picture the origin is at
    // 460 and the card starts at 10.
    cell.translate(cell.center() - Point{66, 0});
    card(cell, {-450, -40, 1036, 80}, kSand);
    darkWell(cell, Rect::around({-341, -2}, 196, 46), 23);
}

void drawRewardGlow(Canvas& canvas) {
    // The shape is 200 by 100 in a picture of 260 by 160, so the glow has 30 on each side to fade
    // out.
    canvas.glow(rounded(Rect::around(canvas.center(), 200, 100), 24), kYellow, 18, 6);
    sparkles(canvas, canvas.bounds().inset(10), 14, 10, 4);
}

// One dot for each condition, of which `met` are lit.
void drawMetMark(Canvas& cell, int met, int conditions) {
    cell.outlined(pill(cell.bounds().inset(2)), kMidnight, kWhite, 1.5);
    for (int i = 0; i < conditions; ++i) {
        // The width of 12 + 12 * conditions, less 6 at both ends, leaves 12 for each dot of 9.
        // Three conditions give a mark 48 wide.
        cell.fill(circle(cell.bounds().inset(6, 0).cell(i, conditions).center(), 4.5), i < met ? kLime : kSlate);
    }
}

void makeQuestScreens() {
    picture("questinfo0.chs", kScreenWidth, kScreenHeight, [](Canvas& canvas) {
        drawPage(canvas, {"퀘스트", questGlyph, kGold}, 300);
    });
    picture("eventquestinfo0.chs", kScreenWidth, kScreenHeight, [](Canvas& canvas) {
        drawPage(canvas, {"이벤트 퀘스트", popperGlyph, kPink}, 204);
    });
    picture("questinfo1.chs", 1052, 90, drawConditionRow);
    picture("questinfo2.chs", 260, 160, drawRewardGlow);

    saveFrame(11, buttonPicture(152, 60, kActionColor));
    saveFrame(12, twoStateButton(120, 60, kConfirmColor));
    saveFrame(13, twoStateButton(208, 108, kActionColor));
    frame(1040, 108, 108, [](Canvas& canvas) { selection(canvas, canvas.bounds().inset(kPanelMargin), kGold, 20); });
    frame(4080, 84, 84, [](Canvas& canvas) { card(canvas, canvas.bounds().inset(kCardMargin)); });
    for (const int conditions : {2, 3}) {
        // Two conditions go to frame 4081 and three to 4082. A count of one would overwrite the
        // card saved as 4080. The cells show from 0 up to conditions - 1 lit dots.
        saveFrame(4079 + conditions, grid(1, conditions, 12 + 12 * conditions, 22,
                                          [&](Canvas& cell, int met) { drawMetMark(cell, met, conditions); }));
    }
}

void makeIcons() {
    // The main line, the eight sub lines, and gold.
    constexpr std::array<Glyph, 10> kLines{crownGlyph,  chairGlyph,  noteGlyph,    glassGlyph,      smileGlyph,
                                           personGlyph, dancerGlyph, friendsGlyph, mirrorBallGlyph, pouchGlyph};
    constexpr std::array<Glyph, 3> kEvents{balloonGlyph, heartGlyph, moonGlyph};
    // The position in kLines fixes the id: the crown is 1030 and the pouch 1039. An eleventh glyph
    // would take 1040, which already holds the selection ring.
    for (int i = 0; i < base::countOf(kLines); ++i) saveFrame(1030 + i, glyphPicture(kLines[i], 62));
    for (int i = 0; i < base::countOf(kEvents); ++i) {
        savePicture(base::format("eventquesticon%d.chs", i), glyphPicture(kEvents[i], 62));
    }
}

void drawMissionPage(Canvas& canvas) {
    drawScreen(canvas, {"미션", targetGlyph, kLime});
    bandedPanel(canvas, {-612, -228, 1224, 556}, 76, kGreen);
    drawClose(canvas);
}

void drawMissionTab(Canvas& cell, int index) {
    constexpr std::array kNames{"일일 미션", "주간 미션", "연속 미션"};
    // Cells 0 to 2 are the idle tabs and 3 to 5 the selected ones. Index 4 gives name 4 % 3 = 1 in
    // the selected look.
    tab(cell, cell.bounds().inset(2, 0), kNames[index % 3], index >= 3, kGreen);
}

void drawMissionRow(Canvas& canvas) {
    canvas.translate(canvas.center());
    card(canvas, Rect::around({0, 0}, kRowWidth - 2 * kCardMargin, 100));
    well(canvas, Rect::around({-530, 0}, 84, 80));
    // The track is 666 by 38 and its fill, mission2, is 660 by 32, which leaves a rim of 3 all
    // round. Both are derived from the gauge constants, so the rim survives a change of size.
    gaugeTrack(canvas, Rect::around({-140, 19}, kGaugeWidth + 6, kGaugeHeight + 4));
    for (const int x : {240, 420}) divider(canvas, {x, -34}, {x, 34}, kSand);
}

void makeMissionScreen() {
    picture("mission0.png", kScreenWidth, kScreenHeight, drawMissionPage);
    savePicture("missiontab.png", grid(3, 2, 186, 60, drawMissionTab));
    picture("mission1.png", kRowWidth, 108, drawMissionRow);
    picture("mission2.png", kGaugeWidth, kGaugeHeight - 2,
            [](Canvas& canvas) { gaugeFill(canvas, canvas.bounds(), kGreen.darker(0.2)); });
    picture("mission3.png", 96, 96, [](Canvas& canvas) { stamp(canvas, canvas.center(), 44, kRed, "완료"); });
    saveFrame(19, twoStateButton(140, 68, kConfirmColor));
    saveFrame(20, buttonPicture(140, 68, kActionColor));
}

void drawResult(Canvas& canvas) {
    canvas.translate(canvas.center());
    // The title's plate ends where the cream begins, just above the step's text.
    bandedPanel(canvas, {-376, -262, 752, 582}, 118, kGold);
    // The band is 118 deep from -262 and so ends at -144, which is also where the plate ends: -182
    // + 38.
    drawPlate(canvas, {-368, -182, 736, 38});
    ribbon(canvas, Rect::around({0, -262}, 560, 96), kPink);
    headline(canvas, "퀘스트 완료!", {0, -268}, 54, kYellow);
    for (const int side : {-1, 1}) sticker(canvas, starGlyph, {side * 318, -262}, 76);

    // Deep enough for the rewards' rays to show, and light enough for their brown numbers.
    const Rect stage{-356, -88, 712, 287};
    {
        const auto scope = canvas.scope();
        // The clip holds in the rays, which reach far past the stage, and is dropped with the
        // scope so that the ribbon and the button are drawn whole.
        canvas.clip(rounded(stage, 16));
        canvas.fill(rectangle(stage), downward(kOrange.lighter(0.35), kGold.lighter(0.45)));
        rays(canvas, {78, 110}, 480, kWhite.alpha(0.35));
        confetti(canvas, stage.topPart(110), 30, 2);
    }
    // The ribbon shares x = 78 with the centre of the rays; move them together.
    ribbon(canvas, Rect::around({78, -8}, 250, 54), kViolet, "받은 보상");
    button(canvas, Rect::around({0, 264}, 220, 78), kConfirmColor);
}

void makeQuests() {
    makeQuestScreens();
    makeIcons();
    makeMissionScreen();
    picture("questresult0.png", 800, 680, drawResult);
}

const Job kJob(makeQuests);

}  // namespace
}  // namespace content
