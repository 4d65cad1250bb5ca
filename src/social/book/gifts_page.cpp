// The list of the gifts that wait for the player.

#include "club/inventory.h"
#include "club/world_map.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/game.h"
#include "runtime/popup.h"
#include "runtime/tables/gifts.h"
#include "runtime/text.h"
#include "server/photos.h"
#include "server/queue.h"
#include "server/users.h"
#include "social/book/pages.h"
#include "social/guest_book.h"

namespace {

constexpr int kPageFrame = 7000;
constexpr int kRowFrame = 7001;
constexpr int kAcceptFrame = 14;
constexpr Color kEmptyColor{136, 86, 45};
constexpr Color kAcceptOutline{58, 24, 120};

constexpr ListLayout kList{.x = kPageX, .y = cy - 170, .itemSize = 140, .visible = 4, .extra = -18};
constexpr XTOUCH kListArea{kPageX - 460, cy - 244, 920, 544};

base::Record<std::array<XTOUCH, kList.visible + 1>> acceptButtons;

// The largest size up to `size` at which a text fits on one line.
int fittingSize(std::string_view text, int size, int width) {
    return std::min(size, size * width / std::max(getLabelWidth(text, size), 1));
}

void drawAcceptButton(XTOUCH& touch, const MailGift& gift, int x, int y) {
    touch = touchArea(atlasFrame(kAcceptFrame), x, y);
    if (gift.key == kNone) return gDrawString(x, y, "지급완료", Anchor::Center, 30, kTextTan);

    const Reward shown = gift.box == kNone ? gift.reward : Reward{RewardKind::GiftBox, gift.box};
    const std::string text = gift.box == kNone ? setGiftTypeText(shown) : rewardText(shown);
    drawPacker(kAcceptFrame, x, y);
    drawIconGiftType(x, y - 15, shown, IconSize::Full);
    gDrawStringBold(x, y + 34, text, Anchor::Center, fittingSize(text, 22, touch.w - 20), kWhite, kAcceptOutline);
}

void drawGiftRow(const MailGift& gift, const ListRow& row) {
    const int x = row.x;
    const int y = row.y;
    drawScaledPhoto(x - 391, y - 4, gift.senderKey, 74);
    drawPacker(kRowFrame, x, y);
    gDrawString(x - 340, y - 46, userOf(gift.senderKey).strNickName, Anchor::Left, 23, kTextTan);
    if (gift.secondsLeft != kNeverExpires) {
        gDrawString(x + 280, y - 46, format("%s남음", setTimeNumMin(gift.secondsLeft).c_str()), Anchor::Right, 23);
    }
    gDrawString(x - 310, y + 3, gift.text, Anchor::Left, 30, kTextBrown);
    drawAcceptButton(acceptButtons[row.slot], gift, x + 365, y);
}

void acceptGift(const MailGift& gift) {
    const auto [kind, value] = gift.reward;
    const bool drawsCharacter = gift.box == kNone && kind == RewardKind::DrawTicket && value < kFirstDanceGacha;
    if (drawsCharacter && xInventoryCharacter.size() >= kCharacterLimit) {
        return showNotice("캐릭터 최대치를 초과하였습니다.\n캐릭터를 합성or판매후\n사용하실수 있습니다.");
    }
    xWorldMap.connecting = true;
    xMail.giftState = GiftState::Accepting;
    xMail.openedGift = gift;
    addNetEvent(NetEvent::RecvGift);
}

// The time left runs on while the tab is shown. A gift whose time is up is gone from the server's list too, and is
// taken off this one rather than offered, unless it is the one being received.
void countDownGifts() {
    for (int i = xMail.gifts.size() - 1; i >= 0; --i) {
        MailGift& gift = xMail.gifts[i];
        if (gift.secondsLeft == kNeverExpires || gift.key == kNone) continue;
        gift.secondsLeft -= xGame.seconds;
        const bool receiving = xMail.giftState != GiftState::List && gift.key == xMail.openedGift.key;
        if (gift.secondsLeft <= 0 && !receiving) xMail.gifts.remove(i);
    }
}

}  // namespace

void drawGift() {
    xMail.newGift = false;
    countDownGifts();
    drawPacker(kPageFrame, kPageX, kPageY);
    if (xMail.gifts.empty() && !xWorldMap.connecting) {
        gDrawString(kPageX, kPageY, "받은 선물이 없습니다", Anchor::Center, 50, kEmptyColor);
    }
    acceptButtons.fill(kNoTouch);
    ScopedClip clip(kListArea.x, kListArea.y, kListArea.w, kListArea.h);
    for (const ListRow& row : scrollList(xMail.giftList, kList, xMail.gifts.size())) {
        drawGiftRow(xMail.gifts[row.index], row);
    }
}

void keyGift() {
    const MailGift* gift = elementAt(xMail.gifts, feedList(xMail.giftList, acceptButtons));
    if (gift && gift->key != kNone && releasedQuietly(kListArea)) acceptGift(*gift);
}
