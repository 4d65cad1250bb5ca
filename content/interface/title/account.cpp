// Logging in, the terms and making a character. Positions count from the middle of the screen, as in the code.
#include "kit/kit.h"

namespace content {
namespace {

// Centred on the origin, from -440 to 440 and from -314 to 314. The contents of both screens are
// placed against these edges.
constexpr Rect kPanel = Rect::around({0, 0}, 880, 628);

void accountPanel(int id, std::string_view title, const Drawing& drawContents) {
    // The frame is larger than the panel by the margin on each side. The origin moves to the
    // centre before the panel is drawn, and the contents follow last, so they share its
    // coordinates and lie on top of it.
    frame(id, kPanel.w + 2 * kPanelMargin, kPanel.h + 2 * kPanelMargin, [&](Canvas& canvas) {
        canvas.translate(canvas.center());
        panel(canvas, kPanel, title, kPink, 76);
        drawContents(canvas);
    });
}

// The documents themselves open in the web page; the panel only names them.
void drawAgreement(Canvas& canvas, double left, std::string_view title, Glyph icon) {
    // With left at -407 and 8 the two columns run from -407 to -7 and from 8 to 408, 15 pixels
    // apart.
    const Rect area{left, -196, 400, 330};
    well(canvas, area);
    // Centred on the upper edge of the well, so half of the bar stands above it.
    titleBar(canvas, Rect::around(area.at(0.5, 0), 300, 48), title);
    glyph(canvas, icon, area.at(0.5, 0.55), 150);
    // The checkbox, its label and the button share a line below the well, which ends at y 134.
    checkbox(canvas, {left + 28, 177});
    text(canvas, "동의합니다", {left + 58, 177}, {.size = 27, .paint = kBrown, .align = Align::Left});
    button(canvas, Rect::around({left + 340, 179}, 124, 54), kConfirmColor);
}

void drawTerms(Canvas& canvas) {
    drawAgreement(canvas, -407, "서비스 이용약관", bookGlyph);
    drawAgreement(canvas, 8, "개인정보 수집 및 이용", lockGlyph);
}

// A list whose middle row is the choice.
void drawWheel(Canvas& canvas, double x, std::string_view title) {
    const Rect area{x - 100, -105, 200, 282};
    titleBar(canvas, Rect::around({x, -134}, 200, 46), title);
    well(canvas, area);
    // The well runs from y -105 to 177, so its middle is 36, where the marked row lies. Moving one
    // means moving the other.
    const Path choice = rounded(Rect::around({x, 36}, 190, 48), 12);
    canvas.outlined(choice, downward(kWhite, kYellow.lighter(0.4)), kOrange, 2.5);
}

void drawSexChoice(Canvas& canvas, double x, Glyph icon, Color color, std::string_view name) {
    // The card ends at y 177, level with the wheels beside it. Cards 124 wide at x -308 and -175
    // leave a gap of 9.
    card(canvas, {x - 62, 26, 124, 151}, color, 32);
    text(canvas, name, {x, 43}, {.size = 22, .paint = color.darker(0.45)});
    glyph(canvas, icon, {x, 90}, 52);
    checkbox(canvas, {x, 142}, 44);
}

void drawCreation(Canvas& canvas) {
    titleBar(canvas, Rect::around({-240, -134}, 288, 46), "닉네임");
    darkWell(canvas, Rect::around({-240, -76}, 288, 56));
    titleBar(canvas, Rect::around({-240, -4}, 288, 46), "성별");
    drawSexChoice(canvas, -308, femaleGlyph, kPink, "여자");
    drawSexChoice(canvas, -175, maleGlyph, kBlue, "남자");
    drawWheel(canvas, 55, "태어난 해");
    drawWheel(canvas, 275, "스타일");
    divider(canvas, {-400, 197}, {400, 197});
}

void drawProgressPlate(Canvas& canvas) {
    const Path plate = pill(canvas.bounds().inset(kPanelMargin + 4));
    canvas.glow(plate, kPink, kPanelMargin, 4);
    // The stroke is 10 wide and goes under the plate. The fill that follows covers its inner half,
    // so ink shows only around the outside.
    canvas.stroke(plate, kInk, 10);
    canvas.outlined(plate, downward(kPaper, kCream), kPink.lighter(0.3), 3);
    glyph(canvas, discGlyph, {46, canvas.center().y}, 46);
    glyph(canvas, noteGlyph, {canvas.width() - 50, canvas.center().y}, 40);
}

void drawLoginButton(Canvas& canvas) {
    const Rect area = canvas.bounds().inset(kPanelMargin);
    // The glow lies beneath the button and spreads into the margin that the inset leaves free.
    canvas.glow(rounded(area, 24), kYellow, kPanelMargin, 1);
    button(canvas, area, kPink, "로그인하고 입장", ticketGlyph);
}

void makeAccountScreens() {
    accountPanel(2000, "약관 동의", drawTerms);
    accountPanel(2002, "캐릭터 만들기", drawCreation);
    frame(2005, 520, 92, drawProgressPlate);
    frame(2006, 440, 116, drawLoginButton);
}

// Hands over the function that makes both panels as well as the progress plate and the login
// button.
const Job kJob(makeAccountScreens);

}  // namespace
}  // namespace content
