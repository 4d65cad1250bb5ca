/*
 * Draws the table of what each ranking grade earns and the popup in which last week's rewards drop
 * in one after another. Both read the grade rows through partyRankData, and both return to the
 * ranking by setting xPartyRank.page. The popup is timed by xPartyRank.claimTicks, which its draw
 * function advances, so it must be drawn once a frame. From that count each reward gets its own
 * step, and the step picks size and opacity from the curves below.
 */
#include "social/party/rank_rewards.h"

#include "club/effects/rays.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/tables/party.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "social/party_rank.h"

namespace {

// Grades count upwards from worst to best, so the table starts here and goes down.
constexpr int kBestGrade = kPartyRankGradeCount - 1;

constexpr XTOUCH kTableClose{cx + 390, cy - 300, 80, 80};
constexpr int kWideRows = 4;  // the other grades go two to a row
constexpr int kRowPitch = 74;

constexpr XTOUCH kClaimOk{cx - 115, cy + 238, 230, 80};
constexpr Rect kClaimStage{cx - 260, cy - 47, 520, 262};
constexpr int kFirstRewardTick = 15;
constexpr int kTicksBetweenRewards = 20;

// Percent, tick by tick: a reward drops in, and an echo of it fades out from the moment that it lands.
constexpr int kDropStep = 6;
// The reward falls from three times its size to 90 at the fourth entry, where it lands, then
// swells slowly back to full size.
constexpr std::array kDropScale{300, 290, 248, 90, 91, 92, 93, 94, 94, 95, 95, 96, 96, 97, 97, 97, 98,
                                98,  98,  98,  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 100};
constexpr std::array kDropOpacity{50, 66, 83, 100};
// The drop starts at step 6 and reaches its landing size three entries later, at step 9, where the
// echo begins. Change one and the other must follow.
constexpr int kEchoStep = 9;
constexpr std::array kEchoScale{90, 102, 108, 113, 116, 118, 120, 121, 122, 123, 123, 123};
constexpr std::array kEchoOpacity{100, 91, 83, 75, 66, 58, 50, 41, 33, 25, 16, 8};

// Centres a row on middle: at pitch 180 around 500, three items stand at 320, 500 and 680, two at
// 410 and 590.
int spreadX(int middle, int pitch, int index, int count) { return middle + pitch * index - pitch * (count - 1) / 2; }

void drawTableReward(int x, int y, Reward reward) {
    // Other kinds are left out of the table but still count in the row's spacing, so their place
    // stays empty.
    if (reward.kind != RewardKind::Pop && reward.kind != RewardKind::DrawTicket) return;
    drawIconGiftType(x - 16, y, reward, IconSize::Medium);
    // Only for Pop is the value an amount; a draw ticket is shown as one.
    const int amount = reward.kind == RewardKind::Pop ? reward.value : 1;
    gDrawString(x + 10, y, format("x%s", setCommaNum(amount).c_str()), Anchor::Left, 24, kTextBrown);
}

void drawGrade(int grade, int iconX, Point rewardsAt, int rewardPitch) {
    drawPartyGradeIcon(iconX, rewardsAt.y, grade, 75);
    gDrawString(iconX + 78, rewardsAt.y, partyGradeLimitText(grade), Anchor::Center, 22, kTextTan);
    const auto& rewards = partyRankData(grade).rewards;
    for (int i = 0; i < rewards.size(); ++i) {
        drawTableReward(spreadX(rewardsAt.x, rewardPitch, i, rewards.size()), rewardsAt.y, rewards[i]);
    }
}

void drawPrize(Point at, Reward reward, int percent, int opacity) {
    // Zooms about the prize's own point, so it grows and shrinks in place and its caption with it.
    ScopedZoom zoom(percent / 100.0f, at.x, at.y);
    ScopedAlpha alpha(opacity * 255 / 100);
    drawIconGiftType(at.x, at.y, reward, IconSize::Large);
    gDrawStringBold(at.x, at.y + 78, setGiftTypeText(reward), Anchor::Center, 22, kWhite, kBlack);
}

// Nothing shows before step 6, negative steps included, so callers need not check whether a
// reward's turn has come. The echo lasts from step 9 to 20 and is drawn over the prize.
void drawDroppingPrize(Point at, Reward reward, int step) {
    if (step >= kDropStep) {
        drawPrize(at, reward, curveAt(kDropScale, step - kDropStep), curveAt(kDropOpacity, step - kDropStep));
    }
    if (const int echo = step - kEchoStep; inRange(echo, kEchoScale)) {
        drawPrize(at, reward, kEchoScale[echo], kEchoOpacity[echo]);
    }
}

}  // namespace

std::string partyGradeLimitText(int grade) {
    const XPARTYRANKGRADE& row = partyRankData(grade);
    if (row.byPercentile) return format("%d%%이하", row.limit);
    // A grade begins one place after the next better one ends: limits 3 and 10 give places 4 to
    // 10. The best grade has none above it and shows its limit alone.
    const int first = grade == kBestGrade ? row.limit : partyRankData(grade + 1).limit + 1;
    return first == row.limit ? format("%d위", row.limit) : format("%d위~\n%d위", first, row.limit);
}

void drawPartyRankGiftInfo() {
    drawPopupBg();
    drawImg(imgPartyRankRewards, cx, cy);
    setBackTarget(kTableClose);
    for (int row = 0; row < kWideRows; ++row) {
        drawGrade(kBestGrade - row, cx - 338, {cx + 90, cy - 165 + kRowPitch * row}, 260);
    }
    // The remaining grades fill left, then right, then the next row: cell 3 goes right in the
    // second row, at cy + 206.
    for (int cell = 0; cell < kPartyRankGradeCount - kWideRows; ++cell) {
        const Point at{cell % 2 == 0 ? cx - 128 : cx + 249, cy + 132 + kRowPitch * (cell / 2)};
        drawGrade(kBestGrade - kWideRows - cell, at.x - 210, at, 100);
    }
}

void keyPartyRankGiftInfo() {
    if (pressed(kTableClose)) xPartyRank.page = PartyRankPage::Ranking;
}

void drawpartyRankGiftResult() {
    const XPARTYRANKGRADE& tier = partyRankData(xPartyRank.lastWeekTier);
    drawPopupBg();
    drawImg(imgPartyRankGift, cx, cy);
    gDrawString(cx - 24, cy - 105, tier.name, Anchor::Center, 40, kPartyPrizeColor);

    xPartyRank.claimTicks += xGame.ticks;
    const auto placeOf = [&](int i) { return Point{spreadX(cx, 180, i, tier.rewards.size()), cy + 100}; };
    // Reward 0 starts at tick 15 and reward 1 at tick 35; they appear six ticks later and land at
    // 24 and 44.
    const auto stepOf = [](int i) { return xPartyRank.claimTicks - kFirstRewardTick - kTicksBetweenRewards * i; };
    // Later rewards have smaller steps, so the loop can stop at the first one not yet begun. The
    // rays get a loop of their own to lie behind all the prizes.
    for (int i = 0; i < tier.rewards.size() && stepOf(i) >= 0; ++i) {
        ScopedClip clip(kClaimStage);
        drawRays(placeOf(i));
    }
    for (int i = 0; i < tier.rewards.size(); ++i) drawDroppingPrize(placeOf(i), tier.rewards[i], stepOf(i));

    drawButtonCaption(kClaimOk, "확인", 35, kConfirmOutline);
    setBackTarget(kClaimOk);
}

void keyPartyRankGiftResult() {
    if (pressed(kClaimOk)) xPartyRank.page = PartyRankPage::Ranking;
}
