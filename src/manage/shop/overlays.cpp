// What opens over the shop: selling from storage, a theme's preview, the items of a series, and a gift's receiver.

#include "club/floor/objects.h"
#include "club/inventory.h"
#include "manage/price_button.h"
#include "manage/shop/view.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/popup.h"
#include "runtime/tables/sales.h"
#include "runtime/text.h"
#include "server/player.h"
#include "social/friend_search.h"

namespace {

// Draws and keys what lies over the shop, working on the product or theme that was stored in
// xInteriorShop when its cell was tapped. For the sale, the preview and the variants, the draw
// function sets the touch areas that the matching key function tests. They share the one dismiss
// area, so the overlay that is keyed has to be the one drawn last. Closing goes back to the
// products, except from the preview, which goes back to the theme list.
constexpr int kSalePanelFrame = 9006;
constexpr ListLayout kVariants{Axis::Horizontal, cx - 300, cy + 26, kShopCellWidth, 4, -186};

// Needs a valid pickedCell, which chooseProduct sets before it opens the sale or the variants.
const ShopCell& pickedCell() { return rowAt(xInteriorShop.cells, xInteriorShop.pickedCell); }

void drawSaleButton(XTOUCH& touch, int x, std::string_view caption, Color outline) {
    gDrawStringBold(x, cy + 230, caption, Anchor::Center, 30, kWhite, outline);
    touch = XTOUCH::centered(x, cy + 230, 160, 60);
}

}  // namespace

void drawInteriorShopPopupSale() {
    const int code = xInteriorShop.picked;
    drawPopupBg();
    drawPacker(kSalePanelFrame, cx, cy);
    gDrawString(cx, cy - 120, interiorData(code).name, Anchor::Center, 25, kShopBrown);
    drawObjMenu(code, cx, cy, MenuIconSize::Huge);
    drawCopies(cx + 85, cy + 70, xInteriorShop.sellCount);
    // Worked out for the whole count on each drawing, so the sum follows the plus and minus
    // buttons.
    gDrawString(cx, cy + 156, setCommaNum(interiorSaleValue(code, xInteriorShop.sellCount)), Anchor::Center, 25,
                kShopBrown);

    drawSaleButton(xShopView.cancel, cx - 95, "취소", kCancelOutline);
    drawSaleButton(xShopView.sell, cx + 95, "판매", kShopConfirmOutline);
    xShopView.minus = XTOUCH::centered(cx - 155, cy, 100, 100);
    xShopView.plus = XTOUCH::centered(cx + 155, cy, 100, 100);
    setCloseArea(xShopView.dismiss, XTOUCH::centered(cx + 210, cy - 200, 100, 100));
}

void keyInteriorShopPopupSale() {
    int& count = xInteriorShop.sellCount;
    const int stored = pickedCell().stored;
    if (pressed(xShopView.dismiss) || pressed(xShopView.cancel)) {
        xInteriorShop.overlay = ShopOverlay::None;
    } else if (pressed(xShopView.plus)) {
        // The count wraps at both ends and stays within 1 and stored: with 5 stored, plus goes
        // from 5 to 1, and minus from 1 to 5.
        count = count < stored ? count + 1 : 1;
    } else if (pressed(xShopView.minus)) {
        count = count > 1 ? count - 1 : stored;
    } else if (pressed(xShopView.sell)) {
        outputInventoryInterior(xInteriorShop.picked, count, true);
        selectShopTab(ShopTab::Storage);
    }
}

void drawThemePreview() {
    drawPopupBg();
    drawImg(imgThemePreview, cx - 3, cy - 20);
    // Drawn after the preview, so it lies on top of that picture.
    drawImg(imgThemePreviewBg, cx, cy);
    gDrawString(cx, cy - 230, themeData(xInteriorShop.theme).name, Anchor::Center, 25, {129, 80, 48});
    setCloseArea(xShopView.dismiss, XTOUCH::centered(cx, cy + 205, 150, 60));
}

void keyThemePreview() {
    if (!pressed(xShopView.dismiss)) return;
    xInteriorShop.overlay = ShopOverlay::ThemeList;
    // Only one theme's preview is kept at a time; without this each theme looked at would leave
    // its picture loaded.
    freeImg(imgThemePreview);
}

void drawInteriorShopGrop() {
    drawPopupBg();
    drawImg(imgInteriorShopGropBg, cx, cy);
    drawShopConfirmButton(xShopView.dismiss, cx, cy + 245);
    setBackTarget(xShopView.dismiss);
    addTutoKeyAt({27000}, xShopView.dismiss.center(), kNoHint, HintSide::UpperRight);

    const auto& variants = pickedCell().variants;
    // Set after the background and the button are drawn, so that only the cells are cut at the
    // sides.
    ScopedClip clip(cx - 426, 0, 852, lcdH);
    // Filled anew on each drawing, so that a tap is compared with the rows as they now stand.
    xShopView.variants.clear();
    for (const ListRow& row : scrollCells(xShopView.variantList, kVariants, variants.size())) {
        xShopView.variants.add(drawVariantCell(row, variants[row.index]));
        // The pointer takes the row's place and so moves with the list while it scrolls.
        if (variants[row.index] == xTuto.param) addTutoKeyAt({26001}, {row.x, row.y}, kNoHint, HintSide::UpperLeft);
    }
}

void keyInteriorShopGrop() {
    if (pressed(xShopView.dismiss)) {
        xInteriorShop.overlay = ShopOverlay::None;
    } else if (feedListTapped(xShopView.variantList)) {
        if (const CellControls* cell = tappedCell(xShopView.variants)) {
            // The cell's index counts within the series, so the item's code has to be looked up
            // there.
            chooseItem(rowAt(pickedCell().variants, cell->index));
        }
    }
}

void keyGiftPop() {
    if (pressed(xGiftPop.close)) {
        xInteriorShop.overlay = ShopOverlay::None;
    } else if (pressed(xGiftPop.textBox)) {
        askForNickname();
    } else if (xFriendSearch.found() && pressed(xGiftPop.action)) {
        if (xFriendSearch.userKey == xPlayer.userKey) return showNotice("자기자신에게 선물 하실수 없습니다.");
        openPopup(Popup::BuyPop);
    }
}
