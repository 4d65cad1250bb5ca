// The HUD's large buttons: the bottom row, the right edge, the quests and the record player.
#include "interface/hud/style.h"

namespace content {
namespace {

constexpr int kButtonSide = 104;
// The open switch menu puts an item 7 px left of and 10 px above each shortcut: this much smaller, it hides it whole.
constexpr int kShortcutSide = kButtonSide - 20;
constexpr int kCornerSide = 124;
constexpr int kQuestSide = 90;
constexpr int kRefreshSide = 68;

struct MenuItem {
    Glyph icon;
    const char* name;
    Color color;
    const char* shortcutFile = nullptr;
};

// From the left.
constexpr std::array<MenuItem, 6> kMenuItems{{
    {dancerGlyph, "댄스", kMint, "danceshopicon.png"},
    {personGlyph, "캐릭터", kOrange, "charactershopicon.png"},
    {stageGlyph, "스테이지", kMagenta},
    {rollerGlyph, "꾸미기", kBlue, "editicon.png"},
    {shopGlyph, "상점", kPink},
    {gearGlyph, "설정", kViolet},
}};

Canvas faceOf(const MenuItem& item, int side = kButtonSide) {
    return hudIconPicture(side, item.icon, item.name, item.color);
}

void gridGlyph(Pen& pen) {
    for (int i = 0; i < 4; ++i)
        pen.solid(rounded(Rect{-39, -35, 78, 78}.cell(i % 2, 2, i / 2, 2).inset(4), 9), kNeon[i + 1]);
}

void drawDiscountMark(Canvas& canvas) { burstBadge(canvas, {25, 25}, 25, kRed, "합성\n할인"); }

void makeMenu() {
    saveFrame(4095, grid(base::countOf(kMenuItems), 1, kButtonSide, kButtonSide,
                         [](Canvas& cell, int item) { cell.draw(faceOf(kMenuItems[item]), {}); }));
    for (const MenuItem& item : kMenuItems) {
        if (item.shortcutFile) savePicture(item.shortcutFile, faceOf(item, kShortcutSide));
    }
    frame(4100, kCornerSide, kCornerSide,
          [](Canvas& canvas) { roundHudIcon(canvas, canvas.bounds(), gridGlyph, "메뉴", kPink); });
    // A little below the middle of its picture: over the menu it clears the party button, and on the shop's draw tab
    // the tab's caption.
    picture("freegachainfo.png", 96, 84, [](Canvas& canvas) { tag(canvas, {0, 37, 96, 30}, kRed, "무료 뽑기"); });

    picture("eventcompose0.png", kButtonSide, kButtonSide, drawDiscountMark);
}

void drawPhotoSwitch(Canvas& cell, int on) {
    roundHudIcon(cell, cell.bounds(), cameraGlyph, on ? "ON" : "OFF", on ? kCyan : kGrey);
    if (!on) cell.desaturate();
}

// A frame for the friend's photo, with an arrow on the side that it leads to.
void drawNeighbour(Canvas& canvas, int direction, int photoOffset) {
    canvas.translate(canvas.center() + Point{photoOffset, -3});
    roundButton(canvas, {direction * 66, 0}, 27, kViolet, direction < 0 ? chevronLeftGlyph : chevronRightGlyph);
    photoFrame(canvas, Rect::around({0, 0}, 99, 99), kViolet.lighter(0.4));
    caption(canvas, direction < 0 ? "이전 친구" : "다음 친구", {0, 46}, 17);
}

void makeBottomRow() {
    saveFrame(4097, hudIconPicture(112, friendsGlyph, "친구", kCyan));
    picture("homeicon.png", kCornerSide, kCornerSide,
            [](Canvas& canvas) { roundHudIcon(canvas, canvas.bounds(), homeGlyph, "내 클럽", kGold); });
    savePicture("photoonoff.png", grid(2, 1, 62, 62, drawPhotoSwitch));
    picture("nextfriend0.png", 148, 112, [](Canvas& canvas) { drawNeighbour(canvas, -1, 23); });
    picture("nextfriend1.png", 148, 112, [](Canvas& canvas) { drawNeighbour(canvas, 1, -27); });

    picture("myshoprefresh0.png", kRefreshSide, kRefreshSide,
            [](Canvas& canvas) { roundHudIcon(canvas, canvas.bounds(), refreshGlyph, "새로고침", kViolet); });
    picture("myshoprefresh1.png", kRefreshSide, kRefreshSide, [](Canvas& canvas) {
        canvas.fill(circle(canvas.center() - Point{0, 1}, 29), kMidnight.alpha(0.75));
    });
    savePicture("myshoprefresh2.png", digitStrip(22, 30));
}

void drawPartyButton(Canvas& cell, int lit) {
    hudIcon(cell, cell.bounds(), mirrorBallGlyph, "파티", lit ? kGold : kMagenta);
    sparkles(cell, cell.bounds().inset(16).topPart(50), lit ? 9 : 4, 9, 3);
}

// A small sign over the party button; it holds no words, as the lock mark may lie over it.
void signFrame(int id, Color color, Glyph icon) {
    frame(id, 96, 30, [&](Canvas& canvas) {
        tag(canvas, canvas.bounds(), color);
        glyph(canvas, icon, canvas.center(), 22, kWhite);
    });
}

void makeRightEdge() {
    savePicture("infiniteicon.png", hudIconPicture(kButtonSide, towerGlyph, "무한 스테이지", kCyan.mixed(kBlue, 0.5)));
    saveFrame(4071, grid(2, 1, kButtonSide, kButtonSide, drawPartyButton));
    saveFrame(4072, grid(1, 2, 96, 16, [](Canvas& cell, int filled) {
                  filled ? gaugeFill(cell, cell.bounds().inset(2, 3), kGold) : gaugeTrack(cell, cell.bounds());
              }));
    frame(4073, 104, 28, [](Canvas& canvas) { glassPill(canvas, canvas.bounds(), kGold); });
    signFrame(4074, kGreen, checkGlyph);
    signFrame(4075, kSlate, crossGlyph);
    signFrame(4076, kPink, mirrorBallGlyph);
    signFrame(4077, kGreen, doorGlyph);
}

void makeQuestButtons() {
    saveFrame(4085, hudIconPicture(kQuestSide, questGlyph, "퀘스트", kGold));
    savePicture("missionquestlisticon.png", hudIconPicture(kQuestSide, targetGlyph, "미션", kGreen));
    savePicture("eventquestlisticon.png", hudIconPicture(kQuestSide, popperGlyph, "이벤트", kPink));
    picture("questiconclose.png", kQuestSide, kQuestSide, [](Canvas& canvas) {
        veil(canvas, canvas.bounds().inset(kGlowMargin), 22);
        glyph(canvas, banGlyph, canvas.center() - Point{0, 4}, 44);
    });
    frame(4084, 620, 44, [](Canvas& canvas) { glassPill(canvas, canvas.bounds(), kGold); });
}

void drawDisc(Canvas& canvas) {
    canvas.translate(canvas.center());
    canvas.fill(circle({0, 0}, 26), kMidnight);
    for (const double radius : {14.0, 18.0, 22.0}) canvas.stroke(circle({0, 0}, radius), kSlate.alpha(0.8), 1);
    for (const double from : {200.0, 20.0}) canvas.stroke(arc({0, 0}, 19, from, from + 50), kWhite.alpha(0.55), 4);
    canvas.fill(circle({0, 0}, 11), shaded(kPink));
    glyph(canvas, noteGlyph, {0, 0}, 16, kWhite);
}

void makeRecordPlayer() {
    frame(4058, 72, 72, [](Canvas& canvas) { neonTile(canvas, circle(canvas.center(), 30), kCyan); });
    frame(4059, 54, 54, drawDisc);
    // Wide enough that the bars stay clear of "재생중인 곡이 없습니다.", the longest text on it.
    frame(4060, 300, 38, [](Canvas& canvas) {
        glassPill(canvas, canvas.bounds(), kCyan);
        equalizer(canvas, {258, 10, 26, 18}, 4, downward(kPink, kCyan), 5);
    });
}

void makeButtons() {
    makeMenu();
    makeBottomRow();
    makeRightEdge();
    makeQuestButtons();
    makeRecordPlayer();
}

const Job kJob(makeButtons);

}  // namespace
}  // namespace content
