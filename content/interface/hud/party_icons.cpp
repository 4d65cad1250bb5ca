// What the HUD has only in a party.
#include "interface/hud/style.h"

namespace content {
namespace {

constexpr int kLargeIconSide = 104;

// The room's name stands 19 pixels above the middle, and the score bar 9 below it.
void drawPartyBox(Canvas& canvas) {
    // From here on the origin is the middle of the canvas, as the positions named above require.
    canvas.translate(canvas.center());
    const Rect box = Rect::around({0, -3}, 408, 76);
    // In a canvas of 428 by 100 the box leaves 10 pixels at either side, 9 above and 15 below for
    // this glow.
    canvas.glow(rounded(box, 18), kPink.alpha(0.85), kGlowMargin + 2, 1);
    canvas.outlined(rounded(box, 18), across(kPink, kCyan), kInk, 2);
    // The paper is inset by 4, so the pink and cyan beneath it remain visible as a rim.
    canvas.fill(rounded(box.inset(4), 14), downward(kPaper, kCream));
    // The track is 366 by 26, and the fill in frame 11010 is 360 by 20, which leaves a border of 3
    // pixels all round. Change the two together.
    gaugeTrack(canvas, Rect::around({6, 9}, 366, 26));
}

// The ball is drawn after the pill and hides its left end: it spans 11 to 49, and the pill starts
// at 34.
void drawLevelPlate(Canvas& canvas) {
    glassPill(canvas, {34, 15, 66, 26}, kGold);
    sticker(canvas, mirrorBallGlyph, {30, 28}, 38);
}

void makePartyIcons() {
    savePicture("partyinviteicon.png", hudIconPicture(kSmallIconSide, addFriendGlyph, "초대", kMint));
    savePicture("partytodayicon.png", hudIconPicture(kSmallIconSide, chatGlyph, "한마디", kOrange));
    savePicture("partytitleicon.png", hudIconPicture(kSmallIconSide, pencilGlyph, "방제목", kViolet));
    saveFrame(31, hudIconPicture(kSmallIconSide, giftGlyph, "보상", kPink));
    saveFrame(11012, hudIconPicture(kSmallIconSide, megaphoneGlyph, "채팅", kCyan));
    saveFrame(11017, hudIconPicture(kSmallIconSide, thumbGlyph, "추천", kGold));
    frame(11002, 34, 34, [](Canvas& canvas) { burstBadge(canvas, canvas.center(), 16, kRed, "N"); });

    saveFrame(11014, hudIconPicture(kSmallIconSide, refreshGlyph, "새로고침", kBlue));
    // Plain shade without icon or label, smaller than the 74 pixel buttons.
    frame(11015, 64, 64, [](Canvas& canvas) { veil(canvas, canvas.bounds()); });
    saveFrame(11016, digitStrip(24, 34));

    savePicture("couplepangicon.png", hudIconPicture(kLargeIconSide, heartGlyph, "커플팡", kPink));
    saveFrame(11003, hudIconPicture(kLargeIconSide, dancerGlyph, "댄스팡", kOrange));
    saveFrame(11004, hudIconPicture(kLargeIconSide, doorGlyph, "파티탈퇴", kRed));
    saveFrame(11005, hudIconPicture(kLargeIconSide, doorGlyph, "탈퇴하기", kViolet));
    saveFrame(15, buttonPicture(250, 84, kConfirmColor));
}

void makePartyPlates() {
    // The pill takes only the left 300 of the 390 pixels; the rest of the frame stays empty.
    frame(11001, 390, 42, [](Canvas& canvas) { glassPill(canvas, canvas.bounds().leftPart(300), kCyan); });
    frame(11009, 428, 100, drawPartyBox);
    frame(11010, 360, 20, [](Canvas& canvas) { gaugeFill(canvas, canvas.bounds(), kPink); });
    frame(11011, 104, 48, drawLevelPlate);
}

const Job kIconsJob(makePartyIcons);
const Job kPlatesJob(makePartyPlates);

}  // namespace
}  // namespace content
