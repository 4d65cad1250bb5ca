// The daily-pop subscription: its offer, and the day's reward.

#include "club/counters.h"
#include "club/world_map.h"
#include "progress/deals.h"
#include "runtime/analytics.h"
#include "runtime/button.h"
#include "runtime/text.h"
#include "server/messages/deals.h"
#include "server/purchases.h"

namespace {

constexpr XTOUCH kClose{cx + 340, cy - 334, 80, 80};
constexpr XTOUCH kRefundLink{cx + 220, cy + 210, 120, 80};
constexpr XTOUCH kRewardOk = XTOUCH::centered(cx, cy + 210, 280, 80);
constexpr Color kWarningColor{255, 255, 0};
constexpr Color kNumberColor{215, 159, 255};

base::Loaded<std::array<XIMG, 2>> imgPrePay = pictureSet<2>("prepay%d.chs");  // the offer, the reward

void drawOffer() {
    drawImg(imgPrePay[0], cx, cy);
    // The same area that keyPrePay tests, so both ways out of the offer agree.
    setBackTarget(kClose);
    if (!isAccountLinked()) {
        gDrawString(cx, cy + 264,
                    "현재 계정 연동이 되어 있지 않습니다.다른 기기에서도 해당 서비스를 동일하게 이용하려면 계정 연동을 "
                    "해야 합니다.",
                    Anchor::Center, 17, kWarningColor);
    }
    // In a state that is neither Offer nor Reward, the offer is shown without its button;
    // keyPrePay makes the same test before it buys.
    if (xPrePay.state == PrePayState::Offer) drawConfirmButton(xPrePay.buy, cx, cy + 306, "구매하기");
}

void drawReward() {
    // With all kSubscriptionDays still left the picture shows kSubscriptionPop, and from the next
    // day on kDailyPop.
    const std::string amount = format("%d", xPrePay.daysLeft == kSubscriptionDays ? kSubscriptionPop : kDailyPop);
    drawImg(imgPrePay[1], cx, cy);
    gDrawString(cx + 100, cy + 7, amount, Anchor::Center, 50, kWhite);
    gDrawString(cx - 9, cy + 64, amount, Anchor::Center, 35, kNumberColor);
    gDrawString(cx + 130, cy + 99, format("%d", xPrePay.daysLeft), Anchor::Center, 20, kNumberColor);
    drawButtonCaption(kRewardOk, "확인", 30, kConfirmOutline);
    setBackTarget(kRewardOk);
}

}  // namespace

void claimDailyPop() {
    // Cleared at once and not on the server's answer, so that code testing it does not claim the
    // same day twice.
    xPrePay.rewardReady = false;
    trackGain(Currency::Pop, kSubscriptionName, kDailyPop);
    setPop(kDailyPop);
    xWorldMap.connecting = true;
    requestPrepay(PrepayAction::Claim);
    // Drawing and keys both choose their side by this state, so it is set before the screen opens.
    xPrePay.state = PrePayState::Reward;
    openScreen(Screen::PrePay);
}

void drawPrePay() {
    drawPopupBg();
    xPrePay.state == PrePayState::Reward ? drawReward() : drawOffer();
}

void keyPrePay(const ScreenTouch&) {
    const bool offerShown = xPrePay.state != PrePayState::Reward;
    if (pressed(offerShown ? kClose : kRewardOk)) return closeScreen(Screen::PrePay);
    // Only playState changes, so the offer stays open beneath the terms and is there again when
    // they close.
    if (offerShown && pressed(kRefundLink)) return setRefund();
    if (xPrePay.state == PrePayState::Offer && pressed(xPrePay.buy)) purchaseSubscription();
}

void prePayPictures(bool load) { loadOrFreePictures(load, {imgPrePay}); }
