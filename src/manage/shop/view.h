#pragma once

// What the files of the shop's screen share: its controls, its pictures and its pieces.

#include "manage/interior_shop.h"
#include "runtime/draw.h"

// The controls of a cell that is on the screen.
struct CellControls {
    int index = 0;
    XTOUCH price = kNoTouch;
    XTOUCH picture = kNoTouch;
    XTOUCH info = kNoTouch;  // a draw's contents, or a theme's preview
    XTOUCH sell = kNoTouch;
    XTOUCH place = kNoTouch;
};

using CellRow = List<CellControls, 8>;

enum class ShopScroller { None = 0, Products = 1, SubTabs = 2 };

struct ShopView {
    XTOUCH close;
    std::array<XTOUCH, kShopTabs> tabs{};
    std::array<XTOUCH, 8> subTabs{};  // by slot
    CellRow cells;                    // of the products, or of the themes
    CellRow variants;

    XDRAGSCROLL subTabList;
    XDRAGSCROLL themeList;
    XDRAGSCROLL variantList;
    ShopScroller dragging = ShopScroller::None;
    int variantTicks = 0;

    // Of the overlay that is open.
    XTOUCH dismiss;
    XTOUCH cancel;
    XTOUCH sell;
    XTOUCH minus;
    XTOUCH plus;
};

inline base::Record<ShopView> xShopView;

inline base::Loaded<XIMG> imgInteriorShop_BG{"interiorshop_bg.chs"};
inline base::Loaded<XIMG> imgInteriorShopGropBg{"interiorshopgropbg.chs"};
inline base::Loaded<XIMG> imgThemePreviewBg{"themepreviewbg.png"};
inline base::Loaded<XIMG> imgThemePreview{"themepreview%d.chs"};
inline base::Loaded<std::array<XIMG, 32>> imgWorldMapSkinIcon = pictureSet<32>("worldmapskinicon%d.chs");
inline base::Loaded<std::array<XIMG, kFreeDraws>> imgGachaFreeIcon = pictureSet<kFreeDraws>("gachafreeicon%d.chs");
inline base::Loaded<XIMG> imgGachaFreeGage{"gachafreegage.png"};
inline base::Loaded<XIMG> imgPurchasingLimit{"purchasinglimit.png"};
inline base::Loaded<XIMG> imgInteriorShopRose{"interiorshoprose.png"};

constexpr Color kShopBrown{136, 86, 45};
constexpr int kSubTabsY = cy - 97;
constexpr int kProductsY = cy + 115;

// A finger, or the wheel, that starts here moves the products; one within the reach of the strip's line, the strip.
constexpr int kProductsTop = kProductsY - 150;
constexpr int kSubTabsReach = 60;

// The rows of a list of cells, with the one whose edge may still show on the left.
ListRows scrollCells(XDRAGSCROLL& list, const ListLayout& layout, int count);

// The cell under the finger, or null. A tap on a list plays no sound.
const CellControls* tappedCell(const CellRow& row);

// Each draws a cell of the current list, or one variant of a series, and gives its controls.
CellControls drawProductCell(const ListRow& row);
CellControls drawVariantCell(const ListRow& row, int code);

// "x3" on its badge.
void drawCopies(int x, int y, int count);

// Items that cost pop are open at any level.
bool isLevelLocked(const InteriorItem& item);

void drawInteriorShop();
void keyInteriorShop();

// The overlays.
void drawInteriorShopPopupSale();
void keyInteriorShopPopupSale();
void drawThemePreview();
void keyThemePreview();
void drawInteriorShopGrop();
void keyInteriorShopGrop();
void keyGiftPop();

// Takes an item to edit mode to be bought, unless it is locked.
void chooseItem(int code);
