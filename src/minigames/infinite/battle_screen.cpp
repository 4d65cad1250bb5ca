// The battle show as it is seen: the stage under the camera, and the gauges, banners and reward panel over it.

#include "club/effects/outcome_banner.h"
#include "club/effects/particles.h"
#include "club/effects/rays.h"
#include "club/world_map.h"
#include "minigames/infinite/battle.h"
#include "minigames/infinite/pages.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/photos.h"
#include "server/player.h"

namespace {

// A read-only view of the show. Drawing goes through it, and the one change made in this screen,
// to the speed, is written to xInfiniteBattle itself.
const XINFINITEBATTLE& show = xInfiniteBattle;

// Structured bindings go by position, so these names must keep the order of the members of
// imgInfiniteBattle.
const auto& [imgGaugeFrame, imgGaugeBars, imgFloorBadge, imgShine, imgVersus, imgRibbon, imgWinTitle, imgLoseTitle,
             imgSpeed, imgScoreDigits, imgDoneMark, imgCurrentMark, imgPortraitRim, imgFloorDigits] = imgInfiniteBattle;

constexpr int kFeetBelowPlace = 120;
constexpr Point kBadgeAt{cx, 68};
constexpr int kPortraitReach = 510;
constexpr int kPortraitY = 73;
constexpr int kTurnsY = 150;
constexpr XTOUCH kRewardClose{cx - 160, cy + 205, 320, 100};
// The order counts twice: it is the order of the rows in imgSpeed and the order in which the
// button steps through the speeds.
constexpr std::array kSpeeds{100, 200, 800};

// One value a step: percent, or degrees.
constexpr std::array kShineScale{132, 194, 227, 226, 226, 226, 226, 225, 225, 224, 223, 222, 221, 220, 218, 216,
                                 215, 212, 210, 207, 205, 201, 198, 194, 189, 184, 178, 172, 164, 155, 144, 128};
constexpr std::array kVersusScale{0,   45,  105, 150, 165, 150, 125, 105, 92,  90,  95,  102, 106, 105, 102,
                                  100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                                  100, 100, 100, 100, 100, 100, 102, 108, 116, 120, 105, 75,  40,  12};
constexpr std::array kVersusWobble{-20, -16, -10, -2, 6, 10, 8, 3, -3, -6, -5, -2, 2, 3, 2, 0};
constexpr std::array kScoreScale{0, 31, 90, 121, 113, 98, 90, 94, 101, 105, 102, 100};
constexpr std::array kScoreWobble{0, -4, -6, -3, 2, 5, 3, -1, -2, 0};

// Filled by drawButton while the show is drawn, then read by keyInfiniteBattle.
base::Record<XTOUCH> speedButton;

// From 0 to 1, fast at first.
float easeOut(int step, int steps) {
    // The clamp holds the result at 0 before the start and at 1 after the end, so callers may pass
    // a negative or late step. Halfway, left is 0.5 and the result is already 0.875.
    const float left = 1 - std::clamp(static_cast<float>(step) / steps, 0.0f, 1.0f);
    return 1 - left * left * left;
}

// Adds the camera's offset only. The camera's zoom comes from the ScopedZoom that drawStage holds
// around the calls.
Point onStage(Point place) { return {cx + place.x + show.camera.offset.x, cy + place.y + show.camera.offset.y}; }

// Everybody looks towards the middle.
void drawFigure(int character, Motion motion, int frame, Point place) {
    XFACE face{.id = character, .blinkCountdown = kSharedCountdown, .mouthCountdown = kSharedCountdown};
    const auto [x, y] = onStage(place);
    drawCharacter(face, motion, frame, x, y + kFeetBelowPlace, place.x < 0 ? Facing::DownRight : Facing::DownLeft);
}

void drawInfiniteBattleGuestNpc() {
    for (const auto& [character, place, frame] : show.audience) drawFigure(character, audienceMotion(), frame, place);
}

void drawTeams() {
    // Pointers are sorted instead of the dancers, because show.turns refers to dancers by index
    // and their order must stay. A smaller y is drawn first, so figures nearer the front cover
    // those behind.
    List<const ShowDancer*, 2 * kMaxDeckSize> backToFront;
    for (const ShowDancer& dancer : show.dancers) backToFront.add(&dancer);
    exchangeSort(backToFront, [](const ShowDancer* a, const ShowDancer* b) { return a->place.y < b->place.y; });
    for (const ShowDancer* dancer : backToFront) {
        drawFigure(dancer->character, showMotion(*dancer), dancer->animation.frame, dancer->place);
    }
}

void drawSpotLight_DanceBattle(Point at) {
    ScopedBlend additive;
    // A light and its picture share an index, so imgSpotLight needs a picture for each of the two
    // lights.
    for (int i = 0; const XSPOTLIGHT& light : xSpotLight_DanceBattle) {
        drawScaled(imgSpotLight[i++], at.x + light.at.x, at.y + light.at.y, 700);
    }
}

void drawStage() {
    ScopedZoom zoom(show.camera.zoom);
    const Point middle = onStage({});
    drawImg(imgInfiniteBattleBg, middle.x, middle.y);
    drawInfiniteBattleGuestNpc();
    {
        // The popup background lies between the audience and the teams and is drawn at zoom 1,
        // whatever the camera does. The braces end that zoom before the teams are drawn.
        ScopedZoom none(1);
        drawPopupBg();
    }
    drawTeams();
    drawSpotLight_DanceBattle(onStage({0, 60}));
}

// The picture holds each side's bar twice: plain, then bright.
void drawGauge(Side side) {
    const ScoreGauge& gauge = gaugeOf(side);
    // The division drops the fraction, so this starts at 70 percent. 100LL keeps the product from
    // overflowing an int, and the maximum is raised to at least 1 to avoid dividing by zero.
    const bool nearlyFull = gauge.shown * 100LL / std::max(xInfiniteBattleScoreGage.maximum, 1) > 69;
    // A recent gain keeps the bar bright. A nearly full gauge blinks instead: bright for 5 counts
    // of prcCnt out of 11.
    const bool bright = gauge.highlightSteps > 0 || (nearlyFull && prcCnt % 11 < 5);
    // Rows 0 and 1 are the player's bar, plain and bright; rows 2 and 3 are the opponents'.
    const Cutout bar = whole(imgGaugeBars).row(2 * toInt(side) + bright, 4);
    const int length = gaugeLength(side);
    if (length == 0) return;
    if (side == Side::Own) {
        // The cut keeps the outer end of the picture, and the anchor pins that end to the bar's
        // start, so the bar grows inwards without being stretched. The other side does the same
        // from the right.
        drawImg(bar.part(0, 0, length, bar.h), cx - kGaugeReach, kGaugeY, Anchor::Left);
    } else {
        drawImg(bar.part(bar.w - length, 0, length, bar.h), cx + kGaugeReach, kGaugeY, Anchor::Right);
    }
}

void drawGaugeLine() {
    drawImg(imgGaugeFrame, cx, kGaugeY);
    drawScaledPhoto(cx - kPortraitReach, kPortraitY, xPlayer.userKey, 68);
    // The first opponent stands for the whole side; a floor without opponents gets no icon here.
    if (const InfiniteOpponent* leader = elementAt(chosenFloor().opponents, 0)) {
        drawCharacterIcon(cx + kPortraitReach, kPortraitY, leader->character);
    }
    for (const Side side : {Side::Own, Side::Opponents}) {
        drawGauge(side);
        drawImg(whole(imgPortraitRim).row(toInt(side), 2), cx + signOf(side) * kPortraitReach, kPortraitY);
    }
}

void drawFloorBadge() {
    const int steps = show.gaugeTopSteps;
    if (steps > 0) {
        ScopedBlend additive;
        ScopedRotation turning(prcCnt * 4 % 360);
        // gaugeTopSteps is 0 until a gauge is full, so step 1 takes the first value of the curve.
        drawScaled(imgShine, kBadgeAt.x, kBadgeAt.y, curveAt(kShineScale, steps - 1));
    }
    // In the intro the badge waits 418 above its place until tick 30, then drops and arrives at
    // tick 113. In the other states it simply stays in place.
    const float dropped = show.state == ShowState::Intro ? easeOut(show.tick - 30, 83) : 1;
    const int y = kBadgeAt.y - static_cast<int>(418 * (1 - dropped));
    // For the first 15 steps after a gauge fills, the badge and its number are a fifth larger,
    // scaled around the badge so that it does not shift.
    ScopedZoom pop(steps > 0 && steps <= 15 ? 1.2f : 1, kBadgeAt.x, y);
    drawImg(imgFloorBadge, kBadgeAt.x, y);
    drawNum(imgFloorDigits, kBadgeAt.x, y + 8, xInfinite.floor + 1, -4, Anchor::Center);
}

void drawIntroCover() {
    constexpr int kFadeTick = 30;
    // Fully black before tick 30, then 100 at tick 30 and 10 less each tick, so at tick 40 nothing
    // is left to draw.
    const int alpha = show.tick < kFadeTick ? 255 : 100 - 10 * (show.tick - kFadeTick);
    if (alpha > 0) fillScreen(kBlack, alpha);
}

void drawVersus() {
    const int step = show.tick - 120;
    // The scale table is indexed directly below, so this check is what keeps the step inside it.
    // It also sets how long the sign is shown, from tick 120 on.
    if (!inRange(step, kVersusScale)) return;
    ScopedRotation wobble(curveAt(kVersusWobble, step));
    drawScaled(imgVersus, cx, cy, kVersusScale[step]);
}

void drawTurnOrder() {
    std::array<int, 2> drawn{};
    for (int turn = 0; turn < show.turns.size(); ++turn) {
        const ShowDancer& dancer = show.dancers[show.turns[turn]];
        // Each side counts its own icons, however the turns are mixed. The player's first is at x
        // 120 and the next at 173; the opponents' run inwards from the right edge in the same way.
        const int x = cx + signOf(dancer.side) * (cx - 120 - 53 * drawn[toInt(dancer.side)]++);
        {
            ScopedScale half(50);
            drawCharacterIcon(x, kTurnsY, dancer.character);
        }
        if (turn < show.turn) drawImg(imgDoneMark, x, kTurnsY);
        if (turn == show.turn && show.state != ShowState::Intro) drawImg(imgCurrentMark, x, kTurnsY);
    }
}

void drawInfiniteBattleOver() {
    const int tick = show.tick - 80;  // the camera pulls back first
    drawBannerBackdrop(show.won, tick);
    drawDroppingTitle(imgRibbon, cy - 110, tick);
    show.won ? drawPoppingMark(imgWinTitle, tick) : drawDroopingMark(imgLoseTitle, tick);
}

void drawInfiniteResult() {
    constexpr Point kRewardAt{cx, cy + 20};
    const Reward reward = chosenFloor().reward;
    drawImg(imgInfiniteResult, cx, cy);
    gDrawString(cx, cy - 137, floorName(xInfinite.floor), Anchor::Center, 25, kFloorNameColor);
    if (show.rewardTicks > 14) drawRays(kRewardAt);
    // Sparks are created by the drawing itself, whenever gameCnt is a multiple of 10, at a random
    // spot up to about 50 away from the reward.
    if (gameCnt % 10 == 0) {
        makeBlinkEff2({kRewardAt.x + ranDom(-50, 50), kRewardAt.y + ranDom(-50, 50)}, EffectLayer::Screen);
    }
    drawBlinkEff2(EffectLayer::Screen);  // behind the reward, so that its amount can be read
    drawIconGiftType(kRewardAt.x, kRewardAt.y, reward, IconSize::Large);
    if (isAmount(reward)) {
        gDrawStringBold(cx, cy + 63, format(" %s", setCommaNum(reward.value).c_str()), Anchor::Center, 30, kWhite,
                        kFloorNameColor);
    }
    setBackTarget(kRewardClose);
}

void drawInfiniteBattleScoreAny() {
    constexpr int kFadeSteps = 15;
    for (const auto& [at, score, dance, step] : xInfiniteBattleScoreAny) {
        const int y = at.y - 24 - static_cast<int>(162 * easeOut(step, FloatingScore::kSteps));
        // Drops below 255 only in the last 15 of the 90 steps: at step 80 it is 255 * 10 / 15 =
        // 170.
        ScopedAlpha fade(255 * (FloatingScore::kSteps - step) / kFadeSteps);
        ScopedZoom pop(curveAt(kScoreScale, step) / 100.0f, at.x, y);
        ScopedRotation wobble(curveAt(kScoreWobble, step));
        drawDanceIcon(at.x - 90, y, dance);
        drawNum(imgScoreDigits, at.x - 40, y, score, -6, Anchor::Left);
    }
}

}  // namespace

void drawInfiniteBattle() {
    drawStage();
    // The cover comes after the stage but before the gauges and the badge, so these can be seen
    // while the stage is still black.
    if (show.state == ShowState::Intro) drawIntroCover();
    drawGaugeLine();
    drawFloorBadge();
    if (show.state == ShowState::Intro) drawVersus();
    drawTurnOrder();
    if (show.state == ShowState::Result) drawInfiniteBattleOver();
    if (show.state == ShowState::Won) drawInfiniteResult();
    drawButton(speedButton, whole(imgSpeed).row(indexOf(kSpeeds, show.speed), kSpeeds.size()), lcdW - 50, lcdH - 50);
    drawInfiniteBattleScoreAny();
}

void keyInfiniteBattle() {
    // Once the reward panel is up, the speed button is still drawn but no longer answers; only the
    // panel's own button does.
    if (show.state == ShowState::Won) {
        if (pressed(kRewardClose)) initInfinite();
    } else if (pressed(speedButton)) {
        // Goes from 100 to 200 to 800 and back to 100. The speed has to be one of kSpeeds, since
        // its index also picks the button's picture.
        xInfiniteBattle.speed = kSpeeds[(indexOf(kSpeeds, show.speed) + 1) % kSpeeds.size()];
    }
}
