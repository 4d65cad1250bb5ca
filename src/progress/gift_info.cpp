// The modal that lists the reward boxes of a party level, and what each may hold.

#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/tables/gifts.h"
#include "runtime/tables/party.h"
#include "runtime/text.h"

namespace {

constexpr int kFirstRowY = cy - 204;
constexpr int kRowHeight = 50;
constexpr int kContentsX = cx - 140;
constexpr int kContentPitch = 52;
constexpr Color kNameColor{129, 80, 48};

struct XGIFTINFO {
    PartyConcept partyConcept = PartyConcept::Free;
    // One row each, from cy - 204 down to cy + 246.
    std::array<int, 10> boxes{};
    XTOUCH close;
};

base::Record<XGIFTINFO> xGiftInfo;
base::Loaded<XIMG> imgGiftInfo{"giftinfo0.chs"};
base::Loaded<XIMG> imgSweetTrim{"giftinfo1.chs"};  // three ornaments

void drawBoxRow(int box, int y) {
    drawGiftBox(cx - 340, y, box, IconSize::Medium);
    gDrawString(cx - 300, y, giftData(box).name, Anchor::Left, 20, kNameColor);

    int x = kContentsX;
    for (const Reward& reward : giftData(box).contents) {
        drawIconGiftType(x, y, reward, IconSize::Medium);
        x += kContentPitch;
    }
    // After the loop x is one pitch past the last icon, so half a pitch back is the edge of that
    // icon's place. With three contents the trim starts at kContentsX + 156 - 26.
    if (xGiftInfo.partyConcept == PartyConcept::Sweet) drawImg(imgSweetTrim, x - kContentPitch / 2, y, Anchor::Left);
}

}  // namespace

void setGiftInfo(int partyLevel, PartyConcept partyConcept) {
    playState = PlayState::GiftInfo;
    // The close area stays empty until drawGiftInfo sets it, so no touch can close the modal
    // before it has been drawn.
    xGiftInfo = {partyConcept, partyData(partyConcept, partyLevel).boxes(), kNoTouch};
    loadPictures({imgGiftInfo, imgSweetTrim});
}

void drawGiftInfo() {
    drawPopupBg();
    drawImg(imgGiftInfo, cx, cy);
    setCloseArea(xGiftInfo.close, {cx + 420, cy - 340, 100, 100});
    for (int row = 0; row < countOf(xGiftInfo.boxes); ++row) {
        drawBoxRow(xGiftInfo.boxes[row], kFirstRowY + row * kRowHeight);
    }
}

void keyGiftInfo(const ScreenTouch&) {
    if (!pressed(xGiftInfo.close)) return;
    playState = PlayState::None;
    // The pictures live exactly as long as the modal: setGiftInfo loads them, and this is where
    // they are given back.
    freePictures({imgGiftInfo, imgSweetTrim});
}
