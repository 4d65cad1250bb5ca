// The refund terms, which open over a purchase.

#include "progress/deals.h"
#include "runtime/button.h"
#include "runtime/draw.h"
#include "runtime/pictures.h"

namespace {

struct XREFUND {
    XTOUCH confirm;
    PlayState returnTo = PlayState::None;
};

base::Record<XREFUND> xRefund;

}  // namespace

// The exchange stores the state beneath the terms and opens them in one step; keyRefund puts that
// state back. Call it from a state other than Refund, or there is nothing to return to.
void setRefund() { xRefund = {kNoTouch, std::exchange<PlayState>(playState, PlayState::Refund)}; }

void drawRefund() {
    drawPopupBg();
    drawImg(imgRefund[1], cx, cy);
    drawConfirmButton(xRefund.confirm, cx, cy + 258);
    setCloseArea(xRefund.confirm, XTOUCH::centered(cx, cy + 258, 200, 80));
}

void keyRefund(const ScreenTouch&) {
    if (pressed(xRefund.confirm)) playState = xRefund.returnTo;
}
