#include "manage/price_button.h"

#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/text.h"
#include "runtime/text_format.h"

namespace {

void drawCaption(int x, int y, std::string_view caption) {
    gDrawStringBold(x, y + 2, caption, Anchor::Center, 25, kPriceColor, kPriceOutline);
}

}  // namespace

void drawPriceButton(int x, int y, Price price) {
    drawImg(priceButtonFace(), x, y);
    drawIcon(x - 45, y, iconOf(price.currency), IconSize::Medium);
    drawCaption(x + 25, y, setCommaNum(price.amount));
}

void drawPriceButton(int x, int y, std::string_view caption) {
    drawImg(priceButtonFace(), x, y);
    drawCaption(x, y, caption);
}

void drawShopConfirmButton(XTOUCH& touch, int x, int y) {
    drawButton(touch, atlasFrame(kConfirmButtonFrame).lower(), x, y, "확인", 30, kShopConfirmOutline);
}
