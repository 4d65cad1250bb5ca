// The hot deal: one offer for pop, chosen by the server.

#include "club/counters.h"
#include "progress/deals.h"
#include "progress/rewards.h"
#include "runtime/loading.h"
#include "runtime/popup.h"
#include "runtime/tables/events.h"
#include "runtime/text.h"
#include "server/messages/deals.h"

namespace {

constexpr XTOUCH kClose{cx + 320, cy - 310, 80, 80};
constexpr XTOUCH kBuy{cx - 120, cy + 200, 240, 80};
constexpr Point kPrize{cx - 204, cy + 40};
constexpr Point kRegularPrice{cx + 224, cy};
constexpr Color kNameColor{255, 255, 120};
constexpr Color kNameOutline{70, 28, 4};
constexpr Color kRegularPriceColor{190, 190, 190};

// The window, the stamp of a bought offer, and the stroke through the regular price.
base::Loaded<std::array<XIMG, 3>> imgHotDeal = pictureSet<3>("hotdeal%d.chs");

// Needs a valid xHotDeal.offer, which is why drawHotDeal returns before using it while the deal is
// loading.
const XHOTDEALDATA& offer() { return hotDealData(xHotDeal.offer); }

// What an interior item costs in its own table, perhaps in another currency than pop. Any other
// kind of reward gives a default Price.
Price regularPrice(Reward reward) {
    if (reward.kind != RewardKind::Interior) return {};
    return {interiorData(reward.value).currency, interiorData(reward.value).price};
}

void drawPrices() {
    gDrawString(cx + 40, cy - 10, format(" %d%% ", offer().discountPercent), Anchor::Center, 60, kWhite);

    const auto [currency, amount] = regularPrice(offer().reward);
    gSetColor(kRegularPriceColor);
    drawIconString(iconOf(currency), IconSize::Small, setCommaNum(amount), kRegularPrice.x, kRegularPrice.y,
                   Anchor::Center, 30);
    // Drawn after the regular price, so that the stroke crosses it out.
    drawImg(imgHotDeal[2], kRegularPrice.x, kRegularPrice.y);

    drawIcon(cx + 190, cy + 60, Icon::Pop, IconSize::Full);
    gDrawString(cx + 228, cy + 60, setCommaNum(offer().price), Anchor::Left, 60, kWhite);
}

}  // namespace

void drawHotDeal() {
    if (xHotDeal.state == HotDealState::Loading) return drawConecting();
    drawPopupBg();
    drawImg(imgHotDeal[0], cx, cy);
    setBackTarget(kClose);

    gDrawStringBold(cx, cy - 140, offer().name, Anchor::Center, 40, kNameColor, kNameOutline);
    const std::string stock = xHotDeal.stock == kNone ? "제한없음" : setCommaNum(xHotDeal.stock);
    gDrawString(cx - 200, cy - 68, stock, Anchor::Center, 35, kWhite);
    drawIconGiftType(kPrize.x, kPrize.y, offer().reward, IconSize::Large);
    gDrawString(kPrize.x, kPrize.y + 100, setGiftTypeText(offer().reward), Anchor::Center, 25, kWhite);
    drawPrices();

    // The bought flag matters only for offers limited to one per user; others can be bought again,
    // here as in keyHotDeal.
    if (offer().onePerUser) {
        gDrawString(cx + 120, cy + 169, "*유저당 1회 구매 가능", Anchor::Center, 22, kNameColor);
        if (xHotDeal.bought) drawImg(imgHotDeal[1], cx - 1, cy + 240);
    }
    if (xHotDeal.state == HotDealState::Buying) drawConecting(cx, cy + 240);
}

void keyHotDeal(const ScreenTouch&) {
    // While the deal loads or a purchase runs, all touches are ignored, even on the close button.
    if (xHotDeal.state != HotDealState::Idle) return;
    if (pressed(kClose)) return closeScreen(Screen::HotDeal);
    if ((offer().onePerUser && xHotDeal.bought) || !pressed(kBuy)) return;
    // Only an exact 0 is sold out, since kNone means unlimited. This check comes before the one
    // for payment, so a player short of pop also learns that the stock is gone.
    if (xHotDeal.stock == 0) return showSoldOut();
    // Nothing is bought yet: the popup asks first, and buyHotDeal sends the request.
    if (canPay(Currency::Pop, offer().price)) openPopup(Popup::BuyHotDeal);
}

void hotDealPictures(bool load) { loadOrFreePictures(load, {imgHotDeal}); }

int hotDealPrice() { return offer().price; }

void buyHotDeal() {
    // Shuts out further touches in keyHotDeal while the request is under way. Neither the pop nor
    // the stock is changed here.
    xHotDeal.state = HotDealState::Buying;
    requestHotDealBuy(xHotDeal.offer);
}

void showSoldOut() { showNotice("판매 수량이 모두 소진 되었습니다."); }
