// An accepted gift: its box falls, bounces, shakes and bursts, and a notice says what was in it.

#include "club/effects/particles.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/tables/gifts.h"
#include "runtime/text.h"
#include "social/book/pages.h"
#include "social/guest_book.h"

namespace {

constexpr int kNoticeFrame = 7002;
constexpr int kLandingFrame = 7016;

// At this step the box has faded out and the flash is at its full 100, so a skip lands behind
// white. The notice replaces the box one step later, still hidden, as the flash holds until 174.
constexpr int kSkippedStep = 170;
// The flash has just begun to fade here, from 100 to 94, so the notice emerges from the white
// without a box before it.
constexpr int kUnboxedStep = 175;  // a gift without a box starts here
constexpr int kLastStep = 190;

constexpr XTOUCH kConfirm{cx - 90, cy + 97, 180, 80};

// Between two keys a value changes evenly; it rests before the first and after the last.
struct Key {
    // Steps must rise strictly within a table of at least two keys, because valueNow() divides by
    // the gap between neighbours.
    int step;
    int value;
};

// clang-format off
constexpr Key kOffsetY[] = {
    {0, -489}, {5, -420}, {10, -235}, {14, 0},                                       // falls
    {15, -36}, {18, -95}, {21, -114}, {24, -95}, {29, 0}, {32, -30}, {34, -30}, {37, 0}, {38, -5}, {40, 0},
    {57, 0}, {59, -16}, {62, 0}, {82, 0}, {84, -22}, {87, 0},                        // hops
    {110, 0}, {114, -6}, {118, 0}, {122, -14}, {126, 0}, {130, -22}, {134, 0}, {138, -32}, {142, 0}, {146, -40}, {150, 0},
};
constexpr Key kRotation[] = {
    {0, 15}, {14, -4}, {22, 5}, {30, -2}, {40, 0},
    {110, 0}, {113, 3}, {117, -5}, {121, 7}, {125, -9}, {129, 11}, {133, -13}, {137, 15}, {141, -17}, {145, 18},
    {149, -18}, {152, 0}, {165, 8},
};
// Half percents.
constexpr Key kScaleX[] = {
    {55, 200}, {56, 206}, {57, 212}, {58, 187}, {59, 174}, {60, 187}, {61, 200},
    {80, 200}, {81, 206}, {82, 212}, {83, 187}, {84, 174}, {85, 187}, {86, 200},
    {111, 200}, {149, 180}, {150, 270}, {155, 400}, {165, 474},
};
// Mirrors kScaleX at the landings, so that the box squashes and stretches: at step 59 it is 87
// percent wide and 116 high. From 111 on the tables agree, and it shrinks to 90 percent at 149,
// then swells to 237 at 165.
constexpr Key kScaleY[] = {
    {55, 200}, {56, 191}, {57, 182}, {58, 207}, {59, 232}, {60, 216}, {61, 200},
    {80, 200}, {81, 191}, {82, 182}, {83, 207}, {84, 232}, {85, 216}, {86, 200},
    {111, 200}, {149, 180}, {150, 270}, {155, 400}, {165, 474},
};
// Percents.
constexpr Key kOpacity[] = {{0, 0}, {15, 100}, {149, 100}, {150, 94}, {165, 6}, {166, 0}};
// Keeps the full white from 166 to 174, around the change from box to notice after kSkippedStep.
constexpr Key kFlash[] = {{150, 0}, {166, 100}, {174, 100}, {190, 0}};
// clang-format on

// The sparks that fly at a step.
constexpr Key kSparks[] = {{57, 3}, {75, 3}, {149, 50}};

base::Loaded<std::array<XIMG, 64>> imgGiftBoxResult = pictureSet<64>("giftboxresult%d.chs");

int valueNow(std::span<const Key> keys) {
    // The clamp makes a value rest outside its keys and ensures that the search below finds one.
    // Leaving out the first key there gives the key found a predecessor.
    const int step = std::clamp(xMail.openingStep, keys.front().step, keys.back().step);
    const Key* to = &*std::ranges::find_if(keys.subspan(1), [&](const Key& key) { return key.step >= step; });
    const Key* from = to - 1;
    // At step 12 kOffsetY lies between {10, -235} and {14, 0}: 235 * 2 / 4 is 117 in whole
    // numbers, so the box is at -118.
    return from->value + (to->value - from->value) * (step - from->step) / (to->step - from->step);
}

void advance() {
    // Goes step by step even when a frame brings several ticks, so that no step with sparks is
    // jumped over. At kLastStep the count stops and the notice stays.
    for (int tick = 0; tick < xGame.ticks && xMail.openingStep < kLastStep; ++tick) {
        ++xMail.openingStep;
        for (const auto [step, count] : kSparks) {
            if (step == xMail.openingStep) makeFire({cx, cy}, count);
        }
    }
}

void drawGiftIconResult(int x, int y, int icon) {
    // An icon number outside the set draws nothing.
    if (XIMG* picture = elementAt(imgGiftBoxResult, icon)) drawImg(loadImg(*picture), x, y);
}

void drawBox() {
    // Drawn before the scopes below, so it does not stretch, turn or fade with the box.
    drawScaled(atlasFrame(kLandingFrame), cx, cy + 100, 400);
    // Halved because the scale tables are in half percents: 200 is the natural size.
    ScopedScaleXY scale(valueNow(kScaleX) / 2, valueNow(kScaleY) / 2);
    ScopedRotation rotation(valueNow(kRotation));
    ScopedAlpha alpha(255 * valueNow(kOpacity) / 100);
    drawGiftIconResult(cx, cy + valueNow(kOffsetY), giftData(xMail.openedGift.box).icon);
}

void drawGiftResult() {
    const Reward reward = xMail.openedGift.reward;
    drawPacker(kNoticeFrame, cx, cy);
    drawIconGiftType(cx, cy - 52, reward, IconSize::Full);
    gDrawString(cx, cy + 48, format("%s을(를) 받았습니다.", setGiftTypeText(reward).c_str()), Anchor::Center, 30,
                kTextBrown);
    // The picture is placed from the same rectangle that keyGiftBoxAny() tests, so the button and
    // its touch area cannot drift apart.
    const auto [x, y] = kConfirm.center();
    drawImg(atlasFrame(kConfirmButtonFrame).lower(), x, y);
    gDrawStringBold(x, y, "확인", Anchor::Center, 30, kWhite, kConfirmOutline);
}

}  // namespace

void startGiftOpening() {
    xMail.giftState = GiftState::Opening;
    // Reads xMail.openedGift, which must therefore be filled in before this call.
    xMail.openingStep = xMail.openedGift.box == kNone ? kUnboxedStep : 0;
}

void drawGiftBoxAny() {
    // Advances first, so that the box, the notice and the flash of one frame are all drawn for the
    // same step.
    advance();
    drawPopupBg();
    xMail.openingStep > kSkippedStep ? drawGiftResult() : drawBox();
    // Drawn after the box or the notice, since it has to cover them; at 0 it is left out.
    if (const int flash = valueNow(kFlash); flash > 0) fillScreen(kWhite, 255 * flash / 100);
    setBackTarget(kConfirm);
}

void keyGiftBoxAny() {
    if (xMail.openingStep < kSkippedStep) {
        // A touch anywhere else cuts the animation short. The place of the button is left out, as
        // the button is not on the screen yet.
        if (isPress() && !touchCheck(kConfirm)) xMail.openingStep = kSkippedStep;
    } else if (pressed(kConfirm)) {
        xMail.giftState = GiftState::List;
        // A package has put its contents into the gift box.
        if (xMail.openedGift.reward.kind == RewardKind::Package) initMailTabB(MailTab::Gifts);
    }
}
