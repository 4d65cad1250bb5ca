// The shop's window, its tabs and its overlays. Positions count from the middle of the screen.
#include "base/containers.h"
#include "kit/kit.h"

namespace content {
namespace {

// The labels are views and do not own their text. That works because the table below fills them
// from string literals, which live as long as the program.
struct Tab {
    std::string_view label;
    Glyph icon;
    Color color;
    std::vector<std::string_view> subTabs;
};

// The position of a tab is part of the game's numbering: it is the column in frame 9009, and the
// sub-tabs go to frame 9011 plus the position. The eight tabs use 9011 to 9018, and 9019 is
// already taken by the button, so a ninth tab would collide with it.
const std::vector<Tab> kTabs = {
    {"추천", starGlyph, kOrange, {"추천 상품"}},
    {"기능성", headphonesGlyph, kPink, {"전체", "뮤직박스", "DJ부스", "음료바", "스테이지", "티켓부스", ""}},
    {"실내", chairGlyph, kGreen, {"전체", "장식", "벽장식", "바닥", "벽지", "테이블", "문", "의자", "러그", "천장"}},
    {"외관", homeGlyph, kBlue, {"전체", "외벽", "외벽장식", "거리", "클럽확장"}},
    {"테마", palmGlyph, kMagenta, {"테마 상품"}},
    {"충전", popGlyph, kOrange, {"골드", "팝", "하트", "음표", "패키지"}},
    {"뽑기", capsuleGlyph, kRed, {"뽑기 상품"}},
    {"보관함", crateGlyph, kBlue, {"내 보관함"}},
};

constexpr int kTabWidth = 140;

// A picture whose middle is the origin.
Drawing centered(void (*draw)(Canvas&)) {
    // The closure copies the function pointer, as the parameter is gone by the time the drawing
    // runs. Functions wrapped this way must not move the origin to the centre again. The tabs and
    // the strip are not wrapped and count from their corner.
    return [draw](Canvas& canvas) {
        canvas.translate(canvas.center());
        draw(canvas);
    };
}

void drawWindow(Canvas& canvas) {
    // The panel runs from -300 to 352 in a picture that ends at 360, so it sits low and leaves
    // more space above than below.
    bandedPanel(canvas, {-596, -300, 1192, 652}, 154);
    neonText(canvas, "클럽 상점", {0, -260}, 44);
    for (const double x : {-140.0, 140.0}) glyph(canvas, x < 0 ? shopGlyph : giftGlyph, {x, -262}, 50);
    gaugeTrack(canvas, Rect::around({0, 315}, 980, 14));
    closeButton(canvas, {565, -270}, 36);
}

// The rows are idle, selected, and out of reach.
void drawTab(Canvas& cell, int index) {
    // The sheet is filled row by row, with one column for each tab. Index 10 is column 2 of row 1:
    // the third tab, selected.
    const Tab& entry = kTabs[index % kTabs.size()];
    const int row = index / kTabs.size();
    tab(cell, cell.bounds().inset(1, 0), {}, row == 1, entry.color);
    glyph(cell, entry.icon, {32, 35}, 42);
    text(cell, entry.label, {92, 35}, {.size = 25, .paint = row == 1 ? kWhite : kLavender, .outline = kInk});
    if (row != 2) return;
    // Only the last row gets this far. It is drawn like the idle one, then loses its colour, and
    // the veil goes on top.
    cell.desaturate();
    veil(cell, cell.bounds().inset(3, 2));
}

void drawSubTabStrip(Canvas& canvas) {
    well(canvas, canvas.bounds(), 30);
    glyph(canvas, chevronLeftGlyph, canvas.bounds().leftPart(60).center(), 26, kSand);
    glyph(canvas, chevronRightGlyph, canvas.bounds().rightPart(60).center(), 26, kSand);
}

void drawSalePanel(Canvas& canvas) {
    panel(canvas, {-230, -222, 460, 506}, "아이템 판매", kOrange, 62);
    card(canvas, Rect::around({0, 0}, 180, 180));
    roundButton(canvas, {-155, 0}, 36, kBlue, minusGlyph);
    roundButton(canvas, {155, 0}, 36, kBlue, plusGlyph);
    well(canvas, Rect::around({0, 156}, 260, 52), 26);
    glyph(canvas, goldGlyph, {-102, 156}, 38);
    // The two buttons mirror each other about the middle and leave 24 pixels between them.
    button(canvas, Rect::around({-95, 230}, 166, 64), kCancelColor);
    button(canvas, Rect::around({95, 230}, 166, 64), kConfirmColor);
    closeButton(canvas, {210, -200});
}

// The preview shows through its window.
void drawPreviewFrame(Canvas& canvas) {
    const Rect window = Rect::around({-3, -20}, 632, 364);
    panel(canvas, {-357, -266, 708, 524});
    button(canvas, Rect::around({0, 205}, 150, 60), kConfirmColor, "닫기");
    for (const double x : {-130.0, 130.0}) sparkle(canvas, {x, -230}, 12, kGold);
    canvas.stroke(rounded(window, 14), kDusk, 7);
    // Erasing has to come last: the blend mode stays set, so whatever followed would cut holes
    // too. The fill removes the panel inside the window along with the inner half of the 7-pixel
    // border. Black serves here just as an opaque colour.
    canvas.blend(Blend::Erase);
    canvas.fill(rounded(window, 14), kBlack);
}

void drawVariantsPanel(Canvas& canvas) {
    panel(canvas, {-456, -236, 912, 536}, "시리즈", kMagenta);
    well(canvas, Rect::around({0, 26}, 868, 352));
}

void drawGiftPanel(Canvas& canvas) {
    panel(canvas, {-310, -186, 620, 362}, "팝 선물하기", kMagenta);
    darkWell(canvas, Rect::around({0, -50}, 560, 70), 35);
    glyph(canvas, searchGlyph, {-242, -50}, 40);
    well(canvas, Rect::around({0, 80}, 560, 128));
    closeButton(canvas, {285, -160});
}

void drawRefundTerms(Canvas& canvas) {
    constexpr std::pair<std::string_view, std::string_view> kTerms[] = {
        {"청약철회 기간", "구매한 날부터 7일 안에 청약철회를 요청할 수 있습니다."},
        {"청약철회가 제한되는 경우", "이미 사용했거나 선물한 상품, 덤으로 받은 상품은 철회할 수 없습니다."},
        {"미성년자의 결제", "법정대리인이 동의하지 않은 결제는 취소할 수 있습니다."},
        {"이 게임의 결제", "결제는 체험용이며, 실제 요금은 청구되지 않습니다."},
    };
    panel(canvas, {-420, -300, 840, 620}, "청약철회 안내", kBlue);
    // The first of four cards. Each is 96 high and the next starts 106 lower, at y -108, -2 and
    // 104, so the last ends at 200, well inside the panel, which reaches 320.
    Rect row{-384, -214, 768, 96};
    for (const auto& [heading, body] : kTerms) {
        card(canvas, row, kBlue, 38);
        text(canvas, heading, {row.x + 20, row.y + 20}, {.size = 22, .paint = kDusk, .align = Align::Left});
        // The body is one line of text in the plain font, 46 pixels below its heading. Longer
        // wording has to fit the card's width of 768.
        text(canvas, body, {row.x + 20, row.y + 66},
             {.size = 22, .paint = kBrown, .align = Align::Left, .font = Font::Plain});
        row = row.moved(0, 106);
    }
}

void makeTabs() {
    saveFrame(9009, grid(base::countOf(kTabs), 3, kTabWidth, 72, drawTab));
    frame(9010, 1090, 62, drawSubTabStrip);
    int id = 9011;
    for (const Tab& entry : kTabs) {
        // Each sheet is as wide as its tab has sub-tabs, from one cell to ten. The lambda refers
        // to the current entry, so it serves for this pass of the loop only.
        saveFrame(id++, grid(base::countOf(entry.subTabs), 1, kTabWidth, 62, [&](Canvas& cell, int index) {
                      // An empty label leaves its cell blank but keeps its place, so the cells
                      // still match the positions in the list.
                      if (!entry.subTabs[index].empty())
                          text(cell, entry.subTabs[index], cell.center(),
                               {.size = 25, .paint = kInk.mixed(kBrown, 0.5)});
                  }));
    }
    saveFrame(9019, buttonPicture(132, 54, kGold));
}

void makeShopWindow() {
    // The wrapped functions are passed through centered, which gives them the origin their
    // positions expect.
    picture("interiorshop_bg.chs", 1224, 720, centered(drawWindow));
    makeTabs();
    picture("fastscroll.png", 64, 30, [](Canvas& canvas) { tag(canvas, canvas.bounds(), kPink); });

    frame(9006, 490, 596, centered(drawSalePanel));
    picture("themepreviewbg.png", 744, 560, centered(drawPreviewFrame));
    picture("interiorshopgropbg.chs", 940, 628, centered(drawVariantsPanel));
    picture("giftpop1.png", 648, 400, centered(drawGiftPanel));
    savePicture("giftpop2.png", buttonPicture(176, 72, kConfirmColor, "보내기", giftGlyph));
    picture("refund1.png", 868, 668, centered(drawRefundTerms));
}

const Job kJob(makeShopWindow);

}  // namespace
}  // namespace content
