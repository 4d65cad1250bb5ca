// Edit mode and stage edit: the ring of buttons around what is being placed, and the controls at the screen's edges.
#include "interface/hud/style.h"

namespace content {
namespace {

// The ring's frame is 2 * 160 + 28 = 348 pixels wide. Its dark band reaches out to 172 from the
// centre, which leaves 2 pixels before the edge at 174.
constexpr int kRingRadius = 160;
constexpr int kRingButtonSide = 96;
constexpr int kMenuButtonSide = 104;

struct Control {
    Glyph icon;
    const char* name;
    Color color;
};

// Draws one arrow that points up from the origin and adds it turned by 90, 180 and 270 degrees.
// The four shafts meet in the middle and are painted as one shape, so no seams show there.
void moveGlyph(Pen& pen) {
    const Path arm = polygon({{-8, 0}, {-8, -24}, {-20, -24}, {0, -46}, {20, -24}, {8, -24}, {8, 0}}, 2);
    pen.solid(arm + arm.rotated(90) + arm.rotated(180) + arm.rotated(270), kWhite);
}

// A control names a glyph but no colour for it, and the tile functions pass none on. These
// wrappers fix the colour to white.
void whiteCheckGlyph(Pen& pen) { pen.part(checkGlyph, {0, 0}, 100, kWhite); }
void whiteCrossGlyph(Pen& pen) { pen.part(crossGlyph, {0, 0}, 92, kWhite); }
void whiteRotateGlyph(Pen& pen) { pen.part(rotateGlyph, {0, 0}, 100, kWhite); }

// The plus comes second so that it lies over the dancer, who is moved left to make room.
void addDancerGlyph(Pen& pen) {
    pen.part(dancerGlyph, {-8, 0}, 96);
    pen.part(plusGlyph, {32, -22}, 42);
}

// Frame number and button. 10004 is left out here because makeRing uses it for the ring itself.
constexpr std::pair<int, Control> kRingButtons[] = {
    {10000, {rollerGlyph, "전체설치", kMagenta}}, {10001, {personGlyph, "캐릭터", kOrange}},
    {10002, {whiteCrossGlyph, "취소", kRed}},     {10003, {dancerGlyph, "댄스", kMagenta}},
    {10005, {crateGlyph, "넣기", kOrange}},       {10006, {moveGlyph, "이동", kViolet}},
    {10007, {whiteCheckGlyph, "확인", kGreen}},   {10008, {whiteRotateGlyph, "회전", kBlue}},
};

// The position in this list is the cell number in editmode.png.
constexpr std::array<Control, 3> kPickModes{{
    {chairGlyph, "가구", kMint},
    {tileGlyph, "바닥·벽", kBlue},
    {mirrorBallGlyph, "천장", kViolet},
}};

void makeRing() {
    for (const auto& [id, control] : kRingButtons) {
        Canvas canvas(kRingButtonSide, kRingButtonSide);
        roundHudIcon(canvas, canvas.bounds(), control.icon, control.name, control.color);
        saveFrame(id, canvas);
    }
    frame(10004, 2 * kRingRadius + 28, 2 * kRingRadius + 28, [](Canvas& canvas) {
        canvas.fill(ring(canvas.center(), kRingRadius + 12, kRingRadius - 12), kMidnight.alpha(0.45));
        // Painted over the dark band: a thin glowing ring, 158 to 162 from the centre, and then
        // the white line at 160 on top.
        canvas.glow(ring(canvas.center(), kRingRadius + 2, kRingRadius - 2), kCyan, 9);
        canvas.stroke(circle(canvas.center(), kRingRadius), kWhite.alpha(0.9), 3);
    });
}

// A sign that hangs from the top of the screen.
void makeTitle(std::string_view file, const Control& title) {
    picture(file, 400, 84, [&](Canvas& canvas) {
        // The panel starts 30 pixels above the canvas, so its upper edge and corners are cut off.
        // Its foot is at 72, and the 12 pixels below that are left for the glow.
        nightPanel(canvas, {kPanelMargin, -30, canvas.width() - 2 * kPanelMargin, 102}, title.color, 26);
        // The icon's place depends on the width of the name. For a name 200 wide, the icon is
        // centred at 90 and ends at 114, while the centred text begins at 126, so the gap stays 12
        // pixels whatever the name.
        const double width = textWidth(title.name, 36);
        glyph(canvas, title.icon, {200 - width / 2 - 10, 35}, 48);
        neonText(canvas, title.name, {226, 35}, 36, title.color);
    });
}

void makeEditMode() {
    makeTitle("edittitle.png", {rollerGlyph, "클럽 꾸미기", kCyan});
    savePicture("inventoryicon.png", hudIconPicture(kMenuButtonSide, crateGlyph, "보관함", kOrange));
    savePicture("editmode.png",
                grid(1, base::countOf(kPickModes), kMenuButtonSide, kMenuButtonSide, [](Canvas& cell, int mode) {
                    hudIcon(cell, cell.bounds(), kPickModes[mode].icon, kPickModes[mode].name, kPickModes[mode].color);
                    // With radius 16 the button reaches from 71 to 103 across and from 1 to 33
                    // down, just inside the upper right corner of the 104 pixel cell.
                    roundButton(cell, {87, 17}, 16, kDusk, swapGlyph);
                }));
}

void makeStageEdit() {
    makeTitle("stageedittitle.png", {stageGlyph, "스테이지 편집", kPink});
    savePicture("stageeditdancerbtn.png", hudIconPicture(124, addDancerGlyph, "댄서 추가", kMagenta));
    picture("stageedit0.png", 350, 432, [](Canvas& canvas) {
        nightPanel(canvas, canvas.bounds().inset(kPanelMargin), kMagenta);
        darkWell(canvas, Rect::around({175, 91}, 270, 50), 25);
    });
    picture("stageedit1.png", 112, 64, [](Canvas& canvas) {
        // A floor tile twice as wide as it is high, 96 by 48, with 8 pixels left on every side for
        // its glow.
        const Path tile = polygon({{56, 8}, {104, 32}, {56, 56}, {8, 32}});
        canvas.glow(tile, kYellow, 5, 3);
        canvas.fill(tile, kYellow);
    });
    picture("stageedit2.png", 620, 44, [](Canvas& canvas) { glassPill(canvas, canvas.bounds(), kViolet); });
    picture("stageedit3.png", 92, 76, [](Canvas& canvas) {
        darkWell(canvas, canvas.bounds(), 12);
        glyph(canvas, dancerGlyph, canvas.center(), 44, kDusk);
    });
}

const Job kRingJob(makeRing);
const Job kEditModeJob(makeEditMode);
const Job kStageEditJob(makeStageEdit);

}  // namespace
}  // namespace content
