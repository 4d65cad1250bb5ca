// The tower of floors, the chosen floor's details, and the popup with the friends on a floor.
#include "interface/party/centered.h"

namespace content {
namespace {

// Draws the floor screen in layers: a full window with empty wells, and separate pictures for the
// rows, locks, frames and tags that go over it. drawFloorList moves the origin to the middle and
// then calls the helpers for the shaft and the opponents' stage, which count on that origin. kRow
// is the common measure of a row, its lock and its selection frame, and friendPlace is that of the
// popup's ten places and the photo frames over them. makeFloors saves the lot and calls
// makeBuffIcons last.
constexpr Rect kRow = Rect::around({0, 0}, 284, 76);
constexpr std::array kTierColors{kBlue, kMint, kMagenta, kOrange, kRed, kGold};
constexpr int kFriendPlaces = 10;

void label(Canvas& canvas, Glyph icon, std::string_view words, Point at, Color color) {
    // The icon is centred on the given point and reaches 15 to its right; the words start at 22,
    // which leaves a gap of 7.
    glyph(canvas, icon, at, 30);
    text(canvas, words, at + Point{22, 1}, {.size = 21, .paint = color, .align = Align::Left});
}

void drawTowerShaft(Canvas& canvas) {
    const Rect shaft{-616, -216, 376, 540};
    // The scope ends the clip with this function. Without it, the rest of drawFloorList would be
    // cut off at the shaft's outline.
    const auto scope = canvas.scope();
    canvas.clip(rounded(shaft, 14));
    nightBackdrop(canvas, shaft, kBlue);
    for (const double x : {-510, -298}) neonTube(canvas, line({x, shaft.y}, {x, shaft.bottom()}), kViolet, 4);
    canvas.innerGlow(rounded(shaft, 14), kMidnight, 12);
}

void drawOpponentsStage(Canvas& canvas) {
    const Rect stage{222, -34, 344, 262};
    const auto scope = canvas.scope();
    canvas.clip(rounded(stage, 14));
    nightBackdrop(canvas, stage, kPink, 3);
    // The beam starts at y -80, above the stage's upper edge at -34, so the clip hides its source
    // and the light seems to fall in from outside.
    beam(canvas, {380, -80}, {380, 196}, 210, kYellow.alpha(0.5));
    podium(canvas, {380, 190}, 84);
}

void drawFloorList(Canvas& canvas) {
    clubScene(canvas, canvas.bounds(), kBlue);
    canvas.translate(canvas.center());
    panel(canvas, {-630, -300, 1222, 640}, "무한 스테이지", kCyan, 76);
    closeButton(canvas, {550, -256});
    drawTowerShaft(canvas);

    canvas.fill(pill(Rect::around({144, -194}, 280, 42)), kSand);
    for (const double side : {-1, 1}) glyph(canvas, starGlyph, {144 + side * 116, -194}, 28);
    label(canvas, flameGlyph, "상대 팀", {-212, -158}, kBrown);
    well(canvas, {-230, -138, 796, 96});
    for (int i = 0; i < 9; ++i) canvas.fill(rounded(Rect::around({-184 + 84 * i, -90}, 70, 70), 14), kTan.alpha(0.25));

    darkWell(canvas, {-230, -34, 442, 204});
    tag(canvas, Rect::around({156, 146}, 92, 30), kViolet, "팀 버프");
    darkWell(canvas, {-230, 174, 442, 54});
    label(canvas, friendsGlyph, "참가 인원", {-202, 200}, kLavender);
    darkWell(canvas, {-230, 244, 442, 80});
    label(canvas, giftGlyph, "클리어 보상", {-202, 284}, kLavender);
    drawOpponentsStage(canvas);
}

void drawRow(Canvas& canvas, Color color) {
    const Path shape = rounded(kRow, 16);
    canvas.shadow(shape, 4, 2);
    canvas.outlined(shape, downward(color.darker(0.35), color.darker(0.65)), color.lighter(0.2), 2);
    gloss(canvas, shape, 0.14);
    canvas.fill(circle({85, 0}, 31), kMidnight.alpha(0.45));
}

void drawLock(Canvas& canvas) {
    // Two pixels larger than the row on each side, with the corner radius raised from 16 to 18 to
    // match, so that the shade also covers the row's outline.
    canvas.fill(rounded(kRow.inset(-2), 18), kMidnight.alpha(0.26));
    glyph(canvas, lockGlyph, {124, 18}, 32);
}

void drawListFrame(Canvas& canvas) {
    selection(canvas, kRow.inset(-3), kGold, 18);
    // The arrow stands outside the row, whose edge is at 142. It reaches to 172, which is why the
    // picture is 348 wide, with its edge at 174.
    glyph(canvas, playGlyph, {156, 0}, 32, kGold);
}

// Centres lie 57 apart and run from -257 for place 0 to 256 for place 9. Only the height differs
// between the callers: 1 is the middle of the popup's well, 8 is where the strip of frames has
// them.
Rect friendPlace(int place, double y) { return Rect::around({-257 + 57 * place, y}, 56, 56); }

void drawFriendsPanel(Canvas& canvas) {
    panel(canvas, {-320, -136, 640, 296}, "이 스테이지의 친구들", kCyan);
    well(canvas, {-298, -44, 596, 90});
    for (int place = 0; place < kFriendPlaces; ++place)
        dimGlyph(canvas, personGlyph, friendPlace(place, 1).center(), 32);
    button(canvas, Rect::around({0, 108}, 180, 66), kConfirmColor, "확인");
}

void drawPhotoStrip(Canvas& canvas) {
    // The negative inset widens each frame from 56 to 57, the distance between places, so
    // neighbouring frames touch without a gap.
    for (int place = 0; place < kFriendPlaces; ++place) photoFrame(canvas, friendPlace(place, 8).inset(-0.5));
}

void makeBuffIcons() {
    constexpr std::array kGlyphs{friendsGlyph, headphonesGlyph, starGlyph, shoeGlyph, trophyGlyph, cardsGlyph};
    for (int i = 0; const Glyph icon : kGlyphs) {
        // The lambda holds icon by reference, so it is valid only within this turn of the loop.
        // The number rises once for each picture, and the order of kGlyphs thus decides the file
        // names.
        picture("infinitemissionicon" + std::to_string(i++) + ".png", 42, 42,
                [&](Canvas& canvas) { sticker(canvas, icon, canvas.center(), 42); });
    }
}

void makeFloors() {
    picture("infinitemain0.png", 1280, 720, drawFloorList);
    picture("infinitemain1.png", 348, 110, centered(drawListFrame));
    picture("infinitemain2.png", 84, 26, [](Canvas& canvas) { tag(canvas, canvas.bounds(), kOrange, "RIVAL"); });
    picture("infinitemain3.png", 84, 26, [](Canvas& canvas) { tag(canvas, canvas.bounds(), kRed, "BOSS"); });
    picture("infinitemain4.png", 296, 88, centered(drawLock));
    picture("infinitemain5.png", 58, 58, [](Canvas& canvas) { photoFrame(canvas, canvas.bounds()); });
    picture("infinitemain6.png", 80, 80,
            [](Canvas& canvas) { canvas.fill(rounded(canvas.bounds().inset(1), 18), shaded(kPink)); });
    savePicture("infinitemain7.png", twoStateButton(290, 80, kActionColor, "도전하기", flagGlyph));
    picture("infinitemain8.png", 190, 190, [](Canvas& canvas) { stamp(canvas, canvas.center(), 88, kRed, "CLEAR"); });
    picture("infinitemain9.png", 580, 80, centered(drawPhotoStrip));
    picture("infinitemain10.png", 668, 348, centered(drawFriendsPanel));
    for (int i = 0; const Color color : kTierColors) {
        picture("infinitemainslot" + std::to_string(i++) + ".png", 296, 88,
                centered([&](Canvas& canvas) { drawRow(canvas, color); }));
    }
    makeBuffIcons();
}

const Job kJob(makeFloors);

}  // namespace
}  // namespace content
