// The options, the platform's menu and the banner of the operator's notices.
#include "interface/bonuses/posters.h"

namespace content {
namespace {

// Shared by the tracks in drawOptions and the fill in option1.png, which have to match in size.
constexpr int kBarWidth = 230;
constexpr int kBarHeight = 24;

// The point is where the words end, so longer words grow to the left and keep their distance from
// the control beside them.
void label(Canvas& canvas, std::string_view words, Point end) {
    text(canvas, words, end, {.size = 24, .paint = kBrown, .align = Align::Right});
}

void section(Canvas& canvas, Rect area, std::string_view title, Color color) {
    well(canvas, area);
    // The tag lies across the top edge of the well, 15 pixels above it and 17 below, so the well
    // must be drawn first.
    tag(canvas, {area.x + 14, area.y - 15, 116, 32}, color, title);
}

void drawOptions(Canvas& canvas) {
    // Its top stays clear of the info bar, which confirms the consents.
    panel(canvas, {-424, -232, 848, 540}, "설정", kCyan, 68);
    closeButton(canvas, {382, -208}, 28);

    section(canvas, {-394, -140, 788, 126}, "소리", kViolet);
    // The number is the left end of the bar; the label stops 28 pixels before it.
    for (const auto& [name, left] : {std::pair{"배경음", -262}, std::pair{"효과음", 110}}) {
        label(canvas, name, {left - 28, -61});
        // The negative inset widens the track by 3 pixels on each side, to 236 by 30, so a rim
        // stays visible around the fill.
        gaugeTrack(canvas, Rect(left, -61 - kBarHeight / 2, kBarWidth, kBarHeight).inset(-3));
    }

    section(canvas, {-394, 14, 450, 84}, "알림", kPink);
    section(canvas, {76, 14, 318, 84}, "화면", kBlue);
    // Here the number is the middle of the checkbox, and the label ends 32 pixels to its left.
    for (const auto& [name, x] :
         {std::pair{"푸시 알림", -234}, std::pair{"야간 푸시", -52}, std::pair{"화면 꽉 채우기", 338}}) {
        label(canvas, name, {x - 32, 60});
        checkbox(canvas, {x, 60});
    }

    button(canvas, {-130, 120, 300, 58}, kBlue, "로그아웃", powerGlyph);
    button(canvas, {215, 120, 150, 58}, kCancelColor, "게임 탈퇴");
    divider(canvas, {-394, 200}, {394, 200});
    // Both labels end at -296 and their values are not painted, so the space to the right has to
    // stay free.
    text(canvas, "버전", {-296, 235}, {.size = 20, .paint = kTan, .align = Align::Right});
    text(canvas, "회원번호", {-296, 264}, {.size = 20, .paint = kTan, .align = Align::Right});
}

// In line with the painted buttons beside it.
void drawGamesService(Canvas& cell, int signedIn) {
    button(cell, {0, 9, 200, 58}, signedIn ? kConfirmColor : kDisabledColor, signedIn ? "연결됨" : "게임 연결",
           gamepadGlyph);
}

void drawPlatformMenu(Canvas& canvas) {
    // The picture of 772 by 424 is 12 pixels larger than this panel at the left, right and top;
    // below it more stays empty, as the origin is the picture's middle.
    panel(canvas, {-374, -200, 748, 360}, "Vanto", kBlue, 80);
    closeButton(canvas, {330, -160});
    menuIcon(canvas, {-260, -30, 120, 120}, megaphoneGlyph, "공지", kPink);
    menuIcon(canvas, {-60, -30, 120, 120}, bookGlyph, "가이드", kOrange);
    menuIcon(canvas, {145, -30, 120, 120}, homeGlyph, "홈", kBlue);
}

// The game triples it, so it has no fine detail.
void drawNoticeBanner(Canvas& canvas) {
    // Full colour from 12 to 88 percent of the width, which is from about 26 to 194 of the 220
    // pixels. The ends use the same colour with no opacity, so only its strength changes.
    const auto fading = [](Color color) {
        return across({{0, color.alpha(0)}, {0.12, color}, {0.88, color}, {1, color.alpha(0)}});
    };
    canvas.fill(rectangle(canvas.bounds()), fading(kMidnight.alpha(0.88)));
    // One pixel here is three on the screen.
    canvas.fill(rectangle(canvas.bounds().topPart(1)), fading(kGold));
    canvas.fill(rectangle(canvas.bounds().bottomPart(1)), fading(kGold));
}

void makeOptions() {
    screenPicture("option0.png", kBlue, drawOptions);
    // Painted full from end to end, with no track, which is already part of the window.
    picture("option1.png", kBarWidth, kBarHeight, [](Canvas& canvas) { gaugeFill(canvas, canvas.bounds(), kPink); });
    picture("option2.png", 48, 48,
            [](Canvas& canvas) { roundButton(canvas, canvas.center(), 22, kViolet, noteGlyph); });
    savePicture("option3.png", grid(1, 2, 200, 94, drawGamesService));
    savePicture("option4.png", buttonPicture(160, 60, kActionColor));
    centeredPicture("vanto1.png", 772, 424, drawPlatformMenu);
    picture("systemnotice.png", 220, 22, drawNoticeBanner);
}

const Job kJob(makeOptions);

}  // namespace
}  // namespace content
