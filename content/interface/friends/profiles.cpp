// The mini profile and the guest card.
#include "interface/friends/parts.h"

namespace content {
namespace {

// The trough in the mini profile and the separate picture of its fill both take their size from
// here, so they stay matched; the trough is 3 pixels larger all round.
constexpr Rect kIntimacyBar = Rect::around({-8, -32}, 308, 24);

// For a character's name, stars and dance.
void stage(Canvas& canvas, Point center, double height) {
    const Rect area = Rect::around(center, 200, height);
    const Path shape = rounded(area, 16);
    {
        // The scope drops the clip before the frame is stroked; with the clip still on, the outer
        // half of that 2 pixel line would be cut off.
        const auto inside = canvas.scope();
        canvas.clip(shape);
        nightBackdrop(canvas, area, kMagenta, 7);
        for (const double side : {-1.0, 1.0})
            beam(canvas, center + Point{side * 110, -110}, center + Point{0, 125}, 130, side < 0 ? kCyan : kPink);
        // The podium and the dark plate keep fixed offsets from the centre whatever the height.
        // The plate's top is 157 pixels above it, so a height under 314 would cut the plate.
        podium(canvas, center + Point{0, 116}, 78);
        canvas.fill(rounded(Rect::around(center + Point{0, -122}, 186, 70), 12), kMidnight.alpha(0.6));
    }
    canvas.stroke(shape, kInk, 2);
}

void drawMiniProfile(Canvas& canvas) {
    closeButton(canvas, {362, -228});
    photoWindow(canvas, {-275, -85}, 140, kGold);
    gaugeTrack(canvas, kIntimacyBar.inset(-3));
    bubble(canvas, {-368, 56, 518, 96}, {-150, 38}, kWhite, kTan);
    stage(canvas, {272, -14}, 332);
}

// A line under each trait; the two conditions for leaving are one.
void traits(Canvas& canvas, Rect area, double firstLine, double pitch) {
    well(canvas, area);
    // These fall halfway between rows 0 and 1 and between rows 2 and 3: a first line at 8 and a
    // pitch of 48 put them at 32 and 128.
    for (const double line : {0.5, 2.5}) {
        const double y = firstLine + pitch * line;
        divider(canvas, {area.x + 16, y}, {area.right() - 16, y});
    }
}

void drawUserCard(Canvas& canvas) {
    // Offsets count from the centre, so this one depends on the window's size: 38 pixels in from
    // the right edge at 430 and 32 down from the top at -290. The plain card, 430 high, needs -183
    // for the same corner.
    closeButton(canvas, {392, -258});
    photoWindow(canvas, {-313, -123}, 130, kGold);
    traits(canvas, {-400, -24, 584, 208}, 8, 48);
    stage(canvas, {300, -12}, 392);
}

void drawPlainCard(Canvas& canvas) {
    closeButton(canvas, {392, -183});
    traits(canvas, {-400, -138, 584, 328}, -100, 62);
    stage(canvas, {300, 26}, 328);
}

// Add, added, visit, and the card's own button.
Canvas buttons() {
    return grid(1, 4, 188, 64, [](Canvas& cell, int row) {
        // One colour for each of the four cells; a fifth row would read past the array.
        constexpr std::array kColors{kConfirmColor, kDisabledColor, kBlue, kPink};
        button(cell, cell.bounds(), kColors[row]);
    });
}

void drawStayBar(Canvas& cell, int row) {
    row == 0 ? gaugeTrack(cell, cell.bounds()) : gaugeFill(cell, cell.bounds().inset(3), kOrange);
}

void makeProfiles() {
    savePicture("miniprofile0.png", window(800, 520, "프로필", kViolet, drawMiniProfile));
    savePicture("miniprofile1.png", buttons());
    picture("miniprofile2.png", kIntimacyBar.w, kIntimacyBar.h,
            [](Canvas& canvas) { gaugeFill(canvas, canvas.bounds(), kPink); });
    picture("profilefriendly.png", 44, 44, [](Canvas& canvas) { sticker(canvas, friendsGlyph, canvas.center(), 44); });

    savePicture("guestprofilebg0.chs", window(860, 580, "게스트 정보", kMint, drawUserCard));
    savePicture("guestprofilebg1.chs", window(860, 430, "게스트 정보", kMint, drawPlainCard));
    savePicture("guestprofile0.png", buttons());
    savePicture("guestprofile1.png", grid(1, 2, 180, 30, drawStayBar));
}

const Job kJob(makeProfiles);

}  // namespace
}  // namespace content
