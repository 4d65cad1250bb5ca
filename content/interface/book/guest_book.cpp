// The guest book's window, its profile page and its posts. Positions count from the screen's middle, as in its code.
#include "kit/kit.h"

namespace content {
namespace {

// The middle of the owner's card. Everything on the card is placed from it, so changing it moves
// the card as a whole.
constexpr double kCardX = -478;
// The point of the screen on which the middle of a page picture lies. The pages shift their origin
// by it, so they can use screen positions too: 120, 27 lands on 468, 280, the middle of 936 by
// 560.
constexpr Point kPageMiddle{120, 27};

void label(Canvas& canvas, std::string_view words, Point at, double size, Align align = Align::Left) {
    text(canvas, words, at, {.size = size, .paint = kBrown, .align = align});
}

void drawOwnerCard(Canvas& canvas) {
    card(canvas, {kCardX - 122, -252, 244, 562}, kPink, 124);
    // Two wells of 106 with 6 pixels between them, together as wide as the single one of 218
    // below.
    for (const double x : {-56.0, 56.0}) well(canvas, Rect::around({kCardX + x, 60}, 106, 32), 16);
    well(canvas, Rect::around({kCardX, 98}, 218, 34), 17);
    label(canvas, "명성도", {kCardX - 64, 98}, 17);

    constexpr std::array<std::pair<Glyph, const char*>, 3> kVotes{
        {{lipsGlyph, "섹시"}, {heartGlyph, "큐트"}, {bowTieGlyph, "매너"}}};
    // The columns stand at 76 to the left of the card's middle, on it, and 76 to the right.
    for (double x = kCardX - 76; const auto& [icon, name] : kVotes) {
        glyph(canvas, icon, {x, 139}, 36);
        text(canvas, name, {x, 167}, {.size = 15, .paint = kTan});
        x += 76;
    }
    constexpr std::array<std::pair<Glyph, const char*>, 3> kCounts{
        {{doorGlyph, "전체 방문"}, {sunGlyph, "오늘 방문"}, {friendsGlyph, "팔로워"}}};
    for (double y = 228; const auto& [icon, name] : kCounts) {
        // Each line is 16 above its row and the rows are 30 apart, so it runs about midway between
        // two rows.
        divider(canvas, {kCardX - 106, y - 16}, {kCardX + 106, y - 16});
        glyph(canvas, icon, {kCardX - 94, y}, 24);
        label(canvas, name, {kCardX - 76, y}, 17);
        y += 30;
    }
}

void drawWindow(Canvas& canvas) {
    canvas.translate(canvas.center());
    bandedPanel(canvas, {-622, -346, 1240, 678}, 86);
    sticker(canvas, bookGlyph, {-574, -300}, 58);
    neonText(canvas, "클럽 다이어리", {-446, -300}, 31);
    drawOwnerCard(canvas);
}

void drawTab(Canvas& cell, int index) {
    constexpr std::array<std::pair<const char*, Glyph>, 3> kTabs{
        {{"프로필", personGlyph}, {"방명록", pencilGlyph}, {"선물함", giftGlyph}}};
    // Six cells show three tabs in two states. Index 4 takes name 4 % 3 = 1, the guest book, in
    // the second state.
    const auto& [name, icon] = kTabs[index % 3];
    tab(cell, cell.bounds(), name, index >= 3, kPink, icon);
}

// A heading, and under it a row of empty places for photos.
void drawShelf(Canvas& canvas, Glyph icon, std::string_view title, int slots, double y, double pitch, double side) {
    // The heading is 21 pixels above the top edge of the places: for y = -10 and a side of 118 it
    // is at -90.
    const double titleY = y - side / 2 - 21;
    glyph(canvas, icon, {-312, titleY}, 28);
    label(canvas, title, {-292, titleY}, 20);
    // Starts 14 pixels after the title's end, so the size given to textWidth must be the one the
    // label is drawn with.
    divider(canvas, {-278 + textWidth(title, 20), titleY}, {566, titleY});
    for (int slot = 0; slot < slots; ++slot) {
        // Centres the row on the page. The 2.0 matters for an even number: six places reach from
        // -2.5 to 2.5 steps, while whole-number division would push the row half a step to the
        // right.
        const Point at{kPageMiddle.x + pitch * (slot - (slots - 1) / 2.0), y};
        well(canvas, Rect::around(at, side, side), 10);
        glyph(canvas, sparkleGlyph, at, side / 3, kSand);
    }
}

void drawProfilePage(Canvas& canvas) {
    canvas.translate(canvas.center() - kPageMiddle);
    bubble(canvas, Rect::around({120, -178}, 896, 126), {-343, -170}, kPaper, kPink);
    glyph(canvas, chatGlyph, {-298, -214}, 34);
    drawShelf(canvas, cameraGlyph, "사진첩", 6, -10, 137, 118);
    drawShelf(canvas, heartGlyph, "베스트 프렌드", 8, 140, 100, 94);
    drawShelf(canvas, shoeGlyph, "최근 방문자", 10, 264, 80, 70);
}

void drawPostsPage(Canvas& canvas) {
    canvas.translate(canvas.center() - kPageMiddle);
    // A white field for writing, followed by the box for a secret post and the empty ground on
    // which the posts lie.
    canvas.outlined(rounded(Rect::around({50, -214}, 756, 58), 14), kWhite, kTan, 2);
    checkbox(canvas, {-306, -154}, 36);
    label(canvas, "비밀글", {-278, -154}, 22);
    glyph(canvas, lockGlyph, {-198, -155}, 26);
    well(canvas, {-345, -127, 930, 430});
}

void drawPostCard(Canvas& canvas) { card(canvas, canvas.bounds().inset(kCardMargin, 3)); }

void drawReplyCard(Canvas& canvas) {
    // The same outline as a post's card, cut to its right part, so both end at the same edge and a
    // strip on the left stays free for the arrow.
    const Rect area = canvas.bounds().inset(kCardMargin, 3).rightPart(canvas.width() - 68);
    card(canvas, area, kCyan);
    canvas.fill(rounded(area.inset(3), 13), kCyan.alpha(0.1));
    // Comes down from above, turns at a height of 62 and points at the reply.
    const Path arrow = svg("M24 14 L24 46 Q24 62 40 62 L52 62 M43 52 L53 62 L43 72");
    canvas.stroke(arrow, kBlue.lighter(0.2), 6);
}

// Tight enough in its corners to cover those of a square photo.
void drawPhotoRim(Canvas& canvas) {
    // Subtracting the inner shape leaves a ring 4 pixels wide with an open middle, through which
    // the photo shows. In the picture of 136 the opening is 124, the size of the photo cover.
    const Path rim = rounded(canvas.bounds().inset(2), 6) - rounded(canvas.bounds().inset(6), 5);
    canvas.outlined(rim, downward(kWhite, kSilver), kInk, 1.2);
}

// The game prints the intimacy that uncovers it.
void drawPhotoCover(Canvas& canvas) {
    nightPanel(canvas, canvas.bounds(), kViolet, 12, 1);
    // Lock and word sit above and just below the middle, which keeps the lower part free for the
    // number.
    glyph(canvas, lockGlyph, canvas.center() - Point{0, 24}, 52);
    text(canvas, "친밀도", canvas.center() + Point{0, 17}, {.size = 16, .paint = kLavender});
}

void drawDeleteAllDialog(Canvas& canvas) {
    canvas.translate(canvas.center());
    // The panel leaves 12 pixels on each side of the 584 by 374 picture. No buttons are painted on
    // it.
    panel(canvas, Rect::around({0, 0}, 560, 350), "글 전체삭제", kRed);
    text(canvas, "방명록의 글을 모두 지울까요?\n지운 글은 되돌릴 수 없어요.", {0, -54}, {.size = 26, .paint = kBrown});
    well(canvas, Rect::around({0, 26}, 300, 56));
    checkbox(canvas, {-114, 26}, 36);
    label(canvas, "비밀글은 남겨 두기", {-84, 26}, 23);
}

void makeGuestBook() {
    frame(7003, 1272, 716, drawWindow);
    // Both pages have the same size and are placed by the same kPageMiddle, so one can take the
    // other's place in the window.
    frame(7004, 936, 560, drawProfilePage);
    frame(7005, 936, 560, drawPostsPage);
    saveFrame(7006, grid(3, 2, 136, 62, drawTab));
    frame(7007, 916, 130, drawPostCard);
    // As large as a post's card, so that posts and replies line up in one list.
    frame(7008, 916, 130, drawReplyCard);
    frame(7009, 136, 136, drawPhotoRim);
    frame(7010, 124, 124, drawPhotoCover);
    frame(7011, 40, 40, [](Canvas& canvas) { roundButton(canvas, canvas.center(), 19, kViolet, pencilGlyph); });
    saveFrame(7012, glyphPicture(lockGlyph, 24));
    saveFrame(7013, buttonPicture(130, 100, kConfirmColor));
    saveFrame(7014, buttonPicture(156, 44, kCancelColor));
    saveFrame(7015, buttonPicture(76, 72, kBlue));
    picture("mailalldel0.png", 584, 374, drawDeleteAllDialog);
}

const Job kJob(makeGuestBook);

}  // namespace
}  // namespace content
