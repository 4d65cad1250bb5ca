// The panels at the end of a round. The game draws the photos under them.
#include "interface/pang/blocks.h"

namespace content {
namespace {

// Draws the result panels of the couple and friends rounds, with openings through which photos
// show. drawResult lays everything the two share, and each variant then adds its photo windows and
// bonus figures on the lower well. The order matters, because a window erases what is already
// painted: it has to follow the panel and the well it cuts through.
constexpr int kPhotoSide = 80;

void photoWindow(Canvas& canvas, Point center) {
    const Rect window = Rect::around(center, kPhotoSide, kPhotoSide);
    {
        // The scope limits the erasing blend to the hole. The rim is stroked after it ends; inside
        // it, the stroke would cut away more of the panel instead of painting.
        const auto scope = canvas.scope();
        canvas.blend(Blend::Erase);
        canvas.fill(rounded(window, 10), kWhite);
    }
    canvas.stroke(rounded(window, 10), kTan, 3);
}

// Around the figure that the game prints at `at`.
void figureBox(Canvas& canvas, Point at, double width, std::string_view name, Color color) {
    // The box reaches from 53 above the figure to 23 below it, which leaves the upper part for the
    // name. A figure at y = -19 gets a box from -72 to 4.
    const Rect box = Rect::around(at - Point{0, 15}, width, 76);
    canvas.outlined(rounded(box, 12), kPaper, color.lighter(0.45), 2);
    text(canvas, name, at - Point{0, 35}, {.size = 19, .paint = color.darker(0.25)});
}

void drawResult(Canvas& canvas, std::string_view title, Color accent) {
    panel(canvas, {-372, -278, 744, 598}, title, accent);
    closeButton(canvas, {355, -250});

    const Rect stage{-352, -198, 150, 284};
    canvas.fill(rounded(stage, 14), downward(kNight, accent.darker(0.35)));
    sparkles(canvas, stage.inset(10), 9, 6);
    podium(canvas, {-280, 38}, 50, accent);

    well(canvas, {-194, -198, 544, 104});
    photoWindow(canvas, {-145, -151});
    text(canvas, "최고 점수", {-78, -119}, {.size = 24, .paint = kTan, .align = Align::Left});

    // The widths and centres fill the span from -194 to 350 with gaps of 10, in this row of three
    // and in the row of two below. Changing one width means moving its neighbours.
    figureBox(canvas, {-120, -19}, 148, "기본 점수", kViolet);
    figureBox(canvas, {62, -19}, 196, "최대 콤보", kOrange);
    figureBox(canvas, {260, -19}, 180, "콤보 점수", kOrange);
    figureBox(canvas, {-60, 65}, 268, "캐릭터 보너스", kBlue);
    figureBox(canvas, {217, 65}, 266, "아이템 보너스", kGrey);

    well(canvas, {-352, 102, 702, 112});
    darkWell(canvas, Rect::around({-148, 271}, 150, 56), 28);
    button(canvas, Rect::around({80, 270}, 236, 72), kActionColor);
}

void drawCoupleResult(Canvas& canvas) {
    drawResult(canvas, "커플팡 결과", kPink);
    photoWindow(canvas, {-284, 153});
    figureBox(canvas, {98, 175}, 134, "파트너 보너스", kGreen);
    figureBox(canvas, {250, 175}, 152, "커플댄스 보너스", kPink);
}

void drawFriendsResult(Canvas& canvas) {
    drawResult(canvas, "댄스팡 결과", kOrange);
    // Windows of 80 at steps of 86 leave gaps of 6; the fourth ends at 32, well before the bonus
    // box that starts at 153.
    for (int seat = 0; seat < 4; ++seat) photoWindow(canvas, {-266 + 86 * seat, 153});
    figureBox(canvas, {243, 175}, 180, "우정 보너스", kGreen);
}

void makeResults() {
    frame(3021, 790, 668, centered(drawCoupleResult));
    frame(3022, 790, 668, centered(drawFriendsResult));
}

const Job kJob(makeResults);

}  // namespace
}  // namespace content
