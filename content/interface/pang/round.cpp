// What surrounds the board during a round: the stage, the gauges and buttons, and the words that fly.
#include "interface/pang/blocks.h"

namespace content {
namespace {

// Paints the club and the stage behind the board, the gauges and buttons around it, and the words
// and digits shown during a round. makeSurroundings and makeWords choose size and name or number
// for each piece, and the draw functions fill it in. The two full backdrops measure from the top
// left corner, while most of the smaller pieces are wrapped in centered(). Strips made with grid()
// hand the cell's index to the drawing as a state or a digit, so the order of cells is part of the
// result.
constexpr int kHorizon = 150;  // even the farthest dancer stands on the floor
constexpr Point kStageCenter{335, 470};

void drawClub(Canvas& canvas) {
    const Rect wall = canvas.bounds().topPart(kHorizon);
    nightBackdrop(canvas, wall, kMagenta, 3);
    equalizer(canvas, wall.bottomPart(110), 56, downward(kCyan.alpha(0.55), kViolet.alpha(0.25)), 4);
    danceFloor(canvas, canvas.bounds().bottomPart(canvas.height() - kHorizon), kViolet, 5);
    neonTube(canvas, line({0, kHorizon}, {1280, kHorizon}), kPink, 3);
    // The shade covers wall and floor together and deepens from 0.1 at the left to 0.6 at 60 % of
    // the width. The sparkles come after it and so keep their full brightness.
    canvas.fill(across({{0, kMidnight.alpha(0.1)}, {0.45, kMidnight.alpha(0.2)}, {0.6, kMidnight.alpha(0.6)}}));
    sparkles(canvas, canvas.bounds(), 40, 7, 2);
}

void drawStage(Canvas& canvas) {
    constexpr double kWide = 235;
    constexpr double kDeep = 118;
    // The audience stands in the shade.
    canvas.fill(across({{0, kNight.alpha(0.5)}, {0.88, kNight.alpha(0.5)}, {1, kNight.alpha(0)}}));

    const Path foot = ellipse(kStageCenter + Point{0, 30}, kWide, kDeep);
    const Path top = ellipse(kStageCenter, kWide, kDeep);
    canvas.glow(foot, kPink.alpha(0.7), 22);
    // The side of the stage is the lower ellipse joined with a rectangle 30 high. The rectangle
    // fills the corners between the widest points of the two ellipses, which are 30 apart.
    canvas.fill(foot + rectangle({kStageCenter.x - kWide, kStageCenter.y, 2 * kWide, 30}),
                across({{0, kInk}, {0.4, kDusk}, {1, kInk}}));
    // Seventeen bulbs, from 10 to 170 degrees, leave out the two outermost points of the rim.
    // Scaling the unit point by kWide and kDeep bends the row along the ellipse, and the 17 drops
    // it about halfway down the side.
    for (int degrees = 10; degrees < 180; degrees += 10) {
        const Point unit = polar(1, degrees);
        const Point bulb = kStageCenter + Point{unit.x * kWide, unit.y * kDeep + 17};
        halo(canvas, bulb, 13, kGold);
        canvas.fill(circle(bulb, 4), kYellow.lighter(0.5));
    }
    // The top is painted after the bulbs, so the part of their halos that spills onto it is
    // covered.
    canvas.fill(top, radial(kStageCenter, kWide, kMagenta.lighter(0.25), kDusk));
    canvas.stroke(ellipse(kStageCenter, kWide * 0.8, kDeep * 0.8), kWhite.alpha(0.25), 3);
    // Halving the height matches the ellipse, whose depth of 118 is about half of its 235, and
    // makes the star lie flat on the stage.
    canvas.fill(star(kStageCenter, 165, 80, 5, 10).scaled(1, 0.5, kStageCenter), kWhite.alpha(0.16));
    neonTube(canvas, top, kPink, 4);
}

// Drawn at 350 %.
void drawStageLight(Canvas& canvas) {
    beam(canvas, {canvas.width() - 8, -6}, {26, canvas.height() - 6}, 38, kLavender.alpha(0.5));
    // The blur works on what is already on the canvas, so it has to come after the beam.
    canvas.blur(3);
}

void drawScorePlate(Canvas& canvas) {
    // In its frame of 394 by 94 the plate keeps 14 free on each side, which is the room the glow
    // has before it is cut off.
    const Path plate = pill(Rect::around({0, 0}, 366, 66));
    canvas.glow(plate, kPink, 8, 2);
    canvas.outlined(plate, downward(kPaper, kSand), kPink, 4);
}

void drawTimeBar(Canvas& cell, int full) {
    const Rect track = cell.bounds().inset(0, 1);
    // Cell 0 is the empty track and cell 1 the fill. The fill is inset by 4, so when it lies over
    // the track a rim stays visible around it.
    full ? gaugeFill(cell, track.inset(4), kMint) : gaugeTrack(cell, track);
}

void drawSharedDances(Canvas& canvas) {
    nightPanel(canvas, Rect::around({80, 0}, 310, 42), kPink, 21);
    caption(canvas, "커플 댄스", {-16, 0}, 20);
    for (int color = 0; color < base::countOf(kBlocks); ++color) {
        // The fifth heart sits at 199, inside the panel that ends at 235; a sixth would be centred
        // right on that edge.
        canvas.outlined(heart({55 + 36 * color, 0}, 24), kMidnight, kBlocks[color].color.darker(0.45), 1.5);
    }
}

void drawAutoButton(Canvas& canvas, Color color) {
    roundButton(canvas, {}, 40, color);
    glyph(canvas, fastForwardGlyph, {0, -12}, 36, kWhite);
    caption(canvas, "자동", {0, 17}, 19);
}

void drawAutoRing(Canvas& canvas) {
    // Three arcs of 70 degrees with gaps of 50 repeat after a third of a turn. Their radius of 44
    // keeps them just outside the button's 40.
    for (const int from : {0, 120, 240}) neonTube(canvas, arc({}, 44, from, from + 70), kYellow, 4);
}

void drawPausePanel(Canvas& canvas) {
    panel(canvas, {-210, -150, 420, 250}, "일시정지");
    button(canvas, Rect::around({0, 0}, 220, 90), kConfirmColor, "계속하기", playGlyph);
}

void makeSurroundings() {
    picture("pang_bg0.chs", 1280, 720, drawClub);
    picture("pang_bg3.chs", 800, 720, drawStage);
    picture("pang_bg4.chs", 64, 184, drawStageLight);
    picture("pangauto0.chs", 88, 88, centered([](Canvas& canvas) { drawAutoButton(canvas, kSlate); }));
    picture("pangauto1.chs", 88, 88, centered([](Canvas& canvas) { drawAutoButton(canvas, kOrange); }));
    picture("pangauto2.chs", 120, 120, centered(drawAutoRing));
    picture("pangpause0.png", 76, 76,
            centered([](Canvas& canvas) { roundButton(canvas, {}, 34, kViolet, pauseGlyph); }));
    picture("pangpause1.png", 450, 330, centered(drawPausePanel));

    frame(3000, 500, 66, centered(drawSharedDances));
    saveFrame(3018, digitStrip(42, 54));
    frame(3023, 394, 94, centered(drawScorePlate));
    frame(3026, 66, 66, centered([](Canvas& canvas) { sticker(canvas, stopwatchGlyph, {}, 66); }));
    saveFrame(3027, grid(1, 2, 480, 38, drawTimeBar));
}

void wordFrame(int id, std::string_view words, int size, Color color) {
    // Half the letter size is left free on either side of the words. At size 50 the frame is 80
    // high with margins of 25.
    frame(id, textWidth(words, size) + size, size * 1.6,
          centered([=](Canvas& canvas) { headline(canvas, words, {}, size, color); }));
}

// The game puts them `overlap` pixels closer than their cells are wide.
Canvas spacedDigits(int width, int overlap, int height, Color color) {
    // With width 40 and overlap 15 the cells are 55 wide, so digits placed 15 closer advance by
    // 40. The extra width gives a digit's edge room without loosening the number.
    return grid(10, 1, width + overlap, height, [=](Canvas& cell, int digit) {
        cell.drawCentered(digitSign(std::to_string(digit), width + 4, height, color), cell.center());
    });
}

void drawBigHeart(Canvas& canvas) {
    canvas.glow(heart({}, 124), kPink, 10);
    canvas.fill(heart({}, 124), radial({0, -10}, 75, kPink.lighter(0.6).alpha(0.8), kPink.alpha(0.8)));
    canvas.stroke(heart({}, 124), kWhite.alpha(0.9), 2);
}

void drawBonusHearts(Canvas& canvas) {
    // The side hearts go first because the middle one overlaps them and has to lie in front.
    for (const int side : {-1, 1}) glyph(canvas, heartGlyph, {side * 62, 4}, 64, kMagenta, side * 20);
    sticker(canvas, heartGlyph, {0, -14}, 116);
}

void makeWords() {
    wordFrame(3001, "COMBO", 54, kGold);
    wordFrame(3002, "x", 50, kCyan);
    saveFrame(3003, spacedDigits(40, 15, 64, kCyan));
    wordFrame(3004, "커플", 68, kPink);
    wordFrame(3005, "댄스", 68, kCyan);
    wordFrame(3006, "BONUS x2", 40, kGold);
    frame(3007, 210, 150, centered(drawBonusHearts));
    frame(3014, 152, 144, centered(drawBigHeart));
    frame(3015, 60, 60, centered([](Canvas& canvas) { sticker(canvas, heartGlyph, {}, 60); }));
    saveFrame(3016, spacedDigits(38, 10, 60, kYellow));
    saveFrame(3017, spacedDigits(38, 10, 60, kMint));
    wordFrame(3024, "DANCE", 104, kPink);
    wordFrame(3025, "START!", 104, kGold);
    wordFrame(3028, "TIME OVER", 112, kCyan);
}

const Job kSurroundingsJob(makeSurroundings);
const Job kWordsJob(makeWords);

}  // namespace
}  // namespace content
