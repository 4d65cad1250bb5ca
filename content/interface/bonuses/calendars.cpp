// The two attendance calendars.
#include "base/text.h"
#include "interface/bonuses/posters.h"

namespace content {
namespace {

void drawDayCells(Canvas& canvas) {
    for (int day = 0; day < 28; ++day) {
        // Seven days to a row. Day index 13, the 14th, is in column 6 and row 1, so its middle is
        // at 263, -39. The steps of 125 and 101 leave 8 pixels between cells in both directions.
        const Rect cell = Rect::around({-487 + 125 * (day % 7), -140 + 101 * (day / 7)}, 117, 93);
        const bool endsWeek = day % 7 == 6;
        nightPanel(canvas, cell, endsWeek ? kPink : kViolet, 14, 1);
        if (endsWeek) rays(canvas, cell.center(), 46, kGold.alpha(0.7));
        caption(canvas, std::to_string(day + 1), {cell.x + 18, cell.y + 17}, 17);
    }
}

void drawMilestones(Canvas& canvas) {
    text(canvas, "누적 출석", {392, -212}, {.size = 21, .paint = kBrown});
    // This well and the five below are painted empty; only the words around them belong to the
    // picture.
    well(canvas, Rect::around({476, -212}, 70, 36));
    text(canvas, "일", {528, -212}, {.size = 21, .paint = kBrown});
    for (int row = 0; row < 5; ++row) {
        const double y = -150 + 86 * row;
        // Rows are 86 apart and 82 high, which leaves 4 pixels between them.
        nightPanel(canvas, {344, y - 39, 204, 82}, kGold, 14, 1);
        darkWell(canvas, Rect::around({385, y}, 68, 60));
    }
}

void drawCalendar(Canvas& canvas) {
    panel(canvas, {-580, -330, 1160, 680}, "출석 체크", kGreen, 80);
    sticker(canvas, calendarGlyph, {-140, -292}, 66);
    sticker(canvas, giftGlyph, {140, -292}, 66);
    drawDayCells(canvas);
    drawMilestones(canvas);
    text(canvas, "오늘은 출석", {-398, 233}, {.size = 23, .paint = kBrown, .align = Align::Right});
    well(canvas, Rect::around({-358, 233}, 64, 36));
    text(canvas, "일째", {-318, 233}, {.size = 23, .paint = kBrown, .align = Align::Left});
    button(canvas, {-80, 265, 160, 66}, kConfirmColor);
}

void drawEventCalendar(Canvas& canvas) {
    // Only six points, because the seventh day has the larger golden panel that is drawn after the
    // loop.
    constexpr std::array<Point, 6> kDays{{{-210, 10}, {-40, 10}, {130, 10}, {-120, 140}, {50, 140}, {220, 140}}};
    poster(canvas, {-560, -310, 1120, 640}, kPink);
    confetti(canvas, {-530, -290, 1060, 170}, 40);
    headline(canvas, "7일간의 특별 출석", {60, -188}, 76);  // midway between the poster's top and the days
    presenter(canvas, 20, "wave", {-416, 220}, 1.85);

    for (int day = 0; day < base::countOf(kDays); ++day) {
        nightPanel(canvas, Rect::around(kDays[day] - Point{0, 16}, 146, 106), kNeon[day], 18);
        // Its middle is 3 pixels below the panel's top edge, so the tag sticks out above the panel
        // and has to be drawn after it.
        tag(canvas, Rect::around(kDays[day] + Point{-52, -66}, 58, 26), kNeon[day].darker(0.1),
            base::format("%d일", day + 1));
    }
    nightPanel(canvas, {308, -76, 196, 262}, kGold, 24);
    rays(canvas, {400, 38}, 92, kGold.alpha(0.8));
    ribbon(canvas, Rect::around({404, -74}, 200, 46), kRed, "7일");
    button(canvas, {-90, 234, 180, 72}, kConfirmColor, "확인");
}

// Draws around the origin, so the caller moves the origin to where the stamp belongs. The paper
// disc under it lets a little of the cell show through.
void drawStamp(Canvas& canvas, double radius) {
    canvas.fill(circle({}, radius), kPaper.alpha(0.8));
    stamp(canvas, {}, radius, kRed, "출석");
}

void makeCalendars() {
    screenPicture("todaybonus0.png", kMint, drawCalendar);
    // The stamps are pictures of their own, so the calendars themselves show no day as attended. A
    // radius of 38 leaves 4 pixels to each edge of the 84.
    centeredPicture("todaybonus1.png", 84, 84, [](Canvas& canvas) { drawStamp(canvas, 38); });
    screenPicture("eventtodaybonus0.chs", kMagenta, drawEventCalendar);
    centeredPicture("eventtodaybonus1.chs", 146, 140, [](Canvas& canvas) { halo(canvas, {0, -12}, 58, kMidnight); });
    centeredPicture("eventtodaybonus2.chs", 96, 120, [](Canvas& canvas) {
        // Moves the stamp up from the picture's middle: of the 120 pixels of height, 4 stay free
        // above it and 32 below.
        canvas.translate({0, -14});
        drawStamp(canvas, 42);
    });
}

const Job kJob(makeCalendars);

}  // namespace
}  // namespace content
