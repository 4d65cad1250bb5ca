// The small panels that explain the club's counters, and the HUD's pictures that load at start.
// Positions count from a panel's middle, as in the code that prints the values.
#include "kit/kit.h"

namespace content {
namespace {

constexpr Color kValueColor = rgb(124, 118, 82);

// The card reaches `left`, `right`, `up` and `down` pixels from the middle, where the game centres the picture.
void infoPanel(std::string_view name, int left, int right, int up, int down, Color accent,
               const Drawing& drawContents) {
    picture(name, 2 * std::max(left, right), 2 * std::max(up, down), [&](Canvas& canvas) {
        const Point middle = canvas.center();
        const Rect area = Rect{middle.x - left, middle.y - up, left + right, up + down}.inset(kCardMargin + 2);
        canvas.shadow(rounded(area, 18), kCardMargin, 2);
        canvas.outlined(rounded(area, 18), shaded(accent), kInk, 2);
        canvas.fill(rounded(area.inset(4), 14), downward(kPaper, kCream));
        canvas.translate(canvas.center());
        drawContents(canvas);
    });
}

void label(Canvas& canvas, std::string_view words, Point at, Align align) {
    text(canvas, words, at, {.size = 17, .paint = kValueColor, .align = align, .font = Font::Plain});
}

// The shares that a value is the sum of, 20 pixels apart.
void drawShares(Canvas& canvas, double firstY, const std::vector<std::pair<Glyph, const char*>>& shares) {
    well(canvas, {-118, firstY - 15, 240, 20 * shares.size() + 10}, 10);
    double y = firstY;
    for (const auto& [icon, name] : shares) {
        glyph(canvas, icon, {-98, y}, 19);
        label(canvas, name, {-82, y}, Align::Left);
        y += 20;
    }
}

void drawExcitement(Canvas& canvas) {
    glyph(canvas, friendsGlyph, {-104, -85}, 36);
    label(canvas, "게스트 흥분도", {118, -85}, Align::Right);
    divider(canvas, {-120, -61}, {120, -61});
    glyph(canvas, flameGlyph, {-104, -39}, 34);
    label(canvas, "스태프 흥분도", {118, -37}, Align::Right);
    drawShares(canvas, -6,
               {{headphonesGlyph, "DJ"}, {stageGlyph, "스테이지"}, {glassGlyph, "바텐더"}, {ticketGlyph, "티케터"}});
}

void drawLevelAndFame(Canvas& canvas) {
    glyph(canvas, expGlyph, {-80, -74}, 34);
    divider(canvas, {-118, -51}, {168, -51});
    drawShares(canvas, 5, {{musicBoxGlyph, "뮤직박스 수"}, {personGlyph, "스태프 명성"}, {friendsGlyph, "지인 명성"}});
}

void drawGuestGrades(Canvas& canvas) {
    caption(canvas, "등급별 게스트", {-18, -95}, 19, kBlue.darker(0.5));
    for (int grade = 0; grade < base::countOf(kGradeColors); ++grade) {
        const double y = 86 - 30 * grade;
        divider(canvas, {-120, y - 15}, {84, y - 15});
        for (int i = 0; i <= grade; ++i) glyph(canvas, starGlyph, {-28 - 16 * i, y}, 20);
    }
}

void makeInfoPanels() {
    // A card ends as far below its last line as it begins above its first.
    infoPanel("uiinfo0.png", 140, 140, 118, 90, kOrange, drawExcitement);
    infoPanel("uiinfo1.png", 140, 190, 108, 82, kViolet, drawLevelAndFame);
    infoPanel("uiinfo3.png", 136, 100, 122, 122, kBlue, drawGuestGrades);

    picture("follow0.png", 76, 26, [](Canvas& canvas) {
        canvas.outlined(pill(canvas.bounds().inset(2)), downward(kWhite, kLime.lighter(0.7)), kGreen.darker(0.5), 1.8);
    });
    picture("follow1.png", 18, 24, [](Canvas& canvas) { glyph(canvas, personGlyph, {9, 15}, 18, kGreen); });
}

const Job kJob(makeInfoPanels);

}  // namespace
}  // namespace content
