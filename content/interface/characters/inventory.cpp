// The character inventory and the list of owned dances, each with its detail panel.
#include "interface/characters/stagecraft.h"

namespace content {
namespace {

// The order here is the order of the columns in the tab sheet, and the number of names sets how
// many columns it has.
constexpr std::array kTabNames{"전체", "DJ", "바텐더", "티케터", "댄서"};
constexpr int kTabs = kTabNames.size();

void drawCharacterList(Canvas& canvas) {
    panel(canvas, {-612, -270, 1224, 580}, "캐릭터", kPink, 84);
    closeButton(canvas, {565, -225});
    well(canvas, {-562, -100, 1124, 378});
}

void drawTab(Canvas& cell, int index) {
    // The sheet has two rows of five. The remainder picks the name and the row picks the state:
    // index 7 is the third name, "바텐더", in the lower row.
    tab(cell, cell.bounds().inset(2, 0), kTabNames[index % kTabs], index >= kTabs);
}

void drawCharacterCard(Canvas& canvas) {
    card(canvas, Rect::around({0, 0}, 244, 330), kViolet.lighter(0.25), 44);
    // Six sockets, 25 pixels apart, run from x -63 to 62, which centres them on the card.
    starSockets(canvas, {-63, -106});
    spotlight(canvas, {-35, 112}, 50, kViolet);
}

void drawGaugeState(Canvas& cell, int state) {
    if (state == 0) {
        gaugeTrack(cell, cell.bounds());
    } else {
        // One pixel smaller on every side than the track in the other cell, so that the track's
        // rim stays visible around the fill.
        gaugeFill(cell, cell.bounds().inset(1), kMint);
    }
}

void drawCharacterDetail(Canvas& canvas) {
    panel(canvas, {-248, -246, 496, 526}, "캐릭터 정보", kPink, 72);
    // The button's middle lies 2 pixels beyond the panel's right edge at 248. The picture
    // therefore reaches 290, to leave room for the half that hangs over.
    closeButton(canvas, {250, -220});

    card(canvas, {-216, -143, 226, 336}, kViolet.lighter(0.25), 44);
    starSockets(canvas, {-165, -85});
    spotlight(canvas, {-137, 109}, 50, kViolet);
    button(canvas, Rect::around({-103, 152}, 208, 56), kConfirmColor);

    // The two right cards together are as tall as the left one: all three fit between y -143 and
    // 193, with a gap of 8 between these two.
    card(canvas, {20, -143, 200, 184});
    card(canvas, {20, 49, 200, 144});

    button(canvas, Rect::around({-116, 230}, 200, 54), kCancelColor);
    button(canvas, Rect::around({116, 230}, 200, 54), kActionColor);
}

void drawDanceList(Canvas& canvas) {
    panel(canvas, {-608, -300, 1216, 618}, "댄스", kCyan, 78);
    closeButton(canvas, {560, -260});
    // The button ends at y -151, 7 pixels above the well, so moving either one means checking the
    // other.
    button(canvas, Rect::around({457, -181}, 166, 60), kConfirmColor);
    well(canvas, {-570, -144, 1134, 438});
}

void drawDanceDetail(Canvas& canvas) {
    panel(canvas, {-228, -208, 456, 444}, "댄스 정보", kCyan, 68);
    closeButton(canvas, {190, -175}, 27);
    // The card ends at y 126 and the buttons below begin at 141. The halo and the sparkles come
    // after the card, or it would cover them.
    card(canvas, {-196, -114, 392, 240}, kCyan, 50);
    halo(canvas, {0, 5}, 110, kCyan.alpha(0.4));
    for (const Point at : {Point{-120, -20}, Point{132, 0}, Point{-146, 50}, Point{108, 58}}) {
        sparkle(canvas, at, 13, kGold);
    }
    button(canvas, Rect::around({-110, 177}, 180, 72), kCancelColor);
    button(canvas, Rect::around({110, 177}, 180, 72), kActionColor);
}

void makeInventories() {
    screenPicture("charactershop_bg.chs", kMagenta, drawCharacterList);
    savePicture("charactershop_tabb.chs", grid(kTabs, 2, 112, 56, drawTab));
    centeredPicture("charactershop_slot0.png", 252, 338, drawCharacterCard);
    savePicture("characterinfogage.png", grid(1, 2, 80, 18, drawGaugeState));
    centeredPicture("charactershopinfobg.chs", 580, 590, drawCharacterDetail);

    screenPicture("dancelistbg.chs", kBlue, drawDanceList);
    centeredPicture("dancelistslot.png", 180, 208, [](Canvas& canvas) { smallCard(canvas, kCyan, -72); });
    centeredPicture("dancelistinfobg.chs", 484, 500, drawDanceDetail);
}

const Job kJob(makeInventories);

}  // namespace
}  // namespace content
