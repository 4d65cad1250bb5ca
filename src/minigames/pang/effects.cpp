/*
 * Plays the short animations of a round from fixed arrays of slots and step tables. The make and
 * set functions fill a free slot; the draw functions show each active one at its current step,
 * then move it on by xGame.ticks, so an effect stands still while its draw function isn't called.
 * Drawing comes before advancing because the step indexes the tables, and advance() clears the
 * slot once the step passes the end. The big heart works the other way round: it ticks first,
 * dropping small hearts into their own slots, and is then drawn if still active.
 */
#include "minigames/pang/effects.h"

#include <cmath>

#include "club/effects/particles.h"
#include "club/effects/pool.h"
#include "minigames/pang/look.h"
#include "minigames/pang/pictures.h"

namespace {

constexpr int kComboWordFrame = 3001;
constexpr int kComboBadgeFrame = 3002;
constexpr int kComboDigitsFrame = 3003;
constexpr int kBigHeartFrame = 3014;
constexpr int kSmallHeartFrame = 3015;
constexpr int kScoreDigitsFrame = 3016;
constexpr int kCoupleScoreDigitsFrame = 3017;

// Percent by step. At 2 steps a tick the 25 entries last 13 ticks: steps 0, 2 and so on to 24,
// then 26 ends the burst.
constexpr std::array kBurstAlphas{100, 76, 62, 52, 45, 38, 33, 28, 24, 20, 17, 15, 12,
                                  10,  8,  7,  5,  4,  3,  2,  1,  1,  1,  0,  0};
constexpr int kBurstStepsPerTick = 2;
constexpr int kBurstSparks = 10;

constexpr std::array kComboRotations{0, -5, -2, 5, 8, 6, 3, 0, -2, -1, 0};
// Long enough for both parts: the word is gone after step 29, the badge, which starts 4 steps
// later, after step 33.
constexpr int kComboSteps = 40;
constexpr int kComboBadgeDelay = 4;

constexpr std::array kScoreScales{0,   62,  124, 122, 116, 108, 102, 100, 100, 100, 100, 100, 100, 100, 100,
                                  100, 100, 100, 100, 100, 100, 100, 100, 104, 112, 120, 124, 62,  0};
// Read at the same step as kScoreScales, whose length alone sets the lifetime, so this table must
// not be shorter.
constexpr std::array kScoreRises{0,  20, 41, 42, 41, 38, 36, 35, 35, 35, 35, 35, 35, 35, 35,
                                 35, 35, 35, 35, 35, 35, 35, 35, 36, 39, 43, 41, 20, 0};

// The big heart grows, beats, and shrinks as it grew.
constexpr std::array kHeartGrowth{0,   50,  159, 268, 318, 318, 317, 316, 314, 312,
                                  311, 309, 306, 305, 303, 301, 300, 299, 299};
constexpr std::array kHeartBeat{300, 293, 284, 273, 261, 250, 238, 226, 215, 206, 200,
                                206, 215, 226, 238, 250, 262, 274, 285, 294, 300};
constexpr int kHeartBeats = 8;
// 2 * 19 + 8 * 21 = 206 ticks.
constexpr int kHeartTicks = 2 * countOf(kHeartGrowth) + kHeartBeats * countOf(kHeartBeat);
constexpr int kSmallHeartEvery = 38;  // ticks
constexpr int kSmallHeartSteps = 45;

struct XPANGEFF {
    bool active = false;
    Point at;
    int color = 0;
    int delay = 0;  // drawn frames
    int spin = 0;   // degrees a step
    int step = 0;
};

// A combo, a score or a heart.
struct Flash {
    bool active = false;
    Point at;
    // The combo count or the score; hearts leave it at 0.
    int value = 0;
    bool coupleBonus = false;
    int step = 0;
};

base::Record<std::array<XPANGEFF, 12>> xPangEff;
base::Record<std::array<Flash, 2>> xPangCombo;
base::Record<std::array<Flash, 5>> xPangScoreEff;
base::Record<std::array<Flash, 8>> xPangHeartEff;
base::Record<Flash> xPangCoupleEff;

// A jump past the end is harmless, as an inactive slot is not drawn. `lifetime` must not exceed
// the length of a table that is indexed directly by step.
template <class Effect>
void advance(Effect& effect, int steps, int lifetime) {
    effect.step += steps;
    effect.active = effect.step < lifetime;
}

void makePangHeartEff(Point at) {
    if (Flash* heart = freeSlotOf(xPangHeartEff)) *heart = {true, at};
}

PangLook comboLook(int step) {
    PangLook look = popUpLook(step);
    look.rotation = curveAt(kComboRotations, step);
    return look;
}

int bigHeartScale(int step) {
    // Distance from the nearer end, so the growth table also serves backwards. Step 18 gives 299,
    // step 19 starts the first beat at 300, step 186 ends the last at 300, and step 187 mirrors 18
    // with 299.
    const int fromAnEnd = std::min(step, kHeartTicks - 1 - step);
    if (inRange(fromAnEnd, kHeartGrowth)) return kHeartGrowth[fromAnEnd];
    return kHeartBeat[(step - countOf(kHeartGrowth)) % countOf(kHeartBeat)];
}

void beatBigHeart(Flash& heart) {
    // Steps 0, 38, 76, 114, 152 and 190 each release one. The heart must advance by single steps,
    // or a frame of several ticks could jump over a multiple of 38.
    if (heart.step % kSmallHeartEvery == 0) makePangHeartEff({heart.at.x, heart.at.y - 130});
    advance(heart, 1, kHeartTicks);
}

// It pops in, sways on its way up, and dwindles at the top.
void drawSmallHeart(const Flash& heart) {
    constexpr std::array kPopIn{0, 70, 120, 122, 112, 104, 100};
    constexpr int kRise = 93;
    constexpr int kDwindleSteps = 8;
    // 0 up to step 36, then 1 to 8 at step 44, the last one drawn. At step 40 it is 4, which takes
    // 34 off the scale and leaves an alpha of 77.
    const int dwindled = std::max(heart.step - (kSmallHeartSteps - 1 - kDwindleSteps), 0);
    const double sway = std::sin(heart.step * 0.28);
    drawLook(atlasFrame(kSmallHeartFrame),
             {heart.at.x + static_cast<int>(8 * sway), heart.at.y - kRise * heart.step / kSmallHeartSteps},
             {curveAt(kPopIn, heart.step) - 69 * dwindled / kDwindleSteps, 100 - 46 * dwindled / kDwindleSteps,
              static_cast<int>(10 * sway)});
}

}  // namespace

void makePangEff(PangCell cell, int color) {
    // Counted before the slot is filled, so the new burst doesn't wait for itself: with two active
    // it gets a delay of 2.
    const int busy = std::ranges::count(xPangEff, true, &XPANGEFF::active);
    if (XPANGEFF* burst = freeSlotOf(xPangEff)) *burst = {true, pangCellCenter(cell), color, busy, ranDom(-10, 10)};
}

void drawPangEff() {
    for (XPANGEFF& burst : xPangEff) {
        if (!burst.active) continue;
        // As alpha falls from 100 to 0, the block swells from 100 to 200 percent.
        const int alpha = kBurstAlphas[burst.step];
        ScopedLook look({200 - alpha, alpha, burst.spin * burst.step});
        drawPangBlock(burst.at, burst.color);

        // A waiting burst is still drawn, as a plain block at step 0. The delay counts draws, not
        // ticks.
        if (burst.delay-- > 0) continue;
        if (burst.step == 0) makeFire(burst.at, kBurstSparks);
        advance(burst, kBurstStepsPerTick * xGame.ticks, countOf(kBurstAlphas));
    }
}

void makePangCombo(Point at, int combo) {
    if (Flash* popUp = freeSlotOf(xPangCombo)) *popUp = {true, at, combo};
}

void drawPangCombo() {
    for (Flash& combo : xPangCombo) {
        if (!combo.active) continue;
        const auto [x, y] = combo.at;
        // Negative for the first 4 steps, where popUpLook() gives an alpha of 0, so badge and
        // digits stay hidden.
        const PangLook badge = comboLook(combo.step - kComboBadgeDelay);
        drawLook(atlasFrame(kComboWordFrame), combo.at, comboLook(combo.step));
        drawLook(atlasFrame(kComboBadgeFrame), {x - 25, y + 70}, badge);
        drawLookNumber(kComboDigitsFrame, {x - 5, y + 70}, combo.value, -15, Anchor::Left, badge);
        advance(combo, xGame.ticks, kComboSteps + 1);
    }
}

void setPangScoreEff(Point at, bool coupleBonus, int value) {
    if (Flash* score = freeSlotOf(xPangScoreEff)) *score = {true, at, value, coupleBonus};
}

void drawPangScoreEff() {
    for (Flash& score : xPangScoreEff) {
        if (!score.active) continue;
        drawLookNumber(score.coupleBonus ? kCoupleScoreDigitsFrame : kScoreDigitsFrame,
                       {score.at.x, score.at.y - kScoreRises[score.step]}, score.value, -10, Anchor::Center,
                       {kScoreScales[score.step]});
        advance(score, xGame.ticks, countOf(kScoreScales));
    }
}

void makePangCoupleEff(Point at) {
    // A heart that is already beating runs on from its step instead of starting over.
    if (!xPangCoupleEff.active) xPangCoupleEff = {true, at};
}

void drawPangCoupleEff() {
    Flash& heart = xPangCoupleEff;
    runTicks(heart, beatBigHeart);
    // Checked after the ticks, since the last one may have ended the heart. At step 206
    // bigHeartScale() would fall through to the beat table and give 294 instead of nothing.
    if (heart.active) drawLook(atlasFrame(kBigHeartFrame), heart.at, {bigHeartScale(heart.step)});
}

void drawPangHeartEff() {
    for (Flash& heart : xPangHeartEff) {
        if (!heart.active) continue;
        drawSmallHeart(heart);
        advance(heart, xGame.ticks, kSmallHeartSteps);
    }
}

void clearPangEffects() {
    xPangEff = {};
    xPangCombo = {};
    xPangScoreEff = {};
    xPangHeartEff = {};
    xPangCoupleEff = {};
}
