// What a cell of the shop shows, for each kind of product. Positions are the cell's centre.

#include "club/counters.h"
#include "club/floor/map.h"
#include "club/floor/objects.h"
#include "club/world_map.h"
#include "manage/price_button.h"
#include "manage/shop/view.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/tables/levels.h"
#include "runtime/tables/sales.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/player.h"
#include "social/friend_search.h"

namespace {

constexpr int kCopiesFrame = 48;
constexpr std::array kBadgeFrames{0, 9001, 9000, 9002};  // by ShopBadge
constexpr int kCellFrame = 9003;                         // the card, and beside it the cover of a locked one
constexpr int kStorageCellFrame = 9004;
constexpr int kExtensionFrame = 9005;
constexpr int kStrikeFrame = 9007;
constexpr int kCurrentSkinFrame = 9008;

// From the centre.
constexpr int kPictureY = -18;
constexpr int kPriceY = 120;
constexpr int kStorageButtonX = 59;
constexpr int kStorageButtonY = 118;
constexpr int kInfoOffset = 80;

constexpr int kPopPackPictures = 6;
constexpr int kFirstTenPull = 8;

base::Loaded<std::array<XIMG, 16>> imgFristIap = pictureSet<16>("firstiap%d.chs");

void drawCard(int x, int y) { drawImg(atlasFrame(kCellFrame).column(0, 2), x, y); }

void drawName(int x, int y, std::string_view name) { gDrawString(x, y - 136, name, Anchor::Center, 25, kShopBrown); }

void drawWonPrice(int x, int y, int won) { drawPriceButton(x, y + kPriceY, format("%s원", setCommaNum(won).c_str())); }

void drawLockText(int x, int y, std::string_view text, int size = 30) {
    gDrawStringBold(x, y, text, Anchor::Center, size, kWhite, kBlack);
}

void drawLockCover(int x, int y) { drawImg(atlasFrame(kCellFrame).column(1, 2), x, y); }

void drawLevelLock(int x, int y, int level) {
    drawLockCover(x, y);
    drawLockText(x, y + 16, format("Lv.%d", level));
}

// The footprint, and under it what the item does for the club.
void drawItemFacts(int x, int y, int code) {
    const InteriorItem& item = interiorData(code);
    List<std::pair<Icon, std::string>, 2> facts;
    switch (interiorKind(code)) {
        case InteriorKind::Stage:
            facts.add({Icon::Dancers, format("%d명", item.dancerCapacity)});
            facts.add({Icon::Tips, format("%d", item.incomeCap)});
            break;
        case InteriorKind::TicketBooth: facts.add({Icon::Tickets, format("%d", item.incomeCap)}); break;
        case InteriorKind::MusicBox: facts.add({Icon::BeatStorage, format("+%d", item.noteStorage)}); break;
        default: break;
    }

    constexpr int kRowHeight = 24;
    int rowY = y - 14 - kRowHeight / 2 * facts.size();
    const auto drawValue = [&](std::string_view text) {
        gDrawString(x + 63, rowY, text, Anchor::Left, 18, kShopBrown);
    };
    drawImg(imgTileSize, x + 50, rowY);
    drawValue(format("%dx%d", item.footprints[0].w, item.footprints[0].h));
    for (const auto& [icon, text] : facts) {
        rowY += kRowHeight;
        drawIcon(x + 50, rowY, icon, IconSize::Tiny);
        drawValue(text);
    }
}

void drawItem(int x, int y, int code, int fameX) {
    const InteriorItem& item = interiorData(code);
    const std::string fame = format("+%d", item.fame);
    drawImg(whole(imgPartyConcept).cell(toInt(item.partyConcept), kPartyConceptCount, 1, 2), x + 90, y - 90);
    if (item.fame > 0) gDrawStringBold(x + 90, y - 86, fame, Anchor::Center, 23, {252, 239, 165}, {86, 55, 34});
    drawObjMenu(code, x - 20, y - 15, MenuIconSize::Huge);
    drawName(x, y, item.name);
    gSetColor(kShopBrown);
    if (item.fame > 0) drawIconString(Icon::Fame, IconSize::Tiny, fame, fameX, y + 53, Anchor::Center, 30);
    drawItemFacts(x, y, code);
}

void drawItemOffer(int x, int y, int code) {
    const InteriorItem& item = interiorData(code);
    drawItem(x, y, code, x);
    if (const int badge = rowAt(kBadgeFrames, toInt(item.badge))) drawPacker(badge, x - 86, y - 100);
    drawPriceButton(x, y + kPriceY, {item.currency, item.discountedPrice()});
    if (item.discountedPrice() != item.price) {
        drawPacker(kStrikeFrame, x + 25, y + 103);
        gDrawString(x + 25, y + 99, setCommaNum(item.price), Anchor::Center, 20, kTextBrown);
    }
    if (isLevelLocked(item)) drawLevelLock(x, y, item.requiredLevel);
}

void drawInstallLimit(int x, int y, InteriorKind kind) {
    const auto [count, limit] = installationsOf(kind);
    if (count < limit) return;
    const int level = getInteriorMaxLv(kind, count);
    drawLockCover(x, y);
    drawLockText(x, y + 40, format("설치개수제한\n(%d/%d)", count, limit));
    drawLockText(x, y + kPriceY, level == kNone ? "최대치입니다." : format("Lv.%d에 해제 됩니다.", level), 20);
}

void drawItemForSale(int x, int y, int code) {
    drawItemOffer(x, y, code);
    if (!isLevelLocked(interiorData(code))) drawInstallLimit(x, y, interiorKind(code));
}

void drawStoredItem(int x, int y, const ShopCell& cell, CellControls& controls) {
    drawPacker(kStorageCellFrame, x, y);
    drawItem(x, y, cell.product(), x - 50);
    drawCopies(x + 50, y + 55, cell.stored);
    const auto drawAction = [&](XTOUCH& touch, int buttonX, std::string_view caption, Color outline) {
        gDrawStringBold(buttonX, y + kStorageButtonY, caption, Anchor::Center, 30, kWhite, outline);
        touch = XTOUCH::centered(buttonX, y + kStorageButtonY, 100, 50);
    };
    drawAction(controls.sell, x - kStorageButtonX, "판매", {210, 138, 28});
    drawAction(controls.place, x + kStorageButtonX, "배치", kShopConfirmOutline);
}

void drawGoldPack(int x, int y, int row) {
    drawName(x, y, goldPackData(row).name);
    drawShopIcon(ShopIcon::Gold, row, x, y + kPictureY);
    drawWonPrice(x, y, goldPackData(row).price);
}

void drawFristIapIcon(int x, int y, int pack) { drawImg(loadImg(imgFristIap[pack]), x, y, Anchor::TopLeft); }

void drawPopPack(int x, int y, int row) {
    const XPOPDATA& pack = popPackData(row);
    drawName(x, y, pack.name);
    drawShopIcon(ShopIcon::Pop, row % kPopPackPictures, x, y + kPictureY);
    if (!pack.gift && pack.firstPurchaseBonus != kNone && xWorldMap.firstPurchaseOffered) {
        drawFristIapIcon(x, y - 22, row);
    }
    if (pack.roses > 0) {
        drawImg(imgInteriorShopRose, x - 115, y - 150);
        gDrawStringBold(x - 115, y - 150, format("%d송이", pack.roses), Anchor::Center, 24, kWhite, {77, 19, 28});
    }
    if (pack.gift) drawImg(imgGiftPop[kGiftRibbon], x - 1, y - 19);
    drawWonPrice(x, y, pack.price);
}

void drawCurrencyPack(int x, int y, const CurrencyPack& pack, ShopIcon icon, int row) {
    drawName(x, y, pack.name);
    drawShopIcon(icon, row, x, y + kPictureY);
    drawPriceButton(x, y + kPriceY, {pack.currency, pack.price});
}

void drawPackage(int x, int y, int row) {
    const XPACKAGEDATA& package = packageData(row);
    drawName(x, y, package.name);
    drawPackageIcon(package.eventNumber, x, y + kPictureY);
    if (package.purchaseLimit > 0) {
        drawImg(imgPurchasingLimit, x + 84, y - 95);
        gDrawStringBold(x + 84, y - 87,
                        format("%d / %d", package.purchaseLimit - package.purchases, package.purchaseLimit),
                        Anchor::Center, 17, kPriceColor, kPriceOutline);
    }
    if (package.pricedInPop) return drawPriceButton(x, y + kPriceY, {Currency::Pop, package.price});
    drawWonPrice(x, y, package.price);
}

void drawSkin(int x, int y, int row) {
    const XSKINDATA& skin = skinData(row);
    drawName(x, y, skin.name);
    drawImg(imgWorldMapSkinIcon[row], x, y + kPictureY);
    if (row == xWorldMap.skin) {
        drawPacker(kCurrentSkinFrame, x, y + kPriceY);
    } else if (skin.owned) {
        gDrawString(x, y + kPriceY, "구매완료", Anchor::Center, 35, kTextTan);
    } else {
        drawPriceButton(x, y + kPriceY, {skin.currency, skin.price});
    }
}

void drawExtension(int x, int y, int row) {
    const XENLARGEDDATA& step = extensionData(row);
    drawName(x, y, format("%dX%d 확장", step.size, step.size));
    drawPacker(kExtensionFrame, x, y + kPictureY);
    if (step.size > xMap.w) {
        drawPriceButton(x, y + kPriceY, {step.currency, step.price});
    } else {
        gDrawStringBold(x, y + 118, "구매완료", Anchor::Center, 30, {255, 240, 210}, {172, 109, 94});
    }

    if (step.size == xMap.w) {
        gDrawStringBold(x, y + 16, "MAX", Anchor::Center, 50, {229, 248, 55}, {61, 76, 8});
    } else if (step.size > xMap.w + 1) {
        drawLockCover(x, y);
        drawLockText(x, y + 16, format("%dx%d확장 후", step.size - 1, step.size - 1));
        drawLockText(x, y + 51, "구매 가능");
    } else if (xPlayer.lv < step.requiredLevel) {
        drawLevelLock(x, y, step.requiredLevel);
    }
}

void drawFreeDrawTimer(int x, int y, int waited, int interval) {
    if (waited > interval) return drawPriceButton(x, y, "무료뽑기");
    drawImg(atlasFrame(kPriceButtonFrame).upper(), x, y);
    const Cutout gauge = whole(imgGachaFreeGage).filled(waited, interval);
    if (gauge.w > 0) drawImg(gauge, x - imgGachaFreeGage.width / 2, y, Anchor::Left);
    gDrawString(x, y + 2, setTimeNum2(interval - waited), Anchor::Center, 20, kWhite);
}

// The free draws come first, then the single ones, then the ten-pulls.
void drawDrawProduct(int x, int y, int row, CellControls& controls) {
    const XPREMIUMDATA& product = drawProductData(row);
    drawName(x, y, product.name);
    if (row < kFreeDraws) {
        drawImg(imgGachaFreeIcon[row], x, y - 19);
        drawFreeDrawTimer(x, y + kPriceY, xInteriorShop.freeDrawSeconds[row], product.freeSeconds);
    } else {
        if (row < kFirstTenPull) drawIconGacha(x, y - 20, row - kFreeDraws, GachaIconSize::Full);
        if (row >= kFirstTenPull) drawImg(imgGacha10Icon[row - kFirstTenPull], x, y - 19);
        drawPriceButton(x, y + kPriceY, {product.currency, product.price});
    }
    drawButton(controls.info, imgGachaInfoIcon, x + kInfoOffset, y - kInfoOffset);
}

CellControls controlsAt(const ListRow& row) {
    return {.index = row.index,
            .price = touchArea(priceButtonFace(), row.x, row.y + kPriceY),
            .picture = XTOUCH::centered(row.x, row.y - 20, 140, 140)};
}

}  // namespace

bool isLevelLocked(const InteriorItem& item) {
    return item.currency != Currency::Pop && xPlayer.lv < item.requiredLevel;
}

void drawCopies(int x, int y, int count) {
    drawPacker(kCopiesFrame, x, y);
    gDrawString(x + 2, y - 2, format("x%d", count), Anchor::Center, 25, kWhite);
}

CellControls drawProductCell(const ListRow& row) {
    const auto [index, slot, x, y] = row;
    const ShopCell& cell = xInteriorShop.cells[index];
    const int product = cell.shownVariant();
    const ShopList list = currentShopList();
    CellControls controls = controlsAt(row);

    if (list != ShopList::Storage) drawCard(x, y);
    switch (list) {
        case ShopList::GoldPacks: drawGoldPack(x, y, product); break;
        case ShopList::PopPacks: drawPopPack(x, y, product); break;
        case ShopList::HeartPacks: drawCurrencyPack(x, y, heartPackData(product), ShopIcon::Heart, product); break;
        case ShopList::NotePacks: drawCurrencyPack(x, y, notePackData(product), ShopIcon::Beat, product); break;
        case ShopList::Packages: drawPackage(x, y, product); break;
        case ShopList::Skins: drawSkin(x, y, product); break;
        case ShopList::Extensions: drawExtension(x, y, product); break;
        case ShopList::Draws: drawDrawProduct(x, y, product, controls); break;
        case ShopList::Storage: drawStoredItem(x, y, cell, controls); break;
        default: drawItemForSale(x, y, product);
    }
    return controls;
}

CellControls drawVariantCell(const ListRow& row, int code) {
    drawCard(row.x, row.y);
    drawItemOffer(row.x, row.y, code);
    return controlsAt(row);
}
