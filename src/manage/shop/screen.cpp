// The shop's screen: the tabs, the strip of sub-tabs and the row of products.

#include "club/floor/map.h"
#include "club/world_map.h"
#include "manage/draws.h"
#include "manage/shop/view.h"
#include "manage/ten_pull.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/loading.h"
#include "runtime/pictures.h"
#include "runtime/tables/events.h"
#include "runtime/tables/sales.h"
#include "runtime/text.h"
#include "social/friend_search.h"

namespace {

// Draws the shop and passes on its touches, by the state in xCashShop: the shop itself, or the
// character, dance and ten screens, which also have a waiting form. The shop goes from back to
// front: background, tabs, then the themes or the sub-tabs with their products, and last the open
// overlay. The same pass moves the lists and refills the touch areas in xShopView that the key
// functions test. It also places the tutorial's pointers, which lead from the tab to the sub-tab
// and then to the product.
constexpr int kShopAtlas = 9;
constexpr int kTabsFrame = 9009;  // three rows: idle, selected, and locked
constexpr int kSubTabStripFrame = 9010;
constexpr int kFirstSubTabsFrame = 9011;  // one for each tab
constexpr int kSubTabMarkerFrame = 9019;
constexpr int kPreviewButtonFrame = 9020;

// With 30 ticks to a variant, a cell that stands for a series shows its items in turn.
constexpr int kTicksPerVariant = 30;

// The wheel reaches each where a finger drags it.
constexpr ListLayout kSubTabs{.axis = Axis::Horizontal,
                              .x = cx - 422,
                              .y = kSubTabsY,
                              .itemSize = 140,
                              .visible = 7,
                              .window = {cx - 490, kSubTabsY - kSubTabsReach, 972, 2 * kSubTabsReach + 1}};
constexpr ListLayout kProducts{.axis = Axis::Horizontal,
                               .x = cx - 405,
                               .y = kProductsY,
                               .itemSize = kShopCellWidth,
                               .visible = 5,
                               .extra = -238,
                               .window = {cx - 560, kProductsTop, 1120, lcdH - kProductsTop}};
constexpr ListLayout kThemes{Axis::Horizontal, cx - 405, cy + 75, kShopCellWidth, 5, -238};

// The way that a step of the tutorial leads through the shop.
struct Lesson {
    int step;
    ShopTab tab;
    // Counted from 0 among the lists of the tab, as xInteriorShop.subTab() is.
    int subTab;
    // A step with nothing to say holds kNoHint here; the pointer is placed all the same.
    std::string_view subTabHint;
    HintSide subTabSide;
    std::string_view cellHint;
    HintSide cellSide;
};

constexpr int kDrinkBarLesson = 19001;
constexpr int kStageLesson = 26001;
constexpr int kExtensionLesson = 18003;
constexpr int kNormalCharacterDraw = 4;
constexpr int kDrawLessonOffset = -1075;  // brings that draw to the front

constexpr HintSide kRight = HintSide::UpperRight;
constexpr HintSide kLeft = HintSide::UpperLeft;

// A row is enough for a lesson whose product is given by xTuto.param. The extension and draw
// lessons name their product in another way and have their own tests in pointAtCell.
constexpr Lesson kLessons[] = {
    {3001, ShopTab::Club, 5, "기능성 인테리어중 티켓부스를\n구매할 수 있는 곳입니다.", kLeft,
     "아이템 선택시 인테리어 설치화면으로\n이동하실 수 있습니다.", kRight},
    {5001, ShopTab::Club, 2, "기능성 인테리어중\nDJ부스를 구매할 수 있는 곳입니다.", kRight, kNoHint, kLeft},
    {8001, ShopTab::Club, 1, "기능성 인테리어중\n뮤직박스를 구매할 수 있는 곳입니다.", kRight, kNoHint, kLeft},
    {17003, ShopTab::Interior, 1, kNoHint, kLeft, "인테리어를 설치하면 명성도가 증가합니다.", kRight},
    {kExtensionLesson, ShopTab::Exterior, 4, kNoHint, kLeft, "해당 사이즈로 클럽을 확장합니다.", kRight},
    {kDrinkBarLesson, ShopTab::Club, 3, "기능성 인테리어중\n음료바를 구매할 수 있는 곳입니다.", kRight, kNoHint, kLeft},
    {kStageLesson, ShopTab::Club, 4, "기능성 인테리어중\n스테이지를 구매할 수 있는 곳입니다.", kRight, kNoHint, kLeft},
    {kDrawLesson, ShopTab::Draws, 0, kNoHint, kRight, "캐릭터뽑기를 통해 다양한 직업의\n캐릭터를 획득하실 수 있습니다.",
     kRight},
};

const Lesson* currentLesson() {
    // Null when the tutorial is at none of these steps; the callers test for that.
    return elementAt(kLessons, findIndex(kLessons, [](const Lesson& lesson) { return atTutoStep(lesson.step); }));
}

// The lesson, once the player has found its tab; and once its list too.
const Lesson* lessonOfTab() {
    const Lesson* lesson = currentLesson();
    return lesson && lesson->tab == xInteriorShop.tab ? lesson : nullptr;
}

const Lesson* lessonOfList() {
    const Lesson* lesson = lessonOfTab();
    return lesson && lesson->subTab == xInteriorShop.subTab() ? lesson : nullptr;
}

void pointAtCell(const Lesson& lesson, const ListRow& row) {
    // The variant on show is compared, not the whole series, so the pointer can come and go as
    // cycleVariants turns the cell.
    const int product = xInteriorShop.cells[row.index].shownVariant();
    const auto point = [&](std::string_view hint) { addTutoKey({row.x, row.y}, hint, lesson.cellSide); };
    if (lesson.step == kExtensionLesson) {
        const XENLARGEDDATA& step = extensionData(product);
        // The extension is known by its size, one above the smallest floor. A cell with that size
        // gets the pointer whatever its currency, but the words appear only where the price is in
        // pop.
        if (step.size == kSmallestFloor + 1) point(step.currency == Currency::Pop ? lesson.cellHint : kNoHint);
    } else if (product == (lesson.step == kDrawLesson ? kNormalCharacterDraw : xTuto.param)) {
        // The stage's series opens over its cell, and the lesson then points into the series.
        if (lesson.step != kStageLesson || xInteriorShop.overlay == ShopOverlay::None) point(lesson.cellHint);
    }
}

// The product that a lesson points at has to stay where the finger can reach it.
void holdListForLesson() {
    const Lesson* lesson = lessonOfTab();
    if (!lesson) return;
    // Written again on each drawing, so a drag cannot move the product away. It applies as soon as
    // the tab is right, before the sub-tab is.
    if (lesson->step == kDrawLesson) xInteriorShop.scroller().offset = kDrawLessonOffset;
    if (lesson->step == kDrinkBarLesson || lesson->step == kStageLesson) xInteriorShop.scroller().offset = 0;
    // A club that has already grown can no longer buy the first extension, because chooseExtension
    // takes only the next size. The goal therefore counts as met.
    if (lessonOfList() && xMap.w > kSmallestFloor) meetTutoGoal(kExtensionLesson);
}

void cycleVariants() {
    // The stage lesson holds its cells at their first variant, so that the pointer does not
    // flicker.
    const bool held = atTutoStep(kStageLesson) && lessonOfList();
    xShopView.variantTicks += xGame.ticks;
    // Whole turns are taken and the rest is kept: 25 ticks left over and 40 new ones make 65,
    // which is 2 turns with 5 carried on.
    const int turns = xShopView.variantTicks / kTicksPerVariant;
    xShopView.variantTicks %= kTicksPerVariant;
    // A cell at variant 2 of 3 that takes 2 turns shows (2 + 2) % 3 = 1. The count is a divisor,
    // so a cell needs at least one variant.
    for (ShopCell& cell : xInteriorShop.cells) cell.shown = held ? 0 : (cell.shown + turns) % cell.variants.size();
}

void drawTabs() {
    constexpr int kY = cy - 190;
    const Cutout faces = atlasFrame(kTabsFrame);
    const auto placeOf = [](ShopTab tab) { return xShopView.tabs[toInt(tab)].center(); };
    // This loop has to come first, as placeOf reads the centers of the areas that it sets.
    for (int tab = 0; tab < kShopTabs; ++tab) {
        xShopView.tabs[tab] = touchArea(faces.cell(tab, kShopTabs, 0, 3), cx - 490 + faces.w / kShopTabs * tab, kY);
    }
    // The locked row fits keyShelves, which ignores the tabs on the cash shop's screen.
    drawImg(faces.row(onScreen(Screen::CashShop) ? 2 : 0, 3), cx, kY);
    drawImg(faces.cell(toInt(xInteriorShop.tab), kShopTabs, 1, 3), placeOf(xInteriorShop.tab).x, kY);
    if (xWorldMap.freeDrawReady) drawImg(imgFreeGachaInfo, placeOf(ShopTab::Draws).x, cy - 230);

    // Points at the tab only until the player is on it; drawSubTabs and pointAtCell then take
    // over.
    if (const Lesson* lesson = currentLesson(); lesson && !lessonOfTab()) {
        const bool explained = lesson->step == kDrawLesson;
        addTutoKey(placeOf(lesson->tab),
                   explained ? "캐릭터, 댄스 등 다양한 뽑기권을\n구매할 수 있는 곳입니다." : kNoHint, kLeft);
    }
}

void drawSubTabs() {
    const int count = countOf(shopListsOf(xInteriorShop.tab));
    // Each tab has a frame of its own, cut into one column for each list: tab 2 uses frame 9013.
    const Cutout faces = atlasFrame(kFirstSubTabsFrame + toInt(xInteriorShop.tab));
    // Null once the right list is open, so the strip's pointer gives way to the one at the
    // product.
    const Lesson* lesson = lessonOfList() ? nullptr : lessonOfTab();
    drawPacker(kSubTabStripFrame, cx, kSubTabsY);

    ScopedClip clip(cx - 490, 0, 972, lcdH);
    for (const ListRow& row : scrollList(xShopView.subTabList, kSubTabs, count)) {
        // Drawn before the button, so that the marker lies beneath it.
        if (row.index == xInteriorShop.subTab()) drawPacker(kSubTabMarkerFrame, row.x, row.y);
        // The touch area goes by slot and the picture by index, since a scrolled strip shows later
        // sub-tabs in the same few slots.
        drawButton(xShopView.subTabs[row.slot], faces.column(row.index, count), row.x, row.y);
        if (lesson && row.index == lesson->subTab) addTutoKey({row.x, row.y}, lesson->subTabHint, lesson->subTabSide);
    }
}

void drawProducts() {
    // The offset has to be held before scrollCells places the rows from it.
    holdListForLesson();
    ScopedClip clip(cx - 560, 0, 1120, lcdH);
    for (const ListRow& row : scrollCells(xInteriorShop.scroller(), kProducts, xInteriorShop.cells.size())) {
        xShopView.cells.add(drawProductCell(row));
        if (const Lesson* lesson = lessonOfList()) pointAtCell(*lesson, row);
    }
}

void drawThemes() {
    ScopedClip clip(cx - 550, 0, 1100, lcdH);
    for (const auto& [theme, slot, x, y] : scrollCells(xShopView.themeList, kThemes, xThemeData.count)) {
        drawThemeIcon(x, y, theme);
        gDrawString(x, y - 186, themeData(theme).name, Anchor::Center, 25, kShopBrown);
        drawPacker(kPreviewButtonFrame, x + 70, y - 125);
        // The info area lies inside the picture's, so a tap on it hits both; chooseTheme tests
        // info first for that reason.
        xShopView.cells.add({.index = theme,
                             .picture = XTOUCH::centered(x, y, 260, 400),
                             .info = XTOUCH::centered(x + 70, y - 125, 60, 60)});
    }
}

}  // namespace

ListRows scrollCells(XDRAGSCROLL& list, const ListLayout& layout, int count) {
    ListRows rows = scrollList(list, layout, count);
    // Adds the cell before the first row, one cell's width to the left: if the first is index 3 at
    // x = 100 with cells 180 wide, index 2 goes to x = -80. Nothing is added to an empty list or
    // at its start. The new row has slot 0, so callers should tell rows apart by index.
    if (!rows.empty() && rows[0].index > 0)
        rows.insert(0, {rows[0].index - 1, 0, rows[0].x - layout.itemSize, layout.y});
    return rows;
}

void drawInteriorShop() {
    const ShopOverlay overlay = xInteriorShop.overlay;
    if (!xEventStateData.firstPurchaseOn) xWorldMap.firstPurchaseOffered = false;
    cycleVariants();
    drawPopupBg();
    drawImg(imgInteriorShop_BG, cx, cy);
    setCloseArea(xShopView.close, XTOUCH::centered(cx + 565, cy - 270, 100, 100));
    // The close button gets its pointer only while no overlay lies over it.
    if (overlay == ShopOverlay::None) {
        addTutoKeyAt({4000, 6000, 9000, 20000, 27000, 30000}, xShopView.close.center(), kNoHint, HintSide::LowerLeft);
    }
    drawTabs();

    // The preview counts too, so that the theme list stays visible behind it.
    const bool showsThemes = overlay == ShopOverlay::ThemeList || overlay == ShopOverlay::ThemePreview;
    // Products and themes add to the same row, so it is emptied once here; otherwise the cells of
    // each drawing would pile up.
    xShopView.cells.clear();
    if (showsThemes) {
        drawThemes();
    } else {
        drawSubTabs();
        drawProducts();
    }
    // The bar is tied to whichever list is on show, so it never moves the hidden one.
    setFastScroll(cx - 470, cy + 300, 940, 30, showsThemes ? xShopView.themeList : xInteriorShop.scroller());
    drawFastScroll();

    if (overlay == ShopOverlay::Sale) drawInteriorShopPopupSale();
    if (overlay == ShopOverlay::ThemePreview) drawThemePreview();
    if (overlay == ShopOverlay::Variants) drawInteriorShopGrop();
    if (overlay == ShopOverlay::Gift) drawGiftPop();
}

void drawShopScreen() {
    using enum CashShop;
    const bool waiting = xCashShop == AwaitingCharacter || xCashShop == AwaitingDance || xCashShop == AwaitingTen;
    switch (xCashShop) {
        case Shop: drawInteriorShop(); break;
        case AwaitingCharacter:
        case Character: newCharacter(waiting); break;
        case AwaitingDance:
        case Dance: newDance(waiting); break;
        case AwaitingTen:
        case Ten: drawGacha10(waiting); break;
    }
    // Comes last, so that the sign lies over the screen that is waiting.
    if (waiting) drawConecting();
}

void keyShopScreen(const ScreenTouch& touch) {
    switch (xCashShop) {
        case CashShop::Shop: keyInteriorShop(); break;
        case CashShop::Character: keyNewCharacter(touch); break;
        case CashShop::Dance: keyNewDance(touch); break;
        case CashShop::Ten: keyGacha10(touch); break;
        // The awaiting states end here, so touches do nothing until the state changes.
        default: break;
    }
}

void interiorShopPictures(bool load) {
    // The set holds 32 pictures, and only as many as there are skins are loaded. The count must
    // not exceed 32. A theme's preview is left out of the list below, as it is loaded when it
    // opens.
    const std::span<XIMG> skinIcons = std::span(imgWorldMapSkinIcon).first(xSkinData.count);
    loadOrFreePictures(load,
                       {imgInteriorShopGropBg, imgInteriorShop_BG, skinIcons, imgThemePreviewBg, imgGachaFreeIcon,
                        imgGachaFreeGage, imgGiftPop, imgPurchasingLimit, imgInteriorShopRose, Atlas{kShopAtlas}});
}
