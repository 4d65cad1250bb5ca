// The music player and the two screens of song requests. Positions count from a picture's middle.
#include "kit/kit.h"

namespace content {
namespace {

// Paints the music player and the windows for received and sent song requests, with their rows,
// gauges and buttons. Both kinds of window share drawWindow, and both kinds of row share
// drawRowCard. The origin needs care: drawWindow and drawRequestWindow expect the caller to have
// moved it to the middle, whereas drawRowCard moves it itself and leaves it there for whatever is
// drawn next. Calling it on a canvas that is already centred would shift the card away. Two jobs
// at the end cover the player and the requests separately.
constexpr int kWindowWidth = 1172;
constexpr int kWindowHeight = 660;
constexpr int kRowHeight = 106;
constexpr int kPlayerRowWidth = 524;
constexpr int kRequestRowWidth = 1094;

// Their usual red would be lost on a red button.
void whiteMinus(Pen& pen) { pen.part(minusGlyph, {}, 100, kWhite); }
void whiteCross(Pen& pen) { pen.part(crossGlyph, {}, 100, kWhite); }

void drawWindow(Canvas& canvas, const char* title, Color accent) {
    panel(canvas, {-574, -290, 1148, 604}, title, accent, 68);
    closeButton(canvas, {538, -254}, 28);
}

// A card with a hole, through which the cover shows that the game has drawn before it.
void drawRowCard(Canvas& canvas, Color accent, double coverX) {
    const double width = canvas.width();
    // The width is taken from the canvas, so one function serves the player's rows of 524 and the
    // request rows of 1094.
    const Rect face = Rect::around({0, -2}, width - 2 * kCardMargin, 98);
    const Rect cover = Rect::around({coverX, -3}, 84, 84);
    canvas.translate(canvas.center());
    card(canvas, face, accent);
    {
        // The erasing blend has to end before the rim is stroked, or the rim would be erased as
        // well. The black is never seen, it merely has to be opaque to clear the hole completely.
        const auto cutting = canvas.scope();
        canvas.blend(Blend::Erase);
        canvas.fill(rounded(cover, 10), kBlack);
    }
    canvas.stroke(rounded(cover, 10), kInk, 2.5);
}

void drawPlayer(Canvas& canvas) {
    canvas.translate(canvas.center());
    drawWindow(canvas, "뮤직 플레이어", kPink);
    button(canvas, Rect::around({448, -185}, 140, 60), kActionColor, "신청곡", mailGlyph);
    // Spelling out the tuple type once is enough, the second entry is converted to it. Each x is
    // the middle of a well 540 wide, so the left one spans -546 to -6 and the right one 9 to 549.
    for (const auto& [x, title, color] : {std::tuple{-276, "재생목록", kPink}, {279, "음악 보관함", kBlue}}) {
        well(canvas, {x - 270, -103, 540, 390});
        titleBar(canvas, {x - 270, -146, 540, 40}, title, color);
    }
}

void drawPriceTag(Canvas& canvas) {
    canvas.translate(canvas.center() + Point{1, 4});
    darkWell(canvas, {104, -37, 140, 38}, 19);
    darkWell(canvas, {27, 5, 120, 25}, 12);  // about the request's reward, which the game writes at 87
}

void playerRow(int number, Color accent, const Drawing& drawDetails) {
    picture(base::format("musicplayerslot%d.png", number), kPlayerRowWidth, kRowHeight, [&](Canvas& canvas) {
        // The card goes first: it cuts the hole for the cover and sets the origin, so drawDetails
        // can use positions from the row's middle and may paint over the hole.
        drawRowCard(canvas, accent, -202);
        drawDetails(canvas);
    });
}

void makePlayer() {
    constexpr Point kRowButton{225, -24};
    picture("musicplayerbg.png", kWindowWidth, kWindowHeight, drawPlayer);
    playerRow(0, kPink, [&](Canvas& canvas) { roundButton(canvas, kRowButton, 22, kCancelColor, whiteMinus); });
    playerRow(1, kBlue, [&](Canvas& canvas) { roundButton(canvas, kRowButton, 22, kConfirmColor, plusGlyph); });
    playerRow(2, kSand, [](Canvas& canvas) {
        // The same rectangle as the hole that drawRowCard cuts for a cover at -202. The
        // translucent fill dims the cover behind it, and the two have to be moved together.
        canvas.fill(rounded(Rect::around({-202, -3}, 84, 84), 10), kNight.alpha(0.3));
        glyph(canvas, lockGlyph, {-176, 22}, 26);
    });
    picture("musicplayerslot3.png", kPlayerRowWidth, kRowHeight, drawPriceTag);
}

void drawRequestWindow(Canvas& canvas, const char* title, Color accent) {
    drawWindow(canvas, title, accent);
    darkWell(canvas, {262, -200, 262, 50}, 25);
    well(canvas, {-553, -93, 1106, 389});
    titleBar(canvas, {-553, -134, 1106, 38}, "", accent);
    for (const auto& [x, name] :
         {std::pair{-330, "곡"}, {5, "재생 시간"}, {155, "보상"}, {316, "상태"}, {455, "신청자"}}) {
        caption(canvas, name, {x, -115}, 20, accent.darker(0.6));
    }
}

// A song that is requested, one that is not, and what is laid over the latter.
void drawRequestRow(Canvas& cell, int row) {
    if (row < 2) return drawRowCard(cell, row == 0 ? kPink : kSand, -478);
    cell.translate(cell.center());
    // 455 is also the middle of the last column in drawRequestWindow, so the mark stands under
    // that heading.
    cell.fill(circle({455, -4}, 30), kSand.alpha(0.6));
    glyph(cell, personGlyph, {455, -4}, 34, kSand);
}

Canvas gauge(Color color) {
    // Cell 0 is the empty track and cell 1 the full bar, in cells of equal size so that one can be
    // laid over the other.
    return grid(1, 2, 176, 40, [&](Canvas& cell, int filled) {
        filled ? gaugeFill(cell, cell.bounds(), color) : gaugeTrack(cell, cell.bounds());
    });
}

void roundButtonPicture(std::string_view name, int side, Color color, Glyph icon) {
    // One pixel stays free around the button: a side of 62 gives a radius of 30, and 40 gives 19.
    // The division is between integers, so an odd side leaves half a pixel more.
    picture(name, side, side, [&](Canvas& canvas) { roundButton(canvas, canvas.center(), side / 2 - 1, color, icon); });
}

void makeRequests() {
    picture("musicrecvbg.png", kWindowWidth, kWindowHeight, [](Canvas& canvas) {
        canvas.translate(canvas.center());
        drawRequestWindow(canvas, "받은 신청곡", kMagenta);
    });
    picture("musicsendbg.png", kWindowWidth, kWindowHeight, [](Canvas& canvas) {
        canvas.translate(canvas.center() + Point{0, 4});  // the game draws it that much higher
        drawRequestWindow(canvas, "신청곡 보내기", kBlue);
    });
    savePicture("musicrecvslot.png", grid(1, 3, kRequestRowWidth, kRowHeight, drawRequestRow));
    savePicture("musicrecvgage0.png", gauge(kPink.darker(0.2)));
    savePicture("musicrecvgage1.png", gauge(kBlue.darker(0.2)));
    roundButtonPicture("musicrecv0.png", 62, kActionColor, pauseGlyph);
    roundButtonPicture("musicrecv1.png", 62, kConfirmColor, playGlyph);
    roundButtonPicture("musicrecv2.png", 40, kCancelColor, whiteCross);
}

const Job kPlayerJob(makePlayer);
const Job kRequestsJob(makeRequests);

}  // namespace
}  // namespace content
