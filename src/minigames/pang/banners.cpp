/*
 * Draws the start, time-over and couple-bonus animations of a round from tick counts. Start and
 * time over keep no state: the caller passes the tick, which picks a value from each table of
 * scales, offsets and turns. The couple bonus has its own clock in coupleBonusTicks, which showing
 * it starts, drawing it advances and its end empties. Glow, title, halves and subtitle all derive
 * from that one clock, so they stay in step.
 */
#include "minigames/pang/banners.h"

#include "minigames/pang/look.h"
#include "runtime/pictures.h"

namespace {

constexpr int kCoupleLeftFrame = 3004;
constexpr int kCoupleRightFrame = 3005;
constexpr int kCoupleSubtitleFrame = 3006;
constexpr int kCoupleTitleFrame = 3007;
constexpr int kStartUpperFrame = 3024;
constexpr int kStartLowerFrame = 3025;
constexpr int kTimeOverFrame = 3028;

// Ticks of the couple bonus.
constexpr int kTitleAppears = 17;
constexpr int kSubtitleAppears = 22;
constexpr int kHalvesLeave = 48;
constexpr int kCoupleBonusEnds = 57;

// Empty while the bonus is hidden, else the ticks since it was shown.
base::Record<std::optional<int>> coupleBonusTicks;

void drawCoupleGlow(int step) {
    constexpr std::array kScales{154, 373, 458, 491, 500, 499, 499, 498, 497, 495, 493, 491,
                                 488, 484, 480, 476, 471, 465, 459, 451, 443, 435, 425, 414,
                                 402, 389, 374, 357, 339, 318, 294, 267, 234, 195, 146, 77};
    constexpr std::array kRotations{0,   0,   1,   3,   7,   14,  24,  38,  53,  65,  75,  83,
                                    89,  95,  100, 104, 107, 110, 113, 116, 118, 120, 121, 123,
                                    124, 125, 126, 127, 128, 129, 129, 130, 130, 130, 130, 131};
    constexpr std::array kShakeX{0, 9, -5, -4, 7, -12, 13, -9, 8, -2, 0};
    constexpr std::array kShakeY{0, -23, 27, -37, 19, -15, 6, 4, -2, 4, 0};
    // kRotations is as long as kScales, so this one test covers both direct lookups. It also keeps
    // the glow away before its start and after its 36 steps.
    if (!inRange(step, kScales)) return;
    ScopedBlend additive;
    // The table's scales are cut to 30 percent: the peak of 500 is drawn at 150.
    drawLook(imgNewDancerEff[2], {cx + curveAt(kShakeX, step), 110 + curveAt(kShakeY, step)},
             {.scale = kScales[step] * 30 / 100, .rotation = kRotations[step]});
}

// They slide in from the left, bounce, rest, and slide out again.
void drawCoupleHalves(int tick) {
    constexpr std::array kBounce{22, 0, 7, 14, 13, 12, 10, 7, 4, 0};
    constexpr int kFar = 84;
    constexpr int kNear = 37;
    // Counts only between the two slides; the branches below replace it.
    int offset = curveAt(kBounce, tick - kTitleAppears);
    int alpha = 100;
    if (tick < kTitleAppears) {
        // Runs from 84 at tick 0 to 37 at tick 16; tick 8 gives 84 - 23 = 61. Dividing by one less
        // than the phase's length makes its last tick land on the end value.
        offset = kFar - (kFar - kNear) * tick / (kTitleAppears - 1);
        alpha = 94 * tick / (kTitleAppears - 1);
    } else if (tick >= kHalvesLeave) {
        // The way back, from 37 at tick 48 to 84 at tick 56, while alpha sinks from 90 to 10.
        offset = kNear + (kFar - kNear) * (tick - kHalvesLeave) / (kCoupleBonusEnds - 1 - kHalvesLeave);
        alpha = 10 * (kCoupleBonusEnds - tick);
    }
    // Both halves subtract the offset, so they move to the same side as a pair and not apart.
    drawLook(atlasFrame(kCoupleLeftFrame), {cx - 80 - offset, 150}, {.alpha = alpha});
    drawLook(atlasFrame(kCoupleRightFrame), {cx + 80 - offset, 150}, {.alpha = alpha});
}

}  // namespace

void drawPangStart(int tick) {
    constexpr std::array kLowerScales{0, 65, 145, 177, 173, 163, 151, 137, 123, 109, 100};
    constexpr std::array kUpperOffsets{280, 88, 26, -6, -22, -26, -26, -23, -17, -6, -2, 0};
    constexpr std::array kUpperRotations{0, -3, -5, -2, 5, 8, 5, 1, -2, -1, 0};
    constexpr std::array kUpperScales{20, 37, 55, 72, 90, 107, 106, 105, 104, 103, 102, 101, 100};
    constexpr std::array kUpperAlphas{20, 47, 73, 100};
    PangLook lower{curveAt(kLowerScales, tick)};
    PangLook upper{curveAt(kUpperScales, tick), curveAt(kUpperAlphas, tick), curveAt(kUpperRotations, tick)};

    // From tick 41 both words shrink and fade. The looks are replaced as a whole, which also puts
    // the upper word's rotation back to its default.
    if (const int leaving = tick - 41; leaving >= 0) {
        const int fade = curveAt(std::array{67, 33, 0}, leaving);
        lower = {curveAt(std::array{74, 26, 0}, leaving), fade};
        upper = {fade, fade};
    }
    drawLook(atlasFrame(kStartLowerFrame), {cx, cy + 52}, lower);
    // The upper word comes up from 280 pixels below its place and overshoots by 26 before it
    // settles.
    drawLook(atlasFrame(kStartUpperFrame), {cx, cy - 52 + curveAt(kUpperOffsets, tick)}, upper);
}

void drawPangTimeOver(int tick) {
    constexpr std::array kOffsets{-297, -288, -262, -225, -179, -130, -80, -34, 3,   29,  38, 42,
                                  39,   22,   3,    -15,  -32,  -44,  -48, -43, -30, -13, 5,  18,
                                  23,   19,   8,    -5,   -16,  -21,  -18, -11, -3,  0};
    constexpr std::array kRotations{0,  0,  1,  2,  4, 5, 7, 8, 9, 9,  8,  5,  1,  -3, -6,
                                    -7, -6, -4, -1, 2, 4, 5, 4, 2, -1, -2, -1, -1, 0};
    // The words drop in from 297 pixels above the centre, swing past it by 42, and come to rest
    // level.
    drawLook(atlasFrame(kTimeOverFrame), {cx, cy + curveAt(kOffsets, tick)}, {.rotation = curveAt(kRotations, tick)});
}

// Starts again from 0 even if a bonus is still running.
void showPangCoupleBonus() { coupleBonusTicks = 0; }

void hidePangCoupleBonus() { coupleBonusTicks.reset(); }

void drawPangCoupleBonus() {
    if (!coupleBonusTicks) return;
    // A reference into the optional, so the addition below moves the stored clock.
    int& tick = *coupleBonusTicks;
    drawCoupleGlow(tick - kTitleAppears);
    drawLook(atlasFrame(kCoupleTitleFrame), {cx, 110}, bonusTitleLook(tick - kTitleAppears));
    drawCoupleHalves(tick);
    drawLook(atlasFrame(kCoupleSubtitleFrame), {cx, 200}, bonusTitleLook(tick - kSubtitleAppears));

    tick += xGame.ticks;
    // This empties the optional that tick refers to, so tick must not be used afterwards.
    if (tick >= kCoupleBonusEnds) hidePangCoupleBonus();
}
