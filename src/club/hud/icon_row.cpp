// The row of small icons under the counters.

#include "club/hud/hud.h"
#include "club/hud/sections.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "progress/deals.h"
#include "progress/hot_time.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/tables/events.h"
#include "runtime/text.h"
#include "social/friends.h"
#include "social/messages.h"

namespace {

constexpr int kWebPageFrame = 4034;
constexpr int kGiftsFrame = 4062;
constexpr int kPostsFrame = 4063;
constexpr int kSlotWidth = 77;

// How far the drop-down is still pulled up, by its position from 1.
constexpr std::array kDropDownLift{64, 32, 16, 8, 4, 2, 0};

// Hands out the row's places, from the right.
struct Row {
    Point next;

    // Returns the current place and moves on to the left: from lcdW - 220 the places follow at
    // lcdW - 297, lcdW - 374 and so on.
    Point take() { return {std::exchange(next.x, next.x - kSlotWidth), next.y}; }
};

void drawRowButton(XTOUCH& touch, const Cutout& face, Point at, bool hasNews = false) {
    drawButton(touch, face, at.x, at.y);
    if (hasNews) drawPacker(kNewBadgeFrame, at.x + 20, at.y - 20);
}

void drawSubscription(Point at) {
    drawRowButton(xWorldMapUi.buttons.subscription, imgPrePayIcon[isSubscribed() ? 1 : 0], at);
    if (isSubscribed()) drawNumPacker(kSmallDigits, at.x - 15, at.y + 20, xPrePay.daysLeft, 0, Anchor::Right);
}

void drawGamesService(Point at) {
    XGOOGLEFEATURED& service = xGoogleFeatured;
    const auto& [button, dropDown] = imgGoogleFeatured;
    // Moves by the frame's ticks in either direction, so the drop-down takes 7 ticks and can turn
    // back halfway.
    service.position =
        std::clamp(service.position + (service.open ? xGame.ticks : -xGame.ticks), 0, countOf(kDropDownLift));
    // Position 0 is fully shut and has no entry in the table; position 1 reads the first, a lift
    // of 64, and position 7 the last, 0.
    if (service.position > 0) {
        // Cuts off whatever is still pulled up above the middle of the button. The clip ends with
        // this block, so the button drawn next is whole and lies over the drop-down.
        ScopedClip clip(at.x - 60, at.y, 120, 180);
        drawImg(dropDown, at.x, at.y - 10 - kDropDownLift[service.position - 1], Anchor::Top);
    }
    drawRowButton(service.button, button, at);
    service.achievements = {at.x - 30, at.y + 40, 60, 60};
    service.leaderboards = {at.x - 30, at.y + 110, 60, 60};
}

void drawHotTime(int kind, Point at) {
    {
        // The blend and the rotation end with this block, so the icon itself stands upright over
        // its turning glow.
        ScopedBlend glow;
        ScopedRotation turn(prcCnt % 360);
        drawImg(imgHotTime.back(), at.x, at.y - 5);
    }
    drawImg(imgHotTime[kind], at.x, at.y);
    // The rate is a factor: 1.5 is shown as 150.
    drawPercent(at.x, at.y + 21, static_cast<int>(xHotTime[kind].rate * 100));
}

}  // namespace

void drawOwnIconRow() {
    HudButtons& buttons = xWorldMapUi.buttons;
    Row row{{lcdW - 220, 98 - xWorldMapUi.slide}};
    drawRowButton(buttons.webPage, atlasFrame(kWebPageFrame), row.take());
    drawRowButton(buttons.posts, atlasFrame(kPostsFrame), row.take(), xMail.newPost.shown);
    const Point giftsAt = row.take();
    drawRowButton(buttons.gifts, atlasFrame(kGiftsFrame), giftsAt, xMail.newGift);
    // Must follow drawRowButton, which has just set the area from the smaller picture.
    buttons.gifts = touchArea(atlasFrame(kPostsFrame), giftsAt.x, giftsAt.y);  // as large as its neighbour's
    drawRowButton(buttons.messages, imgMessageIcon, row.take(), xMessage.newMessage.shown);
    drawSubscription(row.take());
    // An icon that is not shown takes no place, so the later ones close up: the games service
    // stands at lcdW - 682 with a deal and at lcdW - 605 without one.
    if (xEventStateData.hotDealOn && xHotDeal.offer != kNone)
        drawRowButton(buttons.hotDeal, imgHotDealIcon, row.take());
    drawGamesService(row.take());
    for (int kind = 0; kind < countOf(xHotTime); ++kind) {
        if (xHotTime[kind].active) drawHotTime(kind, row.take());
    }
}

void drawVisitIconRow() {
    HudButtons& buttons = xWorldMapUi.buttons;
    Row row{{lcdW - 145, 130}};
    drawRowButton(buttons.ownersCharacters, imgCharacterInfoIcon, row.take());
    drawRowButton(buttons.posts, atlasFrame(kPostsFrame), row.take());
    // The place is used up even when nothing is drawn in it.
    const Point messagesAt = row.take();
    if (!getIsNpc(xWorldMap.ownerKey)) drawRowButton(buttons.messages, imgMessageIcon, messagesAt);
    buttons.messages = touchArea(imgMessageIcon, messagesAt.x, messagesAt.y);  // a built-in friend's takes no message
}
