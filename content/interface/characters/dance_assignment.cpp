// The screen on which a character's dances are chosen.
#include "interface/characters/stagecraft.h"

namespace content {
namespace {

void drawRehearsalRoom(Canvas& canvas) {
    // The beam starts at y -380, above the screen's upper edge at -360, so its source stays out of
    // sight. The podium shares its x and is drawn after it, to cover the beam's foot.
    beam(canvas, {-236, -380}, {-236, 130}, 300, kYellow.alpha(0.5));
    podium(canvas, {-236, 112}, 118);
    neonText(canvas, "댄스 지정", {-480, -304}, 52);
    closeButton(canvas, {585, -310});

    panel(canvas, {-24, -278, 648, 460}, "보유 댄스", kCyan, 56);
    well(canvas, {-6, -217, 612, 293});
    button(canvas, Rect::around({292, 130}, 134, 68), kActionColor);
    button(canvas, Rect::around({486, 130}, 220, 68), kConfirmColor);

    // The panel is larger than what is left of the screen: it runs to 670 at the sides and 386
    // below, past the edges at 640 and 360. Only its upper border shows.
    nightPanel(canvas, {-670, 196, 1340, 190}, kPink);
}

void drawSlot(Canvas& canvas) {
    // A face of 112 in a picture of 132 leaves 10 pixels on every side for the glow of the tube.
    const Rect face = Rect::around({0, 0}, 112, 112);
    darkWell(canvas, face, 20);
    neonTube(canvas, rounded(face, 20), kViolet, 3);
    canvas.stroke(line({-16, 0}, {16, 0}) + line({0, -16}, {0, 16}), kLavender.alpha(0.45), 7);
}

void drawHighlight(Canvas& canvas) {
    // Smaller than the slot's face of 112, so on the same middle it lies 8 pixels inside it.
    const Rect face = Rect::around({0, 0}, 96, 96);
    canvas.fill(rounded(face, 18), kPink);
    selection(canvas, face, kPink, 18);
}

void makeDanceAssignment() {
    screenPicture("danceredit0.chs", kViolet, drawRehearsalRoom);
    centeredPicture("danceredit1.chs", 132, 132, drawSlot);
    centeredPicture("danceredit2.chs", 60, 60, [](Canvas& canvas) {
        glyph(canvas, arrowDownGlyph, {0, 0}, 52, kYellow, -25);
    });
    centeredPicture("danceredit3.chs", 122, 122, drawHighlight);
    centeredPicture("danceredit4.chs", 44, 44, [](Canvas& canvas) { burstBadge(canvas, {0, 0}, 22, kPink, "특기"); });
    picture("danceredit5.chs", 170, 44, [](Canvas& canvas) { tag(canvas, canvas.bounds(), kPink, "미리보기 중"); });
}

const Job kJob(makeDanceAssignment);

}  // namespace
}  // namespace content
